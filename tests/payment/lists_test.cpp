#include "PaymentFixture.h"

#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "fees/VQNUniversalPayMethod.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "payment/VQPayMethodHelper.h"
#include "platform/prompts/Prompts.h"
#include "support/ScriptedPrompts.h"

#include <QStringList>

#include <memory>

namespace liststest {
namespace {

using H = VQPayMethodHelper;

// "type:code:name:surcharge:order" per entry.
QStringList described(const H::UniversalPayMethods& methods)
{
    QStringList out;
    for (const auto& m : methods)
        out << QStringLiteral("%1:%2:%3:%4:%5")
                   .arg(m->type)
                   .arg(m->payMethodCode)
                   .arg(m->name, m->surcharge.stringValue())
                   .arg(m->order);
    return out;
}

class ListsTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        prompts = testsupport::ScriptedPrompts::install();
    }
    void TearDown() override
    {
        VQModeStatusHelper::setModeStatus(VQModeStatusHelper::Sale);
        VQAppContext::setClientMode(0);
        platform::Prompts::install(nullptr);
        PaymentTest::TearDown();
    }
    static void boxTerminal()
    {
        exec(QStringLiteral("insert into `box_pay_config` (`appCode`) values ('box')"));
    }
    static void selfService(bool clientScansScreen)
    {
        VQAppContext::setClientMode(2);
        ASSERT_TRUE(VQOptionDao::setOptionValue(clientScansScreen ? QStringLiteral("1") : QStringLiteral("0"),
                                                QStringLiteral("OptionClientScanPosOnSelpHelp")));
    }
    // A store with every kind of method.
    static void store()
    {
        fixed(1, 1, QStringLiteral("0"), 3);
        fixed(3, 1, QStringLiteral("2.5"), 1);
        fixed(13, 1, QStringLiteral("0.6"), 2);
        fixed(130, 0); // hides its switch
        fixed(-1094, 0, QVariant(), 9);
        custom(QStringLiteral("7"), 150, QStringLiteral("代金券"), 1, 0, QStringLiteral("1"));
        paySwitch(QStringLiteral("微信"), 13);
        paySwitch(QStringLiteral("x.云闪付.posscanclient"), 130);
        paySwitch(QStringLiteral("x.数字钱包.posscanclient"), 131);
        paySwitch(QStringLiteral("x.扫码.clientscanpos"), 14);
        paySwitch(QStringLiteral("京东刷卡"), -1094);
    }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
};

TEST_F(ListsTest, AnEmptyBuiltInTableOffersCashStoredValueAndBankCardLast)
{
    custom(QStringLiteral("7"), 150, QStringLiteral("代金券"), 1, 5);
    EXPECT_EQ(described(H::getPayments()),
              (QStringList{"2:150:代金券:0:5", "0:1:现金:0:2147483647", "0:2:储值卡:0:2147483647",
                           "0:3:银联卡:0:2147483647"}));
    EXPECT_TRUE(H::hasAvailablePayMethods());
    EXPECT_TRUE(prompts->requests().isEmpty());
}

TEST_F(ListsTest, ABoxTerminalTakesTheBankCardOfSalesButNotOfRefunds)
{
    fixed(3, 1, QStringLiteral("1.5"), 4);
    boxTerminal();
    EXPECT_EQ(described(H::getFixedAndCustomPayments()).last(), QStringLiteral("0:18:盒子支付:1.5:4"));
    EXPECT_EQ(H::getPayments().first()->payMethod, QStringLiteral("盒子支付"));
    VQModeStatusHelper::setModeStatus(VQModeStatusHelper::Refund);
    EXPECT_EQ(described(H::getFixedAndCustomPayments()).last(), QStringLiteral("0:3:银联卡:1.5:4"));
}

TEST_F(ListsTest, TheSaleListHasEveryKindInTheCloudsOrder)
{
    store();
    EXPECT_EQ(described(H::getPayments()),
              (QStringList{"2:150:代金券:1:0", "0:3:银联卡:2.5:1", "1:13:微信:0.6:2", "0:1:现金:0:3",
                           "3:-1094:京东刷卡:0:9", "0:2:储值卡:0:2147483647", "1:131:数字钱包:0:2147483647"}));
    // Only switches the built-in table knows.
    EXPECT_EQ(described(H::getThirdPartyPaymentsWithOnlyBuiltIn(true)),
              (QStringList{"1:13:微信:0.6:2", "3:-1094:京东刷卡:0:9"}));
}

TEST_F(ListsTest, RefundsOfferOnlyBuiltInAndCustomMethods)
{
    store();
    VQModeStatusHelper::setModeStatus(VQModeStatusHelper::Refund);
    EXPECT_EQ(described(H::getPayments()),
              (QStringList{"2:150:代金券:1:0", "0:3:银联卡:2.5:1", "0:1:现金:0:3", "0:2:储值卡:0:2147483647"}));
}

TEST_F(ListsTest, SelfServiceWhereTheCustomerShowsACodeOffersOnlyShownPosScanSwitches)
{
    store();
    for (const int mode : {VQModeStatusHelper::Sale, VQModeStatusHelper::Refund}) {
        VQModeStatusHelper::setModeStatus(mode);
        selfService(false);
        EXPECT_EQ(described(H::getPayments()), (QStringList{"1:13:微信:0.6:2", "1:131:数字钱包:0:2147483647"}))
            << mode;
    }
    // With the customer scanning the screen the device lists as a till does.
    VQModeStatusHelper::setModeStatus(VQModeStatusHelper::Sale);
    selfService(true);
    EXPECT_EQ(H::getPayments().size(), 7);
}

TEST_F(ListsTest, NoMethodRefusesThePayScreenWithAnAlert)
{
    fixed(1, 0);
    fixed(2, 0);
    fixed(3, 0);
    EXPECT_FALSE(H::hasAvailablePayMethods());
    const auto alerts = prompts->requests(testsupport::ScriptedPrompts::Kind::Alert);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().title.isEmpty());
    EXPECT_EQ(alerts.first().message, QStringLiteral("无可用的支付方式，请到云端后台设置"));
    EXPECT_EQ(alerts.first().buttons, QStringList{QStringLiteral("OK")});
}

TEST_F(ListsTest, StoredValueIndexes)
{
    const auto method = [](std::int32_t code) {
        auto m = std::make_shared<VQNUniversalPayMethod>();
        m->payMethodCode = code;
        return m;
    };
    const H::UniversalPayMethods mixed{method(1), method(2), method(3)};
    const H::UniversalPayMethods onlyDebit{method(2)};
    const H::UniversalPayMethods noDebit{method(1), method(3)};
    EXPECT_EQ(H::getDebitIndexFromAvailablePayMethods(mixed), 1);
    EXPECT_EQ(H::getNoDebitIndexFromAvailablePayMethods(mixed), 0);
    EXPECT_EQ(H::getDebitIndexFromAvailablePayMethods(noDebit), -1);
    EXPECT_EQ(H::getNoDebitIndexFromAvailablePayMethods(onlyDebit), -1);
    EXPECT_FALSE(H::debitPaymentIsAvailable(noDebit));
    EXPECT_TRUE(H::debitPaymentIsAvailable(onlyDebit));
    EXPECT_EQ(H::getNoDebitIndexFromAvailablePayMethods({}), -1);
}

} // namespace
} // namespace liststest
