#include "CatalogSideFixture.h"

#include "catalog/MemberPriceRule.h"
#include "catalog/VQPhotoDao.h"
#include "catalog/VQProductCustomerPriceDao.h"
#include "catalog/VQProductExtBarcodesDao.h"
#include "core/database/VQDBUpdateManager.h"

#include <QDate>
#include <QTime>

namespace {

using MemberPricesTest = CatalogSideTest;
using platform::Decimal;

Decimal dec(const char* text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

void entry(std::int64_t productUid, std::int64_t customerUid, std::int64_t categoryUid, const QString& price,
           int salable, const QVariant& minQuantity = QVariant(), const QVariant& baseQuantity = QVariant())
{
    CatalogSideTest::exec(QStringLiteral("insert into `product_customer_price` (`uid`,`productUid`,`customerUid`,"
                                         "`categoryUid`,`price`,`salable`,`minQuantity`,`baseQuantity`) "
                                         "values (?,?,?,?,?,?,?,?)"),
                          {QStringLiteral("1"), QString::number(productUid), QString::number(customerUid),
                           QString::number(categoryUid), price, salable, minQuantity, baseQuantity});
}

TEST_F(MemberPricesTest, OwnSalableEntryBeatsTheCategoryEntry)
{
    const Decimal sellPrice2 = dec("20");
    const Decimal discount = dec("90");
    entry(1, 55, 0, QStringLiteral("15"), 1, QStringLiteral("2"), QStringLiteral("3"));
    entry(1, 0, 9, QStringLiteral("16"), 1);
    entry(2, 55, 0, QStringLiteral("15"), 0); // own entry not for sale
    entry(2, 0, 9, QStringLiteral("16"), 1, QStringLiteral("1"));
    entry(3, 0, 9, QStringLiteral("0"), 1);   // category price 0: the discount on sellPrice2
    entry(4, 0, 9, QStringLiteral("12"), 0);  // category entry not for sale

    struct Case {
        std::int64_t productUid;
        std::optional<Decimal> price;
        Decimal minQuantity;
        Decimal baseQuantity;
    };
    const Case cases[] = {
        {1, dec("15"), dec("2"), dec("3")},
        {2, dec("16"), dec("1"), Decimal()},
        {3, dec("18"), Decimal(), Decimal()},
        {4, dec("18"), Decimal(), Decimal::one()},
        {5, dec("18"), Decimal(), Decimal::one()}, // no entries at all
    };
    for (const Case& c : cases) {
        const auto found = memberpricerule::memberPrice(true, c.productUid, sellPrice2, 55, 9, discount);
        ASSERT_EQ(found.has_value(), c.price.has_value()) << c.productUid;
        EXPECT_EQ(found->price, *c.price) << c.productUid;
        EXPECT_EQ(found->minQuantity, c.minQuantity) << c.productUid;
        EXPECT_EQ(found->baseQuantity, c.baseQuantity) << c.productUid;
    }
    // No member, the configuration off, or a discount that changes nothing: no member price.
    EXPECT_FALSE(memberpricerule::memberPrice(true, 1, sellPrice2, 0, 9, discount).has_value());
    EXPECT_FALSE(memberpricerule::memberPrice(false, 1, sellPrice2, 55, 9, discount).has_value());
    EXPECT_FALSE(memberpricerule::memberPrice(true, 5, sellPrice2, 55, 9, dec("100")).has_value());
    // By category alone the entry counts even when it is not for sale.
    EXPECT_EQ(memberpricerule::categoryPrice(4, 9, dec("19")), dec("12"));
    EXPECT_EQ(memberpricerule::categoryPrice(5, 9, dec("19")), dec("19"));
}

TEST_F(MemberPricesTest, MemberUidZeroAnswersNoneWithoutAQuery)
{
    entry(1, 0, 9, QStringLiteral("16"), 1);
    EXPECT_EQ(VQProductCustomerPriceDao::findByProductUidCustomerUid(1, 0), nullptr);
    EXPECT_EQ(VQProductCustomerPriceDao::findByProductUidCategoryUid(1, 0), nullptr);
    ASSERT_NE(VQProductCustomerPriceDao::findByProductUidCategoryUid(1, 9), nullptr);
    // With the table gone a query would fail (and warn): uid 0 never gets that far.
    exec(QStringLiteral("drop table `product_customer_price`"));
    EXPECT_EQ(VQProductCustomerPriceDao::findByProductUidCustomerUid(1, 0), nullptr);
}

TEST_F(MemberPricesTest, EntriesFromBeforeTheLaterColumnsReadAsSalable)
{
    exec(QStringLiteral("drop table `product_customer_price`"));
    exec(QStringLiteral("create table `product_customer_price` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, `uid` TEXT, "
                        "`productUid` TEXT, `categoryUid` TEXT, `price` TEXT)"));
    exec(QStringLiteral("insert into `product_customer_price` (`uid`,`productUid`,`categoryUid`,`price`) "
                        "values ('1','1','9','8.8')"));
    VQDBUpdateManager::resetForTesting();
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQProductCustomerPriceDao::createTableWithDB(db)); });
    EXPECT_TRUE(VQDBUpdateManager::tableNameAndIsUpdateDict().value(VQProductCustomerPriceDao::kSyncTableName));
    const auto old = VQProductCustomerPriceDao::findByProductUidCategoryUid(1, 9);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->salable, 1);
    EXPECT_EQ(old->customerUid, 0);
    EXPECT_EQ(old->price, dec("8.8"));
    EXPECT_EQ(old->minQuantity, Decimal()) << "NULL";
    QList<std::shared_ptr<VQProductCustomerPrice>> all;
    VQDatabase::inDatabase([&](DBConnection& db) { all = VQProductCustomerPriceDao::findAllWithDB(db); });
    EXPECT_EQ(all.size(), 1);
}

