// The product table: cloud saves, deletion marks, schema steps, lookups,
// the keyword search and the stock writes.
#include "account/VQNTradeVersionControl.h"
#include "catalog/CatalogFixture.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductPreUpdateInfo.h"
#include "core/database/VQDBUpdateManager.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QSet>
#include <QTime>

namespace {

class ProductTableTest : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        VQNTradeVersionControl::reloadForTesting(); // the fresh home has no edition
    }
    void TearDown() override
    {
        VQNTradeVersionControl::clearVerison();
        VQNTradeVersionControl::waitForStoredVersion(); // nothing lands in the next test's home
        CatalogTest::TearDown();
    }

    static bool save(const QJsonObject& record)
    {
        bool saved = false;
        EXPECT_TRUE(VQDatabase::inTransaction(
            [&](DBConnection& db, bool&) { saved = VQProductDao::saveJsonData(record, db); }));
        return saved;
    }

    static QVariant column(const char* name, const char* uid)
    {
        return cell(QStringLiteral("select `%1` from `product` where `uid`=?").arg(QLatin1String(name)),
            {QString::fromLatin1(uid)});
    }

    static void product(const char* uid, const char* name, const char* code, const char* pinyin = "",
        const char* sku = "", int enabled = 1, const char* type = "1")
    {
        exec(QStringLiteral("insert into `product`(`uid`,`name`,`code`,`pinyin`,`cook_house_ip3`,`enabled`,`type_uid`)"
                            " values(?,?,?,?,?,?,?)"),
            {QString::fromLatin1(uid), QString::fromUtf8(name), QString::fromLatin1(code), QString::fromLatin1(pinyin),
                QString::fromLatin1(sku), enabled, QString::fromLatin1(type)});
    }

    static QSet<std::int64_t> uids(const VQProductDao::List& list)
    {
        QSet<std::int64_t> set;
        for (const auto& p : list)
            set.insert(p->uid);
        return set;
    }
};

QJsonObject record(const char* barcode)
{
    return QJsonObject {{"uid", 9007199254740993LL}, {"name", "Tea"}, {"barcode", barcode}, {"enable", 1},
        {"sellPrice", 12.345}, {"buyPrice", -0.125}, {"stock", 3}, {"createdDatetime", "2021-03-04 05:06:07"},
        {"sdkCategory", QJsonObject {{"uid", 9007199254740995LL}}}};
}

TEST_F(ProductTableTest, ASecondSaveUpdatesTheRowAndKeepsWhatTheCloudDoesNotSend)
{
    ASSERT_TRUE(save(record("6901-01")));
    EXPECT_EQ(column("selling_price", "9007199254740993").toString(), QStringLiteral("12.35"));
    EXPECT_EQ(column("buying_price", "9007199254740993").toString(), QStringLiteral("-0.13"));
    EXPECT_EQ(column("pre_barcode", "9007199254740993").toString(), QStringLiteral("6901-"));
    EXPECT_EQ(column("type_uid", "9007199254740993").toString(), QStringLiteral("9007199254740995"));
    EXPECT_EQ(column("cover", "9007199254740993").toString(), QStringLiteral(""));
    EXPECT_TRUE(column("member_price", "9007199254740993").isNull()); // missing price: NULL, read as 0

    exec(QStringLiteral("update `product` set `cover`='c.png',`actual_stock`='7',`count_status`=1"));
    QJsonObject again = record("6901");
    again.insert(QStringLiteral("createdDatetime"), QStringLiteral("2030-01-01 00:00:00"));
    again.insert(QStringLiteral("updatedDatetime"), QStringLiteral("2021-05-06 07:08:09"));
    ASSERT_TRUE(save(again));

    EXPECT_EQ(cell(QStringLiteral("select count(*) from `product`")).toInt(), 1);
    EXPECT_EQ(column("createdDatetime", "9007199254740993").toString(), QStringLiteral("2021-03-04 05:06:07"));
    EXPECT_EQ(column("updatedDatetime", "9007199254740993").toString(), QStringLiteral("2021-05-06 07:08:09"));
    EXPECT_EQ(column("cover", "9007199254740993").toString(), QStringLiteral("c.png"));
    EXPECT_EQ(column("actual_stock", "9007199254740993").toString(), QStringLiteral("7"));
    EXPECT_EQ(column("count_status", "9007199254740993").toInt(), 1);
    EXPECT_TRUE(column("pre_barcode", "9007199254740993").isNull()); // no dash: no pre-barcode

    const auto p = VQProductDao::findByUid(9007199254740993LL);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->sellingPrice, platform::Decimal::fromString(QStringLiteral("12.35")));
    EXPECT_TRUE(p->memberPrice.isZero());

    // The per-id pass stores empty text for a barcode without a dash.
    EXPECT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        EXPECT_TRUE(VQProductDao::updatePreBarcodeByUid(9007199254740993LL, QStringLiteral("6901"), db));
    }));
    EXPECT_EQ(column("pre_barcode", "9007199254740993").toString(), QStringLiteral(""));
}

