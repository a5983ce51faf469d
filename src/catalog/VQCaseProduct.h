#pragma once

#include "core/database/VQObject.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One item product of a case product (a box, a carton), a row of `case_product`.
class VQCaseProduct : public VQObject {
public:
    VQCaseProduct() = default;
    VQCaseProduct(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    std::int64_t caseProductUid = 0;
    std::int64_t caseItemProductUid = 0;
    // Item units in one case; a double here, unlike the retail form's decimal.
    double caseItemProductQuantity = 0;
    std::int64_t caseProductUnitUid = 0;
    std::int64_t caseItemProductUnitUid = 0;
};
