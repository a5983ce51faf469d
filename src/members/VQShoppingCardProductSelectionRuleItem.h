#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `shopping_card_product_selection_rule_item` as the cloud entity "SyncShoppingCardProductSelectionRuleItem" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQShoppingCardProductSelectionRuleItem : public VQObject {
public:
    VQShoppingCardProductSelectionRuleItem() = default;
    VQShoppingCardProductSelectionRuleItem(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t uid = 0;
    std::int64_t userId = 0;
    std::int64_t productSelectionRuleUid = 0;
    QString entityType;
    QString entityKey;
    std::int32_t includeType = 0;
};
