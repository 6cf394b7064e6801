#pragma once

#include <QColor>
#include <QSize>
#include <QTemporaryDir>

// A picture file for fixture windows, since the program's own pictures
// belong to its windows: a plain rectangle of one colour with a one-pixel
// border of another, so that a test can tell where it was drawn and how
// large.
class FixturePicture
{
public:
    FixturePicture(QSize size, QColor fill, QColor border);

    // The file's path, for a layout table's picture cell.
    const char *path() const { return m_path.constData(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};
