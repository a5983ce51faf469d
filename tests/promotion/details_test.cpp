#include "PromotionFixture.h"

#include "catalog/VQProduct.h"
#include "promotion/VQNPromotionRedemption.h"
#include "promotion/VQPromotionCashBackDao.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionCombosDao.h"
#include "promotion/VQPromotionCouponDao.h"
#include "promotion/VQPromotionDiscountDao.h"
#include "promotion/VQPromotionGiftDao.h"
#include "promotion/VQPromotionGradientDiscountDao.h"
#include "promotion/VQPromotionGradientDiscountItemDao.h"
#include "promotion/VQPromotionGroupDao.h"
#include "promotion/VQPromotionProductRedemptionNewDao.h"
#include "promotion/VQPromotionProductSelectionRuleDao.h"
#include "promotion/VQPromotionProductSelectionRuleItemDao.h"
#include "promotion/VQPromotionSecondDiscountsDao.h"
#include "promotion/VQPromotionComboPackage.h"
#include "promotion/VQPromotionTypes.h"
#include "promotion/VQPromotionUtil.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <future>

namespace {

template <class Dao>
bool save(const char* json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    return VQDatabase::inTransaction(
        [&](DBConnection& db, bool& rollback) { rollback = !Dao::saveJsonData(object, db); });
}

QList<QPair<std::int64_t, int>> lines(const QList<std::shared_ptr<VQItem>>& items)
{
    QList<QPair<std::int64_t, int>> result;
    for (const auto& item : items)
        result.append({item->productUid, static_cast<int>(item->quantity)});
    return result;
}

} // namespace

TEST_F(PromotionTest, GiftFormFollowsItsSetTexts)
{
    const struct {
        const char *requireProducts, *giftProducts, *requireSelection, *giftSelection;
        std::int64_t ruleType;
    } cases[] = {
        {"1:1", "2:1", "5:1", "6:1", 1}, {"1:1", "", "", "", 0}, {"", "", "5:2", "", 2},
        {"", "", "5:2", "6:1", 3},       {"", "2:1", "", "", 0},
    };
    int uid = 0;
    for (const auto& c : cases) {
        exec(QStringLiteral("insert into `promotion_gift`(`uid`,`rule_uid`,`require_product_set`,`gift_product_set`,"
                            "`require_selection_set`,`gift_selection_set`) values(?,'1',?,?,?,?)"),
             {++uid, QLatin1String(c.requireProducts), QLatin1String(c.giftProducts), QLatin1String(c.requireSelection),
              QLatin1String(c.giftSelection)});
    }
    const auto gifts = VQPromotionGiftDao::findByPromotionRules({rule(1, promotiontypes::Gift)});
    ASSERT_TRUE(gifts.has_value());
    ASSERT_EQ(gifts->size(), 5);
    for (const auto& gift : *gifts)
        EXPECT_EQ(gift->ruleType, cases[gift->uid - 1].ruleType) << gift->uid;
}

TEST_F(PromotionTest, ProductSetTextsSkipMalformedEntriesAndMergePerProduct)
{
    EXPECT_EQ(lines(VQPromotionUtil::parseProductSetToItems(QStringLiteral("1001:2|x|1002:1:5|1003:1"))),
              (QList<QPair<std::int64_t, int>>{{1001, 2}, {1003, 1}}));
    EXPECT_TRUE(VQPromotionUtil::parseProductSetToItems(QString()).isEmpty());

    VQPromotionGift gift;
    gift.requireProductSet = QStringLiteral("1001:2|1002:1");
    gift.giftProductSet = QStringLiteral("1001:1");
    auto merged = lines(gift.mergedItems());
    std::sort(merged.begin(), merged.end());
    EXPECT_EQ(merged, (QList<QPair<std::int64_t, int>>{{1001, 3}, {1002, 1}}));
    EXPECT_EQ(&gift.requireItems(), &gift.requireItems());
}

