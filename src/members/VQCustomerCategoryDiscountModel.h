#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `customer_category_discount` as the cloud entity "SyncCustomerCategoryDiscount" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQCustomerCategoryDiscountModel : public VQObject {
public:
    VQCustomerCategoryDiscountModel() = default;
    VQCustomerCategoryDiscountModel(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t userId = 0;
    std::int64_t uid = 0;
    std::int64_t customerCategoryUid = 0;
    std::int64_t productCategoryUserId = 0;
    std::int64_t productCategoryUid = 0;
    platform::Decimal discount;
};