TEST_F(ProductTableTest, DisabledMissingAndDeletedProductsLeaveTheEnabledLists)
{
    QJsonObject noEnable = record("1");
    noEnable.remove(QStringLiteral("enable"));
    ASSERT_TRUE(save(noEnable));
    EXPECT_TRUE(column("enabled", "9007199254740993").isNull());
    product("2", "live", "2");
    product("3", "off", "3", "", "", 0);
    product("4", "to delete", "4");
    EXPECT_TRUE(VQDatabase::inTransaction(
        [](DBConnection& db, bool&) { EXPECT_TRUE(VQProductDao::virtualDeleteByUid(4, db)); }));
    EXPECT_EQ(column("enabled", "4").toInt(), -1);

    EXPECT_EQ(uids(VQProductDao::findAll()), (QSet<std::int64_t> {2}));
    EXPECT_EQ(uids(VQProductDao::findByTypeUid(1)), (QSet<std::int64_t> {2}));
    EXPECT_EQ(uids(VQProductDao::findByBlur(QString())), (QSet<std::int64_t> {2}));
    EXPECT_EQ(VQProductDao::findCount(), 1);
    EXPECT_FALSE(VQProductDao::findByUid(4));
    EXPECT_FALSE(VQProductDao::findByCode(QStringLiteral("3")));

    // The lookups that ignore `enabled` find them, and say they are not on sale.
    for (std::int64_t uid : {3, 4}) {
        const auto p = VQProductDao::findAllEnableByUid(uid);
        ASSERT_TRUE(p) << uid;
        EXPECT_FALSE(p->enabled) << uid;
    }
    const auto deleted = VQProductDao::findAllByCode(QStringLiteral("4"));
    ASSERT_TRUE(deleted);
    EXPECT_FALSE(deleted->enabled);
    EXPECT_TRUE(VQProductDao::findAllEnableByUid(2)->enabled);
    EXPECT_EQ(uids(VQProductDao::findAllNotEnabledByBlur(QString())).size(), 4);
}

