#pragma once

// The places the lessons give for the eleven window files, as recorded in
// tests/data/lesson-places.txt, one a line:
//   form8 Text1 key-filter form8.cpp:81 keepScoreCharacters
//   form8 Command1 connection form8.cpp:72-73 on_Command1_clicked clicked
// a connection ending with the signal it connects.
// A change to a window file that moves its lines changes the record, and
// the difference shows what a learner will see differently.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

struct RecordedPlace
{
    QString form;
    QString control;
    QString kind; // row, connection, key-filter, handler, called, member, read, write
    QString file;
    int first = 0;
    int last = 0;
    QString function;
    QString signal; // of a connection

    QList<int> lines() const
    {
        QList<int> all;
        for (int line = first; line <= last; ++line)
            all << line;
        return all;
    }
};

inline QList<RecordedPlace> recordedPlaces(const QString &form)
{
    QFile file(QStringLiteral(RECORDED_PLACES));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QList<RecordedPlace> places;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList fields = line.split(u' ');
        if (fields.size() < 4 || fields[0] != form)
            continue;
        RecordedPlace place{fields[0], fields[1], fields[2], fields[3].section(u':', 0, 0)};
        const QString lines = fields[3].section(u':', 1);
        place.first = lines.section(u'-', 0, 0).toInt();
        place.last = lines.contains(u'-') ? lines.section(u'-', 1).toInt() : place.first;
        place.function = fields.value(4);
        place.signal = fields.value(5);
        places << place;
    }
    return places;
}

inline QList<RecordedPlace> recordedPlaces(const QString &form, const QString &control)
{
    QList<RecordedPlace> places = recordedPlaces(form);
    places.removeIf([&](const RecordedPlace &place) { return place.control != control; });
    return places;
}
