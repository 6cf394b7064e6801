/*
 * Turns one finished handler run into a line of Thai text. traceLine() gathers the parts in a
 * fixed order, from the event through the handler and its calls to the changes and the error,
 * leaves out the empty ones and joins the rest with arrows. The handler's part comes from
 * handlerPlaces(), which looks up the run's control and signal in a reading of the source. Quoted
 * texts and failures go through shortened(), which keeps them short and free of line breaks.
 */
#include "traceline.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// Defined in the second unnamed namespace below, which is the same one as this within a source
// file; traceLine() uses it before then.
QString shortened(const QString &text, int longest);

// An empty signal stands for a typed key, told by its character. Otherwise the signal's name picks
// the wording, and one without wording of its own is given by name.
QString eventText(const HandlerRun &run)
{
    const QString &control = run.control;
    if (run.signal.isEmpty()) {
        // Keys that type nothing visible are named rather than quoted.
        QString typed;
        switch (run.typed.unicode()) {
        case u'\b':
            typed = QStringLiteral("Backspace");
            break;
        case u'\r':
        case u'\n':
            typed = QStringLiteral("Enter");
            break;
        case u'\t':
            typed = QStringLiteral("Tab");
            break;
        default:
            typed = quotedText(QString(run.typed));
        }
        return QStringLiteral("พิมพ์ %1 ลงใน %2").arg(typed, control);
    }
    if (run.signal == u"clicked")
        return QStringLiteral("คลิก ") + control;
    if (run.signal == u"timeout")
        return QStringLiteral("ครบเวลา ") + control;
    if (run.signal == u"activated")
        return QStringLiteral("เลือกรายการใน ") + control;
    if (run.signal == u"itemSelectionChanged")
        return QStringLiteral("เปลี่ยนรายการที่เลือกใน ") + control;
    return QStringLiteral("สัญญาณ %1 ของ %2").arg(run.signal, control);
}

QString functionText(const SourcePlace &place)
{
    const QString name = place.function.isEmpty() ? QStringLiteral("แลมบ์ดา") : place.function;
    return QStringLiteral("%1 (บรรทัด %2)").arg(name).arg(place.lines.first);
}

// The message box's text is quoted, as the handler wrote it; the others
// are given a control's or a form's name.
QString callText(const PlatformCall &call)
{
    const QString argument =
        call.function == u"ShowMessageBox" ? quotedText(call.argument) : call.argument;
    return call.function + u'(' + argument + u')';
}

QString yesNo(const QString &value)
{
    // Anything but exactly "true" reads as no, an empty value included.
    return value == u"true" ? QStringLiteral("ใช่") : QStringLiteral("ไม่ใช่");
}

QString changeText(const ControlChange &change)
{
    const QString &control = change.control;
    if (change.property == u"text")
        return control + QStringLiteral(" = ") + quotedText(change.value);
    if (change.property == u"font.bold")
        return control + QStringLiteral(" ตัวหนา = ") + yesNo(change.value);
    if (change.property == u"font.italic")
        return control + QStringLiteral(" ตัวเอียง = ") + yesNo(change.value);
    if (change.property == u"font.pointSize")
        return control + QStringLiteral(" ขนาดฟอนต์ = %1 พอยต์").arg(change.value);
    // A property without wording above keeps its own name: Text1, enabled and false give Text1
    // enabled = "false".
    return QStringLiteral("%1 %2 = %3").arg(control, change.property, quotedText(change.value));
}

} // namespace

// Finds the connection first, then the definition it leads to, taking the first match of each; if
// either is not found the result is empty.
QList<SourcePlace> handlerPlaces(const WindowReading &reading, const QString &control,
                                 const QString &signal)
{
    const QList<SourcePlace> places = reading.placesOf(control);
    const PlaceKind connecting = signal.isEmpty() ? PlaceKind::KeyFilter : PlaceKind::Connection;
    const auto connection = std::find_if(places.cbegin(), places.cend(), [&](const SourcePlace &p) {
        // The signal is compared for a key filter too, so a filter's place is found only if its
        // own signal is empty.
        return p.kind == connecting && p.signal == signal;
    });
    if (connection == places.cend())
        return {};
    // A lambda has no name: it is the handler written inside the connection.
    const auto handler = std::find_if(places.cbegin(), places.cend(), [&](const SourcePlace &p) {
        return p.kind == PlaceKind::Handler &&
               (connection->function.isEmpty()
                    ? p.function.isEmpty() && connection->lines.contains(p.lines.first)
                    : p.function == connection->function);
    });
    if (handler == places.cend())
        return {};
    // The definition must stay at the front: traceLine() takes the first entry for the handler and
    // the rest for functions called.
    QList<SourcePlace> found = {*handler};
    for (const SourcePlace &place : places)
        if (place.kind == PlaceKind::Called)
            found << place;
    return found;
}

QString traceLine(const HandlerRun &run, const WindowReading &reading, const WindowReading *twin)
{
    QStringList parts = {eventText(run)};
    const QList<SourcePlace> handler = handlerPlaces(reading, run.control, run.signal);
    // A run whose handler the reading does not find still gets its line, with the event and what
    // the run did.
    if (!handler.isEmpty()) {
        // Stays empty without a twin, or where the twin connects nothing to this signal; then the
        // sample's handler is named alone.
        const QList<SourcePlace> slot =
            twin ? handlerPlaces(*twin, run.control, run.signal) : QList<SourcePlace>();
        parts << functionText(handler.first()) +
                     (slot.isEmpty() ? QString()
                                     : QStringLiteral(", ใน Qt ล้วน ") + functionText(slot.first()));
        QStringList called;
        // Starts at 1, as entry 0 is the handler already named.
        for (qsizetype i = 1; i < handler.size(); ++i)
            called << QStringLiteral("เรียก ") + functionText(handler[i]);
        if (!called.isEmpty())
            parts << called.join(QStringLiteral(", "));
    }
    QStringList calls;
    for (const PlatformCall &call : run.calls)
        calls << callText(call);
    if (!calls.isEmpty())
        parts << calls.join(QStringLiteral(", "));
    QStringList changes;
    for (const ControlChange &change : run.changes)
        changes << changeText(change);
    if (!changes.isEmpty())
        parts << changes.join(QStringLiteral(", "));
    // An error outranks a refusal: a run with both shows the error alone.
    if (run.refused && run.failure.isEmpty())
        parts << QStringLiteral("ไม่รับตัวอักษร");
    if (!run.failure.isEmpty())
        parts << QStringLiteral("ข้อผิดพลาด: ") + shortened(run.failure, 80);
    return parts.join(QStringLiteral(" → "));
}

namespace {

QString shortened(const QString &text, int longest)
{
    QString shown = text;
    // The pair is replaced first; taken one by one, its two characters would show two marks for a
    // single break.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("↵"));
    shown.replace(u'\n', u'↵');
    shown.replace(u'\r', u'↵');
    // Cut between whole characters, so that no Thai vowel or tone mark is
    // left without its letter.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, shown);
    int count = 0;
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        // With a longest of 40, a text of exactly 40 characters reaches the count at its very end
        // and stays whole, while one of 41 is cut after the 40th. The ellipsis comes on top of the
        // 40.
        if (++count == longest && at < shown.size()) {
            shown = shown.left(at) + u'…';
            break;
        }
    }
    return shown;
}

} // namespace

// The quotes are added after the cut and do not count towards the length; an empty text gives two
// quotes with nothing between.
QString quotedText(const QString &text, int longest)
{
    return u'"' + shortened(text, longest) + u'"';
}
