#include "members/VQShoppingCardRuleDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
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

namespace vqshoppingcardruledao_detail {
bool addColumn(const char* column, DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        QStringLiteral("SyncShoppingCardRule"),
        QStringLiteral("alter table `shopping_card_rule` add `%1` text DEFAULT NULL").arg(QLatin1String(column)), db);
}
} // namespace vqshoppingcardruledao_detail

bool VQShoppingCardRuleDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `shopping_card_rule` (    `uid` TEXT PRIMARY KEY,    `name` TEXT DEFAULT 0,"
        "    `durationInDays` INTEGER DEFAULT 0,    `enable` INTEGER DEFAULT 0    )"));
    (void)alterTableWithUserId(db);
    (void)alterTableWithAllowSell(db);
    (void)alterTableWithShoppingCardProductSelectionRuleUid(db);
    return created;
}

bool VQShoppingCardRuleDao::alterTableWithUserId(DBConnection& db)
{
    return vqshoppingcardruledao_detail::addColumn("userId", db);
}

bool VQShoppingCardRuleDao::alterTableWithAllowSell(DBConnection& db)
{
    return vqshoppingcardruledao_detail::addColumn("allowSell", db);
}

bool VQShoppingCardRuleDao::alterTableWithShoppingCardProductSelectionRuleUid(DBConnection& db)
{
    return vqshoppingcardruledao_detail::addColumn("shoppingCardProductSelectionRuleUid", db);
}

bool VQShoppingCardRuleDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `shopping_card_rule`"));
}

namespace vqshoppingcardruledao_registration {
const localschema::CreationRegistration tables("VQShoppingCardRuleDao", &VQShoppingCardRuleDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQShoppingCardRuleDao, {"shopping_card_rule"},
                                               &VQShoppingCardRuleDao::deleteAllWithDB);
} // namespace vqshoppingcardruledao_registration