TEST_F(ProductTableTest, TheCreateStepMarksTheEntityOnlyWhenItAddsAColumn)
{
    VQDBUpdateManager::resetForTesting();
    EXPECT_TRUE(
        VQDatabase::inTransaction([](DBConnection& db, bool&) { EXPECT_TRUE(VQProductDao::createTableWithDB(db)); }));
    EXPECT_FALSE(VQDBUpdateManager::tableNameAndIsUpdateDict().contains(QStringLiteral("SyncProduct")));

    // A table from before the later columns.
    exec(QStringLiteral("drop table `product`"));
    exec(QStringLiteral("create table `product` (`uid` TEXT PRIMARY KEY, `name` TEXT, `code` TEXT, `cover` TEXT, "
                        "`description` TEXT, `buying_price` TEXT, `selling_price` TEXT, `member_price` TEXT, `enabled` "
                        "INTEGER DEFAULT 1, `type_uid` TEXT DEFAULT NULL, `is_member_discount` INTEGER DEFAULT 0, "
                        "`mark_status` TEXT DEFAULT NULL, `cook_house_ip1` TEXT, `cook_house_ip2` TEXT, "
                        "`cook_house_ip3` TEXT, `stock` TEXT, `actual_stock` TEXT DEFAULT '0', `count_status` INTEGER "
                        "DEFAULT 0, `supplier_uid` TEXT DEFAULT '0', `pinyin` text)"));
    EXPECT_TRUE(
        VQDatabase::inTransaction([](DBConnection& db, bool&) { EXPECT_TRUE(VQProductDao::createTableWithDB(db)); }));
    EXPECT_TRUE(VQDBUpdateManager::tableNameAndIsUpdateDict().value(QStringLiteral("SyncProduct")));
    EXPECT_TRUE(column("sellPrice2", "x").isNull()); // the last step ran
    ASSERT_TRUE(save(record("6901-01")));
}

TEST_F(ProductTableTest, ListsTakeTheirPositionFromTheOptionTable)
{
    product("1", "a", "1");
    product("2", "b", "2");
    product("3", "hidden", "3");
    product("4", "other category", "4", "", "", 1, "2");
    exec(QStringLiteral("insert into `product_option`(`productUid`,`hideFromEShop`,`productOrder`) values"
                        "('1',0,5),('3',1,1),('4',0,2)"));

    const auto all = VQProductDao::findAll();
    EXPECT_EQ(uids(all), (QSet<std::int64_t> {1, 2, 4}));
    for (const auto& p : all)
        EXPECT_EQ(p->order, p->uid == 1 ? 5 : p->uid == 4 ? 2 : VQProduct::kNoOrder) << p->uid;
    EXPECT_EQ(uids(VQProductDao::findByTypeUid(1)), (QSet<std::int64_t> {1, 2}));

    // Hidden from the web shop only: every other read still has it.
    const auto nocare = VQProductDao::findNocareHiddenByTypeUid(1);
    EXPECT_EQ(uids(nocare), (QSet<std::int64_t> {1, 2, 3}));
    for (const auto& p : nocare)
        EXPECT_EQ(p->order, VQProduct::kNoOrder);
    EXPECT_TRUE(VQProductDao::findByUid(3));
    EXPECT_EQ(uids(VQProductDao::findByBlur(QStringLiteral("hidden"))), (QSet<std::int64_t> {3}));
}

TEST_F(ProductTableTest, SingleLookupsRefuseEmptyKeys)
{
    product("0", "zero", "0");
    product("5", "five", "6901-01", "", "SKU5");
    EXPECT_FALSE(VQProductDao::findByUid(0));
    EXPECT_FALSE(VQProductDao::findAllEnableByUid(0));
    EXPECT_FALSE(VQProductDao::findByCode(QString()));
    EXPECT_FALSE(VQProductDao::findAllByCode(QString()));
    EXPECT_FALSE(VQProductDao::findByPreCode(QString()));
    EXPECT_FALSE(VQProductDao::findBySKU(QString()));
    EXPECT_FALSE(VQProductDao::findBySPU(QString()));
    EXPECT_EQ(VQProductDao::findTypeUidByProductUid(QString()), 0);
    EXPECT_EQ(VQProductDao::findTypeUidByProductUid(QStringLiteral("5")), 1);
    EXPECT_EQ(uids(*VQProductDao::findBySKU(QStringLiteral("SKU5"))), (QSet<std::int64_t> {5}));
    EXPECT_EQ(VQProductDao::findByCode(QStringLiteral("6901-01"))->uid, 5);
}

