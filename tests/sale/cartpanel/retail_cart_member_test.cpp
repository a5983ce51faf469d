#include "CartPanelFixture.h"

#include "members/VQMember.h"
#include "members/VQNLocalCoupon.h"
#include "members/VQShoppingCard.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionResult.h"
#include "reservations/VQNReservationDeposit.h"

namespace cartmembertest {

using namespace cartpaneltest;

class CartMemberTest : public CartPanelTest {
protected:
    void SetUp() override
    {
        CartPanelTest::SetUp();
        makeViewModel();
    }
    void TearDown() override
    {
        VQPromotionCouponHelper::clearPromotionCoupons();
        CartPanelTest::TearDown();
    }
    static std::shared_ptr<VQMember> member(const char* name, const char* points, const char* balance)
    {
        auto m = std::make_shared<VQMember>();
        m->uid = 900;
        m->name = QString::fromUtf8(name);
        m->point = dec(points);
        m->money = dec(balance);
        return m;
    }
    static VQNRetailShoppingCartViewModel::Cards oneCard()
    {
        return {std::make_shared<VQShoppingCard>()};
    }
};

TEST_F(CartMemberTest, TheSameMemberRefreshesTheBarWithoutRepricing)
{
    auto cola = addProduct(1, QStringLiteral("5"));
    addLine(cola, 2);
    const auto zhang = member("张三", "0", "0");
    vm->processMember(zhang, oneCard());
    EXPECT_EQ(engine->getMember(), zhang);
    EXPECT_EQ(vm->memberName.get(), QStringLiteral("姓名:张三"));
    EXPECT_EQ(vm->memberPoint.get(), QStringLiteral("积分:0.00"));
    EXPECT_EQ(vm->memberBalance.get(), QStringLiteral("余额:￥0.00"));
    EXPECT_FALSE(vm->memberViewHidden.get());
    EXPECT_TRUE(vm->chooseMemberViewHidden.get());

    const auto priced = engine->promotion->result;
    int pulses = 0;
    vm->refreshTableStatus.changes()->subscribe([&](const bool&) { ++pulses; });
    zhang->point = dec("120");
    vm->processMember(zhang, oneCard());
    EXPECT_EQ(engine->promotion->result, priced);
    EXPECT_EQ(vm->memberPoint.get(), QStringLiteral("积分:120.00"));
    EXPECT_GT(pulses, 0);

    // No member: always taken out and repriced, the choose entry back.
    vm->processMember(nullptr, std::nullopt);
    EXPECT_FALSE(engine->getMember());
    EXPECT_NE(engine->promotion->result, priced);
    EXPECT_TRUE(vm->memberViewHidden.get());
    EXPECT_FALSE(vm->chooseMemberViewHidden.get());
    EXPECT_FALSE(engine->shoppingCardList);
}

TEST_F(CartMemberTest, CardChoiceAtCheckoutLeavesTheEnginesCards)
{
    const auto zhang = member("张三", "10", "5");
    vm->processMember(zhang, oneCard());
    ASSERT_TRUE(engine->shoppingCardList);
    EXPECT_EQ(engine->shoppingCardList->size(), 1);

    setConfig(174, QStringLiteral("1"));
    vm->processMember(zhang, std::nullopt);
    ASSERT_TRUE(engine->shoppingCardList);
    EXPECT_EQ(engine->shoppingCardList->size(), 1);

    setConfig(174, QStringLiteral("0"));
    vm->processMember(zhang, std::nullopt);
    EXPECT_FALSE(engine->shoppingCardList);
}

TEST_F(CartMemberTest, CouponsNeedAMember)
{
    QList<VQNRetailShoppingCartViewModel::Coupons> opened;
    vm->pushCouponListController = [&](const VQNRetailShoppingCartViewModel::Coupons& c) { opened << c; };
    const VQNRetailShoppingCartViewModel::Coupons two{std::make_shared<VQNLocalCoupon>(),
                                                     std::make_shared<VQNLocalCoupon>()};
    EXPECT_EQ(vm->couponButtonImage.get(), QStringLiteral("n_coupon_gray"));

    vm->refreshPromotionCoupons(two); // no member yet: dropped
    EXPECT_EQ(vm->couponQuantity.get(), QStringLiteral("0"));
    EXPECT_EQ(vm->couponButtonImage.get(), QStringLiteral("n_coupon_gray"));
    EXPECT_FALSE(vm->promotionCoupons.get());
    vm->coupon();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.last().isEmpty());

