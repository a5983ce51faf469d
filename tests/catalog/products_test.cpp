// The product record read from its table, its meanings and its copy.
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "core/database/VQDBUpdateManager.h"
#include "catalog/CatalogFixture.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

class ProductRecordTest : public CatalogTest {
protected:
    static std::shared_ptr<VQProduct> load(const QString& uid) { return VQProductDao::findByUid(uid.toLongLong()); }
};

const QDateTime kTime(QDate(2021, 3, 4), QTime(5, 6, 7));

TEST_F(ProductRecordTest, RowsBecomeRecordsByTheColumnRules)
{
    // The table has no `order` column of its own; an old one must not be read.
    exec(QStringLiteral("alter table `product` add `order` INTEGER DEFAULT 0"));
    const QString insert = QStringLiteral(
        "insert into `product`(`uid`,`enabled`,`order`,`is_point`,`buying_price`,`selling_price`,`createdDatetime`,"
        "`updatedDatetime`,`productionDate`,`description`) values(?,1,5,?,?,?,?,?,?,'d')");
    struct Row {
        const char* uid;
        QVariant isPoint, buyingPrice, sellingPrice, created, updated, production;
    };
    const QVariant null = QVariant::fromValue(nullptr);
    const Row rows[] = {
        {"1", null, null, "abc", "2021-03-04 05:06:07.0", "2021-03-04 05:06:07", "2021-03-04"},
        {"2", "", "1.50", "2", "2021-03-04 05:06:0", "2021-03-04 05:06:07.0", "2021-03-04 05:06:07.123"},
        {"3", "0", "x", null, null, "2021-03-04", "abc"},
        {"4", "1", "0", "0", "2021-03-04T05:06:07", null, null},
    };
    for (const Row& r : rows)
        exec(insert, {r.uid, r.isPoint, r.buyingPrice, r.sellingPrice, r.created, r.updated, r.production});

    struct Expected {
        const char* uid;
        bool isPoint;
        const char* buyingPrice;
        const char* sellingPrice;
        QDateTime created, updated, production;
    };
    const Expected expected[] = {
        {"1", true, "0", "0", kTime, kTime, QDateTime(QDate(2021, 3, 4), QTime(0, 0))},
        {"2", true, "1.5", "2", QDateTime(), kTime, QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7, 123))},
        {"3", false, "0", "0", QDateTime(), QDateTime(), QDateTime()},
        {"4", true, "0", "0", QDateTime(), QDateTime(), QDateTime()},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.uid);
        const auto p = load(QString::fromLatin1(e.uid));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->order, VQProduct::kNoOrder);
        EXPECT_EQ(p->isPoint, e.isPoint);
        EXPECT_FALSE(p->buyingPrice.isNaN());
        EXPECT_EQ(p->buyingPrice, platform::Decimal::fromString(QString::fromLatin1(e.buyingPrice)));
        EXPECT_EQ(p->sellingPrice, platform::Decimal::fromString(QString::fromLatin1(e.sellingPrice)));
        EXPECT_EQ(p->createdDatetime, e.created);
        EXPECT_EQ(p->updatedDatetime, e.updated);
        EXPECT_EQ(p->productionDate, e.production);
        EXPECT_EQ(p->desc, QStringLiteral("d"));
        EXPECT_EQ(p->_description, p->desc);
        EXPECT_FALSE(p->minSellingPrice);
        EXPECT_FALSE(p->maxSellingPrice);
    }
}

TEST_F(ProductRecordTest, OnlyEnabledProductsAreFound)
{
    exec(QStringLiteral("insert into `product`(`uid`,`name`,`enabled`) values('10','on',1),('11','off',0),('12','gone',-1)"));
    EXPECT_TRUE(load(QStringLiteral("10")));
    EXPECT_FALSE(load(QStringLiteral("11")));
    EXPECT_FALSE(load(QStringLiteral("12")));
    EXPECT_FALSE(load(QStringLiteral("13")));
}

