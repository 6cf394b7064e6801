// The reading of a window's .cpp and .h into its table rows and the places
// that name each control: small sources in, places out, one row each; then
// the eleven real files against the places recorded for them.

#include "lessonsource.h"
#include "recordedplaces.h"
#include "testsupport.h"
#include "twinsource.h"
#include "windowreading.h"

#include <QTest>

namespace {

// Tests by turning what the readers return into short lines of text and comparing whole lists of
// them, so a wrong order fails as well as a wrong place. The data functions supply snippets with
// their expected lines. The matching tests call readWindow, twinDifferences, picturesShown or
// lessonParagraphs and compare. The tests at the end do the same with files from the repository,
// through samples(), recordedPlaces() and the loaders. The test class holds no fields and every
// test reads its source afresh, so no test depends on another having run.
const char *kindWord(PlaceKind kind)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // here when a PlaceKind is added.
    switch (kind) {
    case PlaceKind::Row:
        return "row";
    case PlaceKind::Connection:
        return "connection";
    case PlaceKind::KeyFilter:
        return "key-filter";
    case PlaceKind::Handler:
        return "handler";
    case PlaceKind::Called:
        return "called";
    case PlaceKind::Member:
        return "member";
    case PlaceKind::Read:
        return "read";
    case PlaceKind::Write:
        return "write";
    }
    // Reached only by a value with no case above. No list of kinds in these tests holds "?", so
    // describeAll would drop such a place without a word; a new kind needs its case here and its
    // word in the lists below.
    return "?";
}

// "13-16", or "13" for one line.
QString linesText(int first, int last)
{
    // The numbers go in one after the other, which is harmless because digits cannot form a new %1
    // or %2 for the second arg() to replace.
    return first == last ? QString::number(first) : u"%1-%2"_s.arg(first).arg(last);
}

// "Option1 handler cpp:13-16 on_Option1_clicked", as the record writes it;
// a connection ends with its signal, "... on_Option1_clicked clicked".
QString describe(const SourcePlace &place, const QString &cpp = u"cpp"_s,
                 const QString &header = u"h"_s)
{
    const QString lines = linesText(place.lines.first, place.lines.last);
    // The four texts go in with a single arg() call, so a percent sign in one of them is not taken
    // for a placeholder of the next.
    QString text = u"%1 %2 %3:%4"_s.arg(place.control, kindWord(place.kind),
                                        place.file == SourceFile::Cpp ? cpp : header, lines);
    // An empty function or signal leaves no gap behind. A lambda's connection therefore reads
    // "Option1 connection cpp:11-14 clicked", where the last word is the signal and not a
    // function.
    if (!place.function.isEmpty())
        text += u' ' + place.function;
    if (!place.signal.isEmpty())
        text += u' ' + place.signal;
    return text;
}

// Filters by kind but keeps the reading's own order, which the expected lists rely on. The file
// names default to the short "cpp" and "h" of the snippets; realFiles passes full names to match
// its record.
QStringList describeAll(const WindowReading &reading, const QStringList &kinds,
                        const QString &cpp = u"cpp"_s, const QString &header = u"h"_s)
{
    QStringList described;
    for (const SourcePlace &place : reading.places)
        if (kinds.contains(QLatin1String(kindWord(place.kind))))
            described << describe(place, cpp, header);
    return described;
}

// Lines 1 to 8 of every snippet: a table of three controls.
const QString Table = uR"(const Layout layoutTable = {
    {"form3", "Form3", System, System, 6150, 5835},
    {
        {"Option2", Kind::OptionButton, "ตัวเอียง", 1, 2, 3, 4, {}, {}, {}, 1},
        {"Option1", Kind::OptionButton, "ตัวหนา", 1, 2, 3, 4, {}, {}, {}, 0},
        {"Label1", Kind::Label, "", 1, 2, 3, 4, {}, {}, {}, 2},
    },
};
)"_s;

const QString Header = uR"(class form3 : public Form
{
    QRadioButton *Option1 = control<QRadioButton>("Option1");
    QRadioButton *Option2 = control<QRadioButton>("Option2");
    QLabel *Label1 = control<QLabel>("Label1");
};
)"_s;

// The order of the words here has no effect, since the list is only asked whether it contains a
// kind. realFiles keeps a list of its own with the same eight words.
const QStringList Everything = {"row",    "connection", "key-filter", "handler",
                                "called", "member",     "read",       "write"};
