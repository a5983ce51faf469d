#include "EngineFixture.h"

#include "members/VQNLocalCoupon.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionTypes.h"

#include <QJsonObject>

namespace {

QStringList codes()
{
    QStringList list;
    for (const auto& entry : VQPromotionCouponHelper::getPromotionCouponList())
        list.append(entry->code);
    return list;
}

} // namespace

using CouponSelectionTest = EngineTest;

TEST_F(CouponSelectionTest, AddingCountsUsesAndRefreshesFields)
{
    insertRule(2, promotiontypes::CashBack);
    exec(QStringLiteral("update `promotion_rule` set `promotion_coupon_uid`='70' where `uid`='2'"));
    exec(QStringLiteral("insert into `promotion_cash_back`(`uid`,`rule_uid`,`stackableQuantity`) values('20','2',3)"));

    VQPromotionCouponHelper::addPromotionCouponDic(
        {{QStringLiteral("couponNumber"), QStringLiteral("A1")}, {QStringLiteral("uid"), 70}, {QStringLiteral("name"), QStringLiteral("old")}});
    VQPromotionCouponHelper::addPromotionCouponDic({{QStringLiteral("couponNumber"), QStringLiteral("A1")},
                                                    {QStringLiteral("uid"), 70},
                                                    {QStringLiteral("name"), QStringLiteral("new")},
                                                    {QStringLiteral("enable"), 1}});
    VQPromotionCouponHelper::addPromotionCouponDic({{QStringLiteral("code"), QStringLiteral("B1")}, {QStringLiteral("uid"), 71}});
    // Two uses asked of a coupon with one left: one is selected.
    VQPromotionCouponHelper::addPromotionCouponDic(
        {{QStringLiteral("code"), QStringLiteral("C1")}, {QStringLiteral("uid"), 72}, {QStringLiteral("avaliableQuantity"), 1}});
    VQPromotionCouponHelper::addPromotionCouponDic(
        {{QStringLiteral("code"), QStringLiteral("C1")}, {QStringLiteral("uid"), 72}, {QStringLiteral("avaliableQuantity"), 1}});

    const auto list = VQPromotionCouponHelper::getPromotionCouponList();
    ASSERT_EQ(codes(), (QStringList{QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("C1")}));
    EXPECT_EQ(list[0]->userCount, 2);
    EXPECT_EQ(list[0]->name, QStringLiteral("new"));
    EXPECT_EQ(list[0]->enable, 1);
    EXPECT_EQ(list[0]->stackableQuantity, 3);
    EXPECT_EQ(list[1]->userCount, 1);
    EXPECT_EQ(list[1]->stackableQuantity, -1);
    EXPECT_EQ(list[2]->userCount, 1);
    EXPECT_TRUE(VQPromotionCouponHelper::isSelectPromotionCoupons());

    VQNLocalCoupon doomed;
    doomed.code = QStringLiteral("B1");
    VQPromotionCouponHelper::delPromotionCoupon(doomed);
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("A1"), QStringLiteral("C1")}));
    VQPromotionCouponHelper::delPromotionCoupon(VQNLocalCoupon());
    EXPECT_EQ(codes().size(), 2);

    VQPromotionCouponHelper::clearPromotionCoupons();
    EXPECT_FALSE(VQPromotionCouponHelper::isSelectPromotionCoupons());
}
