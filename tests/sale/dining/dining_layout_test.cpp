// The dining cart's layout per working mode and device mode, its refresh
// coalescing and its answer to a language change.
#include "DiningCartFixture.h"

#include "core/options/VQNConfigControl.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionResult.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/NotificationCenter.h"

namespace dininglayouttest {

using namespace diningcarttest;

class DiningLayoutTest : public DiningCartTest {};

TEST_F(DiningLayoutTest, EachModeAndDeviceModeLaysOutItsTitlesAreasAndHeights)
{
    const QColor grey = QColor::fromRgbF(0.6f, 0.6f, 0.6f, 1.0f);
    const QColor main = VQNConfigControl::mainColor();
    struct Case {
        std::int64_t mode;
        std::int64_t device;
        const char* fetch;
        const char* clear; // titles kept from sale mode where the mode leaves them
        const char* park;
        const char* pay;
        bool mainColour;
        bool saleShown;
        bool noSaleShown;
        double areaHeight; // the sale area in 1, 2, 9; the no-sale area otherwise
    };
    const Case cases[] = {
        {1, 0, "取单", "清空", "挂单", "收银", true, true, false, 230},
        {1, 1, "取单", "清空", "挂单", "收银", true, true, false, 230},
        {1, 2, "取单", "清空", "挂单", "下单", true, true, false, 230},
        {2, 0, "清空", "清空", "挂单", "退货", true, true, false, 230},
        {9, 1, "清空", "退出追加", "追加", "追加", true, true, false, 230},
        {3, 0, "清空", "清空", "挂单", "收银", false, false, true, 120},
        {4, 0, "清空", "清空", "挂单", "收银", false, false, true, 160},
        {6, 2, "清空", "清空", "挂单", "下单", false, false, true, 120},
        {7, 0, "清空", "清空", "挂单", "收银", false, false, true, 160},
        {8, 1, "清空", "清空", "挂单", "收银", false, false, true, 120},
        {10, 0, "清空", "清空", "挂单", "收银", false, false, true, 160},
    };
    makeDining();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1 device %2").arg(c.mode).arg(c.device).toStdString());
        VQAppContext::setClientMode(c.device);
        setMode(1); // sale titles first, as a person reaches every other mode from sale
        dvm->refreshModeData();
        setMode(c.mode);
        EXPECT_EQ(dvm->fetchOrderButtonTitle.get(), u(c.fetch));
        EXPECT_EQ(dvm->clearForHangOrderButtonTitle.get(), u(c.clear));
        EXPECT_EQ(dvm->hangOrderForHangOrderButtonTitle.get(), u(c.park));
        EXPECT_EQ(dvm->receiptButtonTitle.get(), u(c.pay));
        EXPECT_EQ(dvm->fetchOrderButtonTextColor.get(), c.mainColour ? main : grey);
        EXPECT_EQ(!dvm->saleViewHidden.get(), c.saleShown);
        EXPECT_EQ(!dvm->bottomViewForNOSaleModeHidden.get(), c.noSaleShown);
        EXPECT_EQ(dvm->saleViewHeight.get(), c.areaHeight);
        EXPECT_EQ(dvm->tableViewHeight.get(), 700 - c.areaHeight);
        EXPECT_EQ(dvm->hangOrderManager()->addOrderStatus, c.mode == 9);
        // An empty cart offers the fetch button, never the park control.
        EXPECT_FALSE(dvm->fetchOrderControlViewHidden.get());
        EXPECT_TRUE(dvm->hangOrderControlViewHidden.get());
    }
    // Each no-sale mode shows its own block only.
    const std::pair<std::int64_t, platform::ObservableProperty<bool>*> blocks[] = {
        {3, &dvm->countStockViewHidden}, {4, &dvm->flowInViewHidden},   {6, &dvm->auditStockViewHidden},
        {7, &dvm->bookingViewHidden},    {8, &dvm->discardViewHidden}, {10, &dvm->purchasingViewHidden},
    };
    for (const auto& [mode, _] : blocks) {
        setMode(mode);
        for (const auto& [other, hidden] : blocks)
            EXPECT_EQ(hidden->get(), other != mode) << mode << " block of " << other;
    }
    // Mode 5 has no layout: every area hidden.
    setMode(5);
    EXPECT_TRUE(dvm->saleViewHidden.get());
    EXPECT_TRUE(dvm->bottomViewForNOSaleModeHidden.get());
    for (const auto& [mode, hidden] : blocks)
        EXPECT_TRUE(hidden->get()) << mode;
}