const QStringList Handling = {"connection", "key-filter", "handler", "called"};

} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the plain name once for
// every row it added. The names must therefore stay in pairs. Q_OBJECT in a .cpp also needs the
// .moc included at the end of the file.
class TestWindowReading : public QObject
{
    Q_OBJECT

private slots:
    void places_data();
    void places();
    void twinPlaces_data();
    void twinPlaces();
    void twinDifferences_data();
    void twinDifferences();
    void picturesShown_data();
    void picturesShown();
    void everyTwinNamesTheSamplesControls_data();
    void everyTwinNamesTheSamplesControls();
    void rows_data();
    void rows();
    void openingComment_data();
    void openingComment();
    void paragraphs_data();
    void paragraphs();
    void formattingChangesOnlyTheLines();
    void realFiles_data();
    void realFiles();
};

void TestWindowReading::places_data()
{
    QTest::addColumn<QString>("body");   // the .cpp from line 9 on
    QTest::addColumn<QString>("header"); // empty: the usual header
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("expected");

    // The connect call is the body's third line, 9 + 2 = 11, and the handler runs from its
    // signature on 14 to its brace on 17. Option2 is connected to nothing, so only its row and its
    // member remain. The write belongs to Label1, the control changed, and names the function it
    // happens in.
    QTest::newRow("connection by member pointer")
        << uR"(form3::form3() : Form(layoutTable)
{
    connectHandler(Option1, &QRadioButton::clicked, &form3::on_Option1_clicked);
}

void form3::on_Option1_clicked()
{
    Label1->setText("x");
})"_s << QString()
        << Everything
        << QStringList{"Option2 row cpp:4",
                       "Option2 member h:4",
                       "Option1 row cpp:5",
                       "Option1 connection cpp:11 on_Option1_clicked clicked",
                       "Option1 handler cpp:14-17 on_Option1_clicked",
                       "Option1 member h:3",
                       "Label1 row cpp:6",
                       "Label1 member h:5",
                       "Label1 write cpp:16 on_Option1_clicked"};

    // on_Option1_clicked is no handler of Option1, because no connection says so: a handler is
    // found through its connection and not by its name. It appears under Option2 instead, as a
    // function that Option2's handler calls.
    QTest::newRow("one-line functions")
        << uR"(form3::form3() : Form(layoutTable) { connectHandler(Option2, &QRadioButton::clicked, &form3::on_Option2_clicked); }
void form3::on_Option1_clicked() { Label1->setText("x"); }
void form3::on_Option2_clicked() { on_Option1_clicked(); })"_s
        << QString() << Handling
        << QStringList{"Option2 connection cpp:9 on_Option2_clicked clicked",
                       "Option2 handler cpp:11 on_Option2_clicked",
                       "Option2 called cpp:10 on_Option1_clicked"};

    // The comment behind a closing brace shares that brace's line and must not be counted into the
    // next function. on_Option1_clicked starts on 14, not on 13 with "// the connections", and
    // on_Option2_clicked on 17, not on 16 with "// note".
    QTest::newRow("a comment after the closing brace")
        << uR"(form3::form3() : Form(layoutTable)
{
    connectHandler(Option1, &QRadioButton::clicked, &form3::on_Option1_clicked);
    connectHandler(Option2, &QRadioButton::clicked, &form3::on_Option2_clicked);
} // the connections
void form3::on_Option1_clicked()
{
} // note
void form3::on_Option2_clicked()
{
})"_s << QString()
        << Handling
        << QStringList{"Option2 connection cpp:12 on_Option2_clicked clicked",
                       "Option2 handler cpp:17-19 on_Option2_clicked",
                       "Option1 connection cpp:11 on_Option1_clicked clicked",
                       "Option1 handler cpp:14-16 on_Option1_clicked"};

    QTest::newRow("members initialised in braces")
        << uR"(form3::form3() : Form(layoutTable)
{
    filterTyping(Option1, &form3::keepDigits);
}
void form3::keepDigits(QChar &typed)
{
})"_s << uR"(class form3 : public Form
{
    QRadioButton *Option1{control<QRadioButton>("Option1")};
};
)"_s << QStringList{"key-filter", "handler", "member"}
        << QStringList{"Option1 key-filter cpp:11 keepDigits",
                       "Option1 handler cpp:13-15 keepDigits", "Option1 member h:3"};

    QTest::newRow("a control by its name, and a lambda")
        << uR"(form3::form3() : Form(layoutTable)
{
    connectHandler(control<QRadioButton>("Option1"), &QRadioButton::clicked, [this] {
        Label1->setText("x");
        refresh();
    });
}
void form3::refresh()
{
})"_s << QString()
        << QStringList{"connection", "handler", "called", "write"}
        << QStringList{"Option1 connection cpp:11-14 clicked", "Option1 handler cpp:11-14",
                       "Option1 called cpp:16-18 refresh", "Label1 write cpp:12"};

    QTest::newRow("return type on a line of its own")
        << uR"(form3::form3()
    : Form(layoutTable)
{
    connectHandler(Option1, &QRadioButton::clicked,
                   &form3::on_Option1_clicked);
}

