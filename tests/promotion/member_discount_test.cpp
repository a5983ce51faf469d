#include "RuleFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProductCustomerPriceDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "promotion/VQPromotionMemberBundle.h"
#include "promotion/VQPromotionTypes.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQCustomerPriceExt.h"
#include "sale/order/VQDiscountDetail.h"

#include <utility>

namespace {

using MemberDiscountTest = RuleTest;

// Per line: the bundle's rate, and its member detail's rate and amount; "-" for no bundle.
QStringList describe(const Items& lines, const QList<std::shared_ptr<VQPromotionMemberBundle>>& bundles)
{
    QStringList out;
    for (const auto& line : lines) {
        QString text = QStringLiteral("%1:-").arg(line->productUid);
        for (const auto& bundle : bundles) {
            if (bundle->item->productUid != line->productUid)
                continue;
            const auto& detail = bundle->item->discountDetails.last();
            text = QStringLiteral("%1:%2 (%3 off %4)")
                       .arg(line->productUid)
                       .arg(bundle->discount.stringValue(), detail->discountRate.stringValue(),
                            detail->discountAmount.stringValue());
        }
        out.append(text);
    }
    return out;
}

void seedCatalogue()
{
    RuleTest::addProduct({1001, 7, "10"});
    RuleTest::addProduct({1002, 8, "10"});
    RuleTest::addProduct({1003, 7, "10", "6", false});
    RuleTest::addProduct({1004, 7, "10", "6", false});
    RuleTest::addProduct({1006, 7, "0", "6", false});
    // Two rows for category 7: the higher uid (10, not "9" as text) decides.
    RuleTest::exec(QStringLiteral("insert into `customer_category_discount`(`uid`,`customerCategoryUid`,"
                                  "`productCategoryUid`,`discount`) values('9','3','7','70'),('10','3','7','80'),"
                                  "('11','4','8','50')"));
}

Items cart()
{
    auto noCode = RuleTest::productLine(1005, 1, "10");
    noCode->isNoCodeProduct = true;
    auto memberPriced = RuleTest::productLine(1003, 1, "10", false);
    memberPriced->productMemberPrice = dec("6");
    auto repriced = RuleTest::productLine(1004, 1, "12", false);
    repriced->productMemberPrice = dec("6");
    return {RuleTest::productLine(1001, 2, "10"), RuleTest::productLine(1002, 1, "10"), noCode, memberPriced,
            repriced, RuleTest::productLine(1006, 1, "0", false)};
}

} // namespace

TEST_F(MemberDiscountTest, CategoryRowsMemberRateAndMemberPrices)
{
    seedCatalogue();
    const auto sale = member("95", 3, "90", 1);
    const Items all = cart();
    auto result = resultFor(all, sale);
    Items lines = all;
    const auto bundles = VQPromotionUtil::getProcessMemberDiscount(lines, *result);
    EXPECT_EQ(describe(all, bundles), (QStringList{
                                          "1001:80 (80 off 2)",
                                          "1002:90 (90 off 1)", // no row for category 8: the member rate
                                          "1005:-",             // no code: never
                                          "1003:60 (60 off 4)", // the catalogue's member price
                                          "1004:90 (50 off 6)", // repriced: the member rate, the detail its price
                                          "1006:-",             // priced 0
                                      }));
    for (const auto& bundle : bundles) {
        EXPECT_NE(bundle->item, all[0]);
        EXPECT_EQ(bundle->item->comboGroupUid, 0);
        EXPECT_EQ(bundle->item->discountTypes, QStringList{"CUSTOMER_DISCOUNT"});
    }
    EXPECT_EQ(products(lines), (QList<std::int64_t>{1005, 1006}));
    // A second pass over what is left gives nothing more.
    EXPECT_TRUE(VQPromotionUtil::getProcessMemberDiscount(lines, *result).isEmpty());
}

TEST_F(MemberDiscountTest, UsedUpDiscountCountsLeaveOnlyMemberPrices)
{
    seedCatalogue();
    VQCustomerDiscountTimeModel today;
    today.maxDiscountTimeInDay = 2;
    today.todayDiscountTicketNum = 2;
    VQCustomerDiscountTimeModel period;
    period.maxDiscountTimeInValidPeriod = 5;
    period.maxDiscountTimeRemaining = 0;
    VQCustomerDiscountTimeModel left;
    left.maxDiscountTimeInDay = 2;
    left.todayDiscountTicketNum = 1;
    left.maxDiscountTimeInValidPeriod = 5;
    left.maxDiscountTimeRemaining = 1;
    for (const auto& [counts, usedUp] : {std::pair{today, true}, std::pair{period, true}, std::pair{left, false}}) {
        const auto sale = member("95", 3, "90", 1);
        sale->discountModel = counts;
        EXPECT_EQ(sale->isHasDiscountTimers(), !usedUp);
        const Items all = cart();
        auto result = resultFor(all, sale);
        Items lines = all;
        const QStringList described = describe(all, VQPromotionUtil::getProcessMemberDiscount(lines, *result));
        EXPECT_EQ(described[0], usedUp ? "1001:-" : "1001:80 (80 off 2)");
        EXPECT_EQ(described[1], usedUp ? "1002:-" : "1002:90 (90 off 1)");
        EXPECT_EQ(described[3], "1003:60 (60 off 4)");
    }
}

