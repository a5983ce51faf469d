#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>
#include <optional>

class DBConnection;
class DBResultSet;

// A cashier's discount limits and employee role, a row of `cashier_ext`.
class VQNCashierExt : public VQObject {
public:
    VQNCashierExt() = default;
    VQNCashierExt(DBResultSet& rs, DBConnection& db);

    std::int64_t _id = 0;
    std::int64_t cashierUid = 0;
    // The smallest discount rate (a percentage) the cashier may give; none
    // when the column is NULL or holds no number.
    std::optional<platform::Decimal> lowestDiscount;
    // The largest price reduction (an amount) the cashier may grant; none
    // when the column is NULL or holds no number.
    std::optional<platform::Decimal> lowestDiscountPrice;
    QString employeeRoleUid; // stored only
};