// A product row reads its group on the connection of its own open query: the
// read finishes (a second database block would wait for ever).
TEST_F(PromotionTest, SecondProductRowsTakeTheirGroupsPercentage)
{
    exec(QStringLiteral("insert into `promotion_group`(`uid`,`rule_uid`,`second_product_discount`) "
                        "values('10','1','70'),('11','1',NULL)"));
    exec(QStringLiteral("insert into `promotion_half_price`(`uid`,`rule_uid`,`group_uid`,`product_uid`,"
                        "`second_product_discount`) values('1','1','10','500','99'),('2','1','11','501',NULL),"
                        "('3','1','12','502',NULL),('4','1','10','500',NULL)"));
    auto pending = std::async(std::launch::async, [] { return VQPromotionSecondDiscountsDao::findByRuleUid(1); });
    ASSERT_EQ(pending.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const auto rows = pending.get();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(0)->secondProductDiscount, platform::Decimal(70));
    EXPECT_EQ(rows.at(1)->secondProductDiscount, platform::Decimal(0));
    EXPECT_EQ(rows.at(2)->secondProductDiscount, platform::Decimal(50));

    const auto group = VQPromotionGroupDao::findByGroupUid(10);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->promotions().size(), 4);
    ASSERT_NE(group->promotionWithProductUid(500), nullptr);
    EXPECT_EQ(group->promotionWithProductUid(500)->uid, 1);
    EXPECT_EQ(group->promotionWithProductUid(999), nullptr);

    ASSERT_TRUE(save<VQPromotionGroupDao>(R"({"uid":20,"secondProductDiscount":66.665,"sdkPromotionRule":{"uid":1}})"));
    EXPECT_EQ(value(QStringLiteral("select `second_product_discount` from `promotion_group` where `uid`='20'")).toString(),
              QStringLiteral("66.67"));
}

TEST_F(PromotionTest, RedemptionOptionQuantityIsAskedOnce)
{
    exec(QStringLiteral("insert into `promotion_option_package`(`uid`,`optionQuantity`,`packageName`) values('8','3','p')"));
    exec(QStringLiteral("insert into `promotion_product_redemption_new`(`uid`,`promotionRuleUid`,"
                        "`promotionProductRedemptionGroupUid`,`productUid`,`promotionOptionPackageUid`) "
                        "values('1','1','40','500','8')"));
    VQNPromotionRedemption redemption;
    redemption.uid = 40;
    {
        StatementCounter counter;
        EXPECT_EQ(redemption.optionQuantity(), 3);
        EXPECT_EQ(counter.count(), 2); // the product row, then its package
    }
    StatementCounter counter;
    EXPECT_EQ(redemption.optionQuantity(), 3);
    EXPECT_EQ(counter.count(), 0);

    VQNPromotionRedemption empty;
    empty.uid = 41;
    EXPECT_EQ(empty.optionQuantity(), 0);
    EXPECT_TRUE(VQPromotionProductRedemptionNewDao::findProductUidsByRedemptionGroupUid(41).isEmpty());
    EXPECT_EQ(VQPromotionProductRedemptionNewDao::findProductUidsByRedemptionGroupUid(40), QStringList{"500"});
}

// The group's products come from the catalogue; a missing or disabled one is left out.
TEST_F(PromotionTest, RedemptionGroupProductsAreTheCataloguesSoldOnes)
{
    exec(QStringLiteral("insert into `promotion_product_redemption_new`(`uid`,`promotionRuleUid`,"
                        "`promotionProductRedemptionGroupUid`,`productUid`) "
                        "values('1','1','40','502'),('2','1','40','500'),('3','1','40','501'),('4','1','40','599'),"
                        "('5','1','41','500')"));
    exec(QStringLiteral("insert into `product`(`uid`,`name`,`enabled`) values('500','a',1),('501','b',0),('502','c',1)"));
    QList<std::int64_t> uids;
    for (const auto& product : VQPromotionProductRedemptionNewDao::findProductsByRedemptionGroupUid(40))
        uids.append(product->uid);
    std::sort(uids.begin(), uids.end());
    EXPECT_EQ(uids, (QList<std::int64_t>{500, 502}));
    EXPECT_TRUE(VQPromotionProductRedemptionNewDao::findProductsByRedemptionGroupUid(42).isEmpty());
}

