#include "CartPanelFixture.h"

#include "core/options/VQUserOption.h"
#include "platform/foundation/NotificationCenter.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionResult.h"
#include "stock/VQBookingItem.h"
#include "stock/VQCount.h"
#include "stock/VQDiscardInventory.h"

#include <QJsonArray>

namespace cartdisplaytest {

using namespace cartpaneltest;
using platform::Decimal;

class CartDisplayTest : public CartPanelTest {
protected:
    static void setRates(const char* tax, const char* service)
    {
        auto option = std::make_shared<VQUserOption>();
        option->taxFeeRate = dec(tax);
        option->serviceFeeRate = dec(service);
        VQAppContext::setUserOption(option);
    }
    void setMode(std::int64_t mode)
    {
        vm->modeStatus.set(mode);
        settle();
    }
};

TEST_F(CartDisplayTest, EachModeShowsItsBarsAndActionButton)
{
    for (int uid = 1; uid <= 3; ++uid)
        addProduct(uid, QStringLiteral("5"), {{QStringLiteral("enabled"), uid < 3 ? 1 : 0}});
    struct Case {
        std::int64_t mode;
        std::int64_t role;
        const char* title;
        const char* text;
        bool totalsHidden;
        bool noSaleHidden;
    };
    const Case cases[] = {
        {1, 0, "收银", "￥0", false, true},   {1, 1, "挂单", "￥0", false, true},
        {1, 2, "下单", "￥0", false, true},   {2, 0, "退货", "￥0", false, true},
        {3, 0, "下一步", "0/2", true, true},   {4, 0, "下一步", "", true, true},
        {5, 1, "挂单", "￥0", false, true},   {6, 0, "下一步", "0/2", true, true},
        {7, 0, "下一步", "共0款0件", true, true}, {8, 0, "下一步", "共0款0件", true, true},
        {10, 0, "下一步", "", true, false},
    };
    makeViewModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.role);
        VQAppContext::setClientMode(c.role);
        setMode(c.mode == 1 ? 2 : 1); // a change, so that the mode's display is applied
        setMode(c.mode);
        EXPECT_EQ(vm->receiptTitle.get(), QString::fromUtf8(c.title));
        EXPECT_EQ(vm->receiptText.get(), QString::fromUtf8(c.text));
        EXPECT_EQ(vm->totalViewHidden.get(), c.totalsHidden);
        EXPECT_EQ(vm->memberBgViewHidden.get(), c.totalsHidden);
        EXPECT_EQ(vm->noSaleBgViewHidden.get(), c.noSaleHidden);
        EXPECT_TRUE(vm->clearViewHidden.get());
    }
}

TEST_F(CartDisplayTest, FeeCellsFollowEitherRateAndRefundKeepsItsOffset)
{
    struct Case {
        const char* tax;
        const char* service;
        bool shown;
    };
    const Case cases[] = {{"6", "0", true}, {"0", "10", true}, {"0", "0", false}};
    makeViewModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tax) + "/" + c.service);
        setRates(c.tax, c.service);
        vm->totalViewXPos.set(55);
        vm->refreshModeData();
        EXPECT_EQ(vm->taxFeeViewHidden.get(), !c.shown);
        EXPECT_EQ(vm->serviceFeeViewHidden.get(), !c.shown);
        EXPECT_EQ(vm->totalViewWidth.get(), c.shown ? 540 : 380);
        EXPECT_EQ(vm->totalViewXPos.get(), c.shown ? 20 : 90);

        setMode(2);
        vm->totalViewXPos.set(55);
        vm->refreshModeData();
        EXPECT_EQ(vm->totalViewWidth.get(), c.shown ? 540 : 380);
        EXPECT_EQ(vm->totalViewXPos.get(), 55);
        setMode(1);
    }
}

TEST_F(CartDisplayTest, TheSameModeRunsNothingAndABurstOfPulsesTotalsOnce)
{
    makeViewModel();
    int displays = 0;
    int totals = 0;
    vm->totalViewXPos.changes()->subscribe([&](const double&) { ++displays; });
    vm->amount.changes()->subscribe([&](const QString&) { ++totals; });
    int pulses = 0;
    vm->refreshTableStatus.changes()->subscribe([&](const bool&) { ++pulses; });

    vm->modeStatus.set(1);
    settle();
    EXPECT_EQ(displays, 0);
    EXPECT_EQ(pulses, 0);
    EXPECT_EQ(totals, 0);

    // Mode 2 then 1: each change runs the display once and pulses once.
    vm->modeStatus.set(2);
    vm->modeStatus.set(1);
    EXPECT_EQ(pulses, 2);
    EXPECT_EQ(displays, 1); // only sale sets the offset
    settle();
    totals = 0;

    for (int i = 0; i < 5; ++i) {
        if (i > 0) {
            platform::Clock::advanceSeconds(0.02);
            testsupport::processEvents();
        }
        vm->refreshTableStatus.set(true);
    }
    EXPECT_EQ(totals, 0);
    platform::Clock::advanceSeconds(0.09); // 0.09 s after the last pulse
    testsupport::processEvents();
    EXPECT_EQ(totals, 0);
    platform::Clock::advanceSeconds(0.011);
    testsupport::processEvents();
    EXPECT_EQ(totals, 1);
}