void
form3::on_Option1_clicked()
{
})"_s << QString()
        << Handling
        << QStringList{"Option1 connection cpp:12-13 on_Option1_clicked clicked",
                       "Option1 handler cpp:16-19 on_Option1_clicked"};

    QTest::newRow("a constructor's braced initialisers")
        << uR"(form3::form3()
    : Form{layoutTable}, m_shown{false}
{
    connectHandler(Option1, &QRadioButton::clicked, &form3::on_Option1_clicked);
}
void form3::on_Option1_clicked()
{
})"_s << QString()
        << Handling
        << QStringList{"Option1 connection cpp:12 on_Option1_clicked clicked",
                       "Option1 handler cpp:14-16 on_Option1_clicked"};

    QTest::newRow("a name in a comment or a string is no call")
        << uR"cpp(form3::form3() : Form(layoutTable)
{
    connectHandler(Option2, &QRadioButton::clicked, &form3::on_Option2_clicked);
}
void form3::on_Option1_clicked()
{
}
void form3::on_Option2_clicked()
{
    // on_Option1_clicked();
    /* on_Option1_clicked(); */
    Label1->setText("on_Option1_clicked()");
})cpp"_s << QString()
        << Handling
        << QStringList{"Option2 connection cpp:11 on_Option2_clicked clicked",
                       "Option2 handler cpp:16-21 on_Option2_clicked"};

    // Calls are followed from function to function, and both this-> and form3:: lead to the
    // window's own. The called places come in the order the calls are met, so on_Option1_clicked
    // on 16-19 precedes restyle on 13-15, though restyle is written first.
    QTest::newRow("a handler calls a function that calls another")
        << uR"cpp(form3::form3() : Form(layoutTable)
{
    connectHandler(Option2, &QRadioButton::clicked, &form3::on_Option2_clicked);
}
void form3::restyle()
{
}
void form3::on_Option1_clicked()
{
    this->restyle();
}
void form3::on_Option2_clicked()
{
    form3::on_Option1_clicked();
})cpp"_s << QString()
        << Handling
        << QStringList{"Option2 connection cpp:11 on_Option2_clicked clicked",
                       "Option2 handler cpp:20-23 on_Option2_clicked",
                       "Option2 called cpp:16-19 on_Option1_clicked",
                       "Option2 called cpp:13-15 restyle"};

    // A base class's function of the same name is not the window's own.
    QTest::newRow("the base class's function")
        << uR"cpp(form3::form3() : Form(layoutTable)
{
    connectHandler(Option1, &QRadioButton::clicked, &form3::showEvent);
}
void form3::showEvent()
{
    Form::showEvent();
})cpp"_s << QString()
        << Handling
        << QStringList{"Option1 connection cpp:11 showEvent clicked",
                       "Option1 handler cpp:13-16 showEvent"};

    QTest::newRow("reads against writes")
        << uR"cpp(void form3::on_Option1_clicked()
{
    QFont font = Label1->font();
    font.setBold(Option1->isChecked() && !Option2->isDown());
    Label1->setFont(font);
    Label1->setText(Option1->text()
                        + QString());
    FocusControl(Option2);
    const bool checked = Option1->checked;
})cpp"_s << QString()
        << QStringList{"read", "write"} << QStringList{"Option2 read cpp:12 on_Option1_clicked",
                                                       "Option2 write cpp:16 on_Option1_clicked",
                                                       "Option1 read cpp:12 on_Option1_clicked",
                                                       "Option1 read cpp:14 on_Option1_clicked",
                                                       "Option1 read cpp:17 on_Option1_clicked",
                                                       "Label1 read cpp:11 on_Option1_clicked",
                                                       "Label1 write cpp:13 on_Option1_clicked",
                                                       "Label1 write cpp:14-15 on_Option1_clicked"};

    // styled is called from the handler but gives no "called" place, as it is not a member of the
    // window. The namespace's braces must also be passed over without shifting the functions after
    // it, so the handler still falls on 19-22.
    QTest::newRow("a free function beside the window's")
        << uR"cpp(namespace {