TEST_F(PromotionTest, CombosReadQuantitiesSurchargesAndKeepThePicture)
{
    exec(QStringLiteral("insert into `promotion_combos`(`uid`,`rule_uid`,`product_uid`,`product_quantity`,"
                        "`combo_group_uid`,`sortValue`,`addition_money`,`promotionOptionPackageUid`) "
                        "values('1','1','500','1.5','10','2','1.25','8'),('2','1','501',NULL,'10','10',NULL,NULL),"
                        "('3','1','502','2','10','9','0',NULL)"));
    const auto rows = VQPromotionCombosDao::findByComboGroupUid(10);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_DOUBLE_EQ(rows.at(0)->productQuantity, 1.5);
    EXPECT_EQ(rows.at(0)->additionMoney, platform::Decimal::fromString(QStringLiteral("1.25")));
    EXPECT_EQ(rows.at(0)->promotionOptionPackageUid, 8);
    EXPECT_DOUBLE_EQ(rows.at(1)->productQuantity, 0);
    EXPECT_EQ(rows.at(1)->additionMoney, platform::Decimal(0));
    EXPECT_EQ(rows.at(1)->promotionOptionPackageUid, 0);
    EXPECT_EQ(rows.at(1)->comboPrice, platform::Decimal(0));
    EXPECT_NE(VQPromotionCombosDao::findByComboGroupUidProductUid(10, 502), nullptr);

    const char* group = R"({"uid":10,"comboPrice":19.995,"comboName":"set","showInCategory":1,"sdkPromotionRule":{"uid":1}})";
    ASSERT_TRUE(save<VQPromotionComboGroupDao>(group));
    exec(QStringLiteral("update `promotion_combo_group` set `default_image_path`='a.png'"));
    ASSERT_TRUE(save<VQPromotionComboGroupDao>(group));
    EXPECT_EQ(value(QStringLiteral("select count(1) from `promotion_combo_group`")).toInt(), 1);
    const auto saved = VQPromotionComboGroupDao::findByUid(10);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->defaultImagePath, QStringLiteral("a.png"));
    EXPECT_EQ(saved->comboPrice, platform::Decimal::fromString(QStringLiteral("20.00")));
    EXPECT_TRUE(saved->showInCategory);
}

// Combo groups by date: a valid rule and the tile flag; whole seconds at the end.
TEST_F(PromotionTest, ComboGroupsByDateFollowTheirRule)
{
    insertRule(1, promotiontypes::Combo, QStringLiteral("2026-03-01 00:00:00"), QStringLiteral("2026-03-01 23:59:59"));
    insertRule(2, promotiontypes::Combo, QStringLiteral("2026-03-01 00:00:00"), QStringLiteral("2026-03-01 23:59:59"), 0);
    exec(QStringLiteral("insert into `promotion_combo_group`(`uid`,`rule_uid`,`show_in_category`) "
                        "values('10','1','1'),('11','1',NULL),('12','2','1')"));
    const QDateTime lastSecond = QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59, 900));
    EXPECT_EQ(VQPromotionComboGroupDao::findByDate(lastSecond).size(), 2);
    const auto shown = VQPromotionComboGroupDao::findShowInCategoryByDate(lastSecond);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->uid, 10);
    EXPECT_TRUE(VQPromotionComboGroupDao::findByDate(lastSecond.addSecs(1)).isEmpty());
    EXPECT_NE(VQPromotionComboGroupDao::findByUid(12), nullptr);
}

