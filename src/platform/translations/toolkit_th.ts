<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Thai for the texts that Qt itself puts on the program's windows: the
     buttons of message boxes and the context menus of text boxes and scroll
     bars. Debian's Qt 6 ships no Thai translation of its own. The contexts
     and source texts are those Qt 6.4 asks for; tests/desktop/tst_toolkittexts.cpp
     checks them on the real widgets. -->
<TS version="2.1" language="th_TH" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>ตกลง</translation></message>
    <message><source>Cancel</source><translation>ยกเลิก</translation></message>
    <message><source>&amp;Yes</source><translation>ใช่</translation></message>
    <message><source>&amp;No</source><translation>ไม่ใช่</translation></message>
    <message><source>Close</source><translation>ปิด</translation></message>
</context>
<context>
    <name>QLineEdit</name>
    <message><source>&amp;Undo</source><translation>เลิกทำ(&amp;U)</translation></message>
    <message><source>&amp;Redo</source><translation>ทำซ้ำ(&amp;R)</translation></message>
    <message><source>Cu&amp;t</source><translation>ตัด(&amp;T)</translation></message>
    <message><source>&amp;Copy</source><translation>คัดลอก(&amp;C)</translation></message>
    <message><source>&amp;Paste</source><translation>วาง(&amp;P)</translation></message>
    <message><source>Delete</source><translation>ลบ</translation></message>
    <message><source>Select All</source><translation>เลือกทั้งหมด</translation></message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message><source>&amp;Undo</source><translation>เลิกทำ(&amp;U)</translation></message>
    <message><source>&amp;Redo</source><translation>ทำซ้ำ(&amp;R)</translation></message>
    <message><source>Cu&amp;t</source><translation>ตัด(&amp;T)</translation></message>
    <message><source>&amp;Copy</source><translation>คัดลอก(&amp;C)</translation></message>
    <message><source>Copy &amp;Link Location</source><translation>คัดลอกที่อยู่ลิงก์(&amp;L)</translation></message>
    <message><source>&amp;Paste</source><translation>วาง(&amp;P)</translation></message>
    <message><source>Delete</source><translation>ลบ</translation></message>
    <message><source>Select All</source><translation>เลือกทั้งหมด</translation></message>
</context>
<context>
    <name>QScrollBar</name>
    <message><source>Scroll here</source><translation>เลื่อนมาที่นี่</translation></message>
    <message><source>Left edge</source><translation>ขอบซ้าย</translation></message>
    <message><source>Top</source><translation>บนสุด</translation></message>
    <message><source>Right edge</source><translation>ขอบขวา</translation></message>
    <message><source>Bottom</source><translation>ล่างสุด</translation></message>
    <message><source>Page left</source><translation>เลื่อนซ้ายหนึ่งหน้า</translation></message>
    <message><source>Page up</source><translation>เลื่อนขึ้นหนึ่งหน้า</translation></message>
    <message><source>Page right</source><translation>เลื่อนขวาหนึ่งหน้า</translation></message>
    <message><source>Page down</source><translation>เลื่อนลงหนึ่งหน้า</translation></message>
    <message><source>Scroll left</source><translation>เลื่อนซ้าย</translation></message>
    <message><source>Scroll up</source><translation>เลื่อนขึ้น</translation></message>
    <message><source>Scroll right</source><translation>เลื่อนขวา</translation></message>
    <message><source>Scroll down</source><translation>เลื่อนลง</translation></message>
</context>
</TS>