TEST_F(ProductRecordTest, ACopyKeepsEveryFieldAndStartsUnselected)
{
    exec(QStringLiteral(
        "insert into `product`(`uid`,`name`,`code`,`cover`,`description`,`buying_price`,`selling_price`,`member_price`,"
        "`enabled`,`type_uid`,`is_member_discount`,`mark_status`,`cook_house_ip1`,`cook_house_ip2`,`cook_house_ip3`,"
        "`stock`,`actual_stock`,`count_status`,`supplier_uid`) values('9007199254740993','Name','A-1','c.png','Desc',"
        "'1.1','2.2','3.3',1,'9007199254740995',1,'y','Y','n','SKU-1','7.5','6',1,'9007199254740997')"));
    exec(QStringLiteral(
        "update `product` set `pinyin`='py',`is_point`=0,`is_case_product`=1,`pre_barcode`='A-',`isGift`=1,"
        "`productionDate`='2021-03-04',`shelfLife`=30,`maxStock`='100',`minStock`='2',`noStock`='1',"
        "`updatedDatetime`='2021-03-05 01:02:03',`createdDatetime`='2021-03-04 05:06:07.0',`attribute5`='s5',"
        "`attribute6`='s6',`attribute7`='s7',`attribute8`='1',`attribute9`='1',`attribute10`='s10',`sellPrice2`='4.4'"));
    const auto original = load(QStringLiteral("9007199254740993"));
    ASSERT_TRUE(original);
    EXPECT_EQ(original->uid, 9007199254740993LL); // no digit lost on the way through a double
    EXPECT_EQ(original->supplierUid, 9007199254740997LL);
    original->order = 3;
    original->minSellingPrice = platform::Decimal(1);
    original->maxSellingPrice = platform::Decimal(9);
    original->setIsSelected(true);

    const auto copy = original->copyWithZone();
    EXPECT_NE(copy.get(), original.get());
    EXPECT_FALSE(copy->isSelected());
    EXPECT_TRUE(original->isSelected());
    // The JSON form holds every field, so equal forms mean every field was copied.
    EXPECT_EQ(copy->toJsonObject(), original->toJsonObject());
    EXPECT_EQ(copy->toJsonObject().size(), 42);
    for (const char* key : {"name", "cover", "pinyin", "attribute10", "createdDatetime", "noStock", "minSellingPrice"})
        EXPECT_FALSE(copy->toJsonObject().value(QLatin1String(key)).isNull()) << key;
}

TEST(ProductMeanings, ReusedColumnsAndPreBarcodes)
{
    struct Case {
        const char* text;
        bool kitchen;
        bool attribute;
    };
    const Case cases[] = {{"Y", true, false}, {"y", true, false}, {"n", false, false}, {"N", false, false},
                          {"Hot", false, true}, {"", false, false}};
    for (const Case& c : cases) {
        VQProduct p;
        p.cookHouse1 = QString::fromUtf8(c.text);
        EXPECT_EQ(p.routesToKitchenPrinter(1), c.kitchen) << c.text;
        EXPECT_EQ(p.freeAttributes().contains(p.cookHouse1), c.attribute) << c.text;
    }
    VQProduct p;
    p.markStatus = QStringLiteral("y");
    p.cookHouse2 = QStringLiteral("Y");
    p.cookHouse3 = QStringLiteral("AB-1");
    EXPECT_TRUE(p.freeAttributes().isEmpty());
    EXPECT_TRUE(p.routesToKitchenPrinter(2));
    EXPECT_FALSE(p.routesToKitchenPrinter(3));
    EXPECT_EQ(p.sku(), QStringLiteral("AB-1"));

    EXPECT_TRUE(VQProduct::preBarcodeForBarcode(QStringLiteral("12345")).isNull());
    EXPECT_EQ(VQProduct::preBarcodeForBarcode(QStringLiteral("A-B-C")), QStringLiteral("A-B-"));
    EXPECT_EQ(VQProduct::preBarcodeForBarcode(QStringLiteral("AB-12-3")), QStringLiteral("AB-12-"));
}

TEST_F(CatalogTest, NewColumnsMarkTheirEntitiesForAFullDownloadOnce)
{
    const QStringList entities = {
        QStringLiteral("SyncProduct"),          QStringLiteral("SyncCategory"),
        QStringLiteral("SyncCategoryOption"),   QStringLiteral("SyncCate"),
        QStringLiteral("SyncProductAttribute"), QStringLiteral("SyncProductAttributeMapping"),
        QStringLiteral("SyncFlavorProduct"),    QStringLiteral("SyncProductAttributePackage"),
    };
    const auto first = VQDBUpdateManager::tableNameAndIsUpdateDict();
    for (const QString& entity : entities)
        EXPECT_TRUE(first.value(entity)) << qPrintable(entity);

    restart();
    createTables();
    const auto again = VQDBUpdateManager::tableNameAndIsUpdateDict();
    for (const QString& entity : entities)
        EXPECT_FALSE(again.value(entity)) << qPrintable(entity);
}

} // namespace
