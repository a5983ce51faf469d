#include "SyncFixture.h"

#include "catalog/VQNutrientDao.h"
#include "catalog/VQPhotoDao.h"
#include "catalog/VQProductCommomAttributeDao.h"
#include "catalog/VQProductExtBarcodesDao.h"
#include "core/database/VQDBUpdateManager.h"
#include "support/EventLoop.h"

#include <QJsonObject>

namespace {

using PhotosTest = SyncTest;

void product(std::int64_t uid, const char* code, const char* name, int enabled = 1)
{
    SyncTest::exec(QStringLiteral("insert into `product`(`uid`,`code`,`name`,`enabled`) values(?,?,?,?)"),
                   {QString::number(uid), QString::fromLatin1(code), QString::fromLatin1(name), enabled});
}

QJsonObject image(std::int64_t uid, const char* path, QJsonValue isCover = 1)
{
    QJsonObject json{{QStringLiteral("uid"), static_cast<qint64>(uid)}, {QStringLiteral("path"), QString::fromLatin1(path)}};
    if (!isCover.isUndefined())
        json.insert(QStringLiteral("isCover"), isCover);
    return json;
}

bool save(const QJsonObject& json, std::int64_t productUid)
{
    bool ok = false;
    VQDatabase::inDatabase([&](DBConnection& db) { ok = VQPhotoDao::saveJsonData(json, productUid, db); });
    return ok;
}

QStringList paths(const QList<VQPhotoDao::Record>& photos)
{
    QStringList result;
    for (const auto& photo : photos)
        result << photo->path;
    return result;
}

TEST_F(PhotosTest, APhotoStoredBeforeItsProductGetsItsBarcodeOnceRepaired)
{
    ASSERT_TRUE(save(image(11, "a.jpg"), 100));
    ASSERT_TRUE(save(image(12, "b.jpg", 0), 100));
    EXPECT_TRUE(VQPhotoDao::findBigImagesByBarcode(QStringLiteral("690")).isEmpty());

    product(100, "690", "Tea", 0); // disabled: still no barcode to copy
    VQDatabase::inDatabase([](DBConnection& db) { VQPhotoDao::syncProductUidByNoBarcode(db); });
    EXPECT_TRUE(VQPhotoDao::findBigImagesByBarcode(QStringLiteral("690")).isEmpty());

    exec(QStringLiteral("update `product` set `enabled`=1"));
    VQDatabase::inDatabase([](DBConnection& db) { VQPhotoDao::syncProductUidByNoBarcode(db); });
    const auto photos = VQPhotoDao::findBigImagesByBarcode(QStringLiteral("690"));
    EXPECT_EQ(paths(photos), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    EXPECT_EQ(photos.first()->productName, QStringLiteral("Tea"));
    EXPECT_EQ(paths(VQPhotoDao::findSmallImagesByBarcode(QStringLiteral("690"))), QStringList{QStringLiteral("a.jpg")});
    EXPECT_EQ(VQPhotoDao::getImageCoverPathByBarcode(QStringLiteral("690")), QStringLiteral("a.jpg"));

    // Saved again: one row, its name untouched.
    ASSERT_TRUE(save(image(11, "a2.jpg"), 100));
    EXPECT_EQ(VQPhotoDao::findAll().size(), 2);
    const auto again = VQPhotoDao::findBigImagesByBarcode(QStringLiteral("690"));
    EXPECT_EQ(again.first()->path, QStringLiteral("a2.jpg"));
    EXPECT_EQ(again.first()->productName, QStringLiteral("Tea"));

    QList<VQPhotoDao::Record> delivered;
    bool called = false;
    VQPhotoDao::findBigImagesByBarcode(QStringLiteral("690"), [&](QList<VQPhotoDao::Record> list) {
        delivered = std::move(list);
        called = true;
    });
    EXPECT_FALSE(called); // later, on the main queue
    testsupport::waitUntil([&] { return called; });
    EXPECT_EQ(delivered.size(), 2);

    VQDatabase::inDatabase([](DBConnection& db) { VQPhotoDao::deleteFromProductUid(100, db); });
    EXPECT_TRUE(VQPhotoDao::findAll().isEmpty());
}

TEST_F(PhotosTest, CoverFlagDefaultsToCoverOnlyWhenTheColumnIsNotWritten)
{
    product(1, "555", "Cup");
    product(2, "555", "Mug"); // shares the barcode, and so the pictures
    ASSERT_TRUE(save(image(21, "sent-without-flag.jpg", QJsonValue::Undefined), 1));
    exec(QStringLiteral("insert into `photo`(`uid`,`path`,`product_uid`,`barcode`) values('22','pushed.jpg','2','555')"));
    EXPECT_EQ(paths(VQPhotoDao::findBigImagesByBarcode(QStringLiteral("555"))),
              (QStringList{QStringLiteral("sent-without-flag.jpg"), QStringLiteral("pushed.jpg")}));
    EXPECT_EQ(paths(VQPhotoDao::findSmallImagesByBarcode(QStringLiteral("555"))),
              QStringList{QStringLiteral("pushed.jpg")});
}

TEST_F(PhotosTest, SideTablesAnswerByTheirKeysAsDecimalText)
{
    for (const char* productUid : {"1", "2", "3"})
        exec(QStringLiteral("insert into `productExtBarcodes`(`uid`,`productUid`,`extBarcode`) values(?,?,'777')"),
             {QString::fromLatin1(productUid), QString::fromLatin1(productUid)});
    EXPECT_EQ(VQProductExtBarcodesDao::findByCode(QStringLiteral("777")).size(), 3);
    EXPECT_TRUE(VQProductExtBarcodesDao::findByCode(QStringLiteral("77")).isEmpty());

    exec(QStringLiteral("insert into `product_common_attribute`(`productUid`,`rewardPoint`,`isTiming`,`brandUid`,"
                        "`canAppointed`) values('07','1',1,NULL,1), ('7','2.5',0,'9',0), ('7','3',0,'9',0)"));
    const auto attribute = VQProductCommomAttributeDao::findByProductUid(7);
    ASSERT_TRUE(attribute);
    EXPECT_EQ(attribute->rewardPoint, platform::Decimal::fromString(QStringLiteral("2.5"))); // the first row of "7", not "07"
    EXPECT_FALSE(VQProductCommomAttributeDao::findByProductUid(8));
    EXPECT_EQ(VQProductCommomAttributeDao::findByBrandUid(9).size(), 2);
    EXPECT_TRUE(VQProductCommomAttributeDao::findByBrandUid(0).isEmpty()); // NULL is no brand
}

TEST_F(PhotosTest, CommonAttributesGainTheirColumnsAndMarkTheirEntityOnce)
{
    VQDBUpdateManager::resetForTesting();
    exec(QStringLiteral("drop table `product_common_attribute`"));
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQProductCommomAttributeDao::createTableWithDB(db)); });
    EXPECT_EQ(strings(QStringLiteral("name"), QStringLiteral("pragma table_info(`product_common_attribute`)")).size(),
              18);
    EXPECT_EQ(VQDBUpdateManager::tableNames(), QStringList{VQProductCommomAttributeDao::kSyncTableName});

    VQDBUpdateManager::resetForTesting();
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQProductCommomAttributeDao::createTableWithDB(db)); });
    EXPECT_TRUE(VQDBUpdateManager::tableNames().isEmpty());
}

} // namespace