QString styled(bool bold)
{
    return bold ? "b" : "i";
}
} // namespace
form3::form3() : Form(layoutTable)
{
    connectHandler(Option1, &QRadioButton::clicked, &form3::on_Option1_clicked);
}
void form3::on_Option1_clicked()
{
    Label1->setText(styled(true));
})cpp"_s << QString()
        << Handling
        << QStringList{"Option1 connection cpp:17 on_Option1_clicked clicked",
                       "Option1 handler cpp:19-22 on_Option1_clicked"};

    // Command9 has no row in the table, and the second call gives a variable in place of a quoted
    // name, so neither connection can be tied to a control. The handler's name does not make up
    // for it: on_Option1_clicked is not credited to Option1.
    QTest::newRow("a control the table does not hold") << uR"cpp(form3::form3() : Form(layoutTable)
{
    connectHandler(control<QPushButton>("Command9"), &QPushButton::clicked, &form3::on_Command9_clicked);
    connectHandler(control<QPushButton>(name), &QPushButton::clicked, &form3::on_Option1_clicked);
}
void form3::on_Option1_clicked()
{
})cpp"_s << QString() << Handling << QStringList{};

    // With no closing brace the handler ends on the last line that has text, 15. The newline at
    // the end of the snippet does not add a sixteenth line.
    QTest::newRow("a body left open runs to the end")
        << uR"cpp(form3::form3() : Form(layoutTable)
{
    connectHandler(Option1, &QRadioButton::clicked, &form3::on_Option1_clicked);
}
void form3::on_Option1_clicked()
{
    Label1->setText("x");
)cpp"_s << QString()
        << QStringList{"handler", "write"}
        << QStringList{"Option1 handler cpp:13-15 on_Option1_clicked",
                       "Label1 write cpp:15 on_Option1_clicked"};

    // One extra brace stands before the constructor and one behind it. If the depth were allowed
    // to fall below zero, the functions after it would no longer be seen at the outer level.
    QTest::newRow("a stray closing brace")
        << uR"cpp(}
form3::form3() : Form(layoutTable)
{
    connectHandler(Option1, &QRadioButton::clicked, &form3::on_Option1_clicked);
}}
void form3::on_Option1_clicked()
{
})cpp"_s << QString()
        << Handling
        << QStringList{"Option1 connection cpp:12 on_Option1_clicked clicked",
                       "Option1 handler cpp:14-16 on_Option1_clicked"};

    // The signal is what a run of the control is told by: the last name of
    // the second argument, however the overload is chosen; a key filter
    // has none.
    QTest::newRow("the signal each connection names")
        << uR"cpp(form3::form3() : Form(layoutTable)
{
    connectHandler(Option1, &QListWidget::itemSelectionChanged, &form3::on_Option1_changed);
    connectHandler(Option2, qOverload<int>(&QComboBox::activated), &form3::on_Option2_activated);
    connectHandler(Label1, static_cast<void (QTimer::*)()>(&QTimer::timeout), [this] {});
    filterTyping(Option1, &form3::keepDigits);
})cpp"_s << QString()
        << QStringList{"connection", "key-filter"}
        << QStringList{"Option2 connection cpp:12 on_Option2_activated activated",
                       "Option1 connection cpp:11 on_Option1_changed itemSelectionChanged",
                       "Option1 key-filter cpp:14 keepDigits", "Label1 connection cpp:13 timeout"};

    // With two arguments the second one is the handler, so it must not be taken for the signal as
    // well. The expected line ends with the function and has no further word.
    QTest::newRow("a connection without its signal")
        << uR"cpp(form3::form3() : Form(layoutTable)
{
    connectHandler(Option1, &form3::on_Option1_clicked);
})cpp"_s << QString()
        << QStringList{"connection"} << QStringList{"Option1 connection cpp:11 on_Option1_clicked"};
}

void TestWindowReading::places()
{
    QFETCH(QString, body);
    QFETCH(QString, header);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, expected);
    // An empty header column stands for the shared Header, so a row cannot ask for a window that
    // has no header at all.
    const WindowReading reading = readWindow(Table + body, header.isEmpty() ? Header : header);
    QCOMPARE(describeAll(reading, kinds), expected);

    // The same text with Windows line endings reads the same.
    QString crlf = Table + body;
    // Table and the bodies hold bare newlines, so each becomes exactly one CR LF pair and no line
    // is added or lost. The expected list therefore serves both readings unchanged.
    crlf.replace(u'\n', u"\r\n"_s);
    QCOMPARE(describeAll(readWindow(crlf, header.isEmpty() ? Header : header), kinds), expected);
}

