// Pass-product tables: the card table's schema steps and reads, and the
// tables kept for cards, members' cards and the shift's card records.
#include "catalog/CatalogFixture.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/VQDBUpdateManager.h"
#include "passes/VQBuyPassProductRecordDao.h"
#include "passes/VQCustomerPassProductDao.h"
#include "passes/VQExpensePassProductRecordDao.h"
#include "passes/VQPassProductDao.h"
#include "passes/VQPassProductItemDao.h"
#include "passes/VQRefundPassProductRecordDao.h"

#include <QSet>
#include <QStringList>

namespace {

class PassTablesTest : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        VQDBUpdateManager::resetForTesting();
        createPassTables();
    }

    static void createPassTables()
    {
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
            EXPECT_TRUE(VQPassProductDao::createTableWithDB(db));
            EXPECT_TRUE(VQPassProductItemDao::createTableWithDB(db));
            EXPECT_TRUE(VQCustomerPassProductDao::createTableWithDB(db));
            EXPECT_TRUE(VQBuyPassProductRecordDao::createTableWithDB(db));
            EXPECT_TRUE(VQExpensePassProductRecordDao::createTableWithDB(db));
            EXPECT_TRUE(VQRefundPassProductRecordDao::createTableWithDB(db));
        }));
    }
};

qsizetype columnCount(const QString& table)
{
    qsizetype count = 0;
    VQDatabase::inDatabase([&](DBConnection& db) {
        count = fetchEntityForResultDictionary(db, QStringLiteral("pragma table_info(`%1`)").arg(table)).size();
    });
    return count;
}

QSet<std::int64_t> uids(const QList<std::shared_ptr<VQPassProduct>>& rows)
{
    QSet<std::int64_t> out;
    for (const auto& row : rows)
        out << row->uid;
    return out;
}

TEST_F(PassTablesTest, CardTableGrowsByItsStepsOnceAndKeepsItsRowsOnALaterStart)
{
    EXPECT_TRUE(VQDBUpdateManager::tableNameAndIsUpdateDict().value(QStringLiteral("SyncPassProduct")));
    EXPECT_EQ(columnCount(QStringLiteral("pass_product")), 18);
    EXPECT_EQ(columnCount(QStringLiteral("customer_pass_product")), 10);
    exec(QStringLiteral("insert into `pass_product`(`uid`,`description`) values('1','十次卡')"));

    VQDBUpdateManager::resetForTesting();
    createPassTables();
    EXPECT_FALSE(VQDBUpdateManager::tableNameAndIsUpdateDict().contains(QStringLiteral("SyncPassProduct")));
    EXPECT_EQ(cell(QStringLiteral("select count(*) from `pass_product`")).toInt(), 1);
    // A card the cloud did not mark is offered (the column's default).
    EXPECT_EQ(uids(VQPassProductDao::findAllShowInRShop()), QSet<std::int64_t> {1});
}

TEST_F(PassTablesTest, CardsOfferedAndFoundAsTheirColumnsSay)
{
    exec(QStringLiteral("insert into `pass_product`(`uid`,`showInRShop`,`enable`,`price`) values"
                        "('1','1',1,'99.5'),('2','',0,'abc'),('3','0',1,NULL),('4',NULL,2,'5')"));
    EXPECT_EQ(uids(VQPassProductDao::findAllShowInRShop()), (QSet<std::int64_t> {1, 2}));
    EXPECT_TRUE(VQPassProductDao::findByPassProductUid(1)->enable);
    EXPECT_EQ(VQPassProductDao::findByPassProductUid(1)->price.stringValue(), QStringLiteral("99.5"));
    EXPECT_FALSE(VQPassProductDao::findByPassProductUid(2)->enable);
    EXPECT_EQ(VQPassProductDao::findByPassProductUid(2)->price.stringValue(), QStringLiteral("0"));
    EXPECT_EQ(VQPassProductDao::findByPassProductUid(3)->price.stringValue(), QStringLiteral("0"));
    EXPECT_FALSE(VQPassProductDao::findByPassProductUid(4)->enable) << "only 1 is on";
    EXPECT_FALSE(VQPassProductDao::findByPassProductUid(5));
}

TEST_F(PassTablesTest, RefundRecordsWithoutKeyAreAllKeptAndTheWipeEmptiesEveryTable)
{
    exec(QStringLiteral("insert into `VQRefundPassProductRecord`(`_delCashierUid`,`_refundAmount`) values"
                        "('7','10.00'),('7','5.00')"));
    EXPECT_EQ(cell(QStringLiteral("select count(*) from `VQRefundPassProductRecord`")).toInt(), 2);
    exec(QStringLiteral("insert into `pass_product`(`uid`) values('1')"));
    exec(QStringLiteral("insert into `pass_product_item`(`uid`) values('2')"));
    exec(QStringLiteral("insert into `customer_pass_product`(`uid`) values('3')"));
    exec(QStringLiteral("insert into `buy_pass_product_record`(`cashierUid`) values('7')"));
    exec(QStringLiteral("insert into `expense_pass_product_record`(`cashierUid`,`times`) values('7',-2)"));

    const QList<LocalDataWipeStep> steps {LocalDataWipeStep::VQPassProductDao, LocalDataWipeStep::VQPassProductItemDao,
        LocalDataWipeStep::VQCustomerPassProductDao, LocalDataWipeStep::VQBuyPassProductRecordDao,
        LocalDataWipeStep::VQExpensePassProductRecordDao, LocalDataWipeStep::VQRefundPassProductRecordDao};
    ASSERT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        for (const LocalDataWipeStep step : steps)
            localdatawipe::runStep(step, db);
    }));
    for (const char* table : {"pass_product", "pass_product_item", "customer_pass_product", "buy_pass_product_record",
             "expense_pass_product_record", "VQRefundPassProductRecord"})
        EXPECT_EQ(cell(QStringLiteral("select count(*) from `%1`").arg(QLatin1String(table))).toInt(), 0) << table;
}

} // namespace
