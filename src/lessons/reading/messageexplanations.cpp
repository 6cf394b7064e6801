/*
 * Supplies the Thai explanations of compiler messages as one constant table, built on first use
 * and handed out by reference. Each entry joins a pattern of GCC's English text, an optional
 * pattern for one of its notes, and Thai words that say what went wrong and what to try. The
 * entries are grouped by the kind of mistake, from unended statements to warnings, and are
 * searched in order, so an entry's position is part of its meaning. Except for {line} and
 * {noteline}, a name in the Thai text must be caught by the message or note pattern of the same
 * entry.
 */
#include "messageexplanations.h"

// The same list comes back on every call, so a reference to it, or to an entry in it, stays good
// until the program's static objects are destroyed. The first call pays for building the table,
// and C++ guarantees that this happens once even when several threads arrive together. To explain
// another message, add an entry to the table and place it before any wider pattern that would also
// fit; nothing else here needs to change.
const QList<MessageExplanation> &messageExplanations()
{
    // Two pairs share one message pattern and differ only by the note: ‘expected ‘}’ at end of
    // input’ and ‘no matching function for call’. The entry with a note must stay first, or the
    // one without would take every such message and the noted line or the counts would be lost.
    // For a note ‘candidate expects 2 arguments, 1 provided’, {expected} is 2, {*} takes the s and
    // {given} is 1. Braces standing alone, as in ‘{’ or { }, are C++ braces being talked about and
    // not names to fill in.
    static const QList<MessageExplanation> table = {
        // A statement not ended.
        {QStringLiteral("expected ‘;’ after {kind} definition"),
         {},
         QStringLiteral("การประกาศ {kind} ต้องจบด้วย ; หลัง } ตัวสุดท้าย "
                        "ลองใส่ ; ต่อจาก }")},
        {QStringLiteral("expected ‘;’ at end of member declaration"),
         {},
         QStringLiteral("การประกาศในคลาสต้องจบด้วย ; ลองใส่ ; ที่ท้ายบรรทัดนี้")},
        {QStringLiteral("expected ‘;’ before ‘{token}’{*}"),
         {},
         QStringLiteral("ขาดเครื่องหมาย ; ก่อน {token} ทุกคำสั่งต้องจบด้วย ; "
                        "ลองใส่ ; ที่ท้ายคำสั่งก่อน {token}")},
        {QStringLiteral("expected ‘,’ or ‘;’ before ‘{token}’{*}"),
         {},
         QStringLiteral("ขาดเครื่องหมาย ; ก่อน {token} ทุกคำสั่งต้องจบด้วย ; "
                        "ลองใส่ ; ที่ท้ายคำสั่งก่อน {token} ซึ่งมักอยู่ท้ายบรรทัดก่อนหน้า")},
        {QStringLiteral("expected ‘;’ at end of input"),
         {},
         QStringLiteral("โค้ดจบทั้งที่คำสั่งสุดท้ายยังไม่มี ; ลองใส่ ; ที่ท้ายคำสั่งนั้น")},

        // Brackets and braces that do not pair.
        {QStringLiteral("expected ‘)’ before ‘{token}’{*}"),
         {},
         QStringLiteral("วงเล็บ ( ยังไม่ได้ปิด ลองนับ ( กับ ) ในบรรทัดนี้ให้เท่ากัน "
                        "แล้วใส่ ) ก่อน {token}")},
        {QStringLiteral("expected ‘}’ at end of input"), QStringLiteral("to match this ‘{’"),
         QStringLiteral("โค้ดจบทั้งที่ { ในบรรทัด {noteline} ยังไม่มี } ปิด "
                        "ลองใส่ } ที่ท้ายฟังก์ชันหรือบล็อกนั้น")},
        {QStringLiteral("expected ‘}’ at end of input"),
         {},
         QStringLiteral("โค้ดจบทั้งที่ยังมี { ที่ไม่มี } ปิด "
                        "ลองนับ { กับ } ให้เท่ากัน แล้วใส่ } ที่ขาด")},
        {QStringLiteral("a function-definition is not allowed here before ‘{’ token"),
         {},
         QStringLiteral("เริ่มฟังก์ชันใหม่ทั้งที่ฟังก์ชันข้างบนยังไม่ปิด "
                        "ลองใส่ } ที่ขาดไปให้ฟังก์ชันก่อนบรรทัดนี้")},
        {QStringLiteral("expected declaration before ‘}’ token"),
         {},
         QStringLiteral("มี } เกินมาหนึ่งตัว ไม่มี { คู่กับมัน "
                        "ลองลบ } นี้ หรือหา { ที่หายไปข้างบน")},
        {QStringLiteral("expected primary-expression before ‘{token}’{*}"),
         {},
         QStringLiteral("ก่อน {token} ต้องมีค่า เช่น ตัวแปร ตัวเลข หรือการเรียกฟังก์ชัน "
                        "ลองดูว่ามีวงเล็บหรือเครื่องหมายเกินมา หรือค่าหายไป")},
        {QStringLiteral("missing terminating {mark} character"),
         {},
         QStringLiteral("ข้อความที่เปิดด้วย {mark} ยังไม่ได้ปิด "
                        "ลองใส่ {mark} ปิดท้ายข้อความในบรรทัดเดียวกัน")},
        {QStringLiteral("‘else’ without a previous ‘if’"),
         {},
         QStringLiteral("else นี้ไม่มี if อยู่ก่อน มักเกิดจาก ; หลัง if (...) "
                        "หรือคำสั่งหลายคำสั่งที่ไม่ได้อยู่ใน { } ลองครอบคำสั่งของ if ด้วย { }")},

        // Names the compiler does not know.
        {QStringLiteral("‘{name}’ was not declared in this scope; did you mean ‘{suggestion}’?"),
         {},
         QStringLiteral("ยังไม่ได้ประกาศชื่อ {name} อาจหมายถึง {suggestion} "
                        "ลองแก้เป็น {suggestion} (ตัวพิมพ์เล็กและใหญ่ต้องตรงกัน)")},
        {QStringLiteral("‘{name}’ was not declared in this scope"),
         {},
         QStringLiteral("ยังไม่ได้ประกาศชื่อ {name} ลองตรวจการสะกดและตัวพิมพ์เล็กและใหญ่ "
                        "หรือประกาศตัวแปร {name} ก่อนบรรทัดที่ใช้")},
        {QStringLiteral("‘{name}’ does not name a type; did you mean ‘{suggestion}’?"),
         {},
         QStringLiteral("ไม่มีชนิดชื่อ {name} อาจหมายถึง {suggestion} "
                        "ลองแก้เป็น {suggestion}")},
        {QStringLiteral("‘{name}’ does not name a type"),
         {},
         QStringLiteral("ไม่มีชนิดชื่อ {name} ลองตรวจการสะกด "
                        "หรือ #include ไฟล์ที่ประกาศชนิดนี้")},
        {QStringLiteral("{file}: No such file or directory"),
         {},
         QStringLiteral("ไม่พบไฟล์ {file} ที่ #include ไว้ ลองตรวจการสะกดชื่อไฟล์")},

        // Members: what the class has, and . against ->.
        {QStringLiteral("‘{class}’ has no member named ‘{member}’; did you mean ‘{suggestion}’?"),
         {},
         QStringLiteral("{class} ไม่มีฟังก์ชันหรือตัวแปรสมาชิกชื่อ {member} "
                        "อาจหมายถึง {suggestion} ลองแก้เป็น {suggestion}")},
        {QStringLiteral("‘{class}’ has no member named ‘{member}’"),
         {},
         QStringLiteral("{class} ไม่มีฟังก์ชันหรือตัวแปรสมาชิกชื่อ {member} "
                        "ลองตรวจการสะกด และดูว่าใช้กับตัวควบคุมถูกตัวหรือไม่")},
        {QStringLiteral("request for member ‘{member}’ in ‘{object}’, which is of pointer type "
                        "‘{type}’ (maybe you meant to use ‘->’ ?)"),
         {},
         QStringLiteral("{object} เป็นตัวชี้ ({type}) จึงต้องใช้ -> แทน . "
                        "ลองเขียน {object}->{member}")},
        {QStringLiteral("base operand of ‘->’ has non-pointer type ‘{type}’"),
         {},
         QStringLiteral("ค่าหน้า -> เป็น {type} ซึ่งไม่ใช่ตัวชี้ จึงต้องใช้ . แทน -> "
                        "ลองเปลี่ยน -> เป็น .")},
        {QStringLiteral("request for member ‘{member}’ in ‘{object}’, which is of non-class type "
                        "‘{type}’"),
         {},
         QStringLiteral("{object} เป็น {type} ซึ่งไม่มีฟังก์ชันหรือตัวแปรสมาชิก "
                        "จึงเขียน .{member} ต่อท้ายไม่ได้ ลองตรวจว่าใช้ตัวแปรถูกตัวหรือไม่")},

        // Text where a number is wanted, and a number where text is.
        {QStringLiteral("cannot convert ‘QString’ to ‘{type:number}’{*}"),
         {},
         QStringLiteral("ใช้ข้อความ (QString) ในที่ที่ต้องการตัวเลข ({type}) "
                        "ลองแปลงข้อความเป็นตัวเลขก่อน เช่น Text1->text().toInt() "
                        "หรือ Text1->text().toDouble()")},
        {QStringLiteral("cannot convert ‘{type:number}’ to ‘{*}QString{*}’{*}"),
         {},
         QStringLiteral("ใช้ตัวเลข ({type}) ในที่ที่ต้องการข้อความ (QString) "
                        "ลองแปลงตัวเลขเป็นข้อความก่อนด้วย QString::number(...) "
                        "เช่น Label1->setText(QString::number(total))")},
        {QStringLiteral("invalid initialization of reference of type ‘QString&’ from expression of "
                        "type ‘{type:number}’"),
         {},
         QStringLiteral("ใช้ตัวเลข ({type}) ในที่ที่ต้องการข้อความ (QString) "
                        "ลองแปลงตัวเลขเป็นข้อความก่อนด้วย QString::number(...)")},
        {QStringLiteral("conversion from ‘{type:number}’ to non-scalar type ‘QString’ requested"),
         {},
         QStringLiteral("ใช้ตัวเลข ({type}) ในที่ที่ต้องการข้อความ (QString) "
                        "ลองแปลงตัวเลขเป็นข้อความก่อนด้วย QString::number(...)")},
        {QStringLiteral("conversion from ‘{type:number}’ to ‘QChar’ is ambiguous"),
         {},
         QStringLiteral("ใช้ตัวเลข ({type}) กับข้อความ (QString) ตรง ๆ ไม่ได้ "
                        "ถ้าจะต่อหรือเก็บเป็นข้อความ ลองใช้ QString::number(...) "
                        "ถ้าจะคำนวณหรือเปรียบเทียบ ลองแปลงข้อความด้วย .toInt() หรือ .toDouble()")},
        {QStringLiteral("no match for ‘operator{op}’ (operand types are ‘QString’ and "
                        "‘{type:number}’){*}"),
         {},
         QStringLiteral("ใช้ {op} กับข้อความ (QString) ไม่ได้ "
                        "ลองแปลงข้อความเป็นตัวเลขก่อนด้วย .toInt() หรือ .toDouble()")},

        // Calls with the wrong number of values.
        {QStringLiteral("too few arguments to function ‘{function}’"),
         {},
         QStringLiteral("ส่งค่าให้ฟังก์ชัน {function} น้อยเกินไป "
                        "ลองดูที่วงเล็บของฟังก์ชันว่าต้องการค่ากี่ค่า แล้วใส่ให้ครบ")},
        {QStringLiteral("too many arguments to function ‘{function}’"),
         {},
         QStringLiteral("ส่งค่าให้ฟังก์ชัน {function} มากเกินไป "
                        "ลองดูที่วงเล็บของฟังก์ชันว่าต้องการค่ากี่ค่า แล้วลบค่าที่เกิน")},
        {QStringLiteral("no matching function for call to ‘{function}({arguments})’"),
         QStringLiteral("candidate expects {expected} argument{*}, {given} provided"),
         QStringLiteral("เรียก {function} ด้วยค่า {given} ค่า แต่ {function} "
                        "รับ {expected} ค่า ลองแก้จำนวนค่าในวงเล็บให้ตรง")},
        {QStringLiteral("no matching function for call to ‘{function}({arguments})’"),
         {},
         QStringLiteral("ไม่มี {function} ที่รับค่าแบบ ({arguments}) "
                        "ลองดูหมายเหตุของคอมไพเลอร์ว่าฟังก์ชันนี้รับค่าชนิดใด แล้วแก้ค่าที่ส่งให้ตรง")},

        // Warnings of -Wall and -Wextra.
        {QStringLiteral("no return statement in function returning non-void"),
         {},
         QStringLiteral("ฟังก์ชันนี้ต้องคืนค่า แต่ไม่มีคำสั่ง return "
                        "ลองใส่ return ตามด้วยค่าก่อน } ของฟังก์ชัน "
                        "หรือเปลี่ยนชนิดที่คืนเป็น void ถ้าไม่ต้องคืนค่า")},
        {QStringLiteral("control reaches end of non-void function"),
         {},
         QStringLiteral("ฟังก์ชันนี้จบได้โดยไม่คืนค่า "
                        "ลองให้ทุกทางของฟังก์ชัน เช่น ทั้งใน if และ else จบด้วย return")},
        {QStringLiteral("suggest parentheses around assignment used as truth value"),
         {},
         QStringLiteral("ในเงื่อนไขนี้ = คือการกำหนดค่า ไม่ใช่การเปรียบเทียบ "
                        "ถ้าจะเปรียบเทียบ ลองใช้ == เช่น if (a == 1)")},
        {QStringLiteral("comparison of integer expressions of different signedness: ‘{first}’ "
                        "and ‘{second}’"),
         {},
         QStringLiteral("เปรียบเทียบ {first} กับ {second} "
                        "ตัวหนึ่งติดลบได้ อีกตัวติดลบไม่ได้ (unsigned) ค่าติดลบจึงกลายเป็นเลขบวกที่มาก "
                        "และผลผิดได้ ลองให้ทั้งสองข้างเป็นชนิดเดียวกัน เช่น int")},
        {QStringLiteral("unused variable ‘{name}’"),
         {},
         QStringLiteral("ประกาศตัวแปร {name} แล้วไม่ได้ใช้ "
                        "ลองลบออก หรือดูว่าตั้งใจใช้ {name} ที่ใด")},
        {QStringLiteral("unused parameter ‘{name}’"),
         {},
         QStringLiteral("ฟังก์ชันรับค่า {name} มาแล้วไม่ได้ใช้ "
                        "ถ้าไม่ต้องใช้จริง ลองลบชื่อ {name} ออกเหลือแต่ชนิด")},
    };
    // The list is const, so no caller can reorder it or change an entry for the others. The
    // {type:number} patterns rely on their restriction: with a plain {type}, the advice to use
    // QString::number or toInt would also be given for types that are no numbers. In
    // ‘{*}QString{*}’ the open ends let a reference mark stand beside the name, as in ‘QString&’,
    // without giving it a name the Thai text would have to use.
    return table;
}
