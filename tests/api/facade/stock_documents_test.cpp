#include "FacadeFixture.h"

#include "account/VQCashier.h"
#include "account/VQNStore.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnitDao.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "core/options/VQUserOption.h"
#include "stock/VQDiscardInventory.h"
#include "stock/VQFlowIn.h"
#include "support/cloud/StockRoutes.h"

namespace {

using testsupport::StandinCloud;
using Facade = VQNMainHttpManager;

platform::Decimal number(const char* text) { return platform::Decimal::fromString(QString::fromLatin1(text)); }

class StockDocumentsTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        testsupport::installStockRoutes(*cloud);
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQProductDao::createTableWithDB(db));
            ASSERT_TRUE(VQProductUnitDao::createTableWithDB(db));
            ASSERT_TRUE(VQProductUnitExchangeDao::createTableWithDB(db));
        });
        exec(QStringLiteral("insert into `product_unit` (`uid`, `name`) values ('71', '箱'), ('72', '瓶')"));
        exec(QStringLiteral("insert into `product_unit_exchange` (`productUid`, `productUnitUid`, `exchangeQuantity`) "
                            "values ('1001', '71', '12')"));
        exec(QStringLiteral("insert into `product` (`uid`, `name`, `stock`, `enabled`) values ('1001', '可乐', '10', 1), "
                            "('1002', '停售', '10', 0)"));
        auto cashier = std::make_shared<VQCashier>();
        cashier->uid = 9007199254740993LL;
        VQAppContext::setCashier(cashier);
    }

    void TearDown() override
    {
        VQAppContext::setCashier(nullptr);
        FacadeTest::TearDown();
    }

    static std::shared_ptr<VQFlowIn> flowIn(std::int64_t unit)
    {
        auto line = std::make_shared<VQFlowIn>();
        line->productUid = 1001;
        line->categoryUid = 31;
        line->supplierUid = 41;
        line->productUnitUid = unit;
        line->barcode = QStringLiteral("6901");
        line->buyPrice = number("2.5");
        line->sellPrice = 36;
        line->updateStock = number("3.5");
        return line;
    }

    static std::shared_ptr<VQDiscardInventory> discard(std::int64_t productUid, const char* quantity)
    {
        auto line = std::make_shared<VQDiscardInventory>();
        line->productUid = productUid;
        line->quantity = number(quantity);
        line->buyPrice = number("1.2");
        line->sellPrice = number("3");
        line->reasonUid = 5;
        return line;
    }

    std::optional<VQError> flowIn(const QString& store, const platform::Decimal& paid, const QString& remarks,
                                  const QList<std::shared_ptr<VQFlowIn>>& lines)
    {
        std::optional<std::optional<VQError>> outcome;
        Facade::requestFlowInWithStoreAccount(
            store, 1, paid, remarks, lines, [&] { outcome = std::optional<VQError>(); },
            [&](const VQError& e) { outcome = e; });
        wait([&] { return outcome.has_value(); });
        return outcome.value_or(std::nullopt);
    }

    static QString stockOf(std::int64_t uid)
    {
        QString stock;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QStringLiteral("select `stock` from `product` where `uid`=?"), QString::number(uid));
            if (rs && rs->next())
                stock = rs->stringForColumnIndex(0);
        });
        return stock;
    }

    const QString kFlowIn = QStringLiteral("auth/pad/stockflows/in/");
    const QString kDiscard = QStringLiteral("pos/v1/discardInventory/add");
};

