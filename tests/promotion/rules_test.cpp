#include "PromotionFixture.h"

#include "foundation/time/DateFormats.h"
#include "promotion/VQPromotionCouponDao.h"
#include "promotion/VQPromotionRuleCustomerCategoryDao.h"
#include "promotion/VQPromotionRuleDao.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

QDateTime at(const QString& text)
{
    return DateFormats::dateWithFormat(text, DateFormats::timestampFormatString());
}

bool saveRule(const char* json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    return VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        rollback = !VQPromotionRuleDao::saveJsonData(object, db);
    });
}

} // namespace

TEST_F(PromotionTest, DisabledRulesAreNeverFound)
{
    insertRule(1, QStringLiteral("PromotionGift"), QStringLiteral("2026-01-01 00:00:00"),
               QStringLiteral("2026-12-31 23:59:59"), 0);
    exec(QStringLiteral("update `promotion_rule` set `promotion_coupon_uid`='9'"));
    EXPECT_TRUE(VQPromotionRuleDao::findByDate(at(QStringLiteral("2026-06-01 12:00:00"))).isEmpty());
    EXPECT_TRUE(VQPromotionRuleDao::findAll().isEmpty());
    EXPECT_EQ(VQPromotionRuleDao::findByRuleUid(1), nullptr);
    EXPECT_EQ(VQPromotionRuleDao::findByPromotionCouponUid(9), nullptr);
}

// Start and end are compared at whole seconds: the first and the last second
// of the period both belong to it, whatever the milliseconds.
TEST_F(PromotionTest, FindByDateIncludesTheFirstAndLastSecond)
{
    insertRule(1, QStringLiteral("PromotionGift"), QStringLiteral("2026-03-01 08:00:00"),
               QStringLiteral("2026-03-01 23:59:59"));
    const struct {
        const char* time;
        int msecs;
        bool found;
    } cases[] = {
        {"2026-03-01 07:59:59", 999, false}, {"2026-03-01 08:00:00", 0, true},   {"2026-03-01 08:00:00", 500, true},
        {"2026-03-01 23:59:59", 0, true},    {"2026-03-01 23:59:59", 999, true}, {"2026-03-02 00:00:00", 0, false},
    };
    for (const auto& c : cases) {
        const auto rules = VQPromotionRuleDao::findByDate(at(QLatin1String(c.time)).addMSecs(c.msecs));
        EXPECT_FALSE(rules.failed);
        EXPECT_EQ(rules.size(), c.found ? 1 : 0) << c.time << "." << c.msecs;
    }
}

TEST_F(PromotionTest, SavedRuleStoresCouponUidZeroWhenAbsentAndKeepsLaterColumns)
{
    for (const char* json : {R"({"uid":11,"type":"PromotionGift","enable":1})",
                             R"({"uid":12,"type":"PromotionGift","enable":1,"promotionCouponUid":null})",
                             R"({"uid":13,"type":"PromotionGift","enable":1,"promotionCouponUid":"null"})"}) {
        ASSERT_TRUE(saveRule(json)) << json;
    }
    EXPECT_EQ(value(QStringLiteral("select count(1) from `promotion_rule` where `promotion_coupon_uid`='0'")).toInt(), 3);
    const auto fresh = VQPromotionRuleDao::findByRuleUid(11);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->promotionCouponUid, 0);
    EXPECT_TRUE(fresh->forEShop);
    EXPECT_TRUE(fresh->forRShop);
    EXPECT_EQ(fresh->useType, 0);
    EXPECT_EQ(fresh->maxDiscountableQuantity, 0);

    // What the download wrote into the later columns survives a re-save.
    exec(QStringLiteral("update `promotion_rule` set `paymethods`='1,2', `cronExpression`='0 0 8 * * ?', `useType`=2, "
                        "`forEShop`=0 where `uid`='11'"));
    ASSERT_TRUE(saveRule(R"({"uid":11,"type":"PromotionCombo","name":"again","enable":1,"promotionCouponUid":9007199254740993,
                        "startDatetime":"2026-01-01 00:00:00","endDatetime":"2026-02-01 00:00:00"})"));
    const auto saved = VQPromotionRuleDao::findByRuleUid(11);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->type, QStringLiteral("PromotionCombo"));
    EXPECT_EQ(saved->promotionCouponUid, 9007199254740993LL);
    EXPECT_EQ(saved->paymethods, QStringLiteral("1,2"));
    EXPECT_EQ(saved->cronExpression, QStringLiteral("0 0 8 * * ?"));
    EXPECT_EQ(saved->useType, 2);
    EXPECT_FALSE(saved->forEShop);
    EXPECT_EQ(saved->startDate, at(QStringLiteral("2026-01-01 00:00:00")));
    EXPECT_EQ(value(QStringLiteral("select count(1) from `promotion_rule`")).toInt(), 3);
}

