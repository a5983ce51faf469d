#include "PaymentFixture.h"

#include "account/VQCashier.h"
#include "account/rights/VQCashierAuthDao.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "core/options/VQAppContext.h"
#include "fees/VQNUniversalPayMethod.h"
#include "payment/VQClientScanPosData.h"
#include "payment/VQClientScanPosResult.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQPayMethodSwitch.h"

#include <QStringList>

#include <memory>

namespace sideliststest {

using H = VQPayMethodHelper;
constexpr std::int64_t kCashier = 77;

// "code:name:payMethod:surcharge:order" per entry; every entry must be of type 0.
QStringList described(const H::UniversalPayMethods& methods)
{
    QStringList out;
    for (const auto& m : methods) {
        EXPECT_EQ(m->type, 0) << m->payMethodCode;
        out << QStringLiteral("%1:%2:%3:%4:%5")
                   .arg(m->payMethodCode)
                   .arg(m->name, m->payMethod, m->surcharge.stringValue())
                   .arg(m->order);
    }
    return out;
}

// "code:QR pay-method text:orderNum" per entry.
QStringList described(const H::ClientScanPosDatas& datas)
{
    QStringList out;
    for (const auto& d : datas)
        out << QStringLiteral("%1:%2:%3")
                   .arg(d->payMethodSwitch->payMethodCode)
                   .arg(d->clientScanPosQRCodeData->paymethod)
                   .arg(d->orderNum);
    return out;
}

class SideListsTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQCashierAuthDao::createTableWithDB(db)); });
        auto cashier = std::make_shared<VQCashier>();
        cashier->uid = kCashier;
        VQAppContext::setCashier(cashier);
    }
    void TearDown() override
    {
        VQAppContext::setCashier(nullptr);
        (void)VQAppContext::setIsChainStore(false);
        VQModeStatusHelper::setModeStatus(VQModeStatusHelper::Sale);
        PaymentTest::TearDown();
    }

    static void grantStoredValueRecharge()
    {
        exec(QStringLiteral("insert into `cashier_auth`(`cashier_uid`,`auth_uid`,`auth_enable`) values(?,?,1)"),
             {QString::number(kCashier), QString::number(cashierauth::kStoredValueCardForRecharge)});
    }
    static void rechargeToHeadOffice()
    {
        exec(QStringLiteral("insert into `user_option` (`rid`, `customerRechargeToHeadquarter`) values (1, 1)"));
    }
    // Built-in rows with surcharges and orders, a cashier-scans switch, a
    // customer-scans switch and a custom method without a built-in row.
    static void store()
    {
        fixed(1, 1, QStringLiteral("0"), 4);
        fixed(2, 1, QStringLiteral("1"), 2);
        fixed(3, 1, QStringLiteral("2.5"), 1);
        fixed(13, 1, QStringLiteral("0.6"), 3);
        paySwitch(QStringLiteral("微信"), 13);
        paySwitch(QStringLiteral("x.扫码.clientscanpos"), 14);
        custom(QStringLiteral("7"), 150, QStringLiteral("代金券"), 1, 0, QStringLiteral("9"));
    }
    static void sorting(int code, int order, int hidden = 0)
    {
        exec(QStringLiteral("insert into `VQPayMethodSorting` (`_payMethodCode`, `_payMethodOrder`, `_hidden`) "
                            "values (?, ?, ?)"),
             {code, order, hidden});
    }
};

TEST_F(SideListsTest, RechargeAndPassProductLists)
{
    store();
    grantStoredValueRecharge();
    const QStringList all{"3:银联卡:银联卡:2.5:1", "2:储值卡:储值卡:1:2", "13:微信:微信:0.6:3", "1:现金:现金:0:4",
                          "150:代金券:代金券:0:2147483647"};
    EXPECT_EQ(described(H::rechargePayMethods()), all);
    // Never the member's own balance for a pass product.
    QStringList withoutStoredValue = all;
    withoutStoredValue.removeAt(1);
    EXPECT_EQ(described(H::buyPassproductPayMethods()), withoutStoredValue);

    EXPECT_EQ(H::getRechargePaymethodCodeWithPayMetod(QStringLiteral("现金")), QStringLiteral("1"));
    EXPECT_EQ(H::getRechargePaymethodCodeWithPayMetod(QStringLiteral("代金券")), QStringLiteral("150"));
    EXPECT_EQ(H::getRechargePaymethodCodeWithPayMetod(QStringLiteral("积分")), QStringLiteral("0"));
}

