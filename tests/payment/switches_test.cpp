#include "PaymentFixture.h"

#include "fees/VQNUniversalPayMethod.h"
#include "payment/VQPayMethodSwitch.h"
#include "payment/VQPayMethodSwitchManager.h"

#include <QStringList>

#include <cstdint>
#include <string>

namespace switchestest {
namespace {

VQPayMethodSwitch make(std::int32_t code, const QString& payMethod, const QString& showName = QString(),
                       const QString& name = QString())
{
    VQPayMethodSwitch s;
    s.payMethodCode = code;
    s.payMethod = payMethod;
    s.showName = showName;
    s.name = name;
    s.enable = 1;
    return s;
}

TEST(PayMethodSwitchRules, KindsWalletsAndNamesFollowTheCodeOrTheDottedText)
{
    using M = VQPayMethodSwitchManager;
    struct Case {
        VQPayMethodSwitch s;
        bool posScan;
        bool clientScan;
        bool wechat;
        bool alipay;
        QString shown;
        QString payMethod;
    };
    const Case cases[] = {
        // Four parts are not the dotted form: no kind, no service name.
        {make(120, QStringLiteral("a.b.Foo.posscanclient")), false, false, false, false, "", ""},
        {make(121, QStringLiteral("x.微信.webpay")), false, false, false, false, "", ""},
        {make(122, QStringLiteral("x.微信支付.clientscanpos"), QStringLiteral("")), false, true, true, false,
         QStringLiteral("微信支付"), QStringLiteral("微信支付")},
        {make(123, QStringLiteral("x.支付宝.posscanclient"), QStringLiteral("店内支付宝")), true, false, false, true,
         QStringLiteral("店内支付宝"), QStringLiteral("支付宝")},
        {make(14, QStringLiteral("whatever")), false, true, true, false, QStringLiteral("微信"), QStringLiteral("whatever")},
        {make(15, QString()), false, true, false, true, QStringLiteral("支付宝"), QString()},
        {make(8, QStringLiteral("x.y.clientscanpos")), true, true, false, false, QStringLiteral("y"), QStringLiteral("y")},
        {make(13, QStringLiteral("wx"), QStringLiteral("别名"), QStringLiteral("微信")), true, false, true, false,
         QStringLiteral("微信"), QStringLiteral("wx")},
        {make(-1094, QStringLiteral("银行卡终端")), false, false, false, false, QStringLiteral("银行卡终端"), ""},
        {make(-1094, QStringLiteral("银行卡终端"), QStringLiteral("刷卡")), false, false, false, false,
         QStringLiteral("刷卡"), ""},
        {make(-2096, QStringLiteral("p.q.posscanclient")), true, false, false, false, QStringLiteral("栖果岚会员卡"),
         QStringLiteral("q")},
        {make(-3000, QString()), false, false, false, false, QStringLiteral("网单"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.payMethod.toStdString() + " " + std::to_string(c.s.payMethodCode));
        EXPECT_EQ(M::isPosScanClientWithPayMethodSwitch(c.s), c.posScan);
        EXPECT_EQ(M::isClientScanPosWithPayMethodSwitch(c.s), c.clientScan);
        EXPECT_EQ(M::isWxPayWithPayMethodSwitch(c.s), c.wechat);
        EXPECT_EQ(M::isAliPayWithPayMethodSwitch(c.s), c.alipay);
        EXPECT_EQ(M::getPaymentNameWithPayMethodSwitch(c.s), c.shown);
        EXPECT_FALSE(M::getPaymentNameWithPayMethodSwitch(c.s).isNull());
        EXPECT_EQ(M::getPayMethodWithPayMethodSwitch(c.s), c.payMethod);
    }
}

TEST(PayMethodSwitchRules, OpenPayNamesAndUniversalMethodNames)
{
    using M = VQPayMethodSwitchManager;
    EXPECT_EQ(M::getPayMethodName(QStringLiteral("ledrixopenpay_1.Foo.posscanclient")), QStringLiteral("Foo"));
    EXPECT_EQ(M::getPayMethodName(QStringLiteral("abc.Foo.posscanclient")), QStringLiteral("abc.Foo.posscanclient"));
    EXPECT_EQ(M::getPayMethodName(QStringLiteral("ledrixopenpay_1.Foo")), QStringLiteral("ledrixopenpay_1.Foo"));

    VQNUniversalPayMethod method;
    method.name = QStringLiteral("原名");
    method.payMethod = QStringLiteral("x.云闪付.posscanclient");
    method.payMethodCode = 130;
    EXPECT_EQ(M::getPaymentNameWithUniversalPayMethod(method), QStringLiteral("云闪付"));
    method.payMethod = QStringLiteral("x.云闪付.webpay");
    EXPECT_EQ(M::getPaymentNameWithUniversalPayMethod(method), QStringLiteral("原名"));
    method.payMethodCode = 15;
    EXPECT_EQ(M::getPaymentNameWithUniversalPayMethod(method), QStringLiteral("支付宝"));

    EXPECT_TRUE(M::isAlipayOrWxpayWithPayMethodCode(17));
    EXPECT_FALSE(M::isAlipayOrWxpayWithPayMethodCode(14));
    EXPECT_TRUE(M::isOnlineAlipayOrWxpayWithPayMethodCode(8));
    EXPECT_FALSE(M::isOnlineAlipayOrWxpayWithPayMethodCode(11));
}

TEST_F(PaymentTest, AvailableSwitchesLeaveOutWebPagesAndDisabledCodes)
{
    paySwitch(QStringLiteral("a.b.Foo.posscanclient"), 120);
    paySwitch(QStringLiteral("x.微信.webpay"), 121);
    paySwitch(QStringLiteral("x.微信.webpay"), 13);
    paySwitch(QStringLiteral("x.卡.clientscanpos"), 122);
    paySwitch(QString(), 123);
    paySwitch(QStringLiteral("x.卡.other"), 124, 1, QStringLiteral("有名"));
    paySwitch(QStringLiteral("plain"), 125, 0);

    QList<std::int32_t> codes;
    for (const auto& s : VQPayMethodSwitchManager::availablePayMethodSwitchs())
        codes << s->payMethodCode;
    // A show name is not a name: the "other" kind without a name stays out.
    EXPECT_EQ(codes, (QList<std::int32_t>{120, 13, 122, 123}));
    EXPECT_TRUE(VQPayMethodSwitchManager::isPayMethodSwitchWithCode(121));
    EXPECT_FALSE(VQPayMethodSwitchManager::isPayMethodSwitchWithCode(125));
}

} // namespace
} // namespace switchestest