TEST_F(StockDocumentsTest, FlowInPricesGoInTheLinesUnitAsTheCloudsTexts)
{
    EXPECT_FALSE(flowIn(QStringLiteral("shop-2"), number("100.5"), QStringLiteral("调拨"), {flowIn(71), flowIn(72)}));
    const QJsonObject body = lastBody(kFlowIn);
    EXPECT_EQ(body.value(QStringLiteral("paid")), QStringLiteral("100.5"));
    EXPECT_EQ(body.value(QStringLiteral("toSdkUser")), QJsonValue(QJsonObject{{QStringLiteral("account"), QStringLiteral("shop-2")}}));
    EXPECT_EQ(body.value(QStringLiteral("remark")), QStringLiteral("调拨"));
    EXPECT_EQ(body.value(QStringLiteral("cashierUid")).toInteger(), 9007199254740993LL);
    EXPECT_EQ(body.value(QStringLiteral("account")), QStringLiteral("demo"));
    EXPECT_NE(body.value(QStringLiteral("uid")).toInteger(), 0);
    const QJsonArray items = body.value(QStringLiteral("stockFlowsInItems")).toArray();
    ASSERT_EQ(items.size(), 2);
    // A case of 12 at 2.5 each; the bottle has no exchange: unconverted.
    EXPECT_EQ(items.at(0).toObject(),
              (QJsonObject{{QStringLiteral("productUid"), 1001},
                           {QStringLiteral("categoryUid"), 31},
                           {QStringLiteral("barcode"), QStringLiteral("6901")},
                           {QStringLiteral("supplierUid"), 41},
                           {QStringLiteral("productUnitUid"), 71},
                           {QStringLiteral("productUnitName"), QStringLiteral("箱")},
                           {QStringLiteral("buyPrice"), QStringLiteral("30")},
                           {QStringLiteral("sellPrice"), QStringLiteral("36.000000")},
                           {QStringLiteral("updateStock"), 3.5}}));
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("buyPrice")), QStringLiteral("2.5"));
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("productUnitName")), QStringLiteral("瓶"));
    EXPECT_TRUE(cloud->requests(kFlowIn).last().body.contains(R"("updateStock":3.5)"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:处理中..."), QStringLiteral("hide")}));
}

TEST_F(StockDocumentsTest, FlowInLeavesOutWhatIsNotThere)
{
    struct Case {
        const char* name;
        QString store;
        const char* paid;
        QString remarks;
        std::optional<QString> paidText;
        std::optional<QString> remark; // nullopt: no key
    };
    const Case cases[] = {
        {"purchase without remarks", QString(), "0", QString(), QStringLiteral("0"), std::nullopt},
        {"empty store, empty remarks", QStringLiteral(""), "12.05", QStringLiteral(""), QStringLiteral("12.05"),
         QStringLiteral("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(flowIn(c.store, number(c.paid), c.remarks, {flowIn(99)}));
        const QJsonObject body = lastBody(kFlowIn);
        EXPECT_FALSE(body.contains(QStringLiteral("toSdkUser")));
        EXPECT_EQ(body.value(QStringLiteral("paid")), *c.paidText);
        EXPECT_EQ(body.contains(QStringLiteral("remark")), c.remark.has_value());
        if (c.remark) {
            EXPECT_EQ(body.value(QStringLiteral("remark")), *c.remark);
        }
        // A unit the store does not have is named by the empty text.
        EXPECT_EQ(body.value(QStringLiteral("stockFlowsInItems")).toArray().first().toObject().value(
                      QStringLiteral("productUnitName")),
                  QStringLiteral(""));
    }
}

TEST_F(StockDocumentsTest, StoreListsLeaveThisStoreOut)
{
    auto option = std::make_shared<VQUserOption>();
    option->userId = 3001;
    VQAppContext::setUserOption(option);
    const QJsonArray stores{QJsonObject{{QStringLiteral("userId"), 3002}, {QStringLiteral("account"), QStringLiteral("b")}},
                            QJsonObject{{QStringLiteral("userId"), 3001}, {QStringLiteral("account"), QStringLiteral("me")}},
                            QJsonObject{{QStringLiteral("userId"), 3000}, {QStringLiteral("account"), QStringLiteral("a")}}};
    const std::pair<const char*, std::function<void(Facade::StoresBlock, Facade::FailureBlock)>> lists[] = {
        {"auth/user/getChainStoreInfos/", &Facade::requestAllChainStoreInfosWithCompletionBlock},
        {"pos/v1/user/queryTransferStore", &Facade::requestTransferStoreInfosWithCompletionBlock},
    };
    for (const auto& [path, list] : lists) {
        SCOPED_TRACE(path);
        for (const bool withData : {true, false}) {
            QJsonObject answer = ok();
            if (withData)
                answer.insert(QStringLiteral("data"), stores);
            else
                answer.remove(QStringLiteral("data"));
            cloud->routeJson(QString::fromLatin1(path), answer);
            std::optional<QStringList> accounts;
            list(
                [&](const QList<std::shared_ptr<VQNStore>>& found) {
                    QStringList names;
                    for (const auto& store : found)
                        names << store->account;
                    accounts = names;
                },
                [&](const VQError&) { accounts = QStringList{QStringLiteral("failed")}; });
            wait([&] { return accounts.has_value(); });
            EXPECT_EQ(*accounts, withData ? (QStringList{QStringLiteral("b"), QStringLiteral("a")}) : QStringList());
        }
        EXPECT_EQ(lastBody(QString::fromLatin1(path)), (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")}}));
    }
    VQAppContext::setUserOption(nullptr);
}

TEST_F(StockDocumentsTest, ADiscardLowersTheStockBeforeItsCompletion)
{
    QString stockAtCompletion;
    bool done = false;
    Facade::requestDiscardWithDatas(
        {discard(1001, "2"), discard(1002, "4"), discard(9999, "1")}, QStringLiteral(""),
        [&] {
            stockAtCompletion = stockOf(1001);
            done = true;
        },
        [&](const VQError&) { done = true; });
    wait([&] { return done; });
    EXPECT_EQ(stockAtCompletion.toDouble(), 8);
    // A product this store does not sell keeps its row untouched.
    EXPECT_EQ(stockOf(1002), QStringLiteral("10"));
    const auto sent = cloud->requests(kDiscard);
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = sent.first().json();
    EXPECT_FALSE(body.contains(QStringLiteral("remarks")));
    EXPECT_EQ(body.value(QStringLiteral("cashierUid")).toInteger(), 9007199254740993LL);
    EXPECT_EQ(body.value(QStringLiteral("items")).toArray().first().toObject(),
              (QJsonObject{{QStringLiteral("productUid"), 1001},
                           {QStringLiteral("quantity"), 2},
                           {QStringLiteral("buyPrice"), 1.2},
                           {QStringLiteral("sellPrice"), 3},
                           {QStringLiteral("reasonUid"), 5}}));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在提交报损记录..."), QStringLiteral("hide")}));
}

TEST_F(StockDocumentsTest, AFailedDiscardShowsItsOwnTextAndKeepsTheStock)
{
    cloud->injectFault(kDiscard, StandinCloud::Fault::error(4300, QStringLiteral("库存不足")));
    std::optional<VQError> error;
    Facade::requestDiscardWithDatas({discard(1001, "2")}, QStringLiteral("破损"), [] { ADD_FAILURE(); },
                                    [&](const VQError& e) { error = e; });
    wait([&] { return error.has_value(); });
    EXPECT_EQ(error->serverErrorCode, 4300);
    EXPECT_EQ(stockOf(1001), QStringLiteral("10"));
    EXPECT_EQ(lastBody(kDiscard).value(QStringLiteral("remarks")), QStringLiteral("破损"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在提交报损记录..."), QStringLiteral("hide"),
                                    QStringLiteral("alert:|报损失败|OK")}));
}

TEST_F(StockDocumentsTest, ADiscardWithoutACashierSendsNothing)
{
    VQAppContext::setCashier(nullptr);
    std::optional<VQError> error;
    Facade::requestDiscardWithDatas({discard(1001, "2")}, QString(), [] { ADD_FAILURE(); },
                                    [&](const VQError& e) { error = e; });
    wait([&] { return error.has_value(); });
    EXPECT_EQ(error->errorCode, 200);
    EXPECT_FALSE(error->fromServer);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("alert:|收银员数据异常|OK")}));
    EXPECT_EQ(cloud->requestCount(kDiscard), 0);
    EXPECT_EQ(stockOf(1001), QStringLiteral("10"));
}

} // namespace