TEST_F(DiningLayoutTest, LinesAndFeesChooseTheControlsAndTheSaleHeight)
{
    const auto dish = addProduct(1, QStringLiteral("20"));
    makeDining();
    addLine(dish);
    refresh();
    EXPECT_FALSE(dvm->hangOrderControlViewHidden.get()); // clear and park
    EXPECT_TRUE(dvm->fetchOrderControlViewHidden.get());
    EXPECT_TRUE(dvm->taxFeeAndServiceFeeViewHidden.get());

    setMode(9); // appending: only the fetch control, titled "清空"
    EXPECT_TRUE(dvm->hangOrderControlViewHidden.get());
    EXPECT_FALSE(dvm->fetchOrderControlViewHidden.get());

    setMode(1);
    ASSERT_TRUE(engine->promotion->result);
    engine->promotion->result->serviceFee = dec("0.5"); // as the fee calculator leaves it
    refresh();
    ASSERT_FALSE(engine->fetchServiceFee().isZero());
    EXPECT_EQ(dvm->saleViewHeight.get(), 270);
    EXPECT_EQ(dvm->tableViewHeight.get(), 430);
    EXPECT_FALSE(dvm->taxFeeAndServiceFeeViewHidden.get());
}

TEST_F(DiningLayoutTest, TheCurrentModeAgainRebuildsNothing)
{
    makeDining(3);
    int layouts = 0;
    dvm->fetchOrderButtonTitle.changes()->subscribe([&](const QString&) { ++layouts; });
    dvm->modeStatus.set(3);
    settle();
    EXPECT_EQ(layouts, 0);
    dvm->modeStatus.set(1);
    settle();
    EXPECT_EQ(layouts, 1);
}

TEST_F(DiningLayoutTest, ALanguageChangeReadsTheCaptionsAndTheLayoutAgain)
{
    makeDining(1);
    dvm->chooseMemberText.set(QStringLiteral("stale"));
    dvm->receiptButtonTitle.set(QStringLiteral("stale"));
    dvm->printlabelForFlowInView.set(QStringLiteral("stale"));
    int reloads = 0;
    dvm->tableReloadRequests()->subscribe([&](const bool&) { ++reloads; });
    platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(ChangeLanguageNotification));
    settle();
    EXPECT_EQ(dvm->chooseMemberText.get(), u("点击选择会员"));
    EXPECT_EQ(dvm->printlabelForFlowInView.get(), u("打印标签"));
    EXPECT_EQ(dvm->fullRecoveryButtonForAuditStockTitle.get(), u("全部恢复"));
    EXPECT_EQ(dvm->receiptButtonTitle.get(), u("收银"));
    EXPECT_EQ(reloads, 1);
}

TEST_F(DiningLayoutTest, RefreshRequestsCoalesceOnThePlatformClock)
{
    makeDining(1);
    int reloads = 0;
    int cycles = 0;
    dvm->tableReloadRequests()->subscribe([&](const bool&) { ++reloads; });
    dvm->totalAmount.changes()->subscribe([&](const QString&) { ++cycles; });
    settle();
    EXPECT_EQ(reloads, 0); // binding delivers nothing

    dvm->refreshTableStatus.set(true);
    platform::Clock::advanceSeconds(0.04);
    testsupport::processEvents();
    dvm->refreshTableStatus.set(true);
    platform::Clock::advanceSeconds(0.04);
    testsupport::processEvents();
    dvm->refreshTableStatus.set(true);
    platform::Clock::advanceSeconds(0.05);
    testsupport::processEvents();
    EXPECT_EQ(reloads, 0); // still inside the burst
    settle();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(cycles, 1);

    dvm->refreshTableStatus.set(false);
    settle();
    EXPECT_EQ(reloads, 1); // NO asks for no reload
}

} // namespace dininglayouttest
