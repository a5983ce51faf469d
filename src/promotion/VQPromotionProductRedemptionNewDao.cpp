#include "promotion/VQPromotionProductRedemptionNewDao.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionUtil.h"

namespace vqpromotionproductredemptionnewdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionProductRedemptionNewDao, {"promotion_product_redemption_new"}, &VQPromotionProductRedemptionNewDao::deleteAllWithDB);

} // namespace vqpromotionproductredemptionnewdao_detail

bool VQPromotionProductRedemptionNewDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_product_redemption_new`(`id` INTEGER PRIMARY KEY AUTOINCREMENT,`uid` TEXT DEFAULT '0',`promotionRuleUid` TEXT DEFAULT '0',`promotionProductRedemptionGroupUid` TEXT DEFAULT '0',`productUid` TEXT DEFAULT '0',`promotionOptionPackageUid` TEXT DEFAULT '0',UNIQUE(`promotionProductRedemptionGroupUid`,`productUid`))"));
    return created;
}

FoundRows<VQPromotionProductRedemptionNew> VQPromotionProductRedemptionNewDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    return promotiondao::findByUids<VQPromotionProductRedemptionNew>(tableName, QStringLiteral("promotionRuleUid"),
                                              VQPromotionUtil::promotionRuleUidsByPromotionRules(rules, QStringLiteral("PromotionProductRedemption")));
}

std::int64_t VQPromotionProductRedemptionNewDao::findPromotionOptionPackageUidByRedemptionGroupUid(
    std::int64_t redemptionGroupUid)
{
    const auto row = promotiondao::findFirst<VQPromotionProductRedemptionNew>(
        QStringLiteral("select * from `promotion_product_redemption_new` where `promotionProductRedemptionGroupUid` = ? "
                       "limit 1"),
        static_cast<qint64>(redemptionGroupUid));
    return row ? row->promotionOptionPackageUid : 0;
}

DBRead<QStringList> VQPromotionProductRedemptionNewDao::findProductUidsByRedemptionGroupUid(std::int64_t redemptionGroupUid)
{
    DBRead<QStringList> uids;
    uids.failed = true;
    VQDatabase::inDatabase([&](DBConnection& db) {
        uids = fetchStringWithColumnNameQuery(
            db, QStringLiteral("productUid"),
            QStringLiteral("select `productUid` from `promotion_product_redemption_new` where "
                           "`promotionProductRedemptionGroupUid` = ?"),
            static_cast<qint64>(redemptionGroupUid));
    });
    return uids;
}

QList<std::shared_ptr<VQProduct>> VQPromotionProductRedemptionNewDao::findProductsByRedemptionGroupUid(
    std::int64_t redemptionGroupUid)
{
    const auto rows = promotiondao::findList<VQPromotionProductRedemptionNew>(
        QStringLiteral("select * from `promotion_product_redemption_new` where `promotionProductRedemptionGroupUid` = ?"),
        QString::number(redemptionGroupUid));
    // The catalogue is read after the block above has ended: each lookup opens its own.
    QList<std::shared_ptr<VQProduct>> products;
    for (const auto& row : rows) {
        if (auto product = VQProductDao::findByUid(row->productUid))
            products.append(std::move(product));
    }
    return products;
}

bool VQPromotionProductRedemptionNewDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
