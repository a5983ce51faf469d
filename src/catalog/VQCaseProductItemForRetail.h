#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHash>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// The case relation as the retail unpacking reads it, a row of
// `caseproductitemforretail`.
class VQCaseProductItemForRetail : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int32_t _id MEMBER _id)
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(std::int64_t caseProductUid MEMBER caseProductUid)
    Q_PROPERTY(std::int64_t caseItemProductUid MEMBER caseItemProductUid)
    Q_PROPERTY(std::int64_t caseProductUnitUid MEMBER caseProductUnitUid)
    Q_PROPERTY(std::int64_t caseItemProductUnitUid MEMBER caseItemProductUnitUid)
    Q_PROPERTY(platform::Decimal caseItemProductQuantity MEMBER caseItemProductQuantity)
public:
    VQCaseProductItemForRetail() = default;
    VQCaseProductItemForRetail(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }

    static QHash<QString, QString> columnsForProperties()
    {
        return {{QStringLiteral("_id"), QStringLiteral("id")},
                {QStringLiteral("caseProductUid"), QStringLiteral("case_product_uid")},
                {QStringLiteral("caseItemProductUid"), QStringLiteral("case_item_product_uid")},
                {QStringLiteral("caseItemProductQuantity"), QStringLiteral("case_item_product_quantity")}};
    }

    std::int32_t _id = 0;
    std::int64_t uid = 0;
    std::int64_t caseProductUid = 0;
    std::int64_t caseItemProductUid = 0;
    std::int64_t caseProductUnitUid = 0;
    std::int64_t caseItemProductUnitUid = 0;
    platform::Decimal caseItemProductQuantity;
};
