#include "EngineFixture.h"

#include "members/VQMember.h"
#include "members/VQNLocalCoupon.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionRuleDao.h"
#include "promotion/VQPromotionUtil.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

std::shared_ptr<VQNLocalCoupon> chosen(std::int64_t templateUid, int uses, const char* code, const char* endDate = "")
{
    auto coupon = std::make_shared<VQNLocalCoupon>();
    coupon->uid = templateUid;
    coupon->userCount = uses;
    coupon->code = QString::fromLatin1(code);
    coupon->endDate = QString::fromLatin1(endDate);
    return coupon;
}

void bindCoupon(std::int64_t ruleUid, std::int64_t couponUid, int enable)
{
    PromotionTest::exec(QStringLiteral("update `promotion_rule` set `promotion_coupon_uid`=? where `uid`=?"),
                        {QString::number(couponUid), QString::number(ruleUid)});
    if (enable >= 0)
        PromotionTest::exec(QStringLiteral("insert into `promotion_coupon`(`uid`,`enable`) values(?,?)"),
                            {QString::number(couponUid), enable});
}

} // namespace

using RuleListsTest = EngineTest;

// The verification with links and templates read from the tables gives the
// same answers as the in-memory form.
TEST_F(RuleListsTest, VerificationFromTheTables)
{
    for (int uid = 1; uid <= 8; ++uid)
        insertRule(uid, QStringLiteral("PromotionProductDiscount"));
    exec(QStringLiteral("update `promotion_rule` set `useType`=3 where `uid`='2'"));
    exec(QStringLiteral("update `promotion_rule` set `forCustomer`=1 where `uid` in ('3','4','5')"));
    exec(QStringLiteral("insert into `promotion_rule_customer_category`(`uid`,`ruleUid`,`customerCategoryUid`) "
                        "values('31','3','3'),('32','3','5'),('41','4','3')"));
    bindCoupon(6, 70, 1);
    bindCoupon(7, 71, 0);
    bindCoupon(8, 72, -1); // no template row
    VQPromotionCouponHelper::setPromotionCouponList({chosen(70, 1, "A"), chosen(99, 4, "X"), chosen(70, 2, "B")});

    VQMember member;
    member.memberCategory.emplace();
    member.memberCategory->uid = 5;
    struct Case {
        std::int64_t rule;
        bool withMember;
        bool passes;
        int count;
    };
    const Case cases[] = {
        {1, false, true, 1},  {2, true, false, 1}, // use type 3
        {3, true, true, 1},   {4, true, false, 1}, // linked: allowed category, other category
        {5, true, true, 1},   {5, false, false, 1}, // no links: any member, none without
        {6, false, true, 3},                        // enabled template: the selected uses
        {7, false, true, 1},  {8, false, true, 1},  // disabled and missing templates pass
        {404, false, true, 1},                      // no such rule
    };
    for (const Case& c : cases) {
        int count = 1;
        const bool passes =
            VQPromotionUtil::verifyPromotionWithPromotionRuleUid(c.rule, c.withMember ? &member : nullptr, count);
        EXPECT_EQ(passes, c.passes) << "rule " << c.rule << (c.withMember ? " with member" : "");
        EXPECT_EQ(count, c.count) << "rule " << c.rule;
    }

    VQPromotionCouponHelper::clearPromotionCoupons();
    int count = 1;
    EXPECT_FALSE(VQPromotionUtil::verifyPromotionWithPromotionRuleUid(6, nullptr, count));
    EXPECT_EQ(count, 0);
}

TEST_F(RuleListsTest, CouponRulesOncePerRuleWithTheCouponsEndDate)
{
    insertRule(1, QStringLiteral("PromotionCashBack"), QStringLiteral("2026-01-01 00:00:00"),
               QStringLiteral("2026-06-30 23:59:59"));
    insertRule(2, QStringLiteral("PromotionProductDiscount"));
    bindCoupon(1, 70, 1);
    bindCoupon(2, 71, 1);
    VQPromotionCouponHelper::setPromotionCouponList({chosen(70, 1, "A", "2026-08-31 23:59:59"),
                                                     chosen(71, 1, "B", "2026-03-01 00:00:00"),
                                                     chosen(70, 1, "C", "2026-07-15 00:00:00"),
                                                     chosen(404, 1, "D", "2027-01-01 00:00:00")});

    const auto rules = VQPromotionUtil::loadCouponsRuleList();
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules[0]->uid, 1);
    EXPECT_EQ(rules[1]->uid, 2);
    // Rule 1 lasts as long as its latest coupon.
    EXPECT_EQ(rules[0]->endDate, QDateTime(QDate(2026, 8, 31), QTime(23, 59, 59)));
    // An earlier coupon never shortens the rule.
    EXPECT_EQ(rules[1]->endDate, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    // The table's rows stay as stored.
    EXPECT_EQ(VQPromotionRuleDao::findByRuleUid(1)->endDate, QDateTime(QDate(2026, 6, 30), QTime(23, 59, 59)));

    const QList<std::shared_ptr<VQPromotionRule>> mixed{rule(7, QStringLiteral("PromotionGift")),
                                                        rule(9, QStringLiteral("PromotionCashBack")),
                                                        rule(8, QStringLiteral("PromotionGift"))};
    EXPECT_EQ(VQPromotionUtil::promotionRules(mixed, QStringLiteral("PromotionGift")).size(), 2);
    EXPECT_EQ(VQPromotionUtil::promotionRules(mixed, QString()).size(), 3);
    EXPECT_TRUE(VQPromotionUtil::isEqualToVerifiedCoupon(71));
    EXPECT_FALSE(VQPromotionUtil::isEqualToVerifiedCoupon(72));
}