TEST_F(ProductTableTest, KeywordSearchBindsTheTypedText)
{
    product("1", "茶01", "A");
    product("2", "b", "X01Y");
    product("3", "c", "C", "cha01");
    product("4", "d", "D", "", "SKU01");
    product("5", "it's 5%", "E");
    product("6", "f", "F", "", "", 0);
    exec(QStringLiteral("insert into `product`(`uid`,`enabled`) values('7',1)")); // nothing to match

    struct Case {
        const char* keyword;
        bool retail;
        QSet<std::int64_t> found;
    };
    const Case cases[] = {
        {"01", false, {1, 2, 3}}, {"01", true, {1, 2, 3, 4}}, // the SKU only in a retail-type edition
        {"", false, {1, 2, 3, 4, 5}},                         // every product with a code, name or pinyin
        {"'", false, {5}}, {"' or 1=1 --", false, {}}, {"5%", false, {5}}, {"%", false, {1, 2, 3, 4, 5}}, // a wildcard
        {"x01", false, {2}}, // Latin letters ignore case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        VQNTradeVersionControl::setVersion(c.retail ? 0 : 1);
        EXPECT_EQ(uids(VQProductDao::findByBlur(QString::fromUtf8(c.keyword))), c.found);
    }
    QSet<std::int64_t> handed;
    VQProductDao::findByBlur(QStringLiteral("01"), [&](const VQProductDao::List& list) { handed = uids(list); });
    EXPECT_EQ(handed, (QSet<std::int64_t> {1, 2, 3}));
    EXPECT_EQ(uids(VQProductDao::findByBlurCode(QStringLiteral("01"))), (QSet<std::int64_t> {2}));
}

TEST_F(ProductTableTest, TheSearchSeesEveryWriteToTheSearchedColumns)
{
    product("1", "Green tea", "111");
    product("2", "Black tea", "222");
    EXPECT_EQ(uids(VQProductDao::findByBlur(QStringLiteral("TEA"))), (QSet<std::int64_t> {1, 2}));

    // Written the way the sync download writes: straight into the table.
    exec(QStringLiteral("update `product` set `name`='Coffee' where `uid`='2'"));
    exec(QStringLiteral("update `product` set `enabled`=0 where `uid`='1'"));
    product("3", "White tea", "333");
    EXPECT_EQ(uids(VQProductDao::findByBlur(QStringLiteral("tea"))), (QSet<std::int64_t> {3}));
    EXPECT_EQ(uids(VQProductDao::findAllNotEnabledByBlur(QStringLiteral("tea"))), (QSet<std::int64_t> {1, 3}));
    exec(QStringLiteral("update `product` set `code`=NULL,`name`=NULL,`pinyin`=NULL where `uid`='3'"));
    exec(QStringLiteral("delete from `product` where `uid`='1'"));
    EXPECT_TRUE(VQProductDao::findAllNotEnabledByBlur(QStringLiteral("tea")).isEmpty());
    EXPECT_EQ(uids(VQProductDao::findByBlur(QStringLiteral("coffee"))), (QSet<std::int64_t> {2}));
}

TEST_F(ProductTableTest, VariantFamiliesAndDates)
{
    product("1", "a", "6901-01");
    product("2", "b", "6901-02");
    product("3", "c", "6902-01");
    product("4", "d", "6901-03", "", "", 0);
    EXPECT_EQ(uids(*VQProductDao::findByPreCode(QStringLiteral("6901-"))), (QSet<std::int64_t> {1, 2}));

    exec(QStringLiteral("update `product` set `attribute5`='F1', `attribute8`='1' where `uid` in ('1','2')"));
    exec(QStringLiteral("update `product` set `attribute5`='F1' where `uid`='3'"));
    EXPECT_EQ(uids(VQProductDao::findeByColorSizeWithName(QStringLiteral("any"), QStringLiteral("F1"))),
        (QSet<std::int64_t> {1, 2}));
    EXPECT_EQ(uids(*VQProductDao::findBySPU(QStringLiteral("F1"))), (QSet<std::int64_t> {1, 2, 3}));

    exec(QStringLiteral("update `product` set `createdDatetime`='2021-03-01 00:00:00' where `uid`='1'"));
    exec(QStringLiteral("update `product` set `createdDatetime`='2021-03-31 23:59:59' where `uid`='2'"));
    exec(QStringLiteral("update `product` set `createdDatetime`='2021-04-01 00:00:00' where `uid`='3'"));
    const QDateTime start(QDate(2021, 3, 1), QTime(0, 0));
    const QDateTime end(QDate(2021, 3, 31), QTime(23, 59, 59));
    EXPECT_EQ(uids(VQProductDao::findWithAddProductStartDate(start, end)), (QSet<std::int64_t> {1, 2}));
}

