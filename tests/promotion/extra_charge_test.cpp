#include "EngineFixture.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductTagMappingDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "fees/VQExtraChargeControl.h"
#include "fees/VQNUniversalPayMethod.h"
#include "payment/VQNExtraChargeExcludeProductCategoryDao.h"
#include "payment/VQNExtraChargeExcludeProductLabelDao.h"

class ExtraChargeTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQNExtraChargeExcludeProductCategoryDao::createTableWithDB(db));
            ASSERT_TRUE(VQNExtraChargeExcludeProductLabelDao::createTableWithDB(db));
            ASSERT_TRUE(VQProductTagMappingDao::createTableWithDB(db));
        });
        // Pay method 11 leaves out category 7 and tag 80; method 12 leaves out category 8.
        exec(QStringLiteral("insert into `VQNExtraChargeExcludeProductCategory` (`_paymentCode`, `_productCategoryUid`) "
                            "values ('11', '7'), ('12', '8')"));
        exec(QStringLiteral("insert into `VQNExtraChargeExcludeProductLabel` (`_paymentCode`, `_productLabelUid`) "
                            "values ('11', '80')"));
        exec(QStringLiteral("insert into `producttagmapping` (`productUid`, `productTagUid`, `createdDateTime`) "
                            "values ('2', '80', '2026-01-01 00:00:00'), ('3', '80', '2026-01-01 00:00:00')"));
    }

    static void setTaxInclusive(bool on)
    {
        exec(QStringLiteral("delete from `user_config` where `configTypeNumber`=133"));
        exec(QStringLiteral("insert into `user_config` (`configTypeNumber`, `configValue`) values (133, ?)"),
             {on ? QStringLiteral("1") : QStringLiteral("0")});
        VQUserConfigAssist::clearCache();
    }

    // A line of a product in the category, with its net amount.
    static std::shared_ptr<VQItem> sold(std::int64_t uid, std::int64_t categoryUid, const char* netAmount)
    {
        auto item = line(uid, 1, netAmount);
        item->uid = uid;
        item->netAmount = dec(netAmount);
        auto product = std::make_shared<VQProduct>();
        product->uid = uid;
        product->typeUid = categoryUid;
        item->setProduct(product);
        return item;
    }

    static std::shared_ptr<VQItem> passPaid(std::int64_t uid, const char* covered)
    {
        auto item = sold(uid, 1, "0");
        item->customerPassProductCost = QJsonObject{{QStringLiteral("totalAmount"), QString::fromLatin1(covered)}};
        return item;
    }
};

TEST_F(ExtraChargeTest, PayMethodHasAChargeWhenItsSurchargeIsANumberOtherThanZero)
{
    struct Case {
        const char* surcharge; // nullptr: none
        bool has;
    };
    const Case cases[] = {{nullptr, false}, {"0", false}, {"0.00", false}, {"-2", true}, {"5", true}};
    for (const Case& c : cases) {
        VQNUniversalPayMethod method;
        if (c.surcharge)
            method.surcharge = dec(c.surcharge);
        platform::Decimal rate = dec("99");
        EXPECT_EQ(VQExtraChargeControl::paymentHasExtraChargeWithUniversalPayMethod(&method, &rate), c.has)
            << (c.surcharge ? c.surcharge : "none");
        EXPECT_EQ(rate, c.has ? dec(c.surcharge) : dec("99")) << "the rate is written only with a charge";
    }
    EXPECT_FALSE(VQExtraChargeControl::paymentHasExtraChargeWithUniversalPayMethod(nullptr, nullptr));
}

TEST_F(ExtraChargeTest, ChargeIsScaledByTheGoodsNotExcluded)
{
    struct Case {
        const char* name;
        bool taxInclusive;
        std::int32_t payMethod;
        const char* net;
        const char* tax;
        const char* service;
        Items lines;
        const char* charge;
    };
    const Case cases[] = {
        {"no exclusions", true, 11, "100", "0", "0", {sold(1, 1, "100")}, "5"},
        {"tax on top, one category line of 40", false, 11, "110", "10", "0", {sold(1, 1, "60"), sold(4, 7, "40")},
         "3.3"},
        {"tax included, service fee 10", true, 11, "110", "10", "10", {sold(1, 1, "100")}, "5.5"},
        {"goods base of zero", true, 11, "10", "0", "10", {sold(1, 1, "0")}, "0"},
        // Line 2 is in category 7 and carries tag 80: counted once.
        {"category and tag on one line", true, 11, "100", "0", "0", {sold(2, 7, "40"), sold(3, 1, "10"), sold(5, 1, "50")},
         "2.5"},
        {"another method's exclusions", true, 12, "100", "0", "0", {sold(4, 7, "40"), sold(5, 1, "60")}, "5"},
        {"two pass-product lines by what they cover", true, 11, "100", "0", "0",
         {passPaid(6, "12"), passPaid(7, "18"), sold(5, 1, "100")}, "3.5"},
    };
    for (const Case& c : cases) {
        setTaxInclusive(c.taxInclusive);
        const platform::Decimal charge = VQExtraChargeControl::computeExtraCharge(
            dec("5"), dec(c.net), c.payMethod, c.lines, dec(c.tax), dec(c.service));
        EXPECT_EQ(charge, dec(c.charge)) << c.name << ": " << charge.toStdString();
    }
}

TEST_F(ExtraChargeTest, TheTagsOfACartAreReadInOneStatementWhateverItsSize)
{
    setTaxInclusive(true);
    Items lines;
    for (int i = 0; i < 60; ++i)
        lines.append(sold(i % 3 + 1, 1, "10")); // products 2 and 3 carry tag 80
    StatementCounter counter;
    const platform::Decimal charge
        = VQExtraChargeControl::computeExtraCharge(dec("5"), dec("600"), 11, lines, dec("0"), dec("0"));
    int tagReads = 0;
    for (const QString& sql : counter.statements())
        tagReads += sql.contains(QLatin1String("producttagmapping")) ? 1 : 0;
    EXPECT_EQ(tagReads, 1);
    // A line counts once by its uid: of uids 1, 2 and 3 only 2 and 3 are left out, 20 of 600.
    EXPECT_EQ(charge, dec("29")) << charge.toStdString();
}
