/*
 * Lists the places handed to setPlaces() as rows of ready-made Thai text. The texts are composed
 * once, when the list is replaced, into a second list that runs parallel to the places, and data()
 * reads both by the same row number. Besides its text, a row gives its file and first line through
 * the custom roles, and a handler's row its function.
 */
#include "placesmodel.h"

namespace {

QString linesText(const LineRange &range)
{
    return range.first == range.last
               ? QStringLiteral("บรรทัด %1").arg(range.first)
               : QStringLiteral("บรรทัด %1–%2").arg(range.first).arg(range.last);
}

} // namespace

PlacesModel::PlacesModel(const QString &headerName, QObject *parent)
    : QAbstractListModel(parent), m_headerName(headerName)
{}

void PlacesModel::setPlaces(const QList<SourcePlace> &places)
{
    // The texts are rebuilt inside the reset, so that no view reads a row whose place and text are
    // out of step.
    beginResetModel();
    m_places = places;
    m_texts.clear();
    for (const SourcePlace &place : m_places)
        m_texts << placeText(place);
    endResetModel();
}

int PlacesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_places.size());
}

QVariant PlacesModel::data(const QModelIndex &index, int role) const
{
    // Refuses an index past the last row or under a parent, so both lists are indexed below
    // without another check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SourcePlace &place = m_places[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return m_texts[index.row()];
    case FileRole:
        return int(place.file);
    case LineRole:
        return place.lines.first;
    case HandlerRole:
        // Other kinds give an invalid variant even where they name a function; a lambda's handler
        // gives a valid but empty string.
        return place.kind == PlaceKind::Handler ? place.function : QVariant();
    default:
        return {};
    }
}

QString PlacesModel::placeText(const SourcePlace &place) const
{
    const QString where = place.file == SourceFile::Cpp ? QString() : m_headerName + u' ';
    QString what;
    switch (place.kind) {
    case PlaceKind::Row:
        what = QStringLiteral("แถวในตาราง");
        break;
    case PlaceKind::Connection:
        what = QStringLiteral("เชื่อมสัญญาณกับ ") + place.function;
        break;
    case PlaceKind::KeyFilter:
        what = QStringLiteral("ตัวกรองการพิมพ์ ") + place.function;
        break;
    case PlaceKind::Handler:
        what = QStringLiteral("ตัวจัดการเหตุการณ์ ") +
               (place.function.isEmpty() ? QStringLiteral("แลมบ์ดา") : place.function);
        break;
    case PlaceKind::Called:
        what = QStringLiteral("เรียก ") + place.function;
        break;
    case PlaceKind::Member:
        what = QStringLiteral("ตัวแปรสมาชิก ") + place.control;
        break;
    case PlaceKind::Read:
        what = QStringLiteral("อ่าน ") + place.control + QStringLiteral(" ใน ") + place.function;
        break;
    case PlaceKind::Write:
        what = QStringLiteral("เขียน ") + place.control + QStringLiteral(" ใน ") + place.function;
        break;
    }
    return where + linesText(place.lines) + QStringLiteral("  ") + what;
}
