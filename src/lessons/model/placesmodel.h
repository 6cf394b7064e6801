#pragma once

#include "windowreading.h"

#include <QAbstractListModel>

// The places of the chosen control in the window's code, in the reading's
// order, each said in the lesson's words: where it is and what it does.
class PlacesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        FileRole = Qt::UserRole, // a SourceFile, as an int
        LineRole,                // the place's first line
        HandlerRole,             // the handler's name, on a handler's place
    };

    // The header's name is said before a place of the header.
    PlacesModel(const QString &headerName, QObject *parent);

    void setPlaces(const QList<SourcePlace> &places);
    const QList<SourcePlace> &places() const { return m_places; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString placeText(const SourcePlace &place) const;

    QString m_headerName;
    QList<SourcePlace> m_places;
    QStringList m_texts;
};
