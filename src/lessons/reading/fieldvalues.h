#pragma once

#include "layout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A row's values as a layout table's initialiser writes them, read and
// written by their type: numbers in decimal or hexadecimal, the layout's
// enumerators by name, each optionally qualified, combined with |, strings
// as literals side by side, which C++ joins.

// A field's value as the initialiser writes it: a braced list of elements,
// each perhaps designated (.name = value), or the tokens of one expression.
struct WrittenValue
{
    struct Element;

    bool braced = false;
    QStringList tokens;
    QList<Element> elements;
};

struct WrittenValue::Element
{
    QString designator; // empty for a positional element
    WrittenValue value;
};

// One of an enumeration's values, or a constant that stands for one.
struct NamedValue
{
    const char *name; // as layout.h names it
    qint64 value;
    QString thaiName = {}; // what the lessons say it does
};

struct NamedValues
{
    // The enumeration whose names a table may qualify them with, or nullptr.
    const char *type = nullptr;
    // An enum class, whose names a table always qualifies.
    bool scoped = false;
    QList<NamedValue> values = {};

    const NamedValue *find(qint64 value) const;
};

// A whole number, in decimal or hexadecimal, perhaps negative.
std::optional<qint64> wholeNumber(const WrittenValue &value);
// A number with or without a fraction: 14.25, 24, 9.75f.
std::optional<double> realNumber(const WrittenValue &value);
// One or more literals side by side; a null string for nullptr where that
// is allowed.
std::optional<QString> stringValue(const WrittenValue &value, bool nullAllowed);
// One of the names, or a number.
std::optional<qint64> namedValue(const WrittenValue &value, const NamedValues &names);
// Names and numbers joined by |.
std::optional<qint64> flagsValue(const WrittenValue &value, const NamedValues &names);
// A braced list of literals.
std::optional<QStringList> itemsValue(const WrittenValue &value);

// The value's name where it has one, its number otherwise.
QString namedText(qint64 value, const NamedValues &names);
// The named bits in the order they are named, and whatever bits have no
// name as one number after them; the name of 0, or 0, for none.
QString flagsText(qint64 value, const NamedValues &names);
// The shortest decimal that reads back as the number.
QString realText(double value);
// 0x00BBGGRR, eight hexadecimal digits.
QString colourText(LayoutTable::Colour colour);
QString itemsText(const QStringList &items);
