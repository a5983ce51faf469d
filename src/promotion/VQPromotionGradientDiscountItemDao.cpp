#include "promotion/VQPromotionGradientDiscountItemDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionGradientDiscount.h"

namespace vqpromotiongradientdiscountitemdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionGradientDiscountItemDao, {"promotion_gradient_discount_item"}, &VQPromotionGradientDiscountItemDao::deleteAllWithDB);

} // namespace vqpromotiongradientdiscountitemdao_detail

bool VQPromotionGradientDiscountItemDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_gradient_discount_item`(`uid` TEXT PRIMARY KEY,`userId` TEXT DEFAULT NULL,`promotionGradientDiscountUid` TEXT DEFAULT NULL,`requireQuantity` TEXT DEFAULT NULL,`deductAmount` TEXT DEFAULT NULL,`specialAmount` TEXT DEFAULT NULL,`discount` TEXT DEFAULT NULL)"));
    return created;
}

FoundRows<VQPromotionGradientDiscountItem> VQPromotionGradientDiscountItemDao::findByGradientDiscounts(
    const QList<std::shared_ptr<VQPromotionGradientDiscount>>& gradientDiscounts)
{
    QStringList uids;
    for (const auto& discount : gradientDiscounts) {
        if (discount)
            uids.append(QString::number(discount->uid));
    }
    return promotiondao::findByUids<VQPromotionGradientDiscountItem>(tableName, QStringLiteral("promotionGradientDiscountUid"),
                                                                      uids);
}

DBRead<RowList<VQPromotionGradientDiscountItem>> VQPromotionGradientDiscountItemDao::findByGradientDiscountUid(
    std::int64_t gradientDiscountUid)
{
    return promotiondao::findList<VQPromotionGradientDiscountItem>(
        QStringLiteral("select * from `promotion_gradient_discount_item` where `promotionGradientDiscountUid` = ?"),
        QString::number(gradientDiscountUid));
}

bool VQPromotionGradientDiscountItemDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
