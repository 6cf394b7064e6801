#pragma once

#include "layout.h"

#include <QSize>
#include <QString>

#include <limits>
#include <optional>

// What the lessons check of a value a learner types for a field of a row.

// Sizes past this are no control a window shows: 10,000 pixels. A place
// farther than that either way is off any window.
constexpr int LargestSize = 150000;
// The smallest size that is still a pixel once rounded.
constexpr int SmallestSize = LayoutTable::TwipsPerPixel - LayoutTable::TwipsPerPixel / 2;
constexpr double LargestPoints = 200;
constexpr int LongestText = 32767; // the longest a QLineEdit keeps
constexpr int LargestInt = std::numeric_limits<int>::max();

// A whole number typed in digits of any script. Wider than any field, so
// that a number too large for its field is told as too large rather than
// as no number; one past even this counts as its largest.
std::optional<qint64> typedNumber(const QString &typed);
// A number with or without a fraction, in digits of any script.
std::optional<double> typedDecimal(const QString &typed);

// What is wrong with the caption for the row's control: a line break where
// it cannot show one, or another control character, which no control
// shows; empty for nothing.
QString captionProblem(const LayoutTable::ControlRow &row, const QString &caption);

// What is wrong with the row's place: no pixel of its control, placed as
// its window is built, falls inside its room; empty for nothing.
QString placeProblem(const LayoutTable::ControlRow &row, QSize room, bool inFrame);
