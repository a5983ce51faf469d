#include "EngineFixture.h"

#include "members/VQMember.h"
#include "members/VQNLocalCoupon.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionRuleCustomerCategory.h"
#include "promotion/VQPromotionUtil.h"

namespace {

std::shared_ptr<VQPromotionRule> ruleWith(std::int64_t uid, const QString& paymethods = QString())
{
    auto rule = std::make_shared<VQPromotionRule>();
    rule->uid = uid;
    rule->paymethods = paymethods;
    return rule;
}

std::shared_ptr<VQPromotionRuleCustomerCategory> link(std::int64_t ruleUid, std::int64_t categoryUid)
{
    auto row = std::make_shared<VQPromotionRuleCustomerCategory>();
    row->ruleUid = ruleUid;
    row->customerCategoryUid = categoryUid;
    return row;
}

std::shared_ptr<VQPromotionCoupon> couponTemplate(std::int64_t uid, int enable)
{
    auto coupon = std::make_shared<VQPromotionCoupon>();
    coupon->uid = uid;
    coupon->enable = enable;
    return coupon;
}

std::shared_ptr<VQNLocalCoupon> selected(std::int64_t templateUid, int uses, const char* code)
{
    auto coupon = std::make_shared<VQNLocalCoupon>();
    coupon->uid = templateUid;
    coupon->userCount = uses;
    coupon->code = QString::fromLatin1(code);
    return coupon;
}

} // namespace

using VerifyTest = EngineTest;

TEST_F(VerifyTest, PayMethodFilterKeepsRulesAdmittingEveryChosenPayment)
{
    struct Case {
        QStringList payments;
        const char* paymethods;
        bool kept;
    };
    const Case cases[] = {
        {{}, "", true},
        {{}, "1,2", true},
        {{QStringLiteral("2")}, "1,2", true},
        {{QStringLiteral("2")}, "", true},
        {{QStringLiteral("2"), QStringLiteral("3")}, "1,2", false},
        {{QStringLiteral("2"), QStringLiteral("3")}, "2, 3", true},
        {{QStringLiteral("1"), QStringLiteral("1")}, "1", true},   // two cash lines, cash-only rule
        {{QStringLiteral("1")}, "1,1", true},
        {{QStringLiteral("1")}, "2", false},
    };
    for (const Case& c : cases) {
        VQPromotionUtil::setCurrentPayMethodCodes(c.payments);
        const auto kept = VQPromotionUtil::filterPromotionRules({ruleWith(1, QString::fromLatin1(c.paymethods))});
        EXPECT_EQ(kept.size() == 1, c.kept) << qPrintable(c.payments.join(QLatin1Char('+'))) << " vs " << c.paymethods;
    }
    VQPromotionUtil::setCurrentPayMethodCodes({});
}

TEST_F(VerifyTest, RuleVerificationByUseTypeMemberAndCoupon)
{
    VQMember member;
    member.memberCategory.emplace();
    member.memberCategory->uid = 5;

    struct Case {
        const char* name;
        int useType;
        bool forCustomer;
        QList<std::shared_ptr<VQPromotionRuleCustomerCategory>> links;
        bool withMember;
        std::int64_t couponUid;
        QList<std::shared_ptr<VQPromotionCoupon>> templates;
        VQPromotionCouponHelper::Coupons chosen;
        bool passes;
        int count;
        bool templateReturned;
    };
    const Case cases[] = {
        {"plain", 0, false, {}, false, 0, {}, {}, true, 1, false},
        {"use type 3", 3, false, {}, true, 0, {}, {}, false, 1, false},
        {"members only, allowed category", 0, true, {link(1, 3), link(1, 5)}, true, 0, {}, {}, true, 1, false},
        {"members only, other category", 0, true, {link(1, 3), link(2, 5)}, true, 0, {}, {}, false, 1, false},
        {"members only, no links", 0, true, {}, true, 0, {}, {}, true, 1, false},
        {"members only, no member", 0, true, {}, false, 0, {}, {}, false, 1, false},
        {"coupon enabled, two entries", 0, false, {}, false, 70, {couponTemplate(70, 1)},
         {selected(70, 1, "A"), selected(71, 4, "X"), selected(70, 2, "B")}, true, 3, true},
        {"coupon enabled, none chosen", 0, false, {}, false, 70, {couponTemplate(70, 1)}, {}, false, 0, true},
        {"coupon disabled", 0, false, {}, false, 70, {couponTemplate(70, 0)}, {}, true, 1, true},
        {"coupon template missing", 0, false, {}, false, 70, {couponTemplate(71, 1)}, {}, true, 1, false},
    };
    for (const Case& c : cases) {
        auto rule = ruleWith(1);
        rule->useType = c.useType;
        rule->forCustomer = c.forCustomer;
        rule->promotionCouponUid = c.couponUid;
        VQPromotionCouponHelper::setPromotionCouponList(c.chosen);
        int count = 1;
        std::shared_ptr<VQPromotionCoupon> coupon;
        const bool passes = VQPromotionUtil::verifyPromotionWithPromotionRule(
            rule.get(), c.templates, c.links, c.withMember ? &member : nullptr, count, coupon);
        EXPECT_EQ(passes, c.passes) << c.name;
        EXPECT_EQ(count, c.count) << c.name;
        EXPECT_EQ(coupon != nullptr, c.templateReturned) << c.name;
    }
    int count = 1;
    std::shared_ptr<VQPromotionCoupon> coupon;
    EXPECT_TRUE(VQPromotionUtil::verifyPromotionWithPromotionRule(nullptr, {}, {}, nullptr, count, coupon));
}
