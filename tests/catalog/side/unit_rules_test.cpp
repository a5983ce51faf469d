#include "CatalogSideFixture.h"

#include "catalog/VQProductUnitHelper.h"

#include <cmath>
#include <limits>

namespace {

// Units 1..3 enabled, 4 disabled; each product below has its own exchanges.
class UnitRulesTest : public CatalogSideTest {
protected:
    void SetUp() override
    {
        CatalogSideTest::SetUp();
        for (const auto& [uid, enable] : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 0}})
            exec(QStringLiteral("insert into `product_unit` (`uid`,`name`,`enable`) values (?,?,?)"),
                 {uid, QStringLiteral("u%1").arg(uid), enable});
        // 20: an enabled base, then a base on the disabled unit.
        exchange(20, 1, "1", 1, 0);
        exchange(20, 4, "6", 1, 0);
        // 30: base 1, then two booking units 2 and 3.
        exchange(30, 1, "1", 1, 0);
        exchange(30, 2, "12", 0, 1);
        exchange(30, 3, "24", 0, 1);
        // 40: base only; its case unit holds a quantity that is no number.
        exchange(40, 1, "1", 1, 0);
        exchange(40, 2, "abc", 0, 0);
    }

    static void exchange(std::int64_t product, std::int64_t unit, const char* quantity, int isBase, int isRequest)
    {
        exec(QStringLiteral("insert into `product_unit_exchange` (`productUid`,`productUnitUid`,`exchangeQuantity`,"
                            "`isBase`,`isRequest`,`enable`) values (?,?,?,?,?,1)"),
             {QString::number(product), QString::number(unit), QString::fromLatin1(quantity), isBase, isRequest});
    }

    static std::int64_t uidOf(const std::shared_ptr<VQProductUnit>& unit) { return unit ? unit->uid : 0; }
};

TEST_F(UnitRulesTest, BaseDefaultAndBookingUnitsPerProduct)
{
    struct Case {
        std::int64_t product;
        std::int64_t base, defaultFromExchanges, defaultFromList, booking;
        int listed;
    };
    // 0 stands for no unit.
    const Case cases[] = {
        {99, 0, 0, 0, 0, 0}, // no exchanges at all
        {20, 0, 0, 1, 0, 1}, // the last base names a disabled unit: no base, and the unit is not listed
        {30, 1, 3, 2, 2, 3}, // two booking units: the list form takes the earlier, the exchange form the later
        {40, 1, 1, 1, 0, 2}, // no booking unit: the default is the base, booking none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        EXPECT_EQ(uidOf(VQProductUnitHelper::getBaseProductUnitWithProductUid(c.product)), c.base);
        EXPECT_EQ(uidOf(VQProductUnitHelper::getDefaultProductUnitWithProductUid(c.product)), c.defaultFromExchanges);
        const auto info = VQProductUnitHelper::fetchProductUnitInfoWithProductUid(c.product);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->productUnitList.size(), c.listed);
        EXPECT_EQ(info->unitAndUnitExchangeDict.size(), c.listed);
        EXPECT_EQ(uidOf(VQProductUnitHelper::getDefaultProductUnit(info->productUnitList, info->unitAndUnitExchangeDict)),
                  c.defaultFromList);
        EXPECT_EQ(uidOf(VQProductUnitHelper::getBookingProductUnit(info->productUnitList, info->unitAndUnitExchangeDict)),
                  c.booking);
    }
}

TEST_F(UnitRulesTest, UnitMissingFromTheMapCountsAsNeither)
{
    const auto info = VQProductUnitHelper::fetchProductUnitInfoWithProductUid(30);
    auto dict = info->unitAndUnitExchangeDict;
    dict.remove(2);
    EXPECT_EQ(uidOf(VQProductUnitHelper::getBookingProductUnit(info->productUnitList, dict)), 3);
    dict.remove(3);
    EXPECT_EQ(uidOf(VQProductUnitHelper::getDefaultProductUnit(info->productUnitList, dict)), 1);
}

TEST_F(UnitRulesTest, PricesInAUnit)
{
    using platform::Decimal;
    // 2.5 a piece at 12 pieces a box.
    EXPECT_EQ(VQProductUnitHelper::doublePrice(2.5, 30, 2), Decimal(30));
    // Six decimals first: 0.1234567 reads 0.123457.
    EXPECT_EQ(VQProductUnitHelper::doublePrice(0.1234567, 30, 1), Decimal::fromString(QStringLiteral("0.123457")));
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const Decimal price = VQProductUnitHelper::doublePrice(bad, 30, 2);
        EXPECT_FALSE(price.isNaN());
        EXPECT_EQ(price, Decimal()) << bad;
    }
    // A quantity that is no number prices the unit at 0.
    EXPECT_EQ(VQProductUnitHelper::price(Decimal(7), 40, 2), Decimal());
    // No exchange for the unit: factor 1.
    EXPECT_EQ(VQProductUnitHelper::doublePrice(2.5, 99, 2), Decimal::fromString(QStringLiteral("2.5")));
}

} // namespace