TEST_F(SideListsTest, WhatTheStoreAndTheCashierLeaveOut)
{
    const struct {
        const char* name;
        bool chainAtHeadOffice;
        bool right;
        int cardUseForRecharge;
        bool boxTerminal;
        QStringList codes;
    } cases[] = {
        {"recharges go to the chain's head office", true, true, 1, false, {"13", "150"}},
        {"head office option in a single store", false, true, 1, false, {"3", "2", "13", "1", "150"}},
        {"cashier without the right", false, false, 1, false, {"3", "13", "1", "150"}},
        {"bank card not for recharge", false, true, 0, false, {"2", "13", "1", "150"}},
        {"box terminal takes the card", false, true, 1, true, {"18", "2", "13", "1", "150"}},
    };
    for (const auto& c : cases) {
        for (const char* table : {"userfixedpaymethod", "pay_method_switch", "custom_pay_method", "user_option",
                                  "cashier_auth", "box_pay_config"})
            exec(QStringLiteral("delete from `%1`").arg(QLatin1String(table)));
        store();
        exec(QStringLiteral("update `userfixedpaymethod` set `useForRecharge`=? where `code`=3"), {c.cardUseForRecharge});
        rechargeToHeadOffice();
        (void)VQAppContext::setIsChainStore(c.chainAtHeadOffice);
        if (c.right)
            grantStoredValueRecharge();
        if (c.boxTerminal)
            exec(QStringLiteral("insert into `box_pay_config` (`appCode`) values ('box')"));
        QStringList codes;
        for (const auto& m : H::rechargePayMethods())
            codes << QString::number(m->payMethodCode);
        EXPECT_EQ(codes, c.codes) << c.name;
    }
}

TEST_F(SideListsTest, ASwitchNotForRechargeIsLeftOutByItsBuiltInRow)
{
    store();
    fixed(11, 1, QStringLiteral("0"), 0, 0);
    paySwitch(QStringLiteral("支付宝"), 11);
    QStringList codes;
    for (const auto& m : H::buyPassproductPayMethods())
        codes << QString::number(m->payMethodCode);
    EXPECT_EQ(codes, (QStringList{"3", "13", "1", "150"}));
}

TEST_F(SideListsTest, CustomerScanListKeepsTheFirstBySortingThenOrdersByBuiltInRows)
{
    // Nine customer-scan switches; the sorting table lists them in reverse
    // and the built-in rows order the kept ones again.
    for (int i = 0; i < 9; ++i) {
        const int code = 1001 + i;
        paySwitch(QStringLiteral("x.钱包%1.clientscanpos").arg(i), code);
        sorting(code, 9 - i);
    }
    fixed(1009, 1, QVariant(), 5);
    fixed(1008, 1, QVariant(), 2);
    fixed(1003, 1, QVariant(), 1);
    fixed(1001, 1, QVariant(), 3); // beyond the maximum
    paySwitch(QStringLiteral("x.收款.posscanclient"), 2000);
    sorting(2000, 0);
    EXPECT_EQ(described(H::clientScanPosDatasWithPaymentMaxQuantity(7)),
              (QStringList{"1007:x.钱包6.clientscanpos:0", "1006:x.钱包5.clientscanpos:0",
                           "1005:x.钱包4.clientscanpos:0", "1004:x.钱包3.clientscanpos:0",
                           "1003:x.钱包2.clientscanpos:1", "1008:x.钱包7.clientscanpos:2",
                           "1009:x.钱包8.clientscanpos:5"}));
    EXPECT_TRUE(H::clientScanPosDatasWithPaymentMaxQuantity(0).isEmpty());
}

TEST_F(SideListsTest, CustomerScanListNamesTheTwoWalletsAndDropsHiddenSwitches)
{
    paySwitch(QStringLiteral("x.支付宝.clientscanpos"), 15);
    paySwitch(QStringLiteral("x.微信.clientscanpos"), 14);
    paySwitch(QStringLiteral("x.云闪付.clientscanpos"), 1010);
    fixed(1010, 1, QVariant(), 0);
    sorting(15, 2);
    sorting(14, 1);
    EXPECT_EQ(described(H::clientScanPosDatasWithPaymentMaxQuantity(7)),
              (QStringList{"1010:x.云闪付.clientscanpos:0", "14:微信:0", "15:支付宝:0"}));
    // Hidden in the sorting table though the built-in table shows its code.
    exec(QStringLiteral("update `VQPayMethodSorting` set `_hidden`=1 where `_payMethodCode`=14"));
    EXPECT_EQ(described(H::clientScanPosDatasWithPaymentMaxQuantity(7)),
              (QStringList{"1010:x.云闪付.clientscanpos:0", "15:支付宝:0"}));
}

} // namespace sideliststest
