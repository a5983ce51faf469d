#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// The case relation as the retail unpacking reads it, a row of
// `caseproductitemforretail`.
class VQCaseProductItemForRetail : public VQObject {
public:
    VQCaseProductItemForRetail() = default;
    VQCaseProductItemForRetail(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int32_t _id = 0;
    std::int64_t uid = 0;
    std::int64_t caseProductUid = 0;
    std::int64_t caseItemProductUid = 0;
    std::int64_t caseProductUnitUid = 0;
    std::int64_t caseItemProductUnitUid = 0;
    platform::Decimal caseItemProductQuantity;
};