#include "account/VQNTradeVersionControl.h"
#include "account/rights/VQCashierAuthDao.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQAuditStockRecordDao.h"
#include "stock/VQCount.h"

namespace {

class StockCountTest : public StockDocumentsTest {
protected:
    void SetUp() override
    {
        StockDocumentsTest::SetUp();
        VQNTradeVersionControl::reloadForTesting();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQCashierAuthDao::createTableWithDB(db));
            ASSERT_TRUE(VQAuditStockRecordDao::createTableWithDB(db));
        });
        exec(QStringLiteral("insert into `audit_stock_record` (`productUid`, `auditStock`) values ('1005', '1')"));
    }

    void TearDown() override
    {
        VQNTradeVersionControl::clearVerison();
        VQNTradeVersionControl::waitForStoredVersion();
        StockDocumentsTest::TearDown();
    }

    static std::shared_ptr<VQCount> count(std::int64_t unit, const char* counted)
    {
        auto line = std::make_shared<VQCount>();
        line->uid = 1001;
        line->productUnitUid = unit;
        line->actualStock = number(counted);
        return line;
    }

    static std::shared_ptr<VQAuditStockRecord> estimate(std::int64_t unit, const char* quantity)
    {
        auto line = std::make_shared<VQAuditStockRecord>();
        line->productUid = 1001;
        line->productUnitUid = unit;
        line->auditStock = number(quantity);
        return line;
    }

    template <class Lines>
    std::optional<VQError> send(std::int64_t type, const Lines& lines)
    {
        std::optional<std::optional<VQError>> outcome;
        Facade::requestStocktakingAdd(type, lines, [&] { outcome = std::optional<VQError>(); },
                                      [&](const VQError& e) { outcome = e; });
        wait([&] { return outcome.has_value(); });
        return outcome.value_or(std::nullopt);
    }

    static QStringList estimateRows()
    {
        QStringList rows;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QStringLiteral(
                "select `productUid`, `auditStock`, `productUnitUid` from `audit_stock_record` order by `productUid`"));
            while (rs && rs->next())
                rows << QStringLiteral("%1:%2:%3").arg(rs->stringForColumnIndex(0), rs->stringForColumnIndex(1),
                                                       rs->stringForColumnIndex(2));
        });
        return rows;
    }

    static void grant(std::int64_t right)
    {
        exec(QStringLiteral("insert into `cashier_auth`(`cashier_uid`,`auth_uid`,`auth_enable`) values('%1','%2',1)")
                 .arg(9007199254740993LL)
                 .arg(right));
    }

    const QString kStocktaking = QStringLiteral("auth/pad/stocktaking/add/");
};