// A window written in Qt alone: no table, its controls named as they are
// made, connected with connect, its typing watched by an event filter.
void TestWindowReading::twinPlaces_data()
{
    QTest::addColumn<QString>("cpp");
    QTest::addColumn<QStringList>("expected");

    // A control's row begins where it is made and takes in the statements on it that follow
    // directly: Text1 on 4, its name on 5, its geometry on 6-7. Those are not listed as writes.
    // setFocus on 11 comes after other statements, so it is a write, and its function is the
    // constructor, LoginWindow.
    QTest::newRow("made, connected, handled")
        << uR"(LoginWindow::LoginWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName("form1");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(1, 2,
                       3, 4);
    Command1 = new QPushButton("เข้า", this);
    Command1->setObjectName("Command1");
    connect(Command1, &QPushButton::clicked, this, &LoginWindow::showGreeting);
    Text1->setFocus();
}

void LoginWindow::showGreeting()
{
    Text1->clear();
})"_s
        << QStringList{"Text1 row cpp:4-7",
                       "Text1 member h:6",
                       "Text1 write cpp:11 LoginWindow",
                       "Text1 write cpp:16 showGreeting",
                       "Command1 row cpp:8-9",
                       "Command1 connection cpp:10 showGreeting clicked",
                       "Command1 handler cpp:14-17 showGreeting",
                       "Command1 member h:7"};
    QTest::newRow("an event filter watches the typing")
        << uR"(LoginWindow::LoginWindow()
{
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->installEventFilter(this);
}

bool LoginWindow::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
})"_s
        << QStringList{"Text1 row cpp:3-4", "Text1 key-filter cpp:5 eventFilter",
                       "Text1 handler cpp:8-11 eventFilter", "Text1 member h:6"};
    QTest::newRow("a control made twice is made where first") << uR"(LoginWindow::LoginWindow()
{
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1 = new QLineEdit(this);
})"_s << QStringList{"Text1 row cpp:3-4", "Text1 member h:6"};
}

void TestWindowReading::twinPlaces()
{
    QFETCH(QString, cpp);
    QFETCH(QStringList, expected);
    const QString header = uR"(class LoginWindow : public QWidget
{
private slots:
    void showGreeting();
private:
    QLineEdit *Text1;
    QPushButton *Command1;
};
)"_s;
    const WindowReading reading = readWindow(cpp, header);
    QCOMPARE(describeAll(reading, Everything), expected);
    // The rows hold only what a layout table contains. The "row" places above come from the
    // statements that make the controls, so a twin has such places while its list of rows stays
    // empty.
    QVERIFY(reading.rows.isEmpty());
}

void TestWindowReading::twinDifferences_data()
{
    QTest::addColumn<QString>("cpp");
    QTest::addColumn<QStringList>("expected"); // "line: text"

    QTest::newRow("none") << u"// ทั่วไป\nint a;\n"_s << QStringList{};
    // The comment may be indented, and the text kept starts after the mark. The number is that of
    // the line with the mark, here 2.
    QTest::newRow("one line") << u"int a;\n    // ความต่าง: Qt เขียน OK\nint b;\n"_s
                              << QStringList{u"2: Qt เขียน OK"_s};
    QTest::newRow("over lines, up to the code")
        << u"// ความต่าง: ปุ่มของ Qt\n// เขียน OK\nint a; // ต่อ\n// อื่น\n"_s
        << QStringList{u"1: ปุ่มของ Qt เขียน OK"_s};
    QTest::newRow("a blank comment line ends it")
        << u"// ความต่าง: หนึ่ง\n//\n// ไม่ใช่\n"_s << QStringList{u"1: หนึ่ง"_s};
    // A new mark ends the difference before it, even with no line in between.
    QTest::newRow("two in a row") << u"// ความต่าง: หนึ่ง\n// ความต่าง: สอง\n"_s
                                  << QStringList{u"1: หนึ่ง"_s, u"2: สอง"_s};
    QTest::newRow("the mark inside a comment is no difference")
        << u"// ดู ความต่าง: ที่อื่น\n"_s << QStringList{};
    QTest::newRow("Windows line endings")
        << u"// ความต่าง: หนึ่ง\r\n// สอง\r\n"_s << QStringList{u"1: หนึ่ง สอง"_s};
}

void TestWindowReading::twinDifferences()
{
    QFETCH(QString, cpp);
    QFETCH(QStringList, expected);
    QStringList found;
    // The leading :: is needed, because inside the class the bare name finds the test slot, which
    // takes no arguments. The line goes in first and the text last, so a percent sign in the text
    // is never treated as a placeholder.
    for (const TwinDifference &difference : ::twinDifferences(cpp))
        found << u"%1: %2"_s.arg(difference.line).arg(difference.text);
    QCOMPARE(found, expected);
}

