#include "CatalogSideFixture.h"

#include "catalog/VQProductUnitDao.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "catalog/VQProductUnitHelper.h"
#include "core/database/VQDBUpdateManager.h"

namespace {

using UnitsTest = CatalogSideTest;

void unit(std::int64_t uid, const QString& name, int enable)
{
    CatalogSideTest::exec(QStringLiteral("insert into `product_unit` (`uid`,`name`,`enable`) values (?,?,?)"),
                          {QString::number(uid), name, enable});
}

void exchange(std::int64_t productUid, std::int64_t unitUid, const QString& quantity, int isBase, int isRequest,
              int enable = 1)
{
    CatalogSideTest::exec(
        QStringLiteral("insert into `product_unit_exchange` (`productUid`,`productUnitUid`,`exchangeQuantity`,`isBase`,"
                       "`isRequest`,`enable`) values (?,?,?,?,?,?)"),
        {QString::number(productUid), QString::number(unitUid), quantity, isBase, isRequest, enable});
}

// Product 7: piece (base), box of 12 (request), a disabled exchange for a
// case, and an exchange naming the disabled unit "pack".
class StockedProductTest : public UnitsTest {
protected:
    static constexpr std::int64_t kProduct = 7;
    void SetUp() override
    {
        UnitsTest::SetUp();
        unit(1, QStringLiteral("个"), 1);
        unit(2, QStringLiteral("盒"), 1);
        unit(3, QStringLiteral("箱"), 1);
        unit(4, QStringLiteral("包"), 0);
        exchange(kProduct, 1, QStringLiteral("1"), 1, 0);
        exchange(kProduct, 2, QStringLiteral("12"), 0, 1);
        exchange(kProduct, 3, QStringLiteral("144"), 0, 0, 0);
        exchange(kProduct, 4, QStringLiteral("6"), 0, 0);
    }
};

TEST_F(StockedProductTest, DisabledUnitIsListedButNeitherFoundNorOffered)
{
    EXPECT_EQ(VQProductUnitDao::findAll().size(), 4);
    EXPECT_EQ(VQProductUnitDao::findByUid(4), nullptr);
    const auto box = VQProductUnitDao::findByUid(2);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name, QStringLiteral("盒"));

    const auto info = VQProductUnitHelper::fetchProductUnitInfoWithProductUid(kProduct);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->productUid, kProduct);
    QList<std::int64_t> uids;
    for (const auto& u : info->productUnitList)
        uids << u->uid;
    // Exchange order; the disabled exchange (3) and the disabled unit (4) are left out.
    EXPECT_EQ(uids, (QList<std::int64_t>{1, 2}));
    ASSERT_EQ(info->unitAndUnitExchangeDict.size(), 2);
    EXPECT_EQ(info->unitAndUnitExchangeDict.value(2)->exchangeQuantity, platform::Decimal(12));
}

TEST_F(StockedProductTest, DisabledExchangeIsListedButNotFound)
{
    EXPECT_EQ(VQProductUnitExchangeDao::findAll().size(), 4);
    EXPECT_EQ(VQProductUnitExchangeDao::findByProductUid(kProduct).size(), 3);
    EXPECT_EQ(VQProductUnitExchangeDao::findByProductUnitUid(3, kProduct), nullptr);
    EXPECT_NE(VQProductUnitExchangeDao::findByProductUnitUid(2, kProduct), nullptr);
    // Unit first, product second.
    EXPECT_EQ(VQProductUnitExchangeDao::findByProductUnitUid(kProduct, 2), nullptr);
}

TEST_F(StockedProductTest, BaseDefaultAndPrices)
{
    EXPECT_EQ(VQProductUnitHelper::getBaseProductUnitWithProductUid(kProduct)->uid, 1);
    EXPECT_EQ(VQProductUnitHelper::getDefaultProductUnitWithProductUid(kProduct)->uid, 2);
    const platform::Decimal price = platform::Decimal::fromString(QStringLiteral("2.35"));
    EXPECT_EQ(VQProductUnitHelper::price(price, kProduct, 2), platform::Decimal::fromString(QStringLiteral("28.2")));
    // A disabled exchange prices at factor 1.
    EXPECT_EQ(VQProductUnitHelper::price(price, kProduct, 3), price);
    EXPECT_EQ(VQProductUnitHelper::price(std::nullopt, kProduct, 2), std::nullopt);
}

TEST_F(UnitsTest, ProductWithoutExchangesHasNoUnitsAndPricesAtFactorOne)
{
    unit(1, QStringLiteral("个"), 1);
    const auto info = VQProductUnitHelper::fetchProductUnitInfoWithProductUid(99);
    EXPECT_TRUE(info->productUnitList.isEmpty());
    EXPECT_TRUE(info->unitAndUnitExchangeDict.isEmpty());
    EXPECT_EQ(VQProductUnitHelper::getBaseProductUnitWithProductUid(99), nullptr);
    EXPECT_EQ(VQProductUnitHelper::getDefaultProductUnitWithProductUid(99), nullptr);
    const platform::Decimal price = platform::Decimal::fromString(QStringLiteral("9.99"));
    for (const std::int64_t unitUid : {1, 2, 0})
        EXPECT_EQ(VQProductUnitHelper::price(price, 99, unitUid), price) << unitUid;
}

TEST_F(UnitsTest, ExchangeQuantityThatIsNoNumberReadsZero)
{
    exchange(5, 1, QStringLiteral("abc"), 1, 0);
    exchange(5, 2, QString(), 0, 0);
    exchange(5, 3, QStringLiteral("0.125"), 0, 0);
    const auto rows = VQProductUnitExchangeDao::findByProductUid(5);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->exchangeQuantity, platform::Decimal());
    EXPECT_FALSE(rows[0]->exchangeQuantity.isNaN());
    EXPECT_EQ(rows[1]->exchangeQuantity, platform::Decimal());
    EXPECT_EQ(rows[2]->exchangeQuantity, platform::Decimal::fromString(QStringLiteral("0.125")));
}

TEST_F(UnitsTest, StockTakingColumnIsAddedAndMarksTheEntity)
{
    // The fixture created the tables once: the column addition marked the entity.
    EXPECT_TRUE(VQDBUpdateManager::tableNameAndIsUpdateDict().value(QStringLiteral("SyncProductUnitExchange")));
    VQDBUpdateManager::resetForTesting();
    VQDatabase::inDatabase([](DBConnection& db) { EXPECT_TRUE(VQProductUnitExchangeDao::createTableWithDB(db)); });
    EXPECT_FALSE(VQDBUpdateManager::tableNameAndIsUpdateDict().contains(QStringLiteral("SyncProductUnitExchange")))
        << "a second start adds nothing";
    exec(QStringLiteral("insert into `product_unit_exchange` (`productUid`,`productUnitUid`,`exchangeQuantity`,"
                        "`isStockTaking`) values ('8','1','10',1)"));
    const auto rows = VQProductUnitExchangeDao::findByProductUid(8);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]->isStockTaking, 1);
    EXPECT_EQ(rows[0]->enable, 1) << "column default";
}

} // namespace
