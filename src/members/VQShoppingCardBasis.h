#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `shopping_card_basis` as the cloud entity "SyncShoppingCardBasis" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQShoppingCardBasis : public VQObject {
public:
    VQShoppingCardBasis() = default;
    VQShoppingCardBasis(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    std::int64_t shoppingCardRuleUid = 0;
    std::int64_t categoryUid = 0;
};