void TestWindowReading::picturesShown_data()
{
    QTest::addColumn<QString>("cpp");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("none") << u"QPixmap p;"_s << QStringList{};
    // A picture used twice is listed once, and its path loses the leading ":/".
    QTest::newRow("two, one twice")
        << u"QPixmap(\":/images/pencil.png\"); QIcon(\":/images/pie.png\"); "
           u"QPixmap(\":/images/pencil.png\");"_s
        << QStringList{u"images/pencil.png"_s, u"images/pie.png"_s};
    // Only files directly in images count: one name fails by its folder, the other by the extra
    // folder a.
    QTest::newRow("another folder is not a picture of its own")
        << u"QPixmap(\":/pictures/pencil.png\"); QPixmap(\":/images/a/b.png\");"_s << QStringList{};
}

void TestWindowReading::picturesShown()
{
    QFETCH(QString, cpp);
    QFETCH(QStringList, expected);
    QCOMPARE(::picturesShown(cpp), expected);
}

void TestWindowReading::everyTwinNamesTheSamplesControls_data()
{
    QTest::addColumn<QString>("form");
    for (const Sample &sample : samples())
        QTest::newRow(qPrintable(sample.form)) << sample.form;
}

// The twin's reading finds each control the sample's table holds, where it
// is made and the member that stands for it, and connects each of the
// sample's signals to one of the twin's slots.
void TestWindowReading::everyTwinNamesTheSamplesControls()
{
    QFETCH(QString, form);
    const LessonSource sample = loadLessonSource(form);
    const TwinSource twin = loadTwinSource(form);
    QCOMPARE(twin.form, form);
    QVERIFY(!twin.className.isEmpty());
    QVERIFY(twin.header.contains(u"class "_s + twin.className));
    for (const TableRow &row : sample.reading.rows) {
        QStringList kinds;
        for (const SourcePlace &place : twin.reading.placesOf(row.control))
            kinds << QLatin1String(kindWord(place.kind));
        // The message lists the kinds that were found, so a failure shows whether the row or the
        // member is the one absent.
        QVERIFY2(kinds.contains(u"row"_s) && kinds.contains(u"member"_s),
                 qPrintable(row.control + u": "_s + kinds.join(u' ')));
        // Only control, kind and signal are compared. The function is left out because the twin's
        // slots have names of their own, such as showGreeting where a sample has
        // on_Command1_Click-like names tied to the control.
        for (const SourcePlace &place : sample.reading.placesOf(row.control))
            if (place.kind == PlaceKind::Connection)
                QVERIFY2(std::any_of(twin.reading.places.cbegin(), twin.reading.places.cend(),
                                     [&](const SourcePlace &slot) {
                                         return slot.control == row.control &&
                                                slot.kind == PlaceKind::Connection &&
                                                slot.signal == place.signal;
                                     }),
                         qPrintable(row.control + u" "_s + place.signal));
    }
}

void TestWindowReading::rows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("lines");

    // Braces, slashes and escaped quotes inside a caption must not end a row or start a comment.
    // Captions come out with their escapes undone: the two backslashes of Label3 become one, and
    // its u prefix is dropped.
    QTest::newRow("captions with braces, quotes and slashes") << uR"(const Layout layoutTable = {
    {"form1", "ชื่อ { } // \"ไม่ใช่โค้ด\"", System, System, 1, 2},
    {
        {"Label1", Kind::Label, "a } b", 1, 2, 3, 4},
        {"Label2", Kind::Label, "// \"c\" {", 1, 2, 3, 4},
        {"Label3", Kind::Label, u"d\\", 1, 2, 3, 4},
    },
};)"_s << QStringList{"Label1", "Label2", "Label3"} << QStringList{"a } b", R"(// "c" {)", R"(d\)"}
                                                              << QStringList{"4", "5", "6"};

    QTest::newRow("rows split over lines, comments between") << uR"(const Layout layoutTable = {
    {"form1",
     "Form1", System, System, 1, 2},
    {
        // the button first
        {"Command1",
         Kind::CommandButton, "ตกลง", 1, 2, 3, 4, {}, {}, {}, 0}, /* then the label */ {"Label1",
         Kind::Label, "",
         1, 2, 3, 4},
    },
};)"_s << QStringList{"Command1", "Label1"} << QStringList{"ตกลง", ""}
                                                             << QStringList{"6-7", "7-9"};

    // Only the row with the unknown kind is dropped. Label1 after it is still read and keeps its
    // true line, 5.
    QTest::newRow("an unknown kind is left out") << uR"(const Layout layoutTable = {
    {"form1", "Form1", System, System, 1, 2},
    {
        {"Slider1", Kind::Slider, "", 1, 2, 3, 4},
        {"Label1", Kind::Label, "", 1, 2, 3, 4},
    },
};)"_s << QStringList{"Label1"} << QStringList{""}
                                                 << QStringList{"5"};

    QTest::newRow("a table left open") << uR"(const Layout layoutTable = {
    {"form1", "Form1", System, System, 1, 2},
    {
        {"Label1", Kind::Label, "x", 1, 2, 3, 4},
        {"Label2", Kind::Label, "y)"_s << QStringList{"Label1", "Label2"}
                                       << QStringList{"x", "y"} << QStringList{"4", "5"};
}

void TestWindowReading::rows()
{
    QFETCH(QString, table);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, lines);
    const WindowReading reading = readWindow(table, QString());
    QStringList readControls;
    QStringList readCaptions;
    QStringList readLines;
    for (const TableRow &row : reading.rows) {
        readControls << row.control;
        readCaptions << row.caption;
        readLines << linesText(row.lines.first, row.lines.last);
    }
    QCOMPARE(readControls, controls);
    QCOMPARE(readCaptions, captions);
    QCOMPARE(readLines, lines);
    // Checked for every data row, so each table above has to name its window form1.
    QCOMPARE(reading.windowName, u"form1");
}

