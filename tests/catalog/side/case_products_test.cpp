#include "CatalogSideFixture.h"

#include "api/facade/FacadeFixture.h"

#include "catalog/VQCaseProductDao.h"
#include "catalog/VQCaseProductItemForRetailDao.h"
#include "catalog/VQProductStock.h"
#include "catalog/VQUnPackCaseProductRequestModel.h"
#include "core/database/VQDBUpdateManager.h"

#include <QJsonArray>

namespace {

using CaseProductsTest = CatalogSideTest;

void relation(const QString& uid, const QString& caseUid, const QString& itemUid, const QString& quantity,
              const QVariant& caseUnit = QVariant(), const QVariant& itemUnit = QVariant())
{
    CatalogSideTest::exec(QStringLiteral("insert into `case_product` (`uid`,`case_product_uid`,`case_item_product_uid`,"
                                         "`case_item_product_quantity`,`caseProductUnitUid`,`caseItemProductUnitUid`) "
                                         "values (?,?,?,?,?,?)"),
                          {uid, caseUid, itemUid, quantity, caseUnit, itemUnit});
}

QJsonObject pushed(const QString& uid, const QString& caseUid, const QString& itemUid, const QJsonValue& quantity)
{
    return {{QStringLiteral("uid"), uid},
            {QStringLiteral("caseProductUid"), caseUid},
            {QStringLiteral("caseItemProductUid"), itemUid},
            {QStringLiteral("caseItemProductQuantity"), quantity}};
}

TEST_F(CaseProductsTest, CaseWithTwoItemsAndTheUnitColumnsOnlyTheFullReadCarries)
{
    relation(QStringLiteral("1"), QStringLiteral("900"), QStringLiteral("101"), QStringLiteral("12"),
             QStringLiteral("7"), QStringLiteral("8"));
    relation(QStringLiteral("2"), QStringLiteral("900"), QStringLiteral("102"), QStringLiteral("6.5"));
    relation(QStringLiteral("3"), QStringLiteral("901"), QStringLiteral("101"), QStringLiteral("24"));

    const auto items = VQCaseProductDao::findByProductUid(900);
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 2);
    EXPECT_EQ(items->at(0)->caseItemProductUid, 101);
    EXPECT_EQ(items->at(0)->caseItemProductQuantity, 12.0);
    EXPECT_EQ(items->at(0)->caseProductUnitUid, 7);
    EXPECT_EQ(items->at(0)->caseItemProductUnitUid, 8);
    EXPECT_EQ(items->at(1)->caseItemProductQuantity, 6.5);
    EXPECT_EQ(items->at(1)->caseItemProductUnitUid, 0) << "NULL";

    const auto all = VQCaseProductDao::findAll();
    ASSERT_EQ(all.size(), 3);
    for (const auto& row : all) {
        EXPECT_EQ(row->caseProductUnitUid, 0);
        EXPECT_EQ(row->caseItemProductUnitUid, 0);
    }
    EXPECT_EQ(all.first()->caseProductUid, 900);

    EXPECT_FALSE(VQCaseProductDao::findByProductUid(0).has_value());
    const auto none = VQCaseProductDao::findByProductUid(101);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty());
}

TEST_F(CaseProductsTest, PushedRelationSavedAgainKeepsItsUnitColumns)
{
    relation(QStringLiteral("5"), QStringLiteral("900"), QStringLiteral("101"), QStringLiteral("12"),
             QStringLiteral("7"), QStringLiteral("8"));
    ASSERT_TRUE(VQCaseProductDao::savePushedJsonArray(
        {pushed(QStringLiteral("5"), QStringLiteral("900"), QStringLiteral("103"), 10),
         pushed(QStringLiteral("6"), QStringLiteral("902"), QStringLiteral("104"), 2.5)}));
    ASSERT_TRUE(VQCaseProductDao::savePushedJsonArray(
        {pushed(QStringLiteral("5"), QStringLiteral("900"), QStringLiteral("103"), QStringLiteral("20"))}));

    const auto updated = VQCaseProductDao::findByProductUid(900);
    ASSERT_EQ(updated->size(), 1);
    EXPECT_EQ(updated->at(0)->caseItemProductUid, 103);
    EXPECT_EQ(updated->at(0)->caseItemProductQuantity, 20.0);
    EXPECT_EQ(updated->at(0)->caseProductUnitUid, 7);
    EXPECT_EQ(updated->at(0)->caseItemProductUnitUid, 8);
    const auto inserted = VQCaseProductDao::findByProductUid(902);
    ASSERT_EQ(inserted->size(), 1);
    EXPECT_EQ(inserted->at(0)->caseItemProductQuantity, 2.5);

    // A change with a relation that has no uid is refused as a whole.
    QJsonObject withoutUid = pushed(QString(), QStringLiteral("903"), QStringLiteral("105"), 1);
    withoutUid.remove(QStringLiteral("uid"));
    EXPECT_FALSE(VQCaseProductDao::savePushedJsonArray(
        {pushed(QStringLiteral("7"), QStringLiteral("903"), QStringLiteral("104"), 1), withoutUid}));
    EXPECT_TRUE(VQCaseProductDao::findByProductUid(903)->isEmpty());
    EXPECT_EQ(VQCaseProductDao::findAll().size(), 2);
}

TEST_F(CaseProductsTest, PushedDeletionRemovesEveryUidAtOnce)
{
    for (const char* uid : {"1", "2", "3", "4"})
        relation(QString::fromLatin1(uid), QStringLiteral("900"), QStringLiteral("101"), QStringLiteral("1"));
    ASSERT_TRUE(VQCaseProductDao::deletePushedUids({QStringLiteral("1"), 2, QStringLiteral("3")}));
    const auto left = VQCaseProductDao::findAll();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first()->uid, 4);
}

