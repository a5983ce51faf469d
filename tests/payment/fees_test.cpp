#include "PaymentFixture.h"

#include "core/database/DBConnection.h"
#include "core/options/VQUserConfigAssist.h"
#include "fees/VQExtraChargeControl.h"
#include "fees/VQNUniversalPayMethod.h"
#include "fees/VQTaxFeeAndServiceFeeControl.h"
#include "orders/VQNRefundData.h"
#include "payment/VQNExtraChargeExcludeProductCategoryDao.h"
#include "payment/VQNExtraChargeExcludeProductLabelDao.h"
#include "payment/VQPayMethodHelper.h"
#include "sale/cart/VQItem.h"

#include <QJsonObject>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace feestest {

using Decimal = platform::Decimal;

Decimal dec(const char* text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

constexpr std::int64_t kPlain = 1;  // no tax tags
constexpr std::int64_t kTagged = 2; // tags taxed 6 % and 13 %

class FeesTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        // Text order would pick "6" over "13": the rate must be chosen by value.
        exec(QStringLiteral("insert into `producttagmapping` (`productUid`, `productTagUid`, `createdDateTime`) "
                            "values ('2', '61', '2026-01-01 00:00:00'), ('2', '62', '2026-01-01 00:00:00'),"
                            " ('2', '63', '2026-01-01 00:00:00')"));
        exec(QStringLiteral("insert into `producttagext` (`productTagUid`, `taxPercent`) values ('61', '6'), ('62', '13')"));
    }

    // The store's rates as the option row stores them (percent texts).
    static void rates(const QVariant& tax, const QVariant& service)
    {
        exec(QStringLiteral("delete from `user_option`"));
        exec(QStringLiteral("insert into `user_option` (`rid`, `taxFeeRate`, `serviceFeeRate`) values (1, ?, ?)"),
             {tax, service});
    }
    static void flags(bool pricesIncludeTax, bool serviceFeeTaxed)
    {
        exec(QStringLiteral("delete from `user_config` where `configTypeNumber` in (132, 133)"));
        exec(QStringLiteral("insert into `user_config` (`configTypeNumber`, `configValue`) values (133, ?), (132, ?)"),
             {pricesIncludeTax ? QStringLiteral("1") : QStringLiteral("0"),
              serviceFeeTaxed ? QStringLiteral("1") : QStringLiteral("0")});
        VQUserConfigAssist::clearCache();
    }

    static std::shared_ptr<VQItem> line(std::int64_t productUid, const char* netAmount, double quantity = 1,
                                        const char* passCovers = nullptr)
    {
        auto item = std::make_shared<VQItem>();
        item->uid = productUid * 100 + static_cast<std::int64_t>(quantity);
        item->productUid = productUid;
        item->quantity = quantity;
        item->netAmount = dec(netAmount);
        if (passCovers)
            item->customerPassProductCost = QJsonObject{{QStringLiteral("totalAmount"), QString::fromLatin1(passCovers)}};
        return item;
    }
};

