#pragma once

#include <QFont>

// The faces of the lessons: the one their code is set in, and the one of
// their prose.

// The face of the code.
inline QFont codeFont()
{
    // Tlwg Typo has the Thai glyphs that most monospaced faces lack, so the
    // captions in the table keep their columns, and it sets a Thai vowel or
    // tone mark on its letter; Tlwg Mono, from the same family, gives each
    // mark a column of its own, beside the letter it belongs to.
    QFont font(QStringLiteral("Tlwg Typo"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(11);
    // Unhinted glyphs are drawn straight from their outlines, and the first
    // lesson of a run draws every glyph of the face for the first time.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The face of the lesson's prose, its lists and its own labels: a Thai text
// face of the same family as the source's, drawn at its natural widths,
// where a monospaced face spreads Thai letters apart. It is the face the
// samples' Thai is drawn in, so a lesson opened beside a painted sample
// finds it loaded.
inline QFont proseFont()
{
    QFont font(QStringLiteral("Loma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(11);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
