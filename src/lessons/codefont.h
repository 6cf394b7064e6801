#pragma once

#include <QFont>

// The face the lessons set code in.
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
    // Unhinted glyphs are drawn straight from their outlines: the first
    // lesson of a run draws every glyph of the face for the first time, and
    // hinting each one took a fifth of its opening.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
