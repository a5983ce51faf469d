#include "SaleFixture.h"

#include "core/database/VQDBUpdateManager.h"
#include "staff/VQGuiderDao.h"

namespace {

using GuiderTableTest = SaleTest;

TEST_F(GuiderTableTest, OlderTableGainsItsMissingColumnsOnce)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral(
            "create table `guider` (`uid` TEXT PRIMARY KEY, `name` TEXT, `enabled` INTEGER DEFAULT 0, `jobNumber` text)")));
        ASSERT_TRUE(db.executeUpdate(QStringLiteral(
            "insert into `guider` (`uid`,`name`,`enabled`,`jobNumber`) values ('7','小王',1,'A1')")));
    });
    VQDBUpdateManager::resetForTesting();
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQGuiderDao::createTableWithDB(db)); });
    EXPECT_TRUE(VQDBUpdateManager::tableNameAndIsUpdateDict().value(VQGuiderDao::kSyncTableName));
    EXPECT_EQ(columnsOf(QStringLiteral("guider")),
              (QStringList{QStringLiteral("uid"), QStringLiteral("name"), QStringLiteral("enabled"),
                           QStringLiteral("jobNumber"), QStringLiteral("tel"), QStringLiteral("photoPath"),
                           QStringLiteral("remarks"), QStringLiteral("passProductCommissionPercent"),
                           QStringLiteral("shoppingCardCommissionPercent"), QStringLiteral("limitGuideProduct")}));
    const auto guider = VQGuiderDao::findByUid(7);
    ASSERT_NE(guider, nullptr);
    EXPECT_EQ(guider->name, QStringLiteral("小王"));
    EXPECT_EQ(guider->jobNumber, QStringLiteral("A1"));
    EXPECT_EQ(guider->passProductCommissionPercent, platform::Decimal(0)); // no value reads as zero

    VQDBUpdateManager::resetForTesting();
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQGuiderDao::createTableWithDB(db)); });
    EXPECT_FALSE(VQDBUpdateManager::tableNameAndIsUpdateDict().value(VQGuiderDao::kSyncTableName));
}

TEST_F(GuiderTableTest, OnlyEnabledGuidersAreFound)
{
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQGuiderDao::createTableWithDB(db)); });
    ASSERT_TRUE(insertRow(QStringLiteral("guider"), {{QStringLiteral("uid"), QStringLiteral("1")},
                                                      {QStringLiteral("name"), QStringLiteral("停用")},
                                                      {QStringLiteral("enabled"), 0}}));
    ASSERT_TRUE(insertRow(QStringLiteral("guider"), {{QStringLiteral("uid"), QStringLiteral("2")},
                                                      {QStringLiteral("name"), QStringLiteral("删除")},
                                                      {QStringLiteral("enabled"), -1}}));
    EXPECT_EQ(VQGuiderDao::findByUid(1), nullptr);
    EXPECT_EQ(VQGuiderDao::findByUid(2), nullptr);
    EXPECT_EQ(VQGuiderDao::findByUid(0), nullptr);
    auto busy = std::make_shared<VQGuider>();
    busy->isWorking = true;
    EXPECT_FALSE(busy->copy()->isWorking);
}

} // namespace
