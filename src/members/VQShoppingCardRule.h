#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A shopping card rule of the local table `shopping_card_rule`.
class VQShoppingCardRule : public VQObject {
public:
    VQShoppingCardRule() = default;
    VQShoppingCardRule(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    QString name;
    int durationInDays = 0;
    int enable = 0;
};
