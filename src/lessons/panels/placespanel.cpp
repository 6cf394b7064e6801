#include "placespanel.h"

#include "hintinglist.h"
#include "lesson.h"
#include "placesmodel.h"
#include "statictextdelegate.h"
#include "statictextlabel.h"

#include <QVBoxLayout>

PlacesPanel::PlacesPanel(Lesson &lesson, QWidget *parent) : QWidget(parent), m_lesson(lesson)
{
    m_list = new HintingList(QStringLiteral("เลือกตัวควบคุมจากรายการด้านบน"), this);
    // A place's line wraps rather than lose its function's name at the
    // list's edge.
    m_list->setWordWrap(true);
    m_list->setItemDelegate(new StaticTextDelegate(m_list));
    m_list->setAccessibleName(QStringLiteral("ส่วนของโค้ดที่เกี่ยวกับตัวควบคุม"));
    m_list->setModel(m_lesson.places());
    auto *heading = new StaticTextLabel(QStringLiteral("ส่วนของโค้ด"), this);
    heading->setBuddy(m_list);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(m_list, 1);

    showFirstAsCurrent();
    connect(m_lesson.places(), &QAbstractItemModel::modelReset, this,
            &PlacesPanel::showFirstAsCurrent);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PlacesPanel::placeChosen);
}

// The keys start from the first place, which is not chosen until they
// move: a list of new places chooses nothing, and a model's reset clears
// the selection without a signal.
void PlacesPanel::showFirstAsCurrent()
{
    m_list->selectionModel()->setCurrentIndex(m_lesson.places()->index(0),
                                              QItemSelectionModel::NoUpdate);
}

void PlacesPanel::placeChosen()
{
    const QModelIndexList chosen = m_list->selectionModel()->selectedIndexes();
    if (chosen.isEmpty())
        return;
    const QModelIndex place = chosen.first();
    m_lesson.showPlace(SourceFile(place.data(PlacesModel::FileRole).toInt()),
                       place.data(PlacesModel::LineRole).toInt(),
                       place.data(PlacesModel::HandlerRole).toString());
}
