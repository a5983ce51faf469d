#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `charge_rule_customer_category` as the cloud entity "SyncChargeRuleCustomerCategory" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQChargeRuleCustomerCategory : public VQObject {
public:
    VQChargeRuleCustomerCategory() = default;
    VQChargeRuleCustomerCategory(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t ruleUserId = 0;
    std::int64_t ruleUid = 0;
    std::int64_t customerCategoryUid = 0;
};
