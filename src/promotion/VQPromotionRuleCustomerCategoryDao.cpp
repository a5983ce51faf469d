#include "promotion/VQPromotionRuleCustomerCategoryDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionRule.h"

namespace vqpromotionrulecustomercategorydao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionRuleCustomerCategoryDao, {"promotion_rule_customer_category"}, &VQPromotionRuleCustomerCategoryDao::deleteAllWithDB);

} // namespace vqpromotionrulecustomercategorydao_detail

bool VQPromotionRuleCustomerCategoryDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_rule_customer_category`(`uid` TEXT PRIMARY KEY,`id` TEXT,`ruleUserId` TEXT,`ruleUid` TEXT,`customerUserId` TEXT,`customerCategoryUid` TEXT)"));
    return created;
}

FoundRows<VQPromotionRuleCustomerCategory> VQPromotionRuleCustomerCategoryDao::findByPromotionRules(
    const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    QStringList uids;
    for (const auto& rule : rules) {
        if (rule && rule->forCustomer)
            uids.append(QString::number(rule->uid));
    }
    return promotiondao::findByUids<VQPromotionRuleCustomerCategory>(tableName, QStringLiteral("ruleUid"), uids);
}

DBRead<RowList<VQPromotionRuleCustomerCategory>> VQPromotionRuleCustomerCategoryDao::findAll()
{
    return promotiondao::findList<VQPromotionRuleCustomerCategory>(
        QStringLiteral("select * from `promotion_rule_customer_category`"));
}

std::optional<DBRead<RowList<VQPromotionRuleCustomerCategory>>> VQPromotionRuleCustomerCategoryDao::findByRuleUid(
    std::int64_t ruleUid)
{
    if (ruleUid == 0)
        return std::nullopt;
    return promotiondao::findList<VQPromotionRuleCustomerCategory>(
        QStringLiteral("select * from `promotion_rule_customer_category` where `ruleUid`=?"), QString::number(ruleUid));
}

std::shared_ptr<VQPromotionRuleCustomerCategory> VQPromotionRuleCustomerCategoryDao::findByRuleUidCustomerCategoryUid(
    std::int64_t ruleUid, std::int64_t customerCategoryUid)
{
    if (ruleUid == 0)
        return nullptr;
    return promotiondao::findFirst<VQPromotionRuleCustomerCategory>(
        QStringLiteral("select * from `promotion_rule_customer_category` where `ruleUid`=? and `customerCategoryUid`=? "
                       "limit 1"),
        QString::number(ruleUid), QString::number(customerCategoryUid));
}

bool VQPromotionRuleCustomerCategoryDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
