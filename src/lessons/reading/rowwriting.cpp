/*
 * Turns a control's row back into the text of its initialiser. The table from writtenFields() sets
 * the order of the fields, and each member's codec gives both its text and whether it keeps its
 * default.
 */
#include "rowwriting.h"

#include "rowfields.h"

#include <algorithm>

using LayoutTable::ControlRow;

namespace {

bool keepsDefaults(const WrittenField &field, const ControlRow &row)
{
    // A member whose codec has no default test counts as changed, so its field is never cut from
    // the end.
    return std::all_of(field.members.cbegin(), field.members.cend(), [&](const RowField *member) {
        return member->codec.isDefault && member->codec.isDefault(row);
    });
}

} // namespace

QString writeField(const ControlRow &row, int index)
{
    const WrittenField &field = writtenFields().at(index);
    if (field.part == RowPart::Row)
        return field.members.first()->codec.write(row);
    // A font's members go by place as far as none before is left out,
    // {14.25, Bold}; the colours' and the rest's always by name.
    bool designate = field.part != RowPart::Font;
    QStringList written;
    for (const RowField *member : field.members) {
        if (member->codec.isDefault(row)) {
            designate = true;
            continue;
        }
        const QString value = member->codec.write(row);
        written << (designate ? u'.' + QLatin1String(member->name) + QStringLiteral(" = ") + value
                              : value);
    }
    return u'{' + written.join(QStringLiteral(", ")) + u'}';
}

QStringList writeRow(const ControlRow &row)
{
    QStringList fields;
    for (int field = 0; field < writtenFields().size(); ++field)
        fields << writeField(row, field);
    // Only the end can be cut, since a field's place tells which it is: of five fields with just
    // the third changed, the first two stay and the last two go.
    while (!fields.isEmpty() && keepsDefaults(writtenFields().at(fields.size() - 1), row))
        fields.removeLast();
    return fields;
}
