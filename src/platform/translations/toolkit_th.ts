<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Thai for the texts that Qt itself puts on the program's windows: the
     buttons of message boxes, the context menus of text boxes and scroll
     bars, and the folder and colour dialogs of the lessons, with the file
     list and the file kinds they show. Debian's Qt 6 ships no Thai
     translation of its own. The contexts and source texts are those Qt 6.4
     asks for; tests/desktop/tst_toolkittexts.cpp checks them on the real
     widgets. The file dialog's shortcuts (Alt+Left and the like) are left
     as Qt writes them, since they are read as key sequences. -->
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
<context>
    <name>QFileDialog</name>
    <message><source>Look in:</source><translation>ดูใน:</translation></message>
    <message><source>Back</source><translation>ย้อนกลับ</translation></message>
    <message><source>Go back</source><translation>กลับไปยังโฟลเดอร์ก่อนหน้า</translation></message>
    <message><source>Forward</source><translation>ไปข้างหน้า</translation></message>
    <message><source>Go forward</source><translation>ไปยังโฟลเดอร์ถัดไป</translation></message>
    <message><source>Parent Directory</source><translation>โฟลเดอร์ระดับบน</translation></message>
    <message><source>Go to the parent directory</source><translation>ไปยังโฟลเดอร์ระดับบน</translation></message>
    <message><source>Create New Folder</source><translation>สร้างโฟลเดอร์ใหม่</translation></message>
    <message><source>Create a New Folder</source><translation>สร้างโฟลเดอร์ใหม่</translation></message>
    <message><source>List View</source><translation>มุมมองรายการ</translation></message>
    <message><source>Change to list view mode</source><translation>แสดงเป็นรายการ</translation></message>
    <message><source>Detail View</source><translation>มุมมองรายละเอียด</translation></message>
    <message><source>Change to detail view mode</source><translation>แสดงพร้อมรายละเอียด</translation></message>
    <message><source>Files</source><translation>ไฟล์</translation></message>
    <message><source>Sidebar</source><translation>แถบด้านข้าง</translation></message>
    <message><source>List of places and bookmarks</source><translation>รายการตำแหน่งและที่คั่นหน้า</translation></message>
    <message><source>Recent Places</source><translation>ตำแหน่งล่าสุด</translation></message>
    <message><source>File &amp;name:</source><translation>ชื่อไฟล์(&amp;N):</translation></message>
    <message><source>Directory:</source><translation>โฟลเดอร์:</translation></message>
    <message><source>Files of type:</source><translation>ชนิดไฟล์:</translation></message>
    <message><source>Directories</source><translation>โฟลเดอร์</translation></message>
    <message><source>All files (*)</source><translation>ไฟล์ทั้งหมด (*)</translation></message>
    <message><source>All Files (*)</source><translation>ไฟล์ทั้งหมด (*)</translation></message>
    <message><source>Open</source><translation>เปิด</translation></message>
    <message><source>&amp;Open</source><translation>เปิด(&amp;O)</translation></message>
    <message><source>Save As</source><translation>บันทึกเป็น</translation></message>
    <message><source>&amp;Save</source><translation>บันทึก(&amp;S)</translation></message>
    <message><source>Find Directory</source><translation>เลือกโฟลเดอร์</translation></message>
    <message><source>&amp;Choose</source><translation>เลือก(&amp;C)</translation></message>
    <message><source>&amp;Rename</source><translation>เปลี่ยนชื่อ(&amp;R)</translation></message>
    <message><source>&amp;Delete</source><translation>ลบ(&amp;D)</translation></message>
    <message><source>Show &amp;hidden files</source><translation>แสดงไฟล์ที่ซ่อน(&amp;H)</translation></message>
    <message><source>&amp;New Folder</source><translation>โฟลเดอร์ใหม่(&amp;N)</translation></message>
    <message><source>New Folder</source><translation>โฟลเดอร์ใหม่</translation></message>
    <message><source>Remove</source><translation>เอาออก</translation></message>
    <!-- Put before a column's name in the menu of the list's headers. -->
    <message><source>Show </source><translation>แสดง</translation></message>
    <message><source>Delete</source><translation>ลบ</translation></message>
    <message><source>Are you sure you want to delete '%1'?</source><translation>ต้องการลบ '%1' จริงหรือไม่</translation></message>
    <message><source>'%1' is write protected.
