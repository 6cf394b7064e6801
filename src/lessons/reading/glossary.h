#pragma once

#include <QString>
#include <QStringList>

// One word the lessons use, with what it means and the word Qt's own
// documentation uses for it.
struct GlossaryEntry
{
    QString term;
    QString english;
    QString meaning;
};

// The words a lesson may use, in the order a beginner meets them.
const QList<GlossaryEntry> &glossary();

// The glossary as rich text, a term and its meaning to a paragraph.
QString glossaryHtml();
