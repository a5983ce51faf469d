#include "PromotionFixture.h"

#include "core/database/LocalDataWipe.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace {

QStringList tableInfo(const char* table)
{
    QStringList columns;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("PRAGMA table_info(`%1`)").arg(QLatin1String(table)));
        while (rs && rs->next()) {
            columns.append(rs->stringForColumn(QStringLiteral("name")) + QLatin1Char(' ')
                           + rs->stringForColumn(QStringLiteral("type")) + QLatin1Char(' ')
                           + rs->stringForColumn(QStringLiteral("dflt_value")));
        }
    });
    return columns;
}

bool createAll()
{
    return VQDatabase::inTransaction([](DBConnection& db, bool& rollback) {
        for (const PromotionTable& table : promotionTables())
            rollback = !table.create(db) || rollback;
    });
}

} // namespace

// On a fresh file every table is made and each entity that gained columns is
// marked for a full download; a second start changes nothing and marks nothing.
TEST_F(PromotionTest, SchemaIsCreatedOnceAndMarkedOnlyWhenColumnsAreAdded)
{
    core::resetForTesting();
    QFile::remove(VQDatabase::getEncryptDBPath());
    core::resetForTesting();
    VQDBManager::initDB();
    VQDBUpdateManager::resetForTesting();
    ASSERT_TRUE(createAll());

    const QSet<QString> marked(VQDBUpdateManager::tableNameAndIsUpdateDict().keyBegin(),
                               VQDBUpdateManager::tableNameAndIsUpdateDict().keyEnd());
    const QSet<QString> expected = {
        QStringLiteral("SyncPromotionRule"), QStringLiteral("SyncPromotionCoupon"),
        QStringLiteral("SyncPromotionProductSelectionRule"), QStringLiteral("SyncPromotionProductDiscount"),
        QStringLiteral("SyncPromotionGift"), QStringLiteral("SyncPromotionSecondProductHalfPriceGroup"),
        QStringLiteral("SyncPromotionGradientDiscount"), QStringLiteral("SyncPromotionComboGroup"),
        QStringLiteral("SyncPromotionCombo"), QStringLiteral("SyncPromotionProductRedemptionGroup"),
        QStringLiteral("SyncPromotionCashBack")};
    EXPECT_EQ(marked, expected);

    QHash<QString, QStringList> before;
    for (const PromotionTable& table : promotionTables()) {
        before.insert(QLatin1String(table.table), tableInfo(table.table));
        EXPECT_FALSE(before.value(QLatin1String(table.table)).isEmpty()) << table.table;
    }
    EXPECT_EQ(before.value(QStringLiteral("promotion_rule")).size(), 20);
    EXPECT_EQ(before.value(QStringLiteral("promotion_coupon")).size(), 26);

    core::resetForTesting();
    VQDBManager::initDB();
    VQDBUpdateManager::resetForTesting();
    ASSERT_TRUE(createAll());
    EXPECT_TRUE(VQDBUpdateManager::tableNameAndIsUpdateDict().isEmpty());
    for (const PromotionTable& table : promotionTables())
        EXPECT_EQ(tableInfo(table.table), before.value(QLatin1String(table.table))) << table.table;
}

// The log-off wipe empties every promotion table through its owner.
TEST_F(PromotionTest, LogoffWipeEmptiesEveryPromotionTable)
{
    insertRule(1, QStringLiteral("PromotionGift"));
    exec(QStringLiteral("insert into `promotion_gift`(`uid`,`rule_uid`) values('5','1')"));
    exec(QStringLiteral("insert into `promotion_coupon`(`uid`) values('7')"));
    const QStringList wiped = localdatawipe::tablesOf(localdatawipe::downloadedDataSteps());
    for (const PromotionTable& table : promotionTables())
        EXPECT_TRUE(wiped.contains(QLatin1String(table.table))) << table.table;
    ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) { localdatawipe::run(true, db); }));
    for (const char* table : {"promotion_rule", "promotion_gift", "promotion_coupon"})
        EXPECT_EQ(value(QStringLiteral("select count(1) from `%1`").arg(QLatin1String(table))).toInt(), 0) << table;
}