    vm->processMember(member("李四", "1", "1"), std::nullopt);
    vm->refreshPromotionCoupons(two);
    EXPECT_EQ(vm->couponQuantity.get(), QStringLiteral("2"));
    EXPECT_EQ(vm->couponButtonImage.get(), QStringLiteral("n_coupon_red"));
    vm->coupon();
    EXPECT_EQ(opened.last().size(), 2);

    // The image follows the coupons chosen for the sale.
    vm->refreshSelectCoupon();
    EXPECT_EQ(vm->couponButtonImage.get(), QStringLiteral("n_coupon_gray"));
    VQPromotionCouponHelper::setPromotionCouponList(two);
    vm->refreshSelectCoupon();
    EXPECT_EQ(vm->couponButtonImage.get(), QStringLiteral("n_coupon_red"));
}

} // namespace cartmembertest

namespace cartcleartest {

using namespace cartpaneltest;

class CartClearTest : public CartPanelTest {
protected:
    void SetUp() override
    {
        CartPanelTest::SetUp();
        addLine(addProduct(1, QStringLiteral("5")), 2);
        makeViewModel();
        vm->reservationDeposit.set(std::make_shared<VQNReservationDeposit>());
        VQPromotionCouponHelper::setPromotionCouponList({std::make_shared<VQNLocalCoupon>()});
    }
    void TearDown() override
    {
        VQPromotionCouponHelper::clearPromotionCoupons();
        CartPanelTest::TearDown();
    }
    QString firstAlert() const { return alerts().value(0); }
};

TEST_F(CartClearTest, AConfirmedClearEmptiesTheSaleCouponsAndDeposit)
{
    EXPECT_FALSE(vm->clearViewHidden.get());
    prompts->answerAlert(1); // 确定
    vm->clearShoppingCart();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !vm->reservationDeposit.get(); }));
    EXPECT_EQ(firstAlert(), QStringLiteral("是否清空列表")); // no rights row: no right prompt
    EXPECT_EQ(engine->itemCount(), 0);
    EXPECT_FALSE(VQPromotionCouponHelper::isSelectPromotionCoupons());
    settle();
    EXPECT_TRUE(vm->clearViewHidden.get());
    EXPECT_EQ(vm->amount.get(), QStringLiteral("￥0"));
}

TEST_F(CartClearTest, ADeclinedClearKeepsTheDeposit)
{
    prompts->answerAlert(0); // 取消
    vm->clearShoppingCart();
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().size() == 1; }));
    testsupport::processEvents();
    EXPECT_EQ(engine->itemCount(), 1);
    EXPECT_TRUE(vm->reservationDeposit.get());
    EXPECT_TRUE(VQPromotionCouponHelper::isSelectPromotionCoupons());
}

TEST_F(CartClearTest, TheRightIsAskedInSaleModeOnly)
{
    right(kCashier, cashierauth::kReduceCartLines, 0);
    prompts->answerAlert(0); // the right prompt, cancelled: nothing more
    vm->clearShoppingCart();
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().size() == 1; }));
    testsupport::processEvents();
    EXPECT_TRUE(firstAlert().startsWith(QStringLiteral("您没有权限")));
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_EQ(engine->itemCount(), 1);

    vm->modeStatus.set(2);
    settle();
    prompts->answerAlert(0);
    vm->clearShoppingCart();
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().size() == 2; }));
    EXPECT_EQ(alerts().last(), QStringLiteral("是否清空列表"));
}

TEST_F(CartClearTest, AResetAsksNothingAndTheMemberEntryFollowsTheController)
{
    QStringList opened;
    vm->pushMemberSearchControllerBlock = [&] { opened << QStringLiteral("search"); };
    vm->pushMemberControllerBlock = [&] { opened << QStringLiteral("detail"); };
    vm->chooseMember();
    vm->processMember(std::make_shared<VQMember>(), std::nullopt);
    vm->chooseMember();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("search"), QStringLiteral("detail")}));

    vm->resetShoppingCart();
    EXPECT_TRUE(prompts->requests().isEmpty());
    EXPECT_EQ(engine->itemCount(), 0);
    EXPECT_FALSE(vm->reservationDeposit.get());
    EXPECT_EQ(vm->couponButtonImage.get(), QStringLiteral("n_coupon_gray"));

    // The controller's member change reaches the bar.
    manager->resetShoppingCart();
    EXPECT_FALSE(vm->member.get());
    EXPECT_FALSE(vm->chooseMemberViewHidden.get());
}

} // namespace cartcleartest