TEST_F(PromotionTest, SelectionRuleIncludeAllReadsNullAsYes)
{
    exec(QStringLiteral("insert into `promotionproductselectionrule`(`uid`,`isIncludeAll`,`showBySPU`) "
                        "values('1',NULL,NULL),('2',0,2),('3',1,0)"));
    const struct {
        const char* uid;
        bool includeAll, showBySPU;
    } cases[] = {{"1", true, false}, {"2", false, true}, {"3", true, false}};
    for (const auto& c : cases) {
        const auto found = VQPromotionProductSelectionRuleDao::findByUidStr(QLatin1String(c.uid));
        ASSERT_NE(found, nullptr) << c.uid;
        EXPECT_EQ(found->isIncludeAll, c.includeAll) << c.uid;
        EXPECT_EQ(found->showBySPU, c.showBySPU) << c.uid;
    }
    EXPECT_EQ(VQPromotionProductSelectionRuleDao::findByUidStr(QStringLiteral("01")), nullptr);
    EXPECT_NE(VQPromotionProductSelectionRuleDao::findByUid(2), nullptr);
    StatementCounter counter;
    EXPECT_FALSE(VQPromotionProductSelectionRuleDao::findByUids({}).has_value());
    EXPECT_EQ(counter.count(), 0);
    EXPECT_TRUE(VQPromotionProductSelectionRuleItemDao::findByProductSelectionRuleUid(QStringLiteral("1")).isEmpty());
}

TEST_F(PromotionTest, CashBackStackingLimitAndSavedAmounts)
{
    exec(QStringLiteral("insert into `promotion_cash_back`(`uid`,`rule_uid`,`stackableQuantity`) "
                        "values('1','1',0),('2','1',-3),('3','1',NULL),('4','1',4)"));
    const auto rows = VQPromotionCashBackDao::findByPromotionRules({rule(1, promotiontypes::CashBack)});
    ASSERT_TRUE(rows.has_value());
    QList<int> limits;
    for (const auto& row : *rows)
        limits.append(row->stackableQuantity);
    EXPECT_EQ(limits, (QList<int>{1, 1, 1, 4}));

    ASSERT_TRUE(save<VQPromotionCashBackDao>(R"({"uid":9,"requireAmount":12.346,"sdkPromotionRule":{"uid":2}})"));
    const auto saved = VQPromotionCashBackDao::findByRuleUid(2);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->requireAmount, platform::Decimal::fromString(QStringLiteral("12.35")));
    EXPECT_EQ(saved->backAmount, platform::Decimal(0));
    EXPECT_EQ(saved->stackableQuantity, 1);
    EXPECT_EQ(saved->promotionProductSelectionRuleUid, 0);
    exec(QStringLiteral("update `promotion_cash_back` set `stackableQuantity`=3, `promotionProductSelectionRuleUid`='77' "
                        "where `uid`='9'"));
    ASSERT_TRUE(save<VQPromotionCashBackDao>(R"({"uid":9,"requireAmount":5,"backAmount":1,"sdkPromotionRule":{"uid":2}})"));
    const auto again = VQPromotionCashBackDao::findByRuleUid(2);
    EXPECT_EQ(again->stackableQuantity, 3);
    EXPECT_EQ(again->promotionProductSelectionRuleUid, 77);
    EXPECT_EQ(again->requireAmount, platform::Decimal(5));
    // The rule is not enabled (there is none): the list finder leaves it out.
    EXPECT_TRUE(VQPromotionCashBackDao::findListByRuleUid(2).isEmpty());
}

