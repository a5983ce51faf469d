#include "ComboFixture.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/order/VQOrderExt.h"
#include "sale/order/VQOrderExtDao.h"

#include <QVariant>

void ComboTest::SetUp()
{
    RuleTest::SetUp();
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQOrderExtDao::createTableWithDB(db)); });
}

void ComboTest::addComboGroup(std::int64_t groupUid, std::int64_t ruleUid, const char* price, const QList<Row>& rows)
{
    if (value(QStringLiteral("select count(*) from `promotion_rule` where `uid`=?"), {QString::number(ruleUid)}).toInt() == 0)
        addRule(ruleUid, promotiontypes::Combo);
    exec(QStringLiteral("insert into `promotion_combo_group`(`uid`,`rule_uid`,`combo_price`,`combo_name`) values(?,?,?,?)"),
         {QString::number(groupUid), QString::number(ruleUid), QString::fromLatin1(price),
          QStringLiteral("combo %1").arg(groupUid)});
    static std::int64_t rowUid = 5000;
    for (const Row& row : rows) {
        exec(QStringLiteral("insert into `promotion_combos`(`uid`,`rule_uid`,`product_uid`,`product_quantity`,"
                            "`combo_group_uid`,`combo_price`,`combo_name`,`promotionOptionPackageUid`,`sortValue`,"
                            "`addition_money`) values(?,?,?,?,?,?,?,?,?,?)"),
             {QString::number(++rowUid), QString::number(ruleUid), QString::number(row.productUid),
              QString::number(row.quantity), QString::number(groupUid), QString::fromLatin1(price),
              QStringLiteral("combo %1").arg(groupUid), QString::number(row.packageUid),
              QString::fromLatin1(row.sortValue), QString::fromLatin1(row.additionMoney)});
    }
}

void ComboTest::addOptionPackage(std::int64_t uid, int optionQuantity, const char* name)
{
    exec(QStringLiteral("insert into `promotion_option_package`(`uid`,`optionQuantity`,`packageName`) values(?,?,?)"),
         {QString::number(uid), optionQuantity, QString::fromLatin1(name)});
}

std::shared_ptr<VQNLockPromotionComboGroup> ComboTest::locked(std::int64_t groupUid, const Items& lines,
                                                              std::int64_t batch)
{
    auto group = std::make_shared<VQNLockPromotionComboGroup>();
    group->comboGroupUid = groupUid;
    group->groupBatchUid = batch;
    group->multiple = 1;
    for (const auto& line : lines) {
        auto copy = line->copy();
        copy->comboGroupUid = groupUid;
        copy->groupBatchUId = batch;
        group->items.append(copy);
    }
    return group;
}

std::shared_ptr<VQItem> ComboTest::lineWithUid(std::int64_t uid, std::int64_t productUid, double quantity,
                                               const char* price, std::int64_t comboGroupUid)
{
    auto item = line(productUid, quantity, price);
    item->uid = uid;
    item->comboGroupUid = comboGroupUid;
    return item;
}

QStringList ComboTest::bundles(const VQPromotionResult& result)
{
    QStringList out;
    for (const auto& bundle : result.comboBundles) {
        QStringList lines;
        for (const auto& line : bundle->combosList)
            lines.append(QStringLiteral("%1 x%2@%3").arg(line->productUid).arg(line->quantity).arg(
                line->productSellingPrice.stringValue()));
        out.append(QStringLiteral("%1 x%2 =%3: %4")
                       .arg(bundle->comboGroupUid)
                       .arg(bundle->minMultiple)
                       .arg(bundle->comboPrice.stringValue(), lines.join(QStringLiteral(", "))));
    }
    return out;
}

QStringList ComboTest::storedMultiples()
{
    const auto ext = VQOrderExtDao::findByOrderUid(42);
    QStringList out;
    if (!ext || !ext->comboGroupUidAndMultipleMap)
        return out;
    for (auto it = ext->comboGroupUidAndMultipleMap->cbegin(); it != ext->comboGroupUidAndMultipleMap->cend(); ++it)
        out.append(QStringLiteral("%1=%2").arg(it.key(), it.value().toString()));
    return out;
}
