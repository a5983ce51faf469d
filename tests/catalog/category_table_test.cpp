// The category table's lists, lookups and saves, and the brand table.
#include "catalog/CatalogFixture.h"
#include "catalog/VQProductBrandDao.h"
#include "catalog/VQTypeDao.h"
#include "core/database/VQDBUpdateManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "support/EventLoop.h"
#include "sync/SyncNotices.h"

#include <QJsonObject>
#include <QStringList>

namespace {

QStringList categoryNames(const VQTypeDao::List& list)
{
    QStringList out;
    for (const auto& type : list)
        out << type->name;
    return out;
}

class CategoryTableTest : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        // First level A, B (hidden), C; under A: A1, A2 (hidden), A3 (deleted);
        // E's parent is empty text, N's is NULL; Off is disabled.
        exec(QStringLiteral(
            "insert into `type`(`uid`,`name`,`order`,`enabled`,`parentUid`) values"
            "('1','A',1,1,'0'),('2','B',2,1,'0'),('3','C',30,1,'0'),('11','A1',4,1,'1'),('12','A2',5,1,'1'),"
            "('13','A3',6,-1,'1'),('5','E',7,1,''),('6','N',8,1,NULL),('7','Off',0,0,'0')"));
        exec(QStringLiteral("insert into `type_option`(`categoryUid`,`categoryOrder`,`hideFromClient`) values"
                            "('2',0,1),('12',3,1),('3',-5,0)"));
    }
};

TEST_F(CategoryTableTest, ListsApplyLevelsHidingAndTheDisplayOrder)
{
    const auto A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C"), A1 = QStringLiteral("A1"),
               A2 = QStringLiteral("A2"), E = QStringLiteral("E"), N = QStringLiteral("N");
    // Second levels off: both levels in one order; C by its option row, the rest by their own order.
    EXPECT_EQ(categoryNames(VQTypeDao::findAll()), (QStringList {C, A, A1, E, N}));
    EXPECT_EQ(categoryNames(VQTypeDao::findAllIncludeHide()), (QStringList {C, B, A, A2, A1, E, N}));
    EXPECT_EQ(categoryNames(VQTypeDao::findAllByBigPictureMode()), (QStringList {C, A, A1, E, N}));
    EXPECT_EQ(categoryNames(VQTypeDao::findAllIncludeHideWithIsDisplaySecondProductType(true)),
        (QStringList {C, B, A, E, N}));
    EXPECT_EQ(categoryNames(VQTypeDao::findSecondProductTypesWithTypeUid(1)), (QStringList {A1}));
    EXPECT_EQ(
        categoryNames(VQTypeDao::findSecondProductTypesContainsHideFromClientWithTypeUid(1)), (QStringList {A2, A1}));
    // NULL and "0" are no parent; empty text passes the statement although it reads as first level.
    EXPECT_EQ(categoryNames(VQTypeDao::findSecondProductTypes()), (QStringList {A1, E}));

    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("vq_display_second_product_type")));
    EXPECT_EQ(categoryNames(VQTypeDao::findAll()), (QStringList {C, A, E, N}));
    EXPECT_EQ(categoryNames(VQTypeDao::findAllIncludeHide()), (QStringList {C, B, A, E, N}));
    EXPECT_EQ(categoryNames(VQTypeDao::findAllByBigPictureMode()), (QStringList {C, A, A1, E, N}));
}

TEST_F(CategoryTableTest, LookupsCountOnlyLiveRows)
{
    EXPECT_TRUE(VQTypeDao::hasSecondTypesByUid(1));
    EXPECT_FALSE(VQTypeDao::hasSecondTypesByUid(3));
    exec(QStringLiteral("update `type` set `enabled`=-1 where `parentUid`='1'"));
    EXPECT_FALSE(VQTypeDao::hasSecondTypesByUid(1)); // only deleted children left

    const auto c = VQTypeDao::findTypeByUid(3);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->categoryOrder, 30);          // its own order, no option row merged
    EXPECT_TRUE(VQTypeDao::findTypeByUid(2)); // hidden from the client but live
    EXPECT_TRUE(
        VQDatabase::inTransaction([](DBConnection& db, bool&) { EXPECT_TRUE(VQTypeDao::virtualDeleteByUid(3, db)); }));
    EXPECT_FALSE(VQTypeDao::findTypeByUid(3));
    EXPECT_EQ(cell(QStringLiteral("select `enabled` from `type` where `uid`='3'")).toInt(), -1);
    EXPECT_FALSE(categoryNames(VQTypeDao::findAllIncludeHide()).contains(QStringLiteral("C")));
}