TEST_F(StockCountTest, ACountGoesInTheBaseUnit)
{
    EXPECT_FALSE(send(3, QList<std::shared_ptr<VQCount>>{count(71, "5"), count(72, "5"), count(71, "0.1234567")}));
    const auto sent = cloud->requests(kStocktaking);
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject document = sent.first().json().value(QStringLiteral("sdkStockTaking")).toObject();
    const QJsonArray items = document.value(QStringLiteral("sdkStockTakingItems")).toArray();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0).toObject(), (QJsonObject{{QStringLiteral("productUid"), 1001},
                                                   {QStringLiteral("newStock"), 60},
                                                   {QStringLiteral("productUnitUid"), 71}}));
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("newStock")), 5);
    // Six decimals first, then the exact product.
    EXPECT_TRUE(sent.first().body.contains(R"("newStock":1.481484)")) << sent.first().body.toStdString();
    EXPECT_EQ(document.value(QStringLiteral("cashierUid")), QStringLiteral("9007199254740993"));
    EXPECT_EQ(document.value(QStringLiteral("auditCashierUid")).toInteger(), 9007199254740993LL);
    EXPECT_FALSE(document.contains(QStringLiteral("remark")));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在提交盘点数据到云端..."), QStringLiteral("hide")}));
    // A count leaves the estimate table alone.
    EXPECT_EQ(estimateRows(), (QStringList{QStringLiteral("1005:1:0")}));
}