TEST_F(CaseProductsTest, UnitColumnsAreAddedOnceUnderTheEntity)
{
    EXPECT_TRUE(VQDBUpdateManager::tableNameAndIsUpdateDict().value(VQCaseProductDao::kSyncTableName));
    VQDBUpdateManager::resetForTesting();
    VQDatabase::inDatabase([](DBConnection& db) { EXPECT_TRUE(VQCaseProductDao::createTableWithDB(db)); });
    EXPECT_FALSE(VQDBUpdateManager::tableNameAndIsUpdateDict().contains(VQCaseProductDao::kSyncTableName));
}

TEST_F(CaseProductsTest, RetailRelationReadsTheQuantityAsDecimal)
{
    exec(QStringLiteral("insert into `caseproductitemforretail` (`uid`,`case_product_uid`,`case_item_product_uid`,"
                        "`caseProductUnitUid`,`caseItemProductUnitUid`,`case_item_product_quantity`) "
                        "values ('1','900','101','7','8','0.1')"));
    const auto byItem = VQCaseProductItemForRetailDao::findByProductUid(101);
    ASSERT_NE(byItem, nullptr);
    EXPECT_EQ(byItem->caseProductUid, 900);
    EXPECT_EQ(byItem->caseItemProductQuantity, platform::Decimal::fromString(QStringLiteral("0.1")));
    EXPECT_EQ(byItem->_id, 1);
    EXPECT_NE(VQCaseProductItemForRetailDao::findByLargeProductUid(900), nullptr);
    EXPECT_EQ(VQCaseProductItemForRetailDao::findByLargeProductUid(101), nullptr);
}

TEST(UnPackRequestTest, QuantityTextAndEquality)
{
    const VQUnPackCaseProductRequestModel a(101, VQUnPackCaseProductRequestModel::stockText(2.5));
    const VQUnPackCaseProductRequestModel b(101, VQUnPackCaseProductRequestModel::stockText(3));
    const VQUnPackCaseProductRequestModel c(102, a.atLeastNeedCaseItemProductStock);
    EXPECT_EQ(a.atLeastNeedCaseItemProductStock, QStringLiteral("2.500000"));
    EXPECT_EQ(b.atLeastNeedCaseItemProductStock, QStringLiteral("3.000000"));
    EXPECT_EQ(VQUnPackCaseProductRequestModel::stockText(0.1234567), QStringLiteral("0.123457"));
    EXPECT_NE(a.unPackUid, 0);
    EXPECT_NE(a.unPackUid, b.unPackUid);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
}

// The unpack on the stand-in cloud.
class UnPackCloudTest : public FacadeTest {
protected:
    struct Outcome {
        bool done = false;
        std::optional<VQNMainHttpManager::ProductStockList> stocks;
        std::optional<VQError> error;
    };
    Outcome unpack(std::int64_t itemUid, double quantity)
    {
        Outcome outcome;
        auto request = std::make_shared<VQUnPackCaseProductRequestModel>(
            itemUid, VQUnPackCaseProductRequestModel::stockText(quantity));
        VQNMainHttpManager::requestUnPackByNeedStock(
            request,
            [&](const VQNMainHttpManager::ProductStockList& stocks) {
                outcome.stocks = stocks;
                outcome.done = true;
            },
            [&](const VQError& error, const std::optional<VQNMainHttpManager::ProductStockList>& stocks) {
                outcome.error = error;
                outcome.stocks = stocks;
                outcome.done = true;
            });
        wait([&] { return outcome.done; });
        return outcome;
    }
    static const inline QString kUnpack = QStringLiteral("pos/v1/product/unPackByNeedStock");
};

TEST_F(UnPackCloudTest, RequestCarriesItsFieldsAndTheNewStocksComeBack)
{
    const Outcome outcome = unpack(101, 2.5);
    ASSERT_FALSE(outcome.error.has_value());
    const QJsonObject body = lastBody(kUnpack);
    EXPECT_EQ(body.value(QStringLiteral("account")).toString(), QStringLiteral("demo"));
    EXPECT_EQ(body.value(QStringLiteral("caseItemProductUid")).toInteger(), 101);
    EXPECT_NE(body.value(QStringLiteral("unPackUid")).toInteger(), 0);
    EXPECT_EQ(body.value(QStringLiteral("atLeastNeedCaseItemProductStock")).toString(), QStringLiteral("2.500000"));
    ASSERT_TRUE(outcome.stocks.has_value());
    ASSERT_EQ(outcome.stocks->size(), 1);
    EXPECT_EQ(outcome.stocks->first()->productUid, 101);
    EXPECT_EQ(outcome.stocks->first()->stock, platform::Decimal::fromString(QStringLiteral("2.5")));
    EXPECT_TRUE(shown().isEmpty()) << "no indicator, no alert";
}

TEST_F(UnPackCloudTest, FailureHandsOnTheStocksItCarries)
{
    const Outcome carrying = unpack(5013, 1);
    ASSERT_TRUE(carrying.error.has_value());
    EXPECT_EQ(carrying.error->serverErrorCode, 5013);
    ASSERT_TRUE(carrying.stocks.has_value());
    ASSERT_EQ(carrying.stocks->size(), 1);
    EXPECT_EQ(carrying.stocks->first()->productUid, 5013);
    EXPECT_EQ(carrying.stocks->first()->stock, platform::Decimal());

    const Outcome bare = unpack(5012, 1);
    ASSERT_TRUE(bare.error.has_value());
    EXPECT_EQ(bare.error->serverErrorCode, 5012);
    EXPECT_FALSE(bare.stocks.has_value());
}

} // namespace
