#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"

#include <QHash>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A product's garment data from the cloud, a row of `productattributeforclothing`.
class VQProductAttributeForClothing : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int32_t _id MEMBER _id)
    Q_PROPERTY(std::int64_t userId MEMBER userId)
    Q_PROPERTY(std::int64_t productUid MEMBER productUid)
    Q_PROPERTY(QString material MEMBER material)
    Q_PROPERTY(QString STC MEMBER STC)
    Q_PROPERTY(QString performStandard MEMBER performStandard)
    Q_PROPERTY(QString originalPlace MEMBER originalPlace)
    Q_PROPERTY(QString tagPrice MEMBER tagPrice)
public:
    VQProductAttributeForClothing() = default;
    VQProductAttributeForClothing(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }
    static QHash<QString, QString> columnsForProperties() { return {{QStringLiteral("_id"), QStringLiteral("id")}}; }

    std::int32_t _id = 0;
    std::int64_t userId = 0;
    std::int64_t productUid = 0;
    QString material;        // fabric composition
    QString STC;             // safety technology category
    QString performStandard; // executive standard
    QString originalPlace;
    QString tagPrice;        // as the cloud sent it
};
