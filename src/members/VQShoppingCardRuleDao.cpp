#include "members/VQShoppingCardRuleDao.h"

#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

std::shared_ptr<VQShoppingCardRule> VQShoppingCardRuleDao::findByUid(std::int64_t uid)
{
    std::shared_ptr<VQShoppingCardRule> rule;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQShoppingCardRule>(
            db, QStringLiteral("select * from `shopping_card_rule` where `enable`=1 and `uid`=? limit 1"),
            QString::number(uid));
        if (!rows.isEmpty())
            rule = rows.first();
    });
    return rule;
}
