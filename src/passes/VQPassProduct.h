#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class DBResultSet;

// A pass product (count card) of the local table `pass_product`.
class VQPassProduct : public VQObject {
public:
    VQPassProduct() = default;
    VQPassProduct(DBResultSet& rs, DBConnection& db);

    std::shared_ptr<VQPassProduct> copyWithZone() const { return std::make_shared<VQPassProduct>(*this); }

    std::int64_t uid = 0;
    std::int64_t productUid = 0;
    QString descriptionInfo; // column `description`
    std::int32_t times = 0;
    platform::Decimal price;
    bool enable = false;
    std::int32_t timeLimitType = 0; // 1: days from the begin date; 2: until the end date
    QString limitBeginDateTime;
    QString limitEndDateTime;
    std::int32_t durationInDays = 0;
};
