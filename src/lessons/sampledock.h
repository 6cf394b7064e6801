#pragma once

#include <QPointer>
#include <QWidget>

class LessonWindow;
class QLayout;
class QPushButton;
class QScrollArea;
class QStackedWidget;

// Holds a sample's window inside its lesson, where the screen has no room
// for the two side by side: the lesson's page and the sample, one at a
// time, and a column of buttons beside them that switch (F6 too). The
// sample is on view while the learner picks a control on it. It stays the
// same window object, its handlers, its trace and the program's registry
// all working, and is given back as a window of its own, at its place,
// when the learner asks for it or the lesson closes. While it is docked,
// this is the lesson's central widget.
class SampleDock : public QWidget
{
public:
    SampleDock(LessonWindow *lesson, QWidget *sample);
    ~SampleDock() override;

    // The dock of the lesson, while it holds its sample; nullptr otherwise.
    static SampleDock *of(const QWidget *lesson);

    QWidget *sample() const { return m_sample; }
    bool isShowingSample() const;
    void showSample();
    void showLesson();

    // Gives the sample back as a window of its own at its place, as the
    // undock button does; the lesson's page takes the whole lesson again,
    // and the dock goes.
    void giveBack();

    QPushButton *lessonButton() const { return m_lessonButton; }
    QPushButton *sampleButton() const { return m_sampleButton; }
    QPushButton *undockButton() const { return m_undockButton; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLayout *makeColumn(const QWidget *sample);
    // Puts the sample back at its place as a window of its own; shown, but
    // for one that closed or a program that ends.
    void giveBackSample(bool show);
    // The lesson's page back as its central widget, and this dock gone.
    void undock();

    LessonWindow *m_lesson;
    QPointer<QWidget> m_sample;
    QWidget *m_page; // the lesson's own central widget
    Qt::WindowFlags m_sampleFlags;
    QPoint m_samplePlace; // its frame's top-left corner
    bool m_sampleFilled;  // whether it filled its own background
    QStackedWidget *m_pages;
    QScrollArea *m_pageArea;
    QScrollArea *m_sampleArea;
    QPushButton *m_lessonButton;
    QPushButton *m_sampleButton;
    QPushButton *m_undockButton;
};