Do you want to delete it anyway?</source><translation>'%1' ถูกป้องกันการเขียน
ยังต้องการลบหรือไม่</translation></message>
    <message><source>Could not delete directory.</source><translation>ลบโฟลเดอร์ไม่ได้</translation></message>
    <message><source>%1 already exists.
Do you want to replace it?</source><translation>มี %1 อยู่แล้ว
ต้องการแทนที่หรือไม่</translation></message>
    <message><source>%1
Directory not found.
Please verify the correct directory name was given.</source><translation>%1
ไม่พบโฟลเดอร์นี้
โปรดตรวจดูว่าชื่อโฟลเดอร์ถูกต้อง</translation></message>
    <message><source>%1
File not found.
Please verify the correct file name was given.</source><translation>%1
ไม่พบไฟล์นี้
โปรดตรวจดูว่าชื่อไฟล์ถูกต้อง</translation></message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message><source>Name</source><translation>ชื่อ</translation></message>
    <message><source>Size</source><translation>ขนาด</translation></message>
    <message><source>Type</source><translation>ชนิด</translation></message>
    <message><source>Kind</source><translation>ชนิด</translation></message>
    <message><source>Date Modified</source><translation>วันที่แก้ไข</translation></message>
    <message><source>Computer</source><translation>คอมพิวเตอร์</translation></message>
    <message><source>My Computer</source><translation>คอมพิวเตอร์</translation></message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message><source>Folder</source><translation>โฟลเดอร์</translation></message>
    <message><source>File Folder</source><translation>โฟลเดอร์</translation></message>
    <message><source>File</source><translation>ไฟล์</translation></message>
    <message><source>Drive</source><translation>ไดรฟ์</translation></message>
    <message><source>Shortcut</source><translation>ทางลัด</translation></message>
    <message><source>Alias</source><translation>นามแฝง</translation></message>
    <message><source>Unknown</source><translation>ไม่ทราบชนิด</translation></message>
</context>
<context>
    <name>QColorDialog</name>
    <message><source>Select Color</source><translation>เลือกสี</translation></message>
    <message><source>&amp;Basic colors</source><translation>สีพื้นฐาน(&amp;B)</translation></message>
    <message><source>&amp;Custom colors</source><translation>สีที่กำหนดเอง(&amp;C)</translation></message>
    <message><source>&amp;Add to Custom Colors</source><translation>เพิ่มในสีที่กำหนดเอง(&amp;A)</translation></message>
    <message><source>&amp;Pick Screen Color</source><translation>เลือกสีจากหน้าจอ(&amp;P)</translation></message>
    <message><source>Pick Screen Color</source><translation>เลือกสีจากหน้าจอ</translation></message>
    <message><source>Cursor at %1, %2
Press ESC to cancel</source><translation>เคอร์เซอร์อยู่ที่ %1, %2
กด Esc เพื่อยกเลิก</translation></message>
    <message><source>Hu&amp;e:</source><translation>สีสัน(&amp;E):</translation></message>
    <message><source>&amp;Sat:</source><translation>ความอิ่มตัว(&amp;S):</translation></message>
    <message><source>&amp;Val:</source><translation>ความสว่าง(&amp;V):</translation></message>
    <message><source>&amp;Red:</source><translation>แดง(&amp;R):</translation></message>
    <message><source>&amp;Green:</source><translation>เขียว(&amp;G):</translation></message>
    <message><source>Bl&amp;ue:</source><translation>น้ำเงิน(&amp;U):</translation></message>
    <message><source>A&amp;lpha channel:</source><translation>ความทึบแสง(&amp;L):</translation></message>
    <message><source>&amp;HTML:</source><translation>รหัสสี(&amp;H):</translation></message>
</context>
</TS>
