#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"

#include <QHash>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One item product of a case product (a box, a carton), a row of `case_product`.
class VQCaseProduct : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(std::int64_t caseProductUid MEMBER caseProductUid)
    Q_PROPERTY(std::int64_t caseItemProductUid MEMBER caseItemProductUid)
    Q_PROPERTY(double caseItemProductQuantity MEMBER caseItemProductQuantity)
    Q_PROPERTY(std::int64_t caseProductUnitUid MEMBER caseProductUnitUid)
    Q_PROPERTY(std::int64_t caseItemProductUnitUid MEMBER caseItemProductUnitUid)
public:
    VQCaseProduct() = default;
    VQCaseProduct(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }

    static QHash<QString, QString> columnsForProperties()
    {
        return {{QStringLiteral("caseProductUid"), QStringLiteral("case_product_uid")},
                {QStringLiteral("caseItemProductUid"), QStringLiteral("case_item_product_uid")},
                {QStringLiteral("caseItemProductQuantity"), QStringLiteral("case_item_product_quantity")}};
    }

    std::int64_t uid = 0;
    std::int64_t caseProductUid = 0;
    std::int64_t caseItemProductUid = 0;
    // Item units in one case; a double here, unlike the retail form's decimal.
    double caseItemProductQuantity = 0;
    std::int64_t caseProductUnitUid = 0;
    std::int64_t caseItemProductUnitUid = 0;
};
