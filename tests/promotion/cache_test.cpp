#include "PromotionFixture.h"

#include "support/LogGuard.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/MemoryWarning.h"
#include "platform/foundation/NotificationCenter.h"
#include "promotion/PromotionCacheNotices.h"
#include "promotion/VQPromotionTypes.h"
#include "promotion/VQPromotionUtil.h"

#include <QThread>

#include <atomic>
#include <thread>

namespace {

const QDateTime kNoon(QDate(2026, 6, 1), QTime(12, 0, 0));

void postSync(const QString& tableName)
{
    QVariantMap info;
    if (!tableName.isNull())
        info.insert(CloudTableNameDBCacheKey, tableName);
    platform::NotificationCenter::defaultCenter().post(RefreshDBCacheNotification, nullptr, info);
}

// How many statements a block runs against the given table.
template <class Block>
int statementsOn(const char* table, Block block)
{
    StatementCounter counter;
    block();
    int count = 0;
    for (const QString& sql : counter.statements()) {
        if (sql.contains(QStringLiteral("from `%1`").arg(QLatin1String(table))))
            ++count;
    }
    return count;
}

} // namespace

class PromotionCacheTest : public PromotionTest {
protected:
    void SetUp() override
    {
        PromotionTest::SetUp();
        platform::Clock::setManual(kNoon);
        insertRule(1, promotiontypes::Gift);
        insertRule(2, promotiontypes::CashBack);
        exec(QStringLiteral("update `promotion_rule` set `promotion_coupon_uid`='70', `forCustomer`=1 where `uid`='2'"));
        exec(QStringLiteral("insert into `promotion_coupon`(`uid`,`enable`) values('70',1)"));
        exec(QStringLiteral("insert into `promotion_cash_back`(`uid`,`rule_uid`,`require_amount`) values('20','2','100')"));
        exec(QStringLiteral("insert into `promotion_rule_customer_category`(`uid`,`ruleUid`,`customerCategoryUid`) "
                            "values('30','2','5')"));
        VQPromotionCacheOper::setCurrentData(kNoon);
    }
};

// Each list is read from its table once per drop, empty answers included.
TEST_F(PromotionCacheTest, EachListIsLoadedOncePerDrop)
{
    EXPECT_EQ(statementsOn("promotion_rule", [] {
                  EXPECT_EQ(VQPromotionCacheOper::promotionRulesWithType(promotiontypes::Gift).size(), 1);
                  EXPECT_TRUE(VQPromotionCacheOper::promotionRulesWithType(promotiontypes::Combo).isEmpty());
                  EXPECT_EQ(VQPromotionCacheOper::promotionRulesWithType(promotiontypes::Gift).size(), 1);
              }),
              2); // the rules valid now, and the next start among the others
    EXPECT_EQ(statementsOn("promotion_coupon", [] {
                  EXPECT_EQ(VQPromotionCacheOper::promotionCouponsWithType(promotiontypes::CashBack).size(), 1);
                  EXPECT_TRUE(VQPromotionCacheOper::promotionCouponsWithType(promotiontypes::Gift).isEmpty());
                  VQPromotionCacheOper::promotionCouponsWithType(promotiontypes::CashBack);
              }),
              1);
    EXPECT_EQ(statementsOn("promotion_cash_back", [] {
                  for (int i = 0; i < 3; ++i)
                      EXPECT_EQ(VQPromotionCacheOper::promotionsByClass<VQPromotionCashBack>()->size(), 1);
              }),
              1);
    EXPECT_EQ(VQPromotionCacheOper::promotionRuleCustomerCategoriesWithType(promotiontypes::CashBack).size(), 1);
    // A type without rules asks nothing, now or later.
    EXPECT_EQ(statementsOn("promotion_combo_group", [] {
                  EXPECT_TRUE(VQPromotionCacheOper::promotionsByClass<VQPromotionComboGroup>()->isEmpty());
              }),
              0);
    EXPECT_FALSE(VQPromotionCacheOper::promotionsByClass<VQPromotionRule>().has_value());

    platform::NotificationCenter::defaultCenter().post(platform::UIApplicationDidReceiveMemoryWarningNotification);
    EXPECT_EQ(statementsOn("promotion_rule", [] { VQPromotionCacheOper::promotionRulesWithType(promotiontypes::Gift); }), 2);
    EXPECT_EQ(statementsOn("promotion_coupon",
                           [] { VQPromotionCacheOper::promotionCouponsWithType(promotiontypes::CashBack); }),
              1);
}