TEST_F(PromotionTest, RulesWithEqualUidsAreEqualAndHashAlike)
{
    VQPromotionRule a;
    a.uid = 5;
    a.name = QStringLiteral("a");
    VQPromotionRule b;
    b.uid = 5;
    b.name = QStringLiteral("b");
    VQPromotionRule c;
    c.uid = 6;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_FALSE(a == c);
    const QSet<VQPromotionRule> set = {a, b, c};
    EXPECT_EQ(set.size(), 2);
}

// The member-category links: only members-only rules are asked for, and the
// uid 0 asks for nothing.
TEST_F(PromotionTest, CustomerCategoryLinksOfMembersOnlyRules)
{
    exec(QStringLiteral("insert into `promotion_rule_customer_category`(`uid`,`id`,`ruleUid`,`customerCategoryUid`) "
                        "values('1','10','100','7'),('2','11','200','8')"));
    auto open = rule(100, QStringLiteral("PromotionGift"));
    auto members = rule(200, QStringLiteral("PromotionGift"));
    members->forCustomer = true;
    auto other = rule(300, QStringLiteral("PromotionGift"));
    other->forCustomer = true;
    {
        StatementCounter counter;
        EXPECT_FALSE(VQPromotionRuleCustomerCategoryDao::findByPromotionRules({open}).has_value());
        EXPECT_FALSE(VQPromotionRuleCustomerCategoryDao::findByRuleUid(0).has_value());
        EXPECT_EQ(VQPromotionRuleCustomerCategoryDao::findByRuleUidCustomerCategoryUid(0, 7), nullptr);
        EXPECT_EQ(counter.count(), 0);
    }
    StatementCounter counter;
    const auto links = VQPromotionRuleCustomerCategoryDao::findByPromotionRules({open, members, other});
    ASSERT_TRUE(links.has_value());
    ASSERT_EQ(links->size(), 1);
    EXPECT_EQ(links->first()->customerCategoryUid, 8);
    EXPECT_EQ(links->first()->_id, 11);
    EXPECT_EQ(counter.boundArguments(), std::vector<int>{2});
    EXPECT_TRUE(VQPromotionRuleCustomerCategoryDao::findByRuleUid(300)->isEmpty());
    EXPECT_NE(VQPromotionRuleCustomerCategoryDao::findByRuleUidCustomerCategoryUid(200, 8), nullptr);
}

TEST_F(PromotionTest, CouponTemplatesOfRulesIncludeDisabledOnes)
{
    exec(QStringLiteral("insert into `promotion_coupon`(`uid`,`enable`) values('7',0),('8',1)"));
    auto none = rule(1, QStringLiteral("PromotionCashBack"));
    auto withCoupon = rule(2, QStringLiteral("PromotionCashBack"));
    withCoupon->promotionCouponUid = 7;
    {
        StatementCounter counter;
        EXPECT_FALSE(VQPromotionCouponDao::findByPromotionRules({none}).has_value());
        EXPECT_EQ(counter.count(), 0);
    }
    const auto coupons = VQPromotionCouponDao::findByPromotionRules({none, withCoupon});
    ASSERT_TRUE(coupons.has_value());
    ASSERT_EQ(coupons->size(), 1);
    EXPECT_EQ(coupons->first()->uid, 7);
    EXPECT_EQ(VQPromotionCouponDao::findAll().size(), 1);
    EXPECT_NE(VQPromotionCouponDao::findByCouponUid(7), nullptr);
}