void TestWindowReading::openingComment_data()
{
    QTest::addColumn<QString>("cpp");
    QTest::addColumn<QStringList>("comment");
    // A bare // is kept as an empty string, since lessonParagraphs later splits on empty lines.
    // Extra blanks after the slashes are dropped, as before the fourth text.
    QTest::newRow("title, blank, explanation")
        << u"// ชื่อบทเรียน\n//\n// บรรทัดแรก\n//   บรรทัดสอง\n\n#include \"form1.h\"\n"_s
        << QStringList{"ชื่อบทเรียน", "", "บรรทัดแรก", "บรรทัดสอง"};
    QTest::newRow("Windows line endings")
        << u"// ชื่อ\r\n//\r\n// คำอธิบาย\r\n#include \"form1.h\"\r\n"_s
        << QStringList{"ชื่อ", "", "คำอธิบาย"};
    QTest::newRow("a gap ends it") << u"// ชื่อ\n\n// ต่อ\n"_s << QStringList{"ชื่อ"};
    QTest::newRow("code first") << u"int a; // ชื่อ\n// ต่อ\n"_s << QStringList{};
    // The opening comment must start in the first column, unlike the difference comments above,
    // which may be indented.
    QTest::newRow("indented") << u"  // ชื่อ\n"_s << QStringList{};
    QTest::newRow("a block comment") << u"/* ชื่อ */\n"_s << QStringList{};
}

void TestWindowReading::openingComment()
{
    QFETCH(QString, cpp);
    QFETCH(QStringList, comment);
    QCOMPARE(readWindow(cpp, QString()).openingComment, comment);
}

using Paragraphs = QList<LessonParagraph>;

void TestWindowReading::paragraphs_data()
{
    QTest::addColumn<QStringList>("lines");
    // The second value of a paragraph is true for a list item. addColumn and QFETCH must name the
    // same type, which the alias keeps in step.
    QTest::addColumn<Paragraphs>("paragraphs");
    QTest::newRow("nothing") << QStringList{} << Paragraphs{};
    QTest::newRow("blank lines only") << QStringList{"", ""} << Paragraphs{};
    QTest::newRow("one line") << QStringList{"แนวคิด: สัญญาณ"} << Paragraphs{{"แนวคิด: สัญญาณ"}};
    QTest::newRow("lines joined by a space")
        << QStringList{"ปุ่มส่งสัญญาณ", "clicked"} << Paragraphs{{"ปุ่มส่งสัญญาณ clicked"}};
    QTest::newRow("a blank line between")
        << QStringList{"หนึ่ง", "", "", "สอง"} << Paragraphs{{"หนึ่ง"}, {"สอง"}};
    // A dash followed by a blank starts a new paragraph without an empty line before it, and is
    // itself removed from the text.
    QTest::newRow("a list after its heading")
        << QStringList{"ลองทำ", "- พิมพ์ 85", "- กด \"ออก\""}
        << Paragraphs{{"ลองทำ"}, {"พิมพ์ 85", true}, {"กด \"ออก\"", true}};
    // A line without a dash continues the item above it. Only an empty line or the next dash ends
    // the item, so three lines give two items here.
    QTest::newRow("an item over two lines")
        << QStringList{"- พิมพ์ 85 แล้วกดปุ่ม", "จะเห็น \"Grade = A\"", "- ต่อไป"}
        << Paragraphs{{"พิมพ์ 85 แล้วกดปุ่ม จะเห็น \"Grade = A\"", true}, {"ต่อไป", true}};
    QTest::newRow("a paragraph after a list")
        << QStringList{"- ข้อ", "", "ย่อหน้า"} << Paragraphs{{"ข้อ", true}, {"ย่อหน้า"}};
    QTest::newRow("a dash without its blank is text")
        << QStringList{"-1 คือค่าลบ"} << Paragraphs{{"-1 คือค่าลบ"}};
    QTest::newRow("blanks around a line") << QStringList{"  คำ  "} << Paragraphs{{"คำ"}};
}