TEST_F(FeesTest, SaleLinesInBothModes)
{
    struct Case {
        const char* name;
        QVariant tax, service;
        bool inclusive, serviceTaxed;
        VQTaxFeeAndServiceFeeControl::Items lines;
        const char* net;
        const char* taxFee;
        const char* serviceFee;
        const char* result;
        QStringList lineFees; // "rate/fee" of each working copy
    };
    const Case cases[] = {
        {"tax on top", "6", "10", false, false, {line(kPlain, "100")}, "100", "6", "10", "116", {"0.06/6"}},
        {"service fee taxed", "6", "10", false, true, {line(kPlain, "100")}, "100", "6.6", "10", "116.6", {"0.06/6"}},
        {"service fee taxed at the store rate, not the line's", "6", "10", false, true, {line(kTagged, "100")}, "100",
         "13.6", "10", "123.6", {"0.13/13"}},
        {"tax inside the prices, highest tag wins", "6", "10", true, false, {line(kTagged, "113")}, "113", "13",
         "11.3", "124.3", {"0.13/13"}},
        {"rates that are no number count as 0", "abc", "", false, true, {line(kPlain, "100")}, "100", "0", "0", "100",
         {"0/0"}},
        {"rates not set", QVariant(), QVariant(), true, true, {line(kPlain, "50")}, "50", "0", "0", "50", {"0/0"}},
        // A line paid by a pass product carries no tax; on top it adds none,
        // inside the prices its pre-tax part still counts.
        {"pass-paid line, tax on top", "6", "0", false, false,
         {line(kPlain, "100"), line(kTagged, "50", 1, "50")}, "150", "6", "0", "156", {"0.06/6", "0.13/0"}},
        {"pass-paid line, tax inside", "6", "0", true, false,
         {line(kTagged, "113", 1, "113"), line(kPlain, "106")}, "219", "19", "0", "219", {"0.13/0", "0.06/6"}},
    };
    for (const Case& c : cases) {
        rates(c.tax, c.service);
        flags(c.inclusive, c.serviceTaxed);
        VQTaxFeeAndServiceFeeControl fees;
        fees.computeTaxFeeAndServiceFeeWithoObjs(c.lines, dec(c.net));
        EXPECT_EQ(fees.taxFee, dec(c.taxFee)) << c.name << ": " << fees.taxFee.toStdString();
        EXPECT_EQ(fees.serviceFee, dec(c.serviceFee)) << c.name << ": " << fees.serviceFee.toStdString();
        EXPECT_EQ(fees.resNetAmount, dec(c.result)) << c.name << ": " << fees.resNetAmount.toStdString();
        QStringList lineFees;
        for (const auto& obj : fees.objs) {
            const auto* copy = dynamic_cast<const VQItem*>(obj.get());
            ASSERT_NE(copy, nullptr) << c.name;
            lineFees << copy->taxFeeRate.stringValue() + QLatin1Char('/') + copy->taxFee.stringValue();
        }
        EXPECT_EQ(lineFees, c.lineFees) << c.name;
        for (const auto& mine : c.lines)
            EXPECT_TRUE(mine->taxFee.isNaN() && mine->taxFeeRate.isNaN()) << c.name << ": the caller's line changed";
    }
}

TEST_F(FeesTest, RefundLinesCountTheirShareOfTheSoldLine)
{
    rates("6", "10");
    const struct {
        bool inclusive;
        std::int64_t product;
        const char* soldAmount;
        const char* net;
        const char* taxFee;
        const char* result;
    } cases[] = {
        {false, kPlain, "30", "10", "0.6", "11.6"},   // base 10: tax 0.6, service 1
        {true, kTagged, "339", "113", "13", "124.3"}, // base 113 at 13 %
    };
    for (const auto& c : cases) {
        flags(c.inclusive, false);
        auto refund = std::make_shared<VQNRefundData>();
        refund->item = line(c.product, c.soldAmount, 3);
        refund->quantity = Decimal(1);
        VQTaxFeeAndServiceFeeControl fees;
        fees.computeTaxFeeAndServiceFeeWithoObjs(VQTaxFeeAndServiceFeeControl::RefundDatas{refund}, dec(c.net));
        EXPECT_EQ(fees.taxFee, dec(c.taxFee)) << c.inclusive << ": " << fees.taxFee.toStdString();
        EXPECT_EQ(fees.resNetAmount, dec(c.result)) << c.inclusive << ": " << fees.resNetAmount.toStdString();
        ASSERT_EQ(fees.objs.size(), 1);
        const auto* copy = dynamic_cast<const VQNRefundData*>(fees.objs.first().get());
        ASSERT_TRUE(copy && copy->item);
        EXPECT_NE(copy->item.get(), refund->item.get());
        EXPECT_EQ(copy->item->taxFee, dec(c.taxFee));
        EXPECT_TRUE(refund->item->taxFee.isNaN());
    }

    // A sold line of quantity 0 has no share to give back.
    auto empty = std::make_shared<VQNRefundData>();
    empty->item = line(kPlain, "30", 0);
    empty->quantity = Decimal(1);
    VQTaxFeeAndServiceFeeControl fees;
    fees.computeTaxFeeAndServiceFeeWithoObjs(VQTaxFeeAndServiceFeeControl::RefundDatas{empty}, dec("0"));
    EXPECT_EQ(fees.resNetAmount, dec("0")) << fees.resNetAmount.toStdString();
}