TEST_F(ProductTableTest, StockWrites)
{
    product("1", "a", "1");
    EXPECT_TRUE(VQDatabase::inTransaction(
        [](DBConnection& db, bool&) { EXPECT_TRUE(VQProductDao::updateCloudStock(12.3456789, 1, db)); }));
    EXPECT_EQ(column("stock", "1").toString(), QStringLiteral("12.345679"));

    // A sale and a refund each start from the stock stored now, not from the
    // stock the line carried when it was read.
    exec(QStringLiteral("update `product` set `stock`='10'"));
    const QList<VQProductPreUpdateInfo> sale {{1, 99, 2.5, false}, {1, 99, 0.1, false}};
    const QList<VQProductPreUpdateInfo> refund {{1, 0, 1, true}};
    EXPECT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        EXPECT_TRUE(VQProductPreUpdateInfo::updateStocks(sale, db));
        EXPECT_TRUE(VQProductPreUpdateInfo::updateStocks(refund, db));
        EXPECT_FALSE(VQProductDao::changeStock(404, platform::Decimal(1), false, db)); // no such product
    }));
    EXPECT_EQ(column("stock", "1").toString(), QStringLiteral("8.400000"));
    EXPECT_EQ(VQProductDao::findByUid(1)->stock, platform::Decimal::fromString(QStringLiteral("8.4")));

    // Counting, then removing the count line.
    EXPECT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        EXPECT_TRUE(VQProductDao::updateActualStock(3.5, 1, db));
        EXPECT_TRUE(VQProductDao::updateCountStock(1, true, db));
    }));
    EXPECT_EQ(column("count_status", "1").toInt(), 1);
    const auto counted = VQProductDao::findByUid(1);
    EXPECT_TRUE(VQDatabase::inTransaction(
        [&](DBConnection& db, bool&) { EXPECT_TRUE(VQProductDao::clearCountStock(1, counted->stock, db)); }));
    const auto cleared = VQProductDao::findByUid(1);
    EXPECT_EQ(cleared->actualStock, cleared->stock);
    EXPECT_FALSE(cleared->countStatus);
}

TEST_F(ProductTableTest, CoverRowsAndRemovals)
{
    EXPECT_TRUE(VQDatabase::inTransaction(
        [](DBConnection& db, bool&) { EXPECT_TRUE(VQProductDao::setCover(QStringLiteral("c.png"), 8, db)); }));
    EXPECT_EQ(column("enabled", "8").toInt(), 0);
    EXPECT_EQ(column("cover", "8").toString(), QStringLiteral("c.png"));
    EXPECT_TRUE(VQProductDao::coverImageForProduct(*VQProductDao::findAllEnableByUid(8)).isNull()); // no file
    EXPECT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        EXPECT_TRUE(VQProductDao::updateEnabled(true, 8, db));
        EXPECT_TRUE(VQProductDao::updateSellPrice(platform::Decimal::fromString(QStringLiteral("2.5")), 8, db));
    }));
    EXPECT_EQ(VQProductDao::findByUid(8)->sellingPrice, platform::Decimal::fromString(QStringLiteral("2.5")));
    EXPECT_TRUE(
        VQDatabase::inTransaction([](DBConnection& db, bool&) { EXPECT_TRUE(VQProductDao::deleteByUid(8, db)); }));
    EXPECT_FALSE(VQProductDao::findAllEnableByUid(8));
}

} // namespace