TEST_F(PromotionCacheTest, SelectionRuleMissesAreRememberedAndItemListsAreFresh)
{
    exec(QStringLiteral("insert into `promotionproductselectionruleitem`(`uid`,`productSelectionRuleUid`,`entityType`,"
                        "`entityKey`,`includeType`) values('1','9','product','500',1)"));
    EXPECT_EQ(statementsOn("promotionproductselectionrule", [] {
                  EXPECT_EQ(VQPromotionCacheOper::productSelectionRuleWithSelectionRuleUid(QStringLiteral("9")), nullptr);
                  EXPECT_EQ(VQPromotionCacheOper::productSelectionRuleWithSelectionRuleUid(QStringLiteral("9")), nullptr);
              }),
              1);
    auto first = VQPromotionCacheOper::productSelectionRuleItemsWithSelectionRuleUid(QStringLiteral("9"));
    ASSERT_EQ(first.size(), 1);
    first.append(first.first());
    EXPECT_EQ(VQPromotionCacheOper::productSelectionRuleItemsWithSelectionRuleUid(QStringLiteral("9")).size(), 1);
}

TEST_F(PromotionCacheTest, RedemptionsComeLargestRequirementFirst)
{
    insertRule(3, promotiontypes::ProductRedemption);
    exec(QStringLiteral("insert into `promotion_product_redemption_group`(`uid`,`promotionRuleUid`,`requireTotalAmount`) "
                        "values('40','3','50'),('41','3','200'),('42','3','100')"));
    exec(QStringLiteral("insert into `promotion_product_redemption_new`(`uid`,`promotionRuleUid`,"
                        "`promotionProductRedemptionGroupUid`,`productUid`) values('1','3','41','500'),('2','3','41','501')"));
    const auto redemptions = VQPromotionCacheOper::promotionsByClass<VQNPromotionRedemption>();
    ASSERT_TRUE(redemptions.has_value());
    ASSERT_EQ(redemptions->size(), 3);
    EXPECT_EQ(redemptions->at(0)->uid, 41);
    EXPECT_EQ(redemptions->at(0)->redemptionProductUids, (QStringList{"500", "501"}));
    EXPECT_EQ(redemptions->at(1)->uid, 42);
    EXPECT_EQ(redemptions->at(2)->uid, 40);
}

// The class operation leaves out rules meant for other pay methods; the
// coupons of the type still include theirs.
TEST_F(PromotionCacheTest, PayMethodFilterAppliesToRulesOnly)
{
    exec(QStringLiteral("update `promotion_rule` set `paymethods`='cash' where `uid`='2'"));
    VQPromotionUtil::setCurrentPayMethodCodes({QStringLiteral("card")});
    EXPECT_TRUE(VQPromotionCacheOper::promotionRulesWithType(promotiontypes::CashBack).isEmpty());
    EXPECT_EQ(VQPromotionCacheOper::unfilteredPromotionRulesWithType(promotiontypes::CashBack).size(), 1);
    EXPECT_EQ(VQPromotionCacheOper::promotionCouponsWithType(promotiontypes::CashBack).size(), 1);
    VQPromotionUtil::setCurrentPayMethodCodes({QStringLiteral("cash")});
    EXPECT_EQ(VQPromotionCacheOper::promotionRulesWithType(promotiontypes::CashBack).size(), 1);
}

// Sync notices drop the lists 1 s after the last of a burst, combining what
// every notice of the burst asks for.
TEST_F(PromotionCacheTest, SyncNoticesAreDebouncedAndCombined)
{
    const auto rulesRead = [] {
        return statementsOn("promotion_rule", [] { VQPromotionCacheOper::promotionRulesWithType(promotiontypes::Gift); });
    };
    const auto selectionRead = [] {
        return statementsOn("promotionproductselectionrule", [] {
            VQPromotionCacheOper::productSelectionRuleWithSelectionRuleUid(QStringLiteral("9"));
        });
    };
    ASSERT_EQ(rulesRead(), 2);
    ASSERT_EQ(selectionRead(), 1);

    // Nothing for other entities or a notice without a name.
    postSync(QStringLiteral("SyncCustomerCategory"));
    postSync(QString());
    platform::Clock::advanceSeconds(1.5);
    VQPromotionCacheOper::waitForQueue();
    EXPECT_EQ(rulesRead(), 0);
    EXPECT_EQ(selectionRead(), 0);

    // A product change drops the selection maps only, and only once quiet for 1 s.
    postSync(QStringLiteral("SyncProduct"));
    platform::Clock::advanceSeconds(0.5);
    VQPromotionCacheOper::waitForQueue();
    EXPECT_EQ(selectionRead(), 0);
    platform::Clock::advanceSeconds(0.6);
    VQPromotionCacheOper::waitForQueue();
    EXPECT_EQ(rulesRead(), 0);
    EXPECT_EQ(selectionRead(), 1);

    // A promotion change followed within the second by a product change: both count.
    postSync(QStringLiteral("SyncPromotionRule"));
    platform::Clock::advanceSeconds(0.5);
    postSync(QStringLiteral("SyncProduct"));
    platform::Clock::advanceSeconds(0.7);
    VQPromotionCacheOper::waitForQueue();
    EXPECT_EQ(rulesRead(), 0); // the first notice's time has passed, but the burst goes on
    platform::Clock::advanceSeconds(0.5);
    VQPromotionCacheOper::waitForQueue();
    EXPECT_EQ(rulesRead(), 2);
    EXPECT_EQ(selectionRead(), 1);
}