TEST_F(PromotionTest, CouponDatesAreStoredWithoutTheFraction)
{
    ASSERT_TRUE(save<VQPromotionCouponDao>(
        R"({"uid":5,"enable":1,"startDate":"2026-01-01 00:00:00.0","endDate":"2026-01-31 23:59:59.999"})"));
    const auto coupon = VQPromotionCouponDao::findByCouponUid(5);
    ASSERT_NE(coupon, nullptr);
    EXPECT_EQ(coupon->startDate, QStringLiteral("2026-01-01 00:00:00"));
    EXPECT_EQ(coupon->endDate, QStringLiteral("2026-01-31 23:59:59"));
    EXPECT_EQ(coupon->startDateStr, QStringLiteral("2026-01-01 00:00:00"));
    EXPECT_EQ(coupon->endDateStr, QStringLiteral("2026-01-31 23:59:59"));
    EXPECT_EQ(coupon->requiredAmount, platform::Decimal(0));
    EXPECT_EQ(coupon->couponDescription, QStringLiteral(""));
    EXPECT_EQ(coupon->codeLength, 0);

    exec(QStringLiteral("update `promotion_coupon` set `printable`=0, `usageLimitAmount`='8.5', "
                        "`avaliable_begin_time`=NULL where `uid`='5'"));
    ASSERT_TRUE(save<VQPromotionCouponDao>(R"({"uid":5,"enable":0,"startDate":"2026-02-01 10:00:00",
                                             "avaliableBeginTime":"08:30:00.0","avaliableEndTime":"20:00:00"})"));
    const auto again = VQPromotionCouponDao::findByCouponUid(5);
    EXPECT_EQ(again->printable, 0);
    EXPECT_EQ(again->usageLimitAmount, platform::Decimal::fromString(QStringLiteral("8.5")));
    EXPECT_EQ(again->startDateStr, QStringLiteral("2026-02-01 08:30:00"));
}

TEST_F(PromotionTest, GradientTiersComeInDatabaseOrder)
{
    exec(QStringLiteral("insert into `promotion_gradient_discount`(`uid`,`promotionRuleUid`,`discountType`) "
                        "values('1','1','1'),('2','1',NULL)"));
    exec(QStringLiteral("insert into `promotion_gradient_discount_item`(`uid`,`promotionGradientDiscountUid`,"
                        "`requireQuantity`,`discount`) values('10','1','5','80'),('11','1','10',NULL),('12',NULL,'1','1')"));
    const auto discounts = VQPromotionGradientDiscountDao::findByPromotionRules({rule(1, promotiontypes::GradientDiscount)});
    ASSERT_TRUE(discounts.has_value());
    ASSERT_EQ(discounts->size(), 2);
    EXPECT_EQ(discounts->at(0)->limitSameProduct, 0);
    const auto tiers = VQPromotionGradientDiscountItemDao::findByGradientDiscounts(*discounts);
    ASSERT_TRUE(tiers.has_value());
    ASSERT_EQ(tiers->size(), 2);
    EXPECT_EQ(tiers->at(0)->uid, 10);
    EXPECT_EQ(tiers->at(1)->discount, platform::Decimal(0));
    EXPECT_FALSE(VQPromotionGradientDiscountItemDao::findByGradientDiscounts({}).has_value());
}

TEST_F(PromotionTest, SavedDiscountKeepsItsSelectionRule)
{
    const char* json = R"({"uid":3,"discount":85.555,"sdkPromotionRule":{"uid":1},"sdkProduct":{"uid":9007199254740993}})";
    ASSERT_TRUE(save<VQPromotionDiscountDao>(json));
    exec(QStringLiteral("update `promotion_discount` set `promotionProductSelectionRuleUid`='44'"));
    ASSERT_TRUE(save<VQPromotionDiscountDao>(json));
    const auto rows = VQPromotionDiscountDao::findByPromotionRules({rule(1, promotiontypes::ProductDiscount)});
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->first()->discount, platform::Decimal::fromString(QStringLiteral("85.56")));
    EXPECT_EQ(rows->first()->productUid, 9007199254740993LL);
    EXPECT_EQ(rows->first()->promotionProductSelectionRuleUid, 44);
}