void TestWindowReading::paragraphs()
{
    QFETCH(QStringList, lines);
    QFETCH(Paragraphs, paragraphs);
    QCOMPARE(lessonParagraphs(lines), paragraphs);
}

// The repository's own formatting, run over form9 without the guard around
// its table, breaks most rows over many lines: the same rows and fields,
// the same connections and handlers come out, on other lines.
void TestWindowReading::formattingChangesOnlyTheLines()
{
    // FORMATTED_FORM9 must be defined by the build as a quoted path, because QStringLiteral
    // accepts only a literal.
    QFile formatted(QStringLiteral(FORMATTED_FORM9));
    QVERIFY(formatted.open(QIODevice::ReadOnly));
    const QString header = repositoryFile(u"form9"_s, u".h"_s);
    const WindowReading original = readWindow(repositoryFile(u"form9"_s, u".cpp"_s), header);
    const WindowReading reformatted = readWindow(QString::fromUtf8(formatted.readAll()), header);

    QCOMPARE(reformatted.rows.size(), 15);
    // Must come before the loop, which indexes both lists by the size of the original.
    QCOMPARE(reformatted.rows.size(), original.rows.size());
    for (qsizetype i = 0; i < original.rows.size(); ++i) {
        QCOMPARE(reformatted.rows[i].control, original.rows[i].control);
        QCOMPARE(reformatted.rows[i].kind, original.rows[i].kind);
        QCOMPARE(reformatted.rows[i].caption, original.rows[i].caption);
        QCOMPARE(reformatted.rows[i].fields, original.rows[i].fields);
    }
    // Shows that the second text really is laid out differently: its ninth row covers more than
    // one line. Without this, two identical files would pass the whole test.
    QVERIFY(reformatted.rows[8].lines.last > reformatted.rows[8].lines.first);
    // Leaves out the lines, which are expected to differ, but keeps the order of the places, so a
    // place that moved within the list still fails.
    const auto withoutLines = [](const WindowReading &reading) {
        QStringList described;
        for (const SourcePlace &place : reading.places)
            described << u"%1 %2 %3"_s.arg(place.control, kindWord(place.kind), place.function);
        return described;
    };
    QCOMPARE(withoutLines(reformatted), withoutLines(original));
    QCOMPARE(reformatted.windowTitle, original.windowTitle);
}

void TestWindowReading::realFiles_data()
{
    QTest::addColumn<QString>("form");
    for (const Sample &sample : samples())
        QTest::newRow(qPrintable(sample.form)) << sample.form;
}

void TestWindowReading::realFiles()
{
    QFETCH(QString, form);
    QStringList recorded;
    for (const RecordedPlace &place : recordedPlaces(form)) {
        const QString lines = linesText(place.first, place.last);
        // Builds by hand the same wording as describe, because a recorded place already holds its
        // kind and file as text. A change to the format in describe has to be made here too.
        recorded << u"%1 %2 %3:%4"_s.arg(place.control, place.kind, place.file, lines) +
                        (place.function.isEmpty() ? QString() : u' ' + place.function) +
                        (place.signal.isEmpty() ? QString() : u' ' + place.signal);
    }
    // Stops a form with nothing recorded from passing by comparing two empty lists.
    QVERIFY(!recorded.isEmpty());
    const WindowReading reading =
        readWindow(repositoryFile(form, u".cpp"_s), repositoryFile(form, u".h"_s));
    const QStringList shown = {"row",    "connection", "key-filter", "handler",
                               "called", "member",     "read",       "write"};
    QCOMPARE(describeAll(reading, shown, form + u".cpp"_s, form + u".h"_s), recorded);
}

// Starts the tests with a QCoreApplication and no GUI, so they run without a display. That is
// enough because widgets and pixmaps occur here only as text to be read; a test that made a real
// one would need another main.
QTEST_GUILESS_MAIN(TestWindowReading)
#include "tst_windowreading.moc"
