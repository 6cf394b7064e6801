// box-fixture: a window whose buttons raise a warning box and a failure, run
// as a program of its own so that a test can read the boxes from outside
// over the accessibility bus. Qt's texts are in Thai, as in the program.

#include "failure.h"
#include "form.h"
#include "formregistry.h"
#include "thaitranslation.h"

#include <QApplication>
#include <QPushButton>

namespace {

// clang-format off
const Layout layoutTable = {
    {"Boxes", "กล่องแจ้งข้อความ", System, System, 4800, 1500},
    {
        {"Command1", Kind::CommandButton, "เตือน",    240,  240, 1800, 615, {}, {}, {}, 0},
        {"Command2", Kind::CommandButton, "ผิดพลาด", 2400, 240, 1800, 615, {}, {}, {}, 1},
    },
};
// clang-format on

class Boxes : public Form
{
public:
    Boxes() : Form(layoutTable)
    {
        connectHandler(control<QPushButton>("Command1"), &QPushButton::clicked,
                       &Boxes::on_Command1_clicked);
        connectHandler(control<QPushButton>("Command2"), &QPushButton::clicked,
                       &Boxes::on_Command2_clicked);
    }

private:
    void on_Command1_clicked()
    {
        ShowMessageBox(QStringLiteral("กรุณากรอกคะแนน"), MessageBoxStyle::Warning,
                       QStringLiteral("คำเตือน"));
    }
    void on_Command2_clicked() { throw Failure(Failure::Cause::DivisionByZero); }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installThaiTranslation();
    FormRegistry forms;
    forms.add("Boxes", [] { return new Boxes; });
    forms.open("Boxes");
    return app.exec();
}