TEST_F(CategoryTableTest, RecordSavesSortAfterPositionedCategoriesAndKeepTheParent)
{
    auto save = [](const QJsonObject& json) {
        EXPECT_TRUE(VQDatabase::inTransaction(
            [&](DBConnection& db, bool&) { EXPECT_TRUE(VQTypeDao::saveJsonData(json, db)); }));
    };
    save(QJsonObject {{"uid", 9007199254740993LL}, {"name", "New"}, {"enable", 1}});
    save(QJsonObject {{"uid", 11}, {"name", "A1 renamed"}, {"enable", 1}});
    EXPECT_EQ(cell(QStringLiteral("select count(*) from `type` where `uid`='11'")).toInt(), 1);
    EXPECT_EQ(cell(QStringLiteral("select `parentUid` from `type` where `uid`='11'")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(cell(QStringLiteral("select `parentUid` from `type` where `uid`='9007199254740993'")).isNull());
    const QStringList all = categoryNames(VQTypeDao::findAll());
    EXPECT_EQ(all.mid(all.size() - 2), (QStringList {QStringLiteral("A1 renamed"), QStringLiteral("New")}));
}

TEST_F(CategoryTableTest, EmptyingTheTableTellsTheScreens)
{
    int notices = 0;
    QVariant kind;
    const auto token = platform::NotificationCenter::defaultCenter().addObserver(
        VQSyncNotification, nullptr, [&](const platform::Notification& n) {
            ++notices;
            kind = n.userInfo.value(SyncTypeKey);
        });
    EXPECT_TRUE(
        VQDatabase::inTransaction([](DBConnection& db, bool&) { EXPECT_TRUE(VQTypeDao::deleteAllWithDB(db)); }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return notices == 1; }));
    EXPECT_EQ(kind.toInt(), 21);
    EXPECT_TRUE(VQTypeDao::findAllIncludeHide().isEmpty());
    platform::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(CatalogTest, BrandsAreReadAndTheirTableMarkedForDownloadOnce)
{
    VQDBUpdateManager::resetForTesting();
    auto create = [] {
        EXPECT_TRUE(VQDatabase::inTransaction(
            [](DBConnection& db, bool&) { EXPECT_TRUE(VQProductBrandDao::createTableWithDB(db)); }));
    };
    create();
    EXPECT_TRUE(VQDBUpdateManager::tableNameAndIsUpdateDict().value(QStringLiteral("SyncProductBrand")));
    VQDBUpdateManager::resetForTesting();
    create();
    EXPECT_FALSE(VQDBUpdateManager::tableNameAndIsUpdateDict().contains(QStringLiteral("SyncProductBrand")));

    exec(QStringLiteral("insert into `product_brand`(`id`,`uid`,`userId`,`name`,`createdDateTime`) values"
                        "('3','9007199254740993','77','Brand','2021-03-04 05:06:07'),('4','5','77','Other',NULL)"));
    const auto brand = VQProductBrandDao::findByUid(9007199254740993LL);
    ASSERT_TRUE(brand);
    EXPECT_EQ(brand->_id, 3);
    EXPECT_EQ(brand->userId, 77);
    EXPECT_EQ(brand->name, QStringLiteral("Brand"));
    EXPECT_TRUE(brand->createdDateTime.isValid());
    EXPECT_FALSE(VQProductBrandDao::findByUid(5)->createdDateTime.isValid());
    EXPECT_FALSE(VQProductBrandDao::findByUid(6));
    EXPECT_EQ(VQProductBrandDao::findAll().size(), 2);
}

} // namespace