// The date of each run decides the rules: a date past a rule's end leaves it
// out, a date reaching a later rule's start takes it in.
TEST_F(PromotionCacheTest, CacheFollowsTheDateOfEachRun)
{
    insertRule(5, promotiontypes::Gift, QStringLiteral("2026-06-01 00:00:00"), QStringLiteral("2026-06-01 13:59:59"));
    insertRule(6, promotiontypes::Gift, QStringLiteral("2026-06-01 15:00:00"), QStringLiteral("2026-06-01 18:00:00"));
    const auto gifts = [] {
        QList<std::int64_t> uids;
        for (const auto& r : VQPromotionCacheOper::promotionRulesWithType(promotiontypes::Gift))
            uids.append(r->uid);
        std::sort(uids.begin(), uids.end());
        return uids;
    };
    EXPECT_EQ(gifts(), (QList<std::int64_t>{1, 5}));
    VQPromotionCacheOper::setCurrentData(QDateTime(QDate(2026, 6, 1), QTime(13, 59, 59, 999)));
    EXPECT_EQ(gifts(), (QList<std::int64_t>{1, 5}));
    VQPromotionCacheOper::setCurrentData(QDateTime(QDate(2026, 6, 1), QTime(14, 0, 0)));
    EXPECT_EQ(gifts(), (QList<std::int64_t>{1}));
    VQPromotionCacheOper::setCurrentData(QDateTime(QDate(2026, 6, 1), QTime(15, 0, 0)));
    EXPECT_EQ(gifts(), (QList<std::int64_t>{1, 6}));
    // Within the same window nothing is read again.
    EXPECT_EQ(statementsOn("promotion_rule", [&] {
                  VQPromotionCacheOper::setCurrentData(QDateTime(QDate(2026, 6, 1), QTime(16, 0, 0)));
                  gifts();
              }),
              0);
}

// Without a date the rules are those valid at the clock's now.
TEST_F(PromotionCacheTest, ReadBeforeAnyDateUsesNow)
{
    VQPromotionCacheOper::resetForTesting();
    platform::Clock::setManual(QDateTime(QDate(2027, 1, 5), QTime(9, 0, 0)));
    insertRule(8, promotiontypes::Gift, QStringLiteral("2027-01-01 00:00:00"), QStringLiteral("2027-01-31 00:00:00"));
    const auto rules = VQPromotionCacheOper::promotionRulesWithType(promotiontypes::Gift);
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules.first()->uid, 8);
}

TEST_F(PromotionCacheTest, ConcurrentReadersGetTheSameLists)
{
    for (int i = 100; i < 150; ++i)
        insertRule(i, promotiontypes::Gift);
    std::vector<RowList<VQPromotionRule>> seen(8);
    std::vector<std::thread> threads;
    std::atomic<int> ready{0};
    for (std::size_t t = 0; t < seen.size(); ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < 8)
                std::this_thread::yield();
            seen[t] = VQPromotionCacheOper::unfilteredPromotionRulesWithType(promotiontypes::Gift);
        });
    }
    for (auto& thread : threads)
        thread.join();
    ASSERT_EQ(seen.front().size(), 51);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), seen.front().size());
        for (qsizetype i = 0; i < list.size(); ++i)
            EXPECT_EQ(list.at(i).get(), seen.front().at(i).get());
    }
}

// Plain test: the child process of a death test runs it again, fixture included.
TEST(PromotionCacheDeathTest, ReadingFromInsideADatabaseBlockStopsLoudly)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(VQDatabase::inDatabase([](DBConnection&) {
                     VQPromotionCacheOper::promotionRulesWithType(promotiontypes::Gift);
                 }),
                 "inside a database block");
}

// A read that fails is not remembered as "no rows": the next read asks again.
TEST_F(PromotionCacheTest, FailedReadIsTriedAgain)
{
    exec(QStringLiteral("alter table `promotion_coupon` rename to `promotion_coupon_away`"));
    {
        const testsupport::ExpectedLog expected(QStringLiteral("ledrix.db"), QStringLiteral("no such table"));
        EXPECT_TRUE(VQPromotionCacheOper::promotionCouponsWithType(promotiontypes::CashBack).isEmpty());
    }
    exec(QStringLiteral("alter table `promotion_coupon_away` rename to `promotion_coupon`"));
    EXPECT_EQ(VQPromotionCacheOper::promotionCouponsWithType(promotiontypes::CashBack).size(), 1);
}
