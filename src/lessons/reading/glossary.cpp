/*
 * Holds the lessons' vocabulary as a fixed list and renders it as rich text. The wording lives in
 * one place, glossary(), and glossaryHtml() walks that list in order, so an entry added, moved or
 * reworded there changes the rendered text with no other edit here. The entries are stored as
 * plain text, and escaping happens only while rendering. Nothing is sorted or checked for
 * duplicates: the order in the source is the order on the page, and a term entered twice would
 * appear twice.
 */
#include "glossary.h"

// Returns a reference to one list shared by all callers. It is a local static, so it is built on
// the first call, and C++ guarantees that this happens once even if several threads arrive
// together. Later calls cost no more than returning the reference. A caller may keep the reference
// or iterate over it directly without copying, and since the list is const, no caller can alter
// what another one sees.
const QList<GlossaryEntry> &glossary()
{
    // The three strings of an entry fill term, english and meaning by position. All are QString,
    // so swapping two of them still compiles and shows up only as wrong text. Neighbouring
    // literals are joined with nothing between them, which is why a piece that continues on the
    // next line ends with its own space. Figures in the text are typed by hand: the twip entry's
    // 15 to a pixel, with 2280 ÷ 15 = 152, has to agree with LayoutTable::TwipsPerPixel, and its
    // 152 is the x that the pixel entry passes to setGeometry.
    static const QList<GlossaryEntry> entries = {
        {QStringLiteral("หน้าต่าง"), QStringLiteral("window"),
         QStringLiteral("โปรแกรมตัวอย่างแต่ละโปรแกรมคือหน้าต่างหนึ่งหน้าต่าง เขียนเป็นคลาสหนึ่งคลาส "
                        "ชื่อเดียวกับไฟล์ เช่น form8 ในไฟล์ form8.cpp และ form8.h")},
        {QStringLiteral("ตัวควบคุม"), QStringLiteral("control, widget"),
         QStringLiteral("ปุ่ม ป้าย กล่องข้อความ และสิ่งอื่นที่อยู่บนหน้าต่าง "
                        "แต่ละตัวมีชื่อของตัวเอง เช่น Command1 หรือ Text1")},
        {QStringLiteral("ตารางผังหน้าต่าง"), QStringLiteral("layout table"),
         QStringLiteral("ข้อมูลที่บอกว่าหน้าต่างมีตัวควบคุมอะไร อยู่ที่ใด ขนาดเท่าใด ข้อความและฟอนต์อะไร "
                        "แถวแรกเป็นของหน้าต่างเอง แถวต่อไปเป็นของตัวควบคุมทีละตัว")},
        {QStringLiteral("แถว"), QStringLiteral("row"),
         QStringLiteral("ข้อมูลของตัวควบคุมหนึ่งตัวในตารางผังหน้าต่าง: ชื่อ ชนิด ข้อความ ตำแหน่ง ขนาด "
                        "ฟอนต์ สี ตัวเลือก และลำดับ Tab")},
        {QStringLiteral("ทวิป"), QStringLiteral("twip"),
         QStringLiteral("หน่วยที่ตารางใช้บอกตำแหน่งและขนาด ที่ 96 จุดต่อนิ้ว ซึ่งเป็นขนาดที่ตารางออกแบบไว้ "
                        "15 ทวิปเท่ากับ 1 พิกเซล เช่น 2280 ทวิป ÷ 15 = 152 พิกเซล")},
        {QStringLiteral("พิกเซล"), QStringLiteral("pixel"),
         QStringLiteral("จุดหนึ่งจุดบนจอ Qt วางตัวควบคุมด้วยพิกเซล เช่น setGeometry(152, 168, 81, 49)")},
        {QStringLiteral("พอยต์"), QStringLiteral("point"),
         QStringLiteral("หน่วยขนาดของฟอนต์ 72 พอยต์เท่ากับ 1 นิ้ว")},
        {QStringLiteral("คุณสมบัติ"), QStringLiteral("property"),
         QStringLiteral("ค่าของตัวควบคุมที่อ่านหรือเปลี่ยนได้ เช่น ข้อความ ฟอนต์ หรือสี "
                        "อ่านด้วยฟังก์ชันอย่าง text() และเปลี่ยนด้วยฟังก์ชันอย่าง setText()")},
        {QStringLiteral("เหตุการณ์"), QStringLiteral("event"),
         QStringLiteral("สิ่งที่เกิดกับหน้าต่าง เช่น ผู้ใช้คลิกปุ่ม พิมพ์ตัวอักษร "
                        "หรือตัวจับเวลาครบเวลา")},
        {QStringLiteral("สัญญาณ"), QStringLiteral("signal"),
         QStringLiteral("สิ่งที่ตัวควบคุมของ Qt ส่งออกมาเมื่อเกิดเหตุการณ์ เช่น clicked ของปุ่ม "
                        "หรือ timeout ของตัวจับเวลา")},
        {QStringLiteral("ตัวจัดการเหตุการณ์"), QStringLiteral("handler: a slot connected to a signal"),
         QStringLiteral("ฟังก์ชันของหน้าต่างที่ทำงานเมื่อได้รับสัญญาณ ตั้งชื่อตามตัวควบคุมและเหตุการณ์ "
                        "เช่น on_Command1_clicked ใน Qt ฟังก์ชันที่เชื่อมกับสัญญาณเรียกว่าสล็อต "
                        "ส่วนที่เอกสารของ Qt เรียกว่า event handler คือฟังก์ชันอย่าง mousePressEvent() "
                        "ที่ Qt เรียกเองเมื่อเกิดเหตุการณ์กับตัวควบคุม")},
        {QStringLiteral("เชื่อมสัญญาณกับตัวจัดการเหตุการณ์"), QStringLiteral("connect"),
         QStringLiteral("คำสั่งในคอนสตรักเตอร์ของหน้าต่าง เช่น connectHandler(...) "
                        "ที่บอกว่าเมื่อมีสัญญาณนี้ ให้เรียกฟังก์ชันใด")},
        {QStringLiteral("สล็อต"), QStringLiteral("slot"),
         QStringLiteral("ฟังก์ชันของคลาสที่เชื่อมกับสัญญาณด้วย connect "
                        "ในหน้าต่างที่เขียนด้วย Qt ล้วน สล็อตตั้งชื่อตามสิ่งที่ทำ เช่น showGreeting")},
        {QStringLiteral("Qt ล้วน"), QStringLiteral("plain Qt"),
         QStringLiteral("หน้าต่างเดียวกับตัวอย่างที่เขียนด้วย Qt อย่างเดียว ไม่มีตารางผังหน้าต่างและ connectHandler "
                        "สร้างตัวควบคุมด้วย new ในคอนสตรักเตอร์ แล้ววางด้วย setGeometry เป็นพิกเซล")},
        {QStringLiteral("ความต่าง"), QStringLiteral("difference"),
         QStringLiteral("สิ่งที่โค้ด Qt ล้วนทำเพิ่มเอง เพราะ Qt ทำต่างจากตัวอย่าง "
                        "เขียนไว้ในความเห็นที่ขึ้นต้นด้วย // ความต่าง:")},
        {QStringLiteral("ตัวแปรสมาชิก"), QStringLiteral("member variable"),
         QStringLiteral("ตัวแปรในคลาสของหน้าต่างที่ชี้ไปยังตัวควบคุม เขียนไว้ในไฟล์ .h "
                        "เช่น Text1 ทำให้ตัวจัดการเหตุการณ์เรียก Text1->text() ได้")},
        {QStringLiteral("ฟังก์ชัน"), QStringLiteral("function"),
         QStringLiteral("ชุดคำสั่งที่มีชื่อ เรียกใช้ได้จากที่อื่น ตัวจัดการเหตุการณ์ก็เป็นฟังก์ชันหนึ่ง")},
        {QStringLiteral("อ่าน และ เขียน"), QStringLiteral("read, write"),
         QStringLiteral("บรรทัดที่อ่านค่าของตัวควบคุม เช่น Text1->text() "
                        "และบรรทัดที่เปลี่ยนค่า เช่น Label3->setText(...)")},
        {QStringLiteral("ตัวกรองการพิมพ์"),
         QStringLiteral("typing filter; in Qt an event filter or a validator"),
         QStringLiteral("ฟังก์ชันที่ตรวจตัวอักษรทีละตัวก่อนเข้าไปในกล่องข้อความ และทิ้งตัวที่ไม่รับ "
                        "Qt เรียกสิ่งที่เห็นเหตุการณ์ก่อนตัวควบคุมว่า event filter (eventFilter) "
                        "และมี QIntValidator ให้กล่องข้อความรับเฉพาะตัวเลข")},
        {QStringLiteral("ตัวจับเวลา"), QStringLiteral("timer, QTimer"),
         QStringLiteral("ไม่ใช่ตัวควบคุมที่มองเห็นบนหน้าต่าง QTimer ส่งสัญญาณ timeout ทุกช่วงเวลาที่กำหนด "
                        "เช่น ทุก 700 มิลลิวินาที")},
        {QStringLiteral("กล่องแจ้งข้อความ"), QStringLiteral("message box, QMessageBox"),
         QStringLiteral("หน้าต่างเล็กที่แจ้งข้อความหรือถามคำถาม และรอจนผู้ใช้กดปุ่ม "
                        "ไม่ใช่กล่องข้อความ ซึ่งเป็นช่องให้พิมพ์")},
        {QStringLiteral("โมดอล"), QStringLiteral("modal"),
         QStringLiteral("หน้าต่างที่ต้องปิดก่อนจึงจะใช้หน้าต่างอื่นของโปรแกรมต่อได้ "
                        "เช่น กล่องแจ้งข้อความที่เปิดด้วย exec()")},
        {QStringLiteral("คลาส"), QStringLiteral("class"),
         QStringLiteral("แบบของสิ่งหนึ่งในโปรแกรม บอกว่ามีตัวแปรสมาชิกและฟังก์ชันอะไร "
                        "หน้าต่างแต่ละหน้าต่างเป็นคลาส เช่น class form8 : public Form")},
        {QStringLiteral("คอนสตรักเตอร์"), QStringLiteral("constructor"),
         QStringLiteral("ฟังก์ชันที่ชื่อเดียวกับคลาส ทำงานครั้งเดียวเมื่อสร้างหน้าต่าง "
                        "เช่น form8::form8() ซึ่งเชื่อมสัญญาณกับตัวจัดการเหตุการณ์")},
        {QStringLiteral("พอยน์เตอร์"), QStringLiteral("pointer"),
         QStringLiteral("ตัวแปรที่เก็บที่อยู่ของสิ่งหนึ่ง เช่น QLineEdit *Text1 "
                        "เรียกฟังก์ชันของสิ่งนั้นด้วย -> เช่น Text1->text()")},
        {QStringLiteral("โฟกัส"), QStringLiteral("focus"),
         QStringLiteral("ตัวควบคุมที่รับแป้นที่กดอยู่ในขณะนั้น ย้ายได้ด้วยแป้น Tab "
                        "หรือด้วยโค้ด เช่น FocusControl(Text1) หรือ Text1->setFocus()")},
        {QStringLiteral("ลำดับ Tab"), QStringLiteral("tab order"),
         QStringLiteral("ลำดับที่โฟกัสย้ายไปทีละตัวควบคุมเมื่อกดแป้น Tab "
                        "ตารางผังหน้าต่างบอกด้วยตัวเลขท้ายแถว Qt ตั้งด้วย setTabOrder")},
        {QStringLiteral("ชนิดของตัวควบคุม"), QStringLiteral("kinds of control"),
         QStringLiteral("ปุ่ม QPushButton (ปุ่มที่มีรูปภาพ QToolButton) ป้าย QLabel "
                        "กล่องข้อความ QLineEdit (หลายบรรทัด QPlainTextEdit) กล่องกาเครื่องหมาย QCheckBox "
                        "ปุ่มตัวเลือก QRadioButton กล่องรายการ QListWidget กล่องคอมโบ QComboBox "
                        "กรอบ QGroupBox รูปทรง QWidget ที่วาดตัวเอง")},
    };
    return entries;
}

// Builds the whole text anew on every call, as nothing is cached here. The result is a run of
// paragraphs without an enclosing document, so it can be placed inside other rich text. An empty
// glossary would give an empty string.
QString glossaryHtml()
{
    QString html;
    // Each field is escaped before it goes into the template, so the template's own tags keep
    // working while characters in an entry are shown literally; without this, the > in
    // Text1->text() would reach the rich text raw. The three values are passed to a single arg()
    // call, which fills the placeholders in one pass. With chained calls, a %2 or %3 inside an
    // entry's text would be taken for a placeholder and replaced. The order of the arguments must
    // follow the template: term in bold, English word in brackets, then the meaning after a line
    // break.
    for (const GlossaryEntry &entry : glossary())
        html += QStringLiteral("<p><b>%1</b> (%2)<br>%3</p>")
                    .arg(entry.term.toHtmlEscaped(), entry.english.toHtmlEscaped(),
                         entry.meaning.toHtmlEscaped());
    return html;
}