TEST_F(MemberDiscountTest, WholesaleEditionPricesByCustomerPrice)
{
    VQNTradeVersionControl::setVersion(9);
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQProductCustomerPriceDao::createTableWithDB(db)); });
    exec(QStringLiteral("insert into `user_config`(`configTypeNumber`,`configValue`) values(130,'1')"));
    VQUserConfigAssist::clearCache();
    addProduct({1001, 7, "30", nullptr, true, "20"});
    addProduct({1002, 7, "30", nullptr, true, "20"});
    addProduct({1003, 7, "30", nullptr, true, nullptr});
    exec(QStringLiteral("insert into `product_customer_price`(`uid`,`productUid`,`customerUid`,`price`) "
                        "values('1','1001','77','20'),('2','1002','77','15')"));
    auto noCode = productLine(1002, 1, "30");
    noCode->isNoCodeProduct = true;
    const Items all{productLine(1001, 1, "30"), productLine(1002, 2, "30"), productLine(1003, 1, "30"), noCode};
    auto result = resultFor(all, member("90"));
    Items lines = all;
    const auto bundles = VQPromotionUtil::getProcessMemberDiscount(lines, *result);
    ASSERT_EQ(bundles.size(), 1);
    EXPECT_EQ(bundles[0]->item->productUid, 1002);
    EXPECT_EQ(bundles[0]->discount, dec("75"));
    EXPECT_EQ(bundles[0]->item->memberDiscount, dec("90"));
    EXPECT_EQ(bundles[0]->item->discountDetails.last()->discountAmount, dec("7.5"));
    // Rate exactly 100: no bundle, but the line keeps the looked-up price.
    EXPECT_EQ(all[0]->productMemberPrice, dec("20"));
    EXPECT_EQ(products(lines), (QList<std::int64_t>{1001, 1003, 1002}));
    ASSERT_TRUE(result->customerPriceExtByProductUid(1002));
    EXPECT_EQ(result->customerPriceExtByProductUid(1002)->price, dec("15"));
    EXPECT_FALSE(result->customerPriceExtByProductUid(1001));
}

TEST_F(MemberDiscountTest, MemberLinesEndDiscountedNotPromoted)
{
    seedCatalogue();
    const auto result = price({productLine(1001, 2, "10"), productLine(1002, 1, "10"), productLine(1001, 1, "10",
                                                                                                   true)},
                              member("95", 3, "90", 1));
    ASSERT_EQ(result->appliedItems.size(), 2);
    for (const auto& line : result->appliedItems) {
        EXPECT_EQ(line->promotionRuleUid, 0);
        EXPECT_EQ(line->promotionUid, 0);
        EXPECT_TRUE(line->isDiscount);
        EXPECT_EQ(line->discountTypes, QStringList{"CUSTOMER_DISCOUNT"});
    }
    EXPECT_EQ(result->appliedItems[0]->netAmount, dec("24"));
    EXPECT_EQ(result->appliedItems[1]->netAmount, dec("9"));
    EXPECT_EQ(result->netAmount, dec("33"));
    // Without a member nothing changes.
    EXPECT_EQ(price({productLine(1001, 2, "10")})->netAmount, dec("20"));
}

TEST_F(MemberDiscountTest, ChainedMemberDetailPassesOnTheUnitPrice)
{
    const struct {
        const char* rate;
        const char* amount;
        const char* left;
    } cases[] = {{"100", "0", "10"}, {"0", "10", "0"}, {"85", "1.5", "8.5"}};
    for (const auto& c : cases) {
        VQDiscountDetail detail;
        detail.discountRate = dec(c.rate);
        EXPECT_EQ(VQPromotionResult::customerDiscount(detail, dec("10")), dec(c.left)) << c.rate;
        EXPECT_EQ(detail.discountAmount, dec(c.amount)) << c.rate;
    }
}

// Every promotion that lets the member rate stack asks for it line by line;
// the category rows are still read once for the run.
TEST_F(MemberDiscountTest, StackedRatesReadTheCategoryRowsOncePerRun)
{
    seedCatalogue();
    addRule(1, promotiontypes::ProductDiscount, QStringLiteral("`enjoyCustomerDiscount`=1"));
    exec(QStringLiteral("insert into `promotion_discount`(`uid`,`rule_uid`,`product_uid`,`discount`) "
                        "values('11','1','0','50')"));
    StatementCounter counter;
    const auto result = price({productLine(1001, 2, "10"), productLine(1002, 1, "10")}, member("95", 3, "90", 1));
    int categoryReads = 0;
    for (const QString& sql : counter.statements())
        categoryReads += sql.contains(QLatin1String("customer_category_discount")) ? 1 : 0;
    EXPECT_EQ(categoryReads, 1);
    // 50 % stacked with the category row (80) and with the member rate (90).
    EXPECT_EQ(result->netAmount, dec("12.5"));
}
