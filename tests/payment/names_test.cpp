#include "PaymentFixture.h"

#include "fees/VQNUniversalPayMethod.h"
#include "foundation/text/VQInternationalControl.h"
#include "payment/VQCustomPayMethod.h"
#include "payment/VQCustomPayMethodDao.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQPayMethodSwitch.h"
#include "payment/VQPayMethodSwitchDao.h"
#include "payment/VQTicketPayment.h"
#include "platform/foundation/UserDefaults.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <memory>

namespace namestest {
namespace {

using H = VQPayMethodHelper;
using platform::Decimal;

std::shared_ptr<VQTicketPayment> line(std::int32_t code, const QString& name, const char* amount = "1")
{
    auto payment = std::make_shared<VQTicketPayment>();
    payment->payMethodCode = code;
    payment->name = name;
    payment->payMethod = name;
    payment->amount = Decimal::fromString(QString::fromLatin1(amount));
    return payment;
}

class NamesTest : public PaymentTest {
protected:
    void TearDown() override
    {
        VQInternationalControl::setUserlanguage(QStringLiteral("zh-Hans"));
        platform::UserDefaults::standard().remove(QStringLiteral("vq_local_language"));
        PaymentTest::TearDown();
    }
};

TEST_F(NamesTest, PayMethodTextsMapToCodesAndNames)
{
    struct Case {
        const char* text;
        std::int32_t code;
        const char* name;
    };
    const Case cases[] = {
        {"现金", 1, "现金"},          {"cash", 6, "网店现金"},      {"网店现金", 6, "网店现金"},
        {"CustomerBalance", 7, "网店会员储值"}, {"Alipay", 8, "网店支付宝"}, {"Wxpay", 17, "网店微信支付"},
        {"美团外卖", 39, "美团"},     {"饿百零售", -1014, "饿百"},  {"支付宝", 11, ""},
        {"微信", 13, ""},             {"预付卡", 48, "预付卡"},     {"预定金", 54, "预定金"},
        {"foo", 0, ""},               {"", 0, ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(H::getPayMethodCodeByPayMethod(text), c.code) << c.text;
        EXPECT_EQ(H::getPayMethodNameByPayMethod(text), QString::fromUtf8(c.name)) << c.text;
        EXPECT_FALSE(H::getPayMethodNameByPayMethod(text).isNull()) << c.text;
    }
    EXPECT_TRUE(H::isOnlineCashPaymentMethod(QStringLiteral("cash")));
    EXPECT_TRUE(H::isOnlineDebitPaymentMethod(QStringLiteral("customerbalance")));
}

TEST_F(NamesTest, CodesAreNamedByFixedNamesThenSwitchesThenCustomMethods)
{
    custom(QStringLiteral("1"), 1, QStringLiteral("自定现金"));
    custom(QStringLiteral("2"), 150, QStringLiteral("代金券"));
    custom(QStringLiteral("3"), 151, QStringLiteral("停用"), 0);
    paySwitch(QStringLiteral("x.云闪付.posscanclient"), 130, 1, QStringLiteral("云闪付"));
    paySwitch(QStringLiteral("支付宝"), 11);

    EXPECT_EQ(H::getPayMethodNameByPayMethodCode(1), QStringLiteral("现金"));
    EXPECT_EQ(H::getPayMethodNameByPayMethodCode(150), QStringLiteral("代金券"));
    EXPECT_EQ(H::getPayMethodNameByPayMethodCode(151), QStringLiteral("无"));
    EXPECT_FALSE(H::hasExitPayMethodWithPayMethodCode(151));
    EXPECT_EQ(H::getPayMethodNameByPayMethodCode(11), QStringLiteral("支付宝"));
    // A switch's show name is not its name: only codes 11 and 13 carry one.
    EXPECT_EQ(H::getPayMethodNameByPayMethodCode(130), QStringLiteral("无"));
    EXPECT_EQ(H::getPayMethodNameByPayMethodCode(13), QStringLiteral("无"));
    EXPECT_EQ(H::getPayMethodNameByPayMethodCode(39), QStringLiteral("美团"));
    EXPECT_TRUE(H::isThirdPartyByPayMethodCode(130));
    EXPECT_FALSE(H::isThirdPartyByPayMethodCode(150));

    EXPECT_EQ(H::getPaymentNameFromTicketPayment(*line(11, QStringLiteral("旧名"))), QStringLiteral("支付宝"));
    EXPECT_EQ(H::getPaymentNameFromTicketPayment(*line(39, QStringLiteral("美团外卖"))), QStringLiteral("美团外卖"));
    EXPECT_EQ(H::getPaymentNameFromTicketPayment(*line(150, QStringLiteral("行名"))), QStringLiteral("行名"));
    EXPECT_EQ(H::getPaymentNameFromTicketPayment(*line(18, QStringLiteral("x"))), QStringLiteral("盒子支付"));

    // Any pay-method object is named by its own class's rule.
    const auto switches = VQPayMethodSwitchDao::findAll();
    ASSERT_EQ(switches.size(), 2);
    EXPECT_EQ(H::payMethodNameWithObj(switches.at(0).get()), QStringLiteral("云闪付"));
    EXPECT_EQ(H::payMethodNameWithObj(VQCustomPayMethodDao::findByCode(150).get()), QStringLiteral("代金券"));
    VQNUniversalPayMethod universal;
    universal.payMethodCode = 14;
    EXPECT_EQ(H::payMethodNameWithObj(&universal), QStringLiteral("微信"));
    EXPECT_EQ(H::payMethodNameWithObj(line(1, "现金").get()), QStringLiteral(""));
    EXPECT_EQ(H::payMethodNameWithObj(nullptr), QStringLiteral(""));
}

TEST_F(NamesTest, PrepaidCardKeepsItsChineseNameInEveryLanguage)
{
    platform::UserDefaults::standard().set(QStringLiteral("vq_local_language"), QStringLiteral("1"));
    VQInternationalControl::setUserlanguage(QStringLiteral("en"));
    EXPECT_EQ(H::getPayMethodNameByPayMethodCode(48), QStringLiteral("预付卡"));
    EXPECT_EQ(H::getPaymentNameFromTicketPayment(*line(48, QStringLiteral("x"))), QStringLiteral("预付卡"));
    EXPECT_EQ(H::getPayMethodNameByPayMethod(QStringLiteral("预付卡")), QStringLiteral("Prepaid card"));
}

TEST_F(NamesTest, CodePredicatesAndSums)
{
    for (std::int32_t code : {-3003, -3000, -2097, -2094})
        EXPECT_TRUE(H::isThirdPayCode(code)) << code;
    for (std::int32_t code : {-3004, -2999, -2098, -2093, -1094})
        EXPECT_FALSE(H::isThirdPayCode(code)) << code;
    EXPECT_TRUE(H::isPaymentRefund(18));
    EXPECT_FALSE(H::isPaymentRefund(8));
    EXPECT_TRUE(H::isNetOrderPaymentRefund(17));

    const QList<std::shared_ptr<VQTicketPayment>> lines{line(2, "储值卡", "0.1"), line(3, "银联卡", "0.2")};
    EXPECT_EQ(H::getInfoPayWithTicketpayments(lines).stringValue(), QStringLiteral("0.3"));
    EXPECT_EQ(H::getInfoPayWithTicketpayments({}), Decimal::zero());
    EXPECT_FALSE(H::hasCashPaymentInTicketpayments(lines));
    EXPECT_TRUE(H::hasCashPaymentInTicketpayments({line(1, "现金")}));

    VQOrder order;
    order.orderNO = QStringLiteral("N1");
    order.orderSource = QStringLiteral("WEB_SHOP");
    order.isNetOrderPayOnline = true;
    EXPECT_TRUE(H::isNetOrderRefundsOfTheOriginalRoad(order));
    order.orderSource = QStringLiteral("MEITUAN_WAIMAI");
    EXPECT_FALSE(H::isNetOrderRefundsOfTheOriginalRoad(order));
}

TEST_F(NamesTest, InStoreWalletLinesAreRenamedBeforePrinting)
{
    VQOrder order;
    order.ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{line(0, "alipayInStore"), line(0, "wxpayInStore"),
                                                                   line(1, "现金")};
    VQPayInfo info;
    info.ticketpayments = {line(0, "wxpayInStore")};
    H::processThirdPartyPaymentTitleWithOrder(order, &info);
    EXPECT_EQ(order.ticketpayments->at(0)->payMethod, QStringLiteral("支付宝"));
    EXPECT_EQ(order.ticketpayments->at(0)->payMethodCode, 11);
    EXPECT_EQ(order.ticketpayments->at(1)->payMethodCode, 13);
    EXPECT_EQ(order.ticketpayments->at(2)->payMethodCode, 1);
    EXPECT_EQ(info.ticketpayments.at(0)->payMethodCode, 13);
}

TEST_F(NamesTest, PaymentTextOfAnOrder)
{
    VQOrder order;
    EXPECT_EQ(H::getOrderTicketsPaymentString(order), QStringLiteral("无"));
    auto item = std::make_shared<VQItem>();
    item->discountTypes = {QStringLiteral("OTHER"), QStringLiteral("CUSTOMER_POINT_EXCHANGE_MONEY_DISCOUNT")};
    order.items = {item};
    order.pointAmountForCustomerPointRule = Decimal(5);
    order.ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{};
    EXPECT_EQ(H::getOrderTicketsPaymentString(order), QStringLiteral("无"));

    order.ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{line(-205, "Tyro", "20"), line(1, "现金", "3.10")};
    order.tipAmount = Decimal(2);
    order.surchargeAmount = Decimal::fromString(QStringLiteral("0.5"));
    EXPECT_EQ(H::getOrderTicketsPaymentString(order), QStringLiteral("Tyro:22.5,现金:3.1,积分抵现:5"));
}

} // namespace
} // namespace namestest
