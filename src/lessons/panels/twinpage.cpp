/*
 * Shows the twin's two files in tabs with its differences listed under them. Both views stay null
 * until makeViews runs, from showEvent, from cppView() or headerView(), or from a difference being
 * activated. The lesson's controlChosen signal drives the marks; markChosen passes over a choice
 * made before the views exist, so makeViews calls it once more at its end. A difference leads to
 * its line in the .cpp view.
 */
#include "twinpage.h"

#include "codeview.h"
#include "lesson.h"
#include "projectdialog.h"
#include "statictextlabel.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TwinPage::TwinPage(Lesson &lesson, QWidget *parent) : QWidget(parent), m_lesson(lesson)
{
    const TwinSource &twin = m_lesson.twin();
    m_files = new QTabWidget(this);
    m_files->setDocumentMode(true);
    m_files->setAccessibleName(QStringLiteral("ไฟล์ของหน้าต่างที่เขียนด้วย Qt ล้วน"));

    m_differences = new QListWidget(this);
    m_differences->setAccessibleName(QStringLiteral("ความต่างจาก Qt ทั่วไป"));
    m_differences->setWordWrap(true);
    for (const TwinDifference &difference : twin.differences)
        m_differences->addItem(
            QStringLiteral("บรรทัด %1: %2").arg(difference.line).arg(difference.text));
    auto *heading = new StaticTextLabel(QStringLiteral("ความต่างจาก Qt ทั่วไป"), this);
    heading->setBuddy(m_differences);
    // A few on view, the rest a scroll away, leaving the code its room.
    m_differences->setMaximumHeight(5 * m_differences->fontMetrics().lineSpacing());

    m_saveButton = new QPushButton(QStringLiteral("บันทึกเป็นโปรเจกต์ Qt ล้วน…"), this);
    const QString saveHelp = QStringLiteral("เขียนหน้าต่างนี้ที่เขียนด้วย Qt ล้วนลงในโฟลเดอร์ของตัวเอง "
                                            "เป็นโปรเจกต์ที่ต้องการเพียง Qt 6 และเปิดใน Qt Creator ได้");
    m_saveButton->setToolTip(saveHelp);
    m_saveButton->setAccessibleDescription(saveHelp);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Where the lesson is short of room, the code keeps the most of it.
    layout->addWidget(m_files, 3);
    layout->addWidget(heading);
    layout->addWidget(m_differences, 1);
    layout->addWidget(m_saveButton, 0, Qt::AlignLeft);

    connect(&m_lesson, &Lesson::controlChosen, this, &TwinPage::markChosen);
    // A key press gives activated and a mouse click gives clicked; where one click also activates,
    // both come and the second only goes to the same line again.
    connect(m_differences, &QListWidget::activated, this,
            [this](const QModelIndex &index) { differenceActivated(index.row()); });
    connect(m_differences, &QListWidget::clicked, this,
            [this](const QModelIndex &index) { differenceActivated(index.row()); });
    connect(m_saveButton, &QPushButton::clicked, this,
            [this] { saveTwinProjectFromLesson(window(), m_lesson.twin()); });
}

CodeView *TwinPage::cppView()
{
    makeViews();
    return m_cppView;
}

CodeView *TwinPage::headerView()
{
    makeViews();
    return m_headerView;
}

void TwinPage::showEvent(QShowEvent *event)
{
    makeViews();
    QWidget::showEvent(event);
}

void TwinPage::makeViews()
{
    // m_cppView stands for both views, which are made together.
    if (m_cppView)
        return;
    const TwinSource &twin = m_lesson.twin();
    m_cppView = sourceView(twin.cpp, QStringLiteral("Qt ล้วน ") + twin.cppName, m_files);
    m_headerView = sourceView(twin.header, QStringLiteral("Qt ล้วน ") + twin.headerName, m_files);
    m_files->addTab(m_cppView, twin.cppName);
    m_files->addTab(m_headerView, twin.headerName);
    setTabOrder(m_files->tabBar(), m_cppView);
    setTabOrder(m_cppView, m_differences);
    setTabOrder(m_differences, m_saveButton);
    markChosen();
}

// The chosen control's places in the twin, found by the reading that finds
// them in the sample's files; the first, where the control is made, on view.
void TwinPage::markChosen()
{
    if (!m_cppView)
        return;
    const int chosen = m_lesson.chosenControl();
    const QList<TableRow> &rows = m_lesson.reading().rows;
    // The chosen index counts rows of the sample's reading, so it is turned into that row's
    // control before the twin's own reading is asked. An index below 0 or past the rows gives no
    // places, which clears the marks in both views.
    const QList<SourcePlace> places = chosen >= 0 && chosen < rows.size()
                                          ? m_lesson.twin().reading.placesOf(rows[chosen].control)
                                          : QList<SourcePlace>();
    for (CodeView *view : {m_cppView, m_headerView}) {
        const SourceFile file = view == m_cppView ? SourceFile::Cpp : SourceFile::Header;
        QList<int> lines;
        for (const SourcePlace &place : places)
            for (int line = place.lines.first; place.file == file && line <= place.lines.last;
                 ++line)
                lines << line;
        view->setMarkedLines(lines);
        if (!lines.isEmpty())
            view->scrollToLine(lines.first());
    }
}

void TwinPage::differenceActivated(int row)
{
    const QList<TwinDifference> &differences = m_lesson.twin().differences;
    // The rows match twin.differences because the constructor added them in that order; an invalid
    // index has row -1.
    if (row < 0 || row >= differences.size())
        return;
    // The page's views must exist before they are used below, and the .cpp tab comes forward
    // before its view is given the focus.
    makeViews();
    m_files->setCurrentWidget(m_cppView);
    m_cppView->scrollToLine(differences[row].line);
    m_cppView->setFocus(Qt::OtherFocusReason);
}
