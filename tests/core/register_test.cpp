#include "CoreFixture.h"

#include "core/database/VQDBUpdateManager.h"

namespace {

using RegisterTest = CoreTest;

TEST_F(RegisterTest, ColumnAdditionMarksItsEntityOnlyTheFirstTime)
{
    startDatabase(QStringLiteral("create table product_brand(id integer); create table local_note(id integer);"));
    const QString addition = QStringLiteral("alter table `product_brand` add `suggest` INTEGER DEFAULT 0");

    EXPECT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        EXPECT_TRUE(VQDBUpdateManager::alterTableWithSyncTableName(QStringLiteral("SyncProductBrand"), addition, db));
        EXPECT_TRUE(VQDBUpdateManager::alterTableWithSQL(QStringLiteral("alter table `local_note` add `text` TEXT"), db));
    }));
    const auto marked = VQDBUpdateManager::tableNameAndIsUpdateDict();
    EXPECT_EQ(marked, (QHash<QString, bool>{{QStringLiteral("SyncProductBrand"), true}}));

    // The next launch: the column is there, the addition fails, nothing is marked.
    restart();
    EXPECT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        EXPECT_FALSE(VQDBUpdateManager::alterTableWithSyncTableName(QStringLiteral("SyncProductBrand"), addition, db));
        EXPECT_FALSE(VQDBUpdateManager::alterTableWithSyncTableName(QStringLiteral("SyncMissing"),
                                                                    QStringLiteral("alter table `missing` add `x` TEXT"), db));
    }));
    EXPECT_TRUE(VQDBUpdateManager::tableNameAndIsUpdateDict().isEmpty());

    // A copy taken earlier does not follow later marks.
    VQDBUpdateManager::setTableName(QStringLiteral("SyncA"), true);
    auto copy = VQDBUpdateManager::tableNameAndIsUpdateDict();
    VQDBUpdateManager::setTableName(QStringLiteral("SyncA"), true);
    VQDBUpdateManager::setTableName(QStringLiteral("SyncB"), true);
    EXPECT_EQ(copy.size(), 1);
    EXPECT_EQ(VQDBUpdateManager::tableNameAndIsUpdateDict().size(), 2);
}

} // namespace