TEST_F(StockCountTest, TheSubmitTypeFollowsTheEditionAndTheCommitRightFirst)
{
    struct Case {
        const char* name;
        std::int64_t edition;
        QList<std::int64_t> rights;
        std::optional<QString> submitType;
    };
    const Case cases[] = {
        {"retail, commit", 0, {1604401588414652841LL}, QStringLiteral("AUDIT_COMMIT")},
        {"retail, commit and submit", 0, {1604401588414652841LL, 1604401832021562101LL}, QStringLiteral("AUDIT_COMMIT")},
        {"retail, submit", 0, {1604401832021562101LL}, QStringLiteral("SUBMIT")},
        {"retail, no right", 0, {}, std::nullopt},
        {"baking, commit", 5, {1604401588414652841LL}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQNTradeVersionControl::setVersion(c.edition);
        exec(QStringLiteral("delete from `cashier_auth`"));
        for (const std::int64_t right : c.rights)
            grant(right);
        EXPECT_FALSE(send(3, QList<std::shared_ptr<VQCount>>{count(71, "1")}));
        const QJsonObject body = lastBody(kStocktaking);
        EXPECT_EQ(body.contains(QStringLiteral("submitType")), c.submitType.has_value());
        if (c.submitType) {
            EXPECT_EQ(body.value(QStringLiteral("submitType")), *c.submitType);
        }
    }
}

TEST_F(StockCountTest, AnEstimateReplacesTheLocalTableOnlyWhenTheCloudTookIt)
{
    VQNTradeVersionControl::setVersion(0);
    grant(1604401588414652841LL);
    VQAppContext::setCashier(nullptr);
    cloud->injectFault(kStocktaking, StandinCloud::Fault::error(4400, QStringLiteral("估清失败")));
    const auto error = send(6, QList<std::shared_ptr<VQAuditStockRecord>>{estimate(71, "2")});
    ASSERT_TRUE(error);
    EXPECT_EQ(shown().last(), QStringLiteral("alert:|估清失败|OK"));
    EXPECT_EQ(estimateRows(), (QStringList{QStringLiteral("1005:1:0")}));

    EXPECT_FALSE(send(6, QList<std::shared_ptr<VQAuditStockRecord>>{estimate(71, "2"), estimate(72, "3")}));
    // Both lines are of product 1001: the second replaces the first's row.
    EXPECT_EQ(estimateRows(), (QStringList{QStringLiteral("1001:3:72")}));
    const QJsonObject body = lastBody(kStocktaking);
    EXPECT_FALSE(body.contains(QStringLiteral("submitType")));
    const QJsonObject document = body.value(QStringLiteral("sdkStockTaking")).toObject();
    EXPECT_EQ(document.value(QStringLiteral("remark")), QStringLiteral("沽清库存"));
    EXPECT_EQ(document.value(QStringLiteral("cashierUid")), QStringLiteral("0"));
    EXPECT_EQ(document.value(QStringLiteral("auditCashierUid")).toInteger(), 0);
    EXPECT_EQ(document.value(QStringLiteral("sdkStockTakingItems")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("productUid"), 1001}, {QStringLiteral("newStock"), 24}},
                          QJsonObject{{QStringLiteral("productUid"), 1001}, {QStringLiteral("newStock"), 3}}}));
}

TEST_F(StockCountTest, ASellStateResetDropsTheProductsEstimates)
{
    bool done = false;
    Facade::requestUpdateCateSellStateToNomalWithProductUids({}, [&] { done = true; }, [&](const VQError&) { done = true; });
    wait([&] { return done; });
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/product/updateCateSellStateToNormal/")),
              (QJsonObject{{QStringLiteral("productUids"), QJsonArray()}, {QStringLiteral("account"), QStringLiteral("demo")}}));
    EXPECT_EQ(estimateRows(), (QStringList{QStringLiteral("1005:1:0")}));

    done = false;
    Facade::requestUpdateCateSellStateToNomalWithProductUids({QStringLiteral("1005")}, [&] { done = true; },
                                                             [&](const VQError&) { done = true; });
    wait([&] { return done; });
    EXPECT_TRUE(estimateRows().isEmpty());
}

} // namespace