TEST_F(CartDisplayTest, SaleTotalsTakeSurchargesAndLeaveFeesOut)
{
    auto cola = addProduct(1, QStringLiteral("10.00"));
    auto line = addLine(cola, 2);
    QJsonObject sugar = attribute(1, QStringLiteral("加糖"), 5);
    line->existingRemark = {sugar};
    const auto result = engine->promotion->result;
    ASSERT_TRUE(result);
    ASSERT_EQ(engine->resItems().size(), 1);
    engine->resItems().first()->existingRemark = {sugar};
    result->netAmount = dec("27.00");
    result->taxFee = dec("1.00");
    makeViewModel();
    EXPECT_EQ(vm->promotion.get(), QStringLiteral("￥4"));
    EXPECT_EQ(vm->amount.get(), QStringLiteral("￥27"));
    EXPECT_EQ(vm->receiptText.get(), QStringLiteral("￥27"));
    EXPECT_EQ(vm->quantity.get(), QStringLiteral("2"));
    EXPECT_EQ(vm->taxFee.get(), QStringLiteral("￥1"));
    EXPECT_EQ(vm->serviceFee.get(), QStringLiteral("￥0"));
    EXPECT_FALSE(vm->clearViewHidden.get());
    EXPECT_EQ(vm->clear.get(), QStringLiteral("清空(1)"));

    result->taxFee = dec("0.456");
    vm->refreshTableStatus.set(true);
    settle();
    EXPECT_EQ(vm->taxFee.get(), QStringLiteral("￥0.46"));
}

TEST_F(CartDisplayTest, NoSaleListsCountTheirEntries)
{
    auto rice = addProduct(1, QStringLiteral("3"), {{QStringLiteral("enabled"), 1}});
    makeViewModel(8);
    for (const char* q : {"1.5", "2"}) {
        auto discard = std::make_shared<VQDiscardInventory>();
        discard->quantity = dec(q);
        vm->modeDataList->append(discard);
    }
    vm->refreshTableStatus.set(true);
    settle();
    EXPECT_EQ(vm->receiptText.get(), QStringLiteral("共2款3.5件"));
    EXPECT_EQ(vm->clear.get(), QStringLiteral("清空"));
    EXPECT_FALSE(vm->clearViewHidden.get());

    // Goods ordering: a unit without an exchange row counts once; another
    // kind of entry counts as an entry only.
    vm->modeDataList->clear();
    vm->modeStatus.set(7);
    ASSERT_TRUE(insertRow(QStringLiteral("product_unit_exchange"),
                          {{QStringLiteral("productUid"), QStringLiteral("1")},
                           {QStringLiteral("productUnitUid"), QStringLiteral("20")},
                           {QStringLiteral("exchangeQuantity"), QStringLiteral("12")},
                           {QStringLiteral("enable"), 1}}));
    auto boxes = std::make_shared<VQBookingItem>();
    boxes->productUid = 1;
    boxes->product = rice;
    boxes->productUnitUid = 20;
    boxes->quantity = dec("2");
    auto loose = std::make_shared<VQBookingItem>();
    loose->productUid = 1;
    loose->product = rice;
    loose->productUnitUid = 21;
    loose->quantity = dec("1.5");
    *vm->modeDataList << boxes << loose << std::make_shared<VQCount>();
    vm->refreshTableStatus.set(true);
    settle();
    EXPECT_EQ(vm->amountForNoSale.get(), QStringLiteral("￥76.5")); // 12 x 3 x 2 + 3 x 1.5
    EXPECT_EQ(vm->receiptText.get(), QStringLiteral("共3款3.5件"));

    vm->modeStatus.set(3);
    settle();
    EXPECT_EQ(vm->receiptText.get(), QStringLiteral("3/1"));
}

TEST_F(CartDisplayTest, TheModeListIsTheControllersOwn)
{
    addProduct(1, QStringLiteral("3"), {{QStringLiteral("enabled"), 1}});
    makeViewModel(3);
    EXPECT_EQ(manager->modeDataList(), vm->modeDataList);
    EXPECT_EQ(manager->modeStatus(), 3);
    manager->processCountWithProductUid(1, dec("2"), 0);
    EXPECT_EQ(vm->numberOfRowsInSection(0), 1);
    settle();
    EXPECT_EQ(vm->receiptText.get(), QStringLiteral("1/1"));
}

TEST_F(CartDisplayTest, ALanguageChangePutsTheSaleDisplayBack)
{
    makeViewModel(3);
    vm->refreshModeData(); // as the screen does when it shows
    EXPECT_EQ(vm->receiptTitle.get(), QStringLiteral("下一步"));
    platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(ChangeLanguageNotification));
    EXPECT_EQ(vm->receiptTitle.get(), QStringLiteral("收银"));
    EXPECT_EQ(vm->amount.get(), QStringLiteral("￥0"));
    EXPECT_EQ(vm->quantityTitle.get(), QStringLiteral("件数"));
    // Once gone, the view model hears nothing more.
    vm.reset();
    platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(ChangeLanguageNotification));
}

} // namespace cartdisplaytest
