#include "CatalogSideFixture.h"

#include "core/database/LocalDataWipe.h"

namespace {

using SideTablesTest = CatalogSideTest;

// Every side table is emptied when the downloaded data is wiped.
TEST_F(SideTablesTest, WipeEmptiesEverySideTable)
{
    const QStringList tables{QStringLiteral("product_unit"),        QStringLiteral("product_unit_exchange"),
                             QStringLiteral("case_product"),        QStringLiteral("caseproductitemforretail"),
                             QStringLiteral("producttag"),          QStringLiteral("producttaggroup"),
                             QStringLiteral("producttagmapping"),   QStringLiteral("producttagext"),
                             QStringLiteral("product_customer_price"), QStringLiteral("photo"),
                             QStringLiteral("productExtBarcodes"),  QStringLiteral("productattributeforclothing"),
                             QStringLiteral("nutrient"),            QStringLiteral("product_nutrient")};
    const QStringList wiped = localdatawipe::tablesOf(localdatawipe::downloadedDataSteps());
    for (const QString& table : tables)
        EXPECT_TRUE(wiped.contains(table)) << table.toStdString();
    exec(QStringLiteral("insert into `product_unit` (`uid`) values ('1')"));
    exec(QStringLiteral("insert into `product_nutrient` (`uid`,`userId`,`productUid`,`nutrientUid`,`quantity`) "
                        "values ('1','1','100','9','1')"));
    exec(QStringLiteral("insert into `producttaggroup` (`uid`,`name`) values ('1','a')"));
    ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) { localdatawipe::run(false, db); }));
    for (const QString& table : tables) {
        VQDatabase::inDatabase([&](DBConnection& db) {
            EXPECT_EQ(db.intForQuery(QStringLiteral("select count(1) from `%1`").arg(table)), 0) << table.toStdString();
        });
    }
}

} // namespace
