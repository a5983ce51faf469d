// Per-product and per-category settings: the three small option tables.
#include "catalog/CatalogFixture.h"
#include "catalog/VQCateSettingDao.h"
#include "catalog/VQProductOptionDao.h"
#include "catalog/VQTypeOptionDao.h"
#include "platform/foundation/NotificationCenter.h"
#include "support/EventLoop.h"
#include "sync/SyncNotices.h"

#include <QJsonObject>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using SettingsTest = CatalogTest;

TEST_F(SettingsTest, CateSettingPrintersAndSelfServiceFromTheRow)
{
    exec(QStringLiteral("insert into `cate_setting`(`productUid`,`canSelfHelp`,`printerUids`) values"
                        "('1','1',NULL),('2','0',''),('3','1','11,12'),('3','0','99')"));
    EXPECT_FALSE(VQCateSettingDao::findByProductUid(1)->printerUids.has_value());
    EXPECT_EQ(VQCateSettingDao::findByProductUid(2)->printerUids, QStringList {QString()});
    EXPECT_EQ(VQCateSettingDao::findByProductUid(3)->printerUids, (QStringList {"11", "12"}));

    EXPECT_TRUE(VQCateSettingDao::canSelfHelp(1));
    EXPECT_FALSE(VQCateSettingDao::canSelfHelp(2));
    EXPECT_TRUE(VQCateSettingDao::canSelfHelp(3)) << "the first row of a product decides";
    EXPECT_FALSE(VQCateSettingDao::canSelfHelp(4)) << "no row: off";
    EXPECT_EQ(VQCateSettingDao::findAll().size(), 4);
}

TEST_F(SettingsTest, ProductOptionSavedTwiceKeepsOneRowWithTheSecondValues)
{
    ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        EXPECT_TRUE(VQProductOptionDao::saveJsonData(
            QJsonObject {{"productUid", 7}, {"hideFromEShop", 0}, {"productOrder", 3}}, db));
        EXPECT_TRUE(VQProductOptionDao::saveJsonData(
            QJsonObject {{"productUid", "7"}, {"hideFromEShop", 1}, {"productOrder", 9}}, db));
    }));
    EXPECT_EQ(cell(QStringLiteral("select count(*) from `product_option`")).toInt(), 1);
    const auto option = VQProductOptionDao::findProductOptionByProductUid(7);
    ASSERT_TRUE(option);
    EXPECT_EQ(option->hideFromEShop, 1);
    EXPECT_EQ(option->productOrder, 9);
    EXPECT_FALSE(VQProductOptionDao::findProductOptionByProductUid(8));
}

TEST_F(SettingsTest, PushedCategoryOptionStoresDiscount100AndTheCategoryName)
{
    // The download wrote its own values, hiding included.
    exec(QStringLiteral("insert into `type_option` values('5',1,0,'88','Web',1)"));
    const QJsonObject pushed {{"sdkCategory", QJsonObject {{"uid", 5}, {"name", "饮料"}}}, {"categoryOrder", 4},
        {"hideFromEShop", 1}, {"discount", "50"}, {"eShopDisplayName", "ignored"}};
    ASSERT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        EXPECT_TRUE(VQTypeOptionDao::saveJsonData(pushed, db));
        QJsonObject fresh = pushed;
        fresh.insert("sdkCategory", QJsonObject {{"uid", "6"}, {"name", "零食"}});
        EXPECT_TRUE(VQTypeOptionDao::saveJsonData(fresh, db));
        EXPECT_FALSE(VQTypeOptionDao::saveJsonData(QJsonObject {{"categoryOrder", 1}}, db)) << "no category uid";
    }));
    for (const auto uid : {5, 6}) {
        const auto option = VQTypeOptionDao::findWithTypeUid(uid);
        ASSERT_TRUE(option) << uid;
        EXPECT_EQ(option->discount.stringValue(), QStringLiteral("100"));
        EXPECT_EQ(option->categoryOrder, 4);
        EXPECT_TRUE(option->hideFromEShop);
    }
    EXPECT_EQ(VQTypeOptionDao::findWithTypeUid(5)->eShopDisplayName, QStringLiteral("饮料"));
    EXPECT_TRUE(VQTypeOptionDao::findWithTypeUid(5)->hideFromClient) << "the push never writes hiding";
    EXPECT_FALSE(VQTypeOptionDao::findWithTypeUid(6)->hideFromClient);
    EXPECT_EQ(cell(QStringLiteral("select count(*) from `type_option`")).toInt(), 2);
}

TEST_F(SettingsTest, CategoryOptionListsSplitByHidingInDisplayOrder)
{
    exec(QStringLiteral("insert into `type_option`(`categoryUid`,`categoryOrder`,`hideFromClient`,`discount`) values"
                        "('1',5,0,'x'),('2',1,1,NULL),('3',-2,0,'9.5'),('4',0,1,'')"));
    QList<std::int64_t> shown;
    for (const auto& option : VQTypeOptionDao::findAll())
        shown << option->categoryUid;
    QList<std::int64_t> hidden;
    for (const auto& option : VQTypeOptionDao::findHideAll())
        hidden << option->categoryUid;
    EXPECT_EQ(shown, (QList<std::int64_t> {3, 1}));
    EXPECT_EQ(hidden, (QList<std::int64_t> {4, 2}));
    EXPECT_EQ(VQTypeOptionDao::findWithTypeUid(1)->discount.stringValue(), QStringLiteral("0")) << "no number";
    EXPECT_EQ(VQTypeOptionDao::findWithTypeUid(3)->discount.stringValue(), QStringLiteral("9.5"));
}

// The wipe runs its transaction away from the main thread while the screens
// keep running: the category notice must not reach them before the commit.
TEST_F(SettingsTest, EmptyingCategoryOptionsTellsTheScreensOnceAfterTheCommit)
{
    exec(QStringLiteral("insert into `type_option`(`categoryUid`,`categoryOrder`) values('1',1),('2',2)"));
    std::atomic<bool> blockEnded {false};
    int notices = 0;
    bool endedAtNotice = false;
    QVariant kind;
    const auto token = platform::NotificationCenter::defaultCenter().addObserver(
        VQSyncNotification, nullptr, [&](const platform::Notification& n) {
            ++notices;
            endedAtNotice = blockEnded.load();
            kind = n.userInfo.value(SyncTypeKey);
        });
    std::thread wipe([&] {
        EXPECT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            EXPECT_TRUE(VQTypeOptionDao::deleteAllWithDB(db));
            // Leaves the main loop time to deliver a notice queued too early.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            blockEnded = true;
        }));
    });
    EXPECT_TRUE(testsupport::waitUntil([&] { return notices >= 1; }));
    wipe.join();
    testsupport::processEvents();
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(endedAtNotice);
    EXPECT_EQ(kind.toInt(), 21);
    EXPECT_TRUE(VQTypeOptionDao::findAll().isEmpty());
    platform::NotificationCenter::defaultCenter().removeObserver(token);
}

} // namespace
