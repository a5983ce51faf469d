#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHash>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// The tax of a product tag, a row of `producttagext`.
class VQProductTagExt : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int32_t _id MEMBER _id)
    Q_PROPERTY(std::int64_t productTagUid MEMBER productTagUid)
    Q_PROPERTY(platform::Decimal taxPercent MEMBER taxPercent)
public:
    VQProductTagExt() = default;
    VQProductTagExt(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }
    static QHash<QString, QString> columnsForProperties() { return {{QStringLiteral("_id"), QStringLiteral("id")}}; }

    std::int32_t _id = 0;
    std::int64_t productTagUid = 0;
    platform::Decimal taxPercent; // 6 means 6 %; zero when the text is no number
};
