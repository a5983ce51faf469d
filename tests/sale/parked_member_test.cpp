// A parked order is computed as the sale screen takes it up: with the
// member it was parked with.
#include "EngineFixture.h"

#include "members/VQMember.h"
#include "restaurant/VQHangOrder.h"
#include "restaurant/VQNHangOrderControl.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QString>
#include <QVariantMap>

#include <memory>

namespace parkedmembertest {

class ParkedMemberTest : public EngineTest {
public:
    void TearDown() override
    {
        VQNHangOrderControl::setComputation(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(ParkedMemberTest, AParkedOrderIsComputedAtItsMembersPrices)
{
    VQNHangOrderControl::setComputation(&VQOrderManager::computeHangOrder);
    const auto discounted = addProduct(1, QStringLiteral("10"), {{QStringLiteral("is_member_discount"), 1}});
    VQHangOrder parked;
    {
        VQOrderManager maker;
        parked.items << maker.createItemFromSummaryItem(tap(discounted, 2));
    }

    const auto withoutMember = VQNHangOrderControl::computeHangOrder(parked);
    ASSERT_TRUE(withoutMember);
    EXPECT_EQ(withoutMember->netAmount, dec("20"));
    EXPECT_FALSE(withoutMember->member);

    auto member = std::make_shared<VQMember>();
    member->uid = 501;
    member->discount = platform::Decimal(90);
    member->point = dec("0");
    parked.member = member;
    const QString parkedLine = parked.items.first()->memberDiscount.stringValue() + QLatin1Char('/')
        + parked.items.first()->netAmount.stringValue();
    const auto withMember = VQNHangOrderControl::computeHangOrder(parked);
    ASSERT_TRUE(withMember);
    EXPECT_EQ(withMember->netAmount, dec("18")); // 2 x 9
    ASSERT_TRUE(withMember->member);
    EXPECT_EQ(withMember->member->uid, 501);
    EXPECT_EQ(withMember->items.size(), 1);
    // The parked order itself is not changed.
    EXPECT_EQ(parked.items.first()->quantity, 2);
    EXPECT_EQ(parked.items.first()->memberDiscount.stringValue() + QLatin1Char('/')
                  + parked.items.first()->netAmount.stringValue(),
              parkedLine);
}

} // namespace parkedmembertest
