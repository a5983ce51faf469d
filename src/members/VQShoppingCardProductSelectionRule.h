#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `shopping_card_product_selection_rule` as the cloud entity "SyncShoppingCardProductSelectionRule" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQShoppingCardProductSelectionRule : public VQObject {
public:
    VQShoppingCardProductSelectionRule() = default;
    VQShoppingCardProductSelectionRule(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t uid = 0;
    std::int64_t userId = 0;
    std::int64_t shoppingCardRuleUid = 0;
    std::int32_t isIncludeAll = 0;
};