TEST_F(MemberPricesTest, PictureCoverFollowsTheColumnAndItsDefault)
{
    exec(QStringLiteral("insert into `photo` (`uid`,`path`,`product_uid`,`barcode`,`isCover`) "
                        "values ('1','a.jpg','7','690',NULL)"));
    exec(QStringLiteral("insert into `photo` (`uid`,`path`,`product_uid`,`barcode`) values ('2','b.jpg','7','690')"));
    const auto photos = VQPhotoDao::findByBarcode(QStringLiteral("690"));
    ASSERT_EQ(photos.size(), 2);
    EXPECT_FALSE(photos[0]->isCover);
    EXPECT_TRUE(photos[1]->isCover);
    EXPECT_EQ(photos[1]->productUid, 7);
    const auto cover = VQPhotoDao::findCoverByBarcode(QStringLiteral("690"));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->path, QStringLiteral("b.jpg"));
}

TEST_F(MemberPricesTest, ExtraBarcodeDateReadsInEitherForm)
{
    exec(QStringLiteral("insert into `productExtBarcodes` (`uid`,`userId`,`productUid`,`extBarcode`,`createdDatetime`) "
                        "values ('1','3','7','111','2021-03-04 05:06:07.500'), ('2','3','7','222','2021-03-04 05:06:07'),"
                        " ('3','3','8','111','yesterday')"));
    const auto found = VQProductExtBarcodesDao::findByCode(QStringLiteral("111"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0]->productUid, 7);
    EXPECT_EQ(found[0]->userId, 3);
    EXPECT_EQ(found[0]->createdDatetime.date(), QDate(2021, 3, 4));
    EXPECT_EQ(found[0]->createdDatetime.time(), QTime(5, 6, 7, 500));
    EXPECT_FALSE(found[1]->createdDatetime.isValid());
    EXPECT_EQ(VQProductExtBarcodesDao::findByCode(QStringLiteral("222")).first()->createdDatetime.time(),
              QTime(5, 6, 7));
}

} // namespace