// Rows sorted by their sort text, grouped by package in the order of each
// package's first row; a row naming a missing package is left out.
TEST_F(PromotionTest, ComboChoiceGroupsFollowSortTextAndPackages)
{
    exec(QStringLiteral("insert into `promotion_option_package`(`uid`,`optionQuantity`,`packageName`) "
                        "values('8','2','drinks'),('9','0','sides')"));
    exec(QStringLiteral("insert into `promotion_combos`(`uid`,`rule_uid`,`product_uid`,`product_quantity`,"
                        "`combo_group_uid`,`sortValue`,`promotionOptionPackageUid`) values"
                        "('1','1','500','1','10','2','8'),('2','1','501','3','10','10','9'),"
                        "('3','1','502','1.5','10','9',NULL),('4','1','503','1','10','1','77'),"
                        "('5','1','504','1','10','3','8')"));
    VQPromotionComboGroup group;
    group.uid = 10;
    const auto packages = VQPromotionUtil::getComboPackageList(group, false);
    ASSERT_EQ(packages.size(), 3);
    EXPECT_EQ(packages.at(0)->packageUid, 9); // "10" sorts first
    EXPECT_EQ(packages.at(0)->requiredQuantity, 3);
    EXPECT_EQ(packages.at(0)->packageName, QStringLiteral("sides"));
    EXPECT_EQ(packages.at(1)->packageUid, 8);
    EXPECT_EQ(packages.at(1)->optionQuantity, 2);
    ASSERT_EQ(packages.at(1)->promotionComboList.size(), 2);
    EXPECT_EQ(packages.at(1)->promotionComboList.at(0)->productUid, 500);
    EXPECT_EQ(packages.at(1)->promotionComboList.at(1)->productUid, 504);
    EXPECT_EQ(packages.at(2)->packageUid, 0);
    EXPECT_EQ(packages.at(2)->packageName, QStringLiteral(""));
    EXPECT_EQ(packages.at(2)->optionQuantity, 1);

    // With the check, 500 is disabled and 504 unknown to the catalogue: package 8 goes.
    exec(QStringLiteral("insert into `product`(`uid`,`name`,`enabled`) values('500','a',0),('501','b',1),('502','c',1)"));
    const auto checked = VQPromotionUtil::getComboPackageList(group, true);
    ASSERT_EQ(checked.size(), 2);
    EXPECT_EQ(checked.at(0)->packageUid, 9);
    EXPECT_EQ(checked.at(1)->packageUid, 0);
}

// Selection sets stand for the products their rules name; a selection that
// names none takes the basket quantity from its first entry.
TEST_F(PromotionTest, GiftSelectionSetsExpandThroughTheCache)
{
    exec(QStringLiteral("insert into `promotionproductselectionrule`(`uid`,`isIncludeAll`) values('5',0),('6',1)"));
    exec(QStringLiteral("insert into `promotionproductselectionruleitem`(`uid`,`productSelectionRuleUid`,`entityType`,"
                        "`entityKey`,`includeType`) values('1','5','product','500',1),('2','5','category','30',1),"
                        "('3','5','productTag','40',1),('4','5','brand','50',1)"));
    // Category 30 holds 501 (and a disabled 503); tag 40 maps 500 and 502.
    exec(QStringLiteral("insert into `product`(`uid`,`name`,`enabled`,`type_uid`) values"
                        "('501','b',1,'30'),('503','d',0,'30'),('504','e',1,'31')"));
    exec(QStringLiteral("insert into `producttagmapping`(`productUid`,`productTagUid`,`createdDateTime`) values"
                        "('500','40','2026-01-01 00:00:00'),('502','40','2026-01-01 00:00:00')"));
    VQPromotionGift gift;
    gift.requireSelectionSet = QStringLiteral("5:2|99:7");
    gift.giftSelectionSet = QStringLiteral("x|6:1");
    EXPECT_EQ(lines(gift.requireSelectionItems()), (QList<QPair<std::int64_t, int>>{{500, 2}, {501, 2}, {502, 2}}));
    EXPECT_EQ(gift.basketProductOptionQuantity, 0);
    EXPECT_TRUE(gift.giftSelectionItems().isEmpty());

    VQPromotionGift everything;
    everything.requireSelectionSet = QStringLiteral("6:4");
    EXPECT_TRUE(everything.requireSelectionItems().isEmpty());
    EXPECT_EQ(everything.basketProductOptionQuantity, 4);
}
