/*
 * Puts off building the glossary's HTML until a show event finds the document empty; later
 * showings reuse it.
 */
#include "glossarypage.h"

#include "glossary.h"

GlossaryPage::GlossaryPage(QWidget *parent) : QTextBrowser(parent)
{
    setAccessibleName(QStringLiteral("คำศัพท์"));
}

void GlossaryPage::showEvent(QShowEvent *event)
{
    if (document()->isEmpty())
        setHtml(glossaryHtml());
    QTextBrowser::showEvent(event);
}
