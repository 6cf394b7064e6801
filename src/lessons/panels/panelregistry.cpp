/*
 * Holds the table of panels built on demand, pairing each one's name, title, key and place with
 * the function that makes it.
 */
#include "panelregistry.h"

#include "exerciselist.h"
#include "lesson.h"
#include "placespanel.h"
#include "rowpage.h"
#include "tracepane.h"

namespace {

// Each instantiation is a plain function, so its address fits the make pointer of PanelEntry.
template <typename Panel>
QWidget *make(Lesson &lesson, QWidget *parent)
{
    return new Panel(lesson, parent);
}

} // namespace

const QList<PanelEntry> &lessonPanels()
{
    // Built at the first call and kept for the run, so the returned reference stays valid.
    static const QList<PanelEntry> panels = {
        {QStringLiteral("row"), QStringLiteral("แถวในตาราง"), Qt::ALT | Qt::Key_1,
         PanelPlace::BesideSource, make<RowPage>},
        {QStringLiteral("places"), QStringLiteral("ส่วนของโค้ด"), Qt::ALT | Qt::Key_2,
         PanelPlace::UnderControls, make<PlacesPanel>},
        {QStringLiteral("trace"), QStringLiteral("เหตุการณ์"), Qt::ALT | Qt::Key_3,
         PanelPlace::UnderSource, make<TracePane>},
        {QStringLiteral("exercises"), QStringLiteral("แบบฝึกหัด"), Qt::ALT | Qt::Key_4,
         PanelPlace::BesideExplanation, make<ExerciseList>,
         [](const Lesson &lesson) { return !lesson.source().exercises.isEmpty(); }},
    };
    return panels;
}