TEST_F(FeesTest, NoLinesLeaveTheAmountAsGiven)
{
    rates("6", "10");
    flags(false, true);
    VQTaxFeeAndServiceFeeControl fees;
    fees.computeTaxFeeAndServiceFeeWithoObjs(VQTaxFeeAndServiceFeeControl::Items{}, dec("88.5"));
    EXPECT_EQ(fees.taxFee, dec("0"));
    EXPECT_EQ(fees.serviceFee, dec("0"));
    EXPECT_EQ(fees.resNetAmount, dec("88.5"));
}

TEST_F(FeesTest, SurchargeOfABuiltInRowDecidesTheExtraCharge)
{
    // Code 1's surcharge as the cloud sends it, through the recharge list.
    const struct {
        QVariant surcharge;
        bool has;
    } cases[] = {{QStringLiteral(""), false}, {QStringLiteral("abc"), false}, {QStringLiteral("0"), false},
                 {QVariant(), false}, {QStringLiteral("-2"), true}, {QStringLiteral("5"), true}};
    for (const auto& c : cases) {
        exec(QStringLiteral("delete from `userfixedpaymethod`"));
        fixed(1, 1, c.surcharge, 1);
        const auto methods = VQPayMethodHelper::rechargePayMethods();
        ASSERT_FALSE(methods.isEmpty());
        ASSERT_EQ(methods.first()->payMethodCode, 1);
        Decimal rate = dec("99");
        EXPECT_EQ(VQExtraChargeControl::paymentHasExtraChargeWithUniversalPayMethod(methods.first().get(), &rate), c.has)
            << c.surcharge.toString().toStdString();
        EXPECT_EQ(rate, c.has ? Decimal::fromString(c.surcharge.toString()) : dec("99"));
    }
}

TEST_F(FeesTest, ExclusionsAreSavedAndRemovedPerPayMethod)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        for (const char* uid : {"7", "8"})
            ASSERT_TRUE(VQNExtraChargeExcludeProductCategoryDao::saveData({QStringLiteral("11"), QString::fromLatin1(uid)}, db));
        ASSERT_TRUE(VQNExtraChargeExcludeProductCategoryDao::saveData({QStringLiteral("12"), QStringLiteral("7")}, db));
        ASSERT_TRUE(VQNExtraChargeExcludeProductLabelDao::saveData({QStringLiteral("11"), QStringLiteral("80")}, db));
        ASSERT_TRUE(VQNExtraChargeExcludeProductLabelDao::saveData({QStringLiteral("13"), QStringLiteral("81")}, db));
    });
    const auto categories = [] {
        QStringList out;
        for (const auto& row : VQNExtraChargeExcludeProductCategoryDao::findAll())
            out << row.paymentCode + QLatin1Char(':') + row.productCategoryUid;
        return out;
    };
    EXPECT_EQ(categories(), (QStringList{"11:7", "11:8", "12:7"}));

    // Any row of pay method 11 removes all of its rows and nothing else.
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQNExtraChargeExcludeProductCategoryDao::deleteData({QStringLiteral("11"), QStringLiteral("999")}, db));
        ASSERT_TRUE(VQNExtraChargeExcludeProductLabelDao::deleteData({QStringLiteral("11"), QString()}, db));
    });
    EXPECT_EQ(categories(), QStringList{"12:7"});
    const auto labels = VQNExtraChargeExcludeProductLabelDao::findAll();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().productLabelUid, QStringLiteral("81"));

    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQNExtraChargeExcludeProductCategoryDao::deleteAllWithDB(db));
        ASSERT_TRUE(VQNExtraChargeExcludeProductLabelDao::deleteAllWithDB(db));
    });
    EXPECT_TRUE(VQNExtraChargeExcludeProductCategoryDao::findAll().isEmpty());
    EXPECT_TRUE(VQNExtraChargeExcludeProductLabelDao::findAll().isEmpty());
}

} // namespace feestest
