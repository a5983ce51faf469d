#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A tag given to a product, a row of `producttagmapping`.
class VQProductTagMapping : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int32_t _id MEMBER _id)
    Q_PROPERTY(std::int64_t productUid MEMBER productUid)
    Q_PROPERTY(std::int64_t productTagUid MEMBER productTagUid)
    Q_PROPERTY(QDateTime createdDateTime MEMBER createdDateTime)
public:
    VQProductTagMapping() = default;
    VQProductTagMapping(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }
    static QHash<QString, QString> columnsForProperties() { return {{QStringLiteral("_id"), QStringLiteral("id")}}; }

    std::int32_t _id = 0;
    std::int64_t productUid = 0;
    std::int64_t productTagUid = 0;
    QDateTime createdDateTime; // no reader depends on it
};
