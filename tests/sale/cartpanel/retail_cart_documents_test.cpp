#include "CartPanelFixture.h"

#include "account/VQNStore.h"
#include "account/VQNTradeVersionControl.h"
#include "api/VQAPIDispatcher.h"
#include "api/VQAPIOperation.h"
#include "api/VQAPISettings.h"
#include "api/VQAPITokenOperation.h"
#include "api/VQTokenAccesser.h"
#include "catalog/VQProductDao.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserOption.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "printing/VQLocalAllocationPrint.h"
#include "printing/VQLocalPurchasePrint.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQBooking.h"
#include "stock/VQBookingItem.h"
#include "stock/VQCount.h"
#include "stock/VQDiscardInventory.h"
#include "stock/VQFlowIn.h"
#include "stock/VQAuditStockRecordDao.h"
#include "stock/VQNAuditControl.h"
#include "stock/VQNCountControl.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "stock/VQNSupplier.h"
#include "support/cloud/StandinCloud.h"
#include "support/cloud/StockRoutes.h"
#include "sync/SyncNotices.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>

#include <atomic>

namespace cartdocumentstest {

using namespace cartpaneltest;

const QString kStocktaking = QStringLiteral("auth/pad/stocktaking/add/");
const QString kDiscard = QStringLiteral("pos/v1/discardInventory/add");
const QString kFlowIn = QStringLiteral("auth/pad/stockflows/in/");
const QString kChainStores = QStringLiteral("auth/user/getChainStoreInfos/");
const QString kTransferStores = QStringLiteral("pos/v1/user/queryTransferStore");
const QString kBooking = QStringLiteral("auth/productrequest/add/");

constexpr std::int64_t kCommitRight = 1604401588414652841LL;
constexpr std::int64_t kSubmitRight = 1604401832021562101LL;
constexpr std::int64_t kForbidRight = 1473430314500210940LL;
constexpr std::int64_t kCase = 71; // a unit of 12 for product 1001

QJsonObject failure(const QString& message)
{
    return {{QStringLiteral("status"), QStringLiteral("fail")},
            {QStringLiteral("errorCode"), 500},
            {QStringLiteral("message"), message}};
}

// The retail cart in a no-sale mode against the stand-in cloud, store "demo"
// (user 3001) signed in; products 1001 and 1002 with stock 1, 1001 also sold
// by the case of 12. The screen's outlets are scripted and recorded.
class DocumentsTest : public CartPanelTest {
public:
    void SetUp() override
    {
        CartPanelTest::SetUp();
        QLoggingCategory::setFilterRules(QStringLiteral("ledrix.api.*.debug=false\nledrix.api.*.info=false"));
        cloud = std::make_unique<testsupport::StandinCloud>();
        const QString base = cloud->baseUrl();
        for (const char* name : {"LEDRIX_DISPATCH_URL", "LEDRIX_SERVICE_URL", "LEDRIX_STORE_API_URL",
                                 "LEDRIX_IMAGE_URL", "LEDRIX_REGISTER_URL"})
            VQAPISettings::setOverride(QString::fromLatin1(name), base);
        VQAPISettings::setOverride(QStringLiteral("LEDRIX_API_KEY"), QStringLiteral("0123456789abcdef0123456789abcdef"));
        VQAPIDispatcher::clearCache(QStringLiteral("demo"));
        VQAPIDispatcher::resetForTesting();
        VQTokenAccesser::resetForTesting();
        testsupport::installStockRoutes(*cloud);
        signIn();
        auto option = std::make_shared<VQUserOption>();
        option->userId = 3001;
        VQAppContext::setUserOption(option);
        VQNTradeVersionControl::setVersion(0);
        addProduct(1001, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("1")}});
        addProduct(1002, QStringLiteral("6"), {{QStringLiteral("stock"), QStringLiteral("1")}});
        ASSERT_TRUE(insertRow(QStringLiteral("product_unit"), {{QStringLiteral("uid"), QStringLiteral("71")},
                                                               {QStringLiteral("name"), QStringLiteral("箱")}}));
        ASSERT_TRUE(insertRow(QStringLiteral("product_unit_exchange"),
                              {{QStringLiteral("productUid"), QStringLiteral("1001")},
                               {QStringLiteral("productUnitUid"), QStringLiteral("71")},
                               {QStringLiteral("exchangeQuantity"), QStringLiteral("12")},
                               {QStringLiteral("enable"), 1}}));
        cloud->clearRequests();
        VQLocalAllocationPrint::clearPrinted();
        VQLocalPurchasePrint::clearPrinted();
        noticeToken = platform::NotificationCenter::defaultCenter().addObserver(
            VQSyncNotification, nullptr, [this](const platform::Notification& notice) {
                notices << QStringLiteral("%1/%2").arg(notice.userInfo.value(SyncTypeKey).toInt())
                               .arg(notice.userInfo.value(IsWholeRefreshKey).toBool());
            });
    }
    void TearDown() override
    {
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        testsupport::processEvents();
        platform::NotificationCenter::defaultCenter().removeObserver(noticeToken);
        platform::UserDefaults::standard().remove(QStringLiteral("OptionPrintPurchase"));
        VQNCountControl::removeAll();
        VQNTradeVersionControl::clearVerison();
        VQNTradeVersionControl::waitForStoredVersion();
        cloud.reset();
        VQAPISettings::clearOverrides();
        VQAPIDispatcher::resetForTesting();
        VQTokenAccesser::resetForTesting();
        CartPanelTest::TearDown();
    }

    void signIn()
    {
        VQAppContext::setUsername(QStringLiteral("demo"));
        VQAppContext::setPassword(QStringLiteral("123456"));
        std::atomic<int> state{0};
        VQAPIDispatcher::dispatcher().requestByAccount(QStringLiteral("demo"), [&] { state = 1; },
                                                       [&](const VQError&) { state = 2; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }, 15000));
        ASSERT_EQ(state, 1);
        state = 0;
        VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(
            QStringLiteral("demo"), QStringLiteral("123456"), [&](const QJsonObject&) { state = 1; },
            [&](const VQError&) { state = 2; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }, 15000));
        ASSERT_EQ(state, 1);
    }

    // The panel in the mode with the screen's outlets recorded; the remarks
    // popup answers with `remarks` and `remarksCancelled`, the store list
    // picks the store of account `pick` (none when absent).
    void open(std::int64_t mode)
    {
        makeViewModel(mode);
        manager->setModeStatus(mode);
        vm->resetToSaleModeBlock = [this] { screen << QStringLiteral("sale"); };
        vm->popupRemarksBlock = [this](std::int64_t mode, const QString& defaults,
                                       std::function<void(const QString&, bool)> completion) {
            screen << QStringLiteral("remarks %1 [%2]").arg(mode).arg(defaults);
            completion(remarks, remarksCancelled);
        };
        vm->popupStorelSelectionViewBlock = [this](const QList<std::shared_ptr<VQNStore>>& stores,
                                                   std::function<void(const std::shared_ptr<VQNStore>&)> completion) {
            QStringList accounts;
            std::shared_ptr<VQNStore> chosen;
            for (const auto& store : stores) {
                accounts << store->account;
                if (store->account == pick)
                    chosen = store;
            }
            screen << QStringLiteral("stores %1").arg(accounts.join(QLatin1Char(',')));
            completion(chosen);
        };
        settle();
    }

    // Waits until the requests to the path reached `count` and the answer was handled.
    void sent(const QString& path, int count = 1)
    {
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return cloud->requestCount(path) >= count && !prompts->progressShown(); }, 15000));
        ASSERT_TRUE(testsupport::waitUntil(
            [] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); }, 15000));
        settle();
    }

    QJsonObject lastBody(const QString& path) const { return cloud->requests(path).last().json(); }

    static QString stockOf(std::int64_t uid) { return VQProductDao::findByUid(uid)->stock.stringValue(); }

    void countLine(std::int64_t uid, const char* counted, std::int64_t unit = 0)
    {
        auto line = std::make_shared<VQCount>();
        line->uid = uid;
        line->actualStock = dec(counted);
        line->productUnitUid = unit;
        vm->modeDataList->append(line);
        VQNCountControl::addToModifyStocksWithProductUid(uid, dec(counted), unit);
    }

    void flowInLine(std::int64_t uid, const char* quantity, std::int64_t unit = 0)
    {
        auto line = std::make_shared<VQFlowIn>();
        line->productUid = uid;
        line->productUnitUid = unit;
        line->updateStock = dec(quantity);
        line->buyPrice = dec("2.5");
        line->barcode = QStringLiteral("69%1").arg(uid);
        line->supplierUid = 41;
        vm->modeDataList->append(line);
    }

    static int rowsOf(const QString& sql)
    {
        int n = -1;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(sql);
            if (rs && rs->next())
                n = rs->intForColumnIndex(0);
        });
        return n;
    }

    std::unique_ptr<testsupport::StandinCloud> cloud;
    platform::NotificationCenter::Token noticeToken;
    QStringList notices; // "type/whole" of each data-sync notice
    QStringList screen;  // what the panel asked of the screen
    QString remarks = QStringLiteral("备注");
    bool remarksCancelled = false;
    QString pick;
};

// ---- Stock count ----

TEST_F(DocumentsTest, CountConfirmationAndSubmitTypeFollowEditionAndRights)
{
    struct Case {
        const char* name;
        std::int64_t edition;
        QList<std::int64_t> rights;
        const char* message;
        bool overridePrompt; // the forbidding check asks for another cashier (cancelled here)
        const char* submitType; // null: none sent
    };
    const Case cases[] = {
        {"retail, both rights", 0, {kCommitRight, kSubmitRight}, "确认盘点？", false, "AUDIT_COMMIT"},
        {"retail, submit only", 0, {kSubmitRight}, "提交盘点单至云端审核？", false, "SUBMIT"},
        {"retail, none", 0, {}, "确认盘点？", false, nullptr},
        {"retail, none, forbidden", 0, {kForbidRight}, "确认盘点？", true, nullptr},
        {"baking, rights count for nothing", 5, {kCommitRight, kSubmitRight, kForbidRight}, "确认盘点？", true, nullptr},
    };
    open(3);
    int sends = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQNTradeVersionControl::setVersion(c.edition);
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `cashier_auth`"))); });
        for (const std::int64_t r : c.rights)
            right(kCashier, r, 1);
        vm->modeDataList->clear();
        countLine(1002, "3");
        const int asked = prompts->requests(Kind::Alert).size();
        prompts->answerAlert(1); // "确定"
        vm->ok();
        settle();
        const auto alerts = prompts->requests(Kind::Alert);
        ASSERT_GT(alerts.size(), asked);
        EXPECT_EQ(alerts.at(asked).title, QStringLiteral("提示"));
        EXPECT_EQ(alerts.at(asked).message, QString::fromUtf8(c.message));
        EXPECT_EQ(alerts.at(asked).buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
        if (c.overridePrompt) {
            // Refused (the prompt cancelled): nothing sent, nothing changed.
            testsupport::processEvents();
            EXPECT_EQ(cloud->requestCount(kStocktaking), sends);
            EXPECT_EQ(vm->modeDataList->size(), 1);
            continue;
        }
        sent(kStocktaking, ++sends);
        const QJsonObject body = lastBody(kStocktaking);
        EXPECT_EQ(body.contains(QStringLiteral("submitType")), c.submitType != nullptr);
        if (c.submitType) {
            EXPECT_EQ(body.value(QStringLiteral("submitType")).toString(), QString::fromUtf8(c.submitType));
        }
    }
    EXPECT_EQ(sends, 3);
}

TEST_F(DocumentsTest, ACountWritesTheBaseUnitStockItSentAndResets)
{
    right(kCashier, kCommitRight, 1);
    open(3);
    countLine(1001, "2", kCase); // two cases of 12
    countLine(1002, "2.5");
    ASSERT_EQ(manager->modeDataList()->size(), 2);
    prompts->answerAlert(1);
    vm->ok();
    sent(kStocktaking);

    const QJsonArray items = lastBody(kStocktaking)
                                 .value(QStringLiteral("sdkStockTaking")).toObject()
                                 .value(QStringLiteral("sdkStockTakingItems")).toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).toObject().value(QStringLiteral("newStock")).toDouble(), 24);
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("newStock")).toDouble(), 2.5);
    EXPECT_EQ(stockOf(1001), QStringLiteral("24"));
    EXPECT_EQ(stockOf(1002), QStringLiteral("2.5"));

    EXPECT_TRUE(vm->modeDataList->isEmpty());
    EXPECT_TRUE(manager->modeDataList()->isEmpty());
    EXPECT_EQ(rowsOf(QStringLiteral("select count(*) from `VQModifyStock`")), 0);
    EXPECT_TRUE(VQNCountControl::modifyStocks().isEmpty());
    EXPECT_EQ(screen, QStringList{QStringLiteral("sale")});
    EXPECT_EQ(alerts().last(), QStringLiteral("盘点成功"));
    EXPECT_EQ(notices, QStringList{QStringLiteral("1024/1")});
}

TEST_F(DocumentsTest, AFailedCountKeepsListPendingCountAndStock)
{
    right(kCashier, kCommitRight, 1);
    cloud->routeJson(kStocktaking, failure(QStringLiteral("盘点单重复")));
    open(3);
    countLine(1002, "4");
    prompts->answerAlert(1);
    vm->ok();
    sent(kStocktaking);
    EXPECT_EQ(alerts().last(), QStringLiteral("盘点单重复"));
    EXPECT_EQ(vm->modeDataList->size(), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("select count(*) from `VQModifyStock`")), 1);
    EXPECT_EQ(stockOf(1002), QStringLiteral("1"));
    EXPECT_TRUE(screen.isEmpty());
    EXPECT_TRUE(notices.isEmpty());

    // Pressed again: asked again; "取消" sends nothing.
    const int asked = prompts->requests(Kind::Alert).size();
    vm->ok();
    settle();
    EXPECT_EQ(prompts->requests(Kind::Alert).size(), asked + 1);
    EXPECT_EQ(prompts->requests(Kind::Alert).last().message, QStringLiteral("确认盘点？"));
    EXPECT_EQ(cloud->requestCount(kStocktaking), 1);
}

TEST_F(DocumentsTest, TheSoldOutEstimateSendsNothing)
{
    open(6);
    auto record = std::make_shared<VQAuditStockRecord>();
    record->productUid = 1001;
    record->auditStock = dec("3");
    vm->modeDataList->append(record);
    vm->ok();
    settle();
    EXPECT_EQ(cloud->requestCount(), 0);
    EXPECT_TRUE(prompts->requests(Kind::Alert).isEmpty());
    EXPECT_EQ(vm->modeDataList->size(), 1);
}

// ---- The dining cart's sold-out estimate: full recovery ----

class DiningEstimateTest : public DocumentsTest {
public:
    void TearDown() override
    {
        dining.reset();
        VQNAuditControl::removeAll();
        DocumentsTest::TearDown();
    }
    // The dining panel's view model in mode 6 with estimates of 1001 (in
    // cases of 12) and 1002, pending and stored locally as the cloud knows them.
    void openEstimate(std::int64_t edition)
    {
        VQNTradeVersionControl::setVersion(edition);
        manager = std::make_shared<VQNShoppingCartManager>();
        manager->setModeStatus(6);
        dining = std::make_unique<VQNRepastShoppingCartViewModel>();
        dining->placeViewHeight.set(700);
        dining->modeStatus.set(6);
        dining->setShoppingCartManager(manager);
        dining->orderManager.set(engine);
        dining->initData();
        dining->refreshModeData();
        dining->resetToSaleModeBlock = [this] { screen << QStringLiteral("sale"); };
        settle();
        manager->processAuditStockWithProductUid(1001, dec("2"), kCase);
        manager->processAuditStockWithProductUid(1002, dec("3"), 0);
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQAuditStockRecordDao::createTableWithDB(db));
            for (std::int64_t uid : {1001, 1002, 1003}) {
                VQAuditStockRecord stored;
                stored.productUid = uid;
                stored.auditStock = platform::Decimal(1);
                ASSERT_TRUE(VQAuditStockRecordDao::saveData(stored, db));
            }
        });
        settle();
        ASSERT_EQ(dining->modeDataList->size(), 2);
    }
    static QStringList storedEstimates()
    {
        QStringList rows;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(
                QStringLiteral("select `productUid` from `audit_stock_record` order by `productUid`"));
            while (rs && rs->next())
                rows << rs->stringForColumnIndex(0);
        });
        return rows;
    }
    void expectReset()
    {
        EXPECT_TRUE(dining->modeDataList->isEmpty());
        EXPECT_TRUE(VQNAuditControl::findAll().isEmpty());
        EXPECT_EQ(screen, QStringList{QStringLiteral("sale")});
        EXPECT_EQ(notices, QStringList{QStringLiteral("1024/1")});
    }

    std::unique_ptr<VQNRepastShoppingCartViewModel> dining;
};

TEST_F(DiningEstimateTest, AnEmptyListOrACancelSendsNothing)
{
    VQNTradeVersionControl::setVersion(1);
    manager = std::make_shared<VQNShoppingCartManager>();
    dining = std::make_unique<VQNRepastShoppingCartViewModel>();
    dining->setShoppingCartManager(manager);
    dining->initData();
    dining->fullRecoveryForAuditStock();
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("暂无估清商品")});

    openEstimate(1);
    prompts->answerAlert(0); // 取消
    dining->fullRecoveryForAuditStock();
    settle();
    const auto asked = prompts->requests(Kind::Alert).last();
    EXPECT_EQ(asked.title, QStringLiteral("提示"));
    EXPECT_EQ(asked.message, QStringLiteral("确认估清商品全部恢复吗"));
    EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
    EXPECT_EQ(cloud->requestCount(), 0);
    EXPECT_EQ(dining->modeDataList->size(), 2);
    EXPECT_TRUE(screen.isEmpty());
}

// The dining edition puts the products back on sale: their stored estimates
// go, the local stock stays.
TEST_F(DiningEstimateTest, TheDiningEditionSendsTheListedProductsAndKeepsTheStock)
{
    openEstimate(1);
    prompts->answerAlert(1);
    dining->fullRecoveryForAuditStock();
    const QString path = QStringLiteral("pos/v1/product/updateCateSellStateToNormal/");
    sent(path);
    EXPECT_EQ(lastBody(path).value(QStringLiteral("productUids")).toArray(),
              (QJsonArray{QStringLiteral("1001"), QStringLiteral("1002")}));
    EXPECT_EQ(storedEstimates(), QStringList{QStringLiteral("1003")});
    EXPECT_EQ(stockOf(1001), QStringLiteral("1"));
    EXPECT_EQ(stockOf(1002), QStringLiteral("1"));
    EXPECT_EQ(alerts().last(), QStringLiteral("恢复成功"));
    expectReset();
}

// Other editions submit an estimate of 100 for every listed product, without
// a second question; a failure keeps the list at 100.
TEST_F(DiningEstimateTest, OtherEditionsSubmitAnEstimateOfAHundred)
{
    cloud->injectFault(kStocktaking, testsupport::StandinCloud::Fault::error(4400, QStringLiteral("估清失败")));
    openEstimate(5);
    prompts->answerAlert(1);
    dining->fullRecoveryForAuditStock();
    sent(kStocktaking);
    EXPECT_EQ(alerts().last(), QStringLiteral("估清失败"));
    ASSERT_EQ(dining->modeDataList->size(), 2);
    EXPECT_EQ(VQNAuditControl::findAll().value(QStringLiteral("1001")).modifyStock, dec("100"));
    EXPECT_TRUE(screen.isEmpty());

    dining->requestFullAuditStock();
    sent(kStocktaking, 2);
    EXPECT_EQ(prompts->requests(Kind::Alert).last().message, QStringLiteral("估清成功"));
    const QJsonArray items = lastBody(kStocktaking)
                                 .value(QStringLiteral("sdkStockTaking")).toObject()
                                 .value(QStringLiteral("sdkStockTakingItems")).toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).toObject().value(QStringLiteral("newStock")).toDouble(), 1200); // cases of 12
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("newStock")).toDouble(), 100);
    EXPECT_EQ(stockOf(1001), QStringLiteral("100"));
    EXPECT_EQ(stockOf(1002), QStringLiteral("100"));
    expectReset();
}

// ---- Discard ----

TEST_F(DocumentsTest, ADiscardSendsTheRemarksAndOnlyTheFacadeLowersStock)
{
    open(8);
    auto line = std::make_shared<VQDiscardInventory>();
    line->productUid = 1001;
    line->quantity = dec("0.5");
    vm->modeDataList->append(line);

    remarksCancelled = true; // "取消"
    vm->ok();
    settle();
    EXPECT_EQ(cloud->requestCount(kDiscard), 0);

    remarksCancelled = false;
    remarks = QStringLiteral("过期");
    vm->ok();
    sent(kDiscard);
    EXPECT_EQ(lastBody(kDiscard).value(QStringLiteral("remarks")).toString(), QStringLiteral("过期"));
    EXPECT_EQ(stockOf(1001), QStringLiteral("0.5")); // lowered once, not overwritten by the reset
    EXPECT_TRUE(vm->modeDataList->isEmpty());
    EXPECT_EQ(screen, (QStringList{QStringLiteral("remarks 8 []"), QStringLiteral("remarks 8 []"), QStringLiteral("sale")}));
    EXPECT_EQ(alerts().last(), QStringLiteral("报损成功"));
    EXPECT_EQ(notices, QStringList{QStringLiteral("1024/1")});
}

TEST_F(DocumentsTest, AFailedDiscardKeepsTheList)
{
    cloud->routeJson(kDiscard, failure(QStringLiteral("服务忙")));
    open(8);
    auto line = std::make_shared<VQDiscardInventory>();
    line->productUid = 1001;
    line->quantity = dec("1");
    vm->modeDataList->append(line);
    vm->ok();
    sent(kDiscard);
    EXPECT_EQ(alerts().last(), QStringLiteral("报损失败"));
    EXPECT_EQ(vm->modeDataList->size(), 1);
    EXPECT_EQ(stockOf(1001), QStringLiteral("1"));
    EXPECT_EQ(screen, QStringList{QStringLiteral("remarks 8 []")});
}

// ---- Transfer-in and purchase ----

TEST_F(DocumentsTest, TransferInChoosesTheStoreListByConfigurationAndPrintsItsVoucher)
{
    const QJsonArray stores{
        QJsonObject{{QStringLiteral("userId"), 3002}, {QStringLiteral("account"), QStringLiteral("east")},
                    {QStringLiteral("company"), QStringLiteral("东店")}},
        QJsonObject{{QStringLiteral("userId"), 3001}, {QStringLiteral("account"), QStringLiteral("demo")}},
        QJsonObject{{QStringLiteral("userId"), 3003}, {QStringLiteral("account"), QStringLiteral("west")},
                    {QStringLiteral("company"), QStringLiteral("西店")}}};
    const QJsonObject answer{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("data"), stores}};
    cloud->routeJson(kChainStores, answer);
    cloud->routeJson(kTransferStores, answer);
    struct Case {
        const char* config; // 1044; null: no row
        QString path;
    };
    const Case cases[] = {{"0", kChainStores}, {"1", kTransferStores}, {nullptr, kTransferStores}};
    open(4);
    pick = QStringLiteral("west");
    int transfers = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config ? c.config : "none");
        if (c.config) {
            setConfig(1044, QString::fromLatin1(c.config));
        } else {
            VQDatabase::inDatabase([](DBConnection& db) {
                ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `user_config` where `configTypeNumber`=1044")));
            });
            VQUserConfigAssist::clearCache();
        }
        screen.clear();
        const int before = cloud->requestCount(c.path);
        flowInLine(1001, "2", kCase);
        vm->ok();
        sent(kFlowIn, ++transfers);
        EXPECT_EQ(cloud->requestCount(c.path), before + 1);
        EXPECT_EQ(cloud->requestCount(kChainStores) + cloud->requestCount(kTransferStores), transfers);
        EXPECT_EQ(screen, (QStringList{QStringLiteral("stores east,west"), QStringLiteral("remarks 4 []"),
                                       QStringLiteral("sale")}));
    }
    const QJsonObject body = lastBody(kFlowIn);
    EXPECT_EQ(body.value(QStringLiteral("toSdkUser")).toObject().value(QStringLiteral("account")).toString(),
              QStringLiteral("west"));
    EXPECT_EQ(body.value(QStringLiteral("confirmationRequired")).toInt(), 1);
    EXPECT_EQ(body.value(QStringLiteral("paid")).toString(), QStringLiteral("0"));
    EXPECT_EQ(body.value(QStringLiteral("remark")).toString(), QStringLiteral("备注"));
    const QJsonObject item = body.value(QStringLiteral("stockFlowsInItems")).toArray().first().toObject();
    EXPECT_EQ(item.value(QStringLiteral("buyPrice")).toString(), QStringLiteral("30")); // 2.5 a piece, 12 a case

    const auto vouchers = VQLocalAllocationPrint::printed();
    ASSERT_EQ(vouchers.size(), 3);
    EXPECT_EQ(vouchers.last().account, QStringLiteral("西店"));
    EXPECT_EQ(vouchers.last().remarks, QStringLiteral("备注"));
    EXPECT_EQ(vouchers.last().flowIns.size(), 1);
    EXPECT_TRUE(VQLocalPurchasePrint::printed().isEmpty());
    EXPECT_EQ(alerts().last(), QStringLiteral("调货成功"));
    EXPECT_TRUE(vm->modeDataList->isEmpty());
    EXPECT_EQ(stockOf(1001), QStringLiteral("1")); // the reset writes no stock outside a count
    EXPECT_EQ(notices.size(), 3);
}

TEST_F(DocumentsTest, TransferInFailuresAndRefusalsKeepTheList)
{
    open(4);
    flowInLine(1002, "1");
    // The store list fails: its message, nothing more.
    cloud->routeJson(kTransferStores, failure(QStringLiteral("门店列表不可用")));
    vm->ok();
    sent(kTransferStores);
    EXPECT_EQ(alerts().last(), QStringLiteral("门店列表不可用"));
    EXPECT_TRUE(screen.isEmpty());

    // No store picked, then the remarks cancelled: nothing sent.
    cloud->routeJson(kTransferStores, {{QStringLiteral("status"), QStringLiteral("success")},
                                       {QStringLiteral("data"), QJsonArray{QJsonObject{
                                                                    {QStringLiteral("userId"), 3002},
                                                                    {QStringLiteral("account"), QStringLiteral("east")}}}}});
    vm->ok();
    sent(kTransferStores, 2);
    pick = QStringLiteral("east");
    remarksCancelled = true;
    vm->ok();
    sent(kTransferStores, 3);
    EXPECT_EQ(cloud->requestCount(kFlowIn), 0);

    // The transfer itself fails: its message; list and mode stay.
    remarksCancelled = false;
    cloud->routeJson(kFlowIn, failure(QStringLiteral("调出门店库存不足")));
    vm->ok();
    sent(kFlowIn);
    EXPECT_EQ(alerts().last(), QStringLiteral("调出门店库存不足"));
    EXPECT_EQ(vm->modeDataList->size(), 1);
    EXPECT_FALSE(screen.contains(QStringLiteral("sale")));
    EXPECT_TRUE(VQLocalAllocationPrint::printed().isEmpty());
}

TEST_F(DocumentsTest, APurchasePrintsByOptionAndForgetsTheAdvancePayment)
{
    open(10);
    int popups = 0;
    vm->popupInputAdvancePaymentAndRemarksControllerBlock =
        [&](std::function<void(const platform::Decimal&, const QString&)>) { ++popups; };
    flowInLine(1001, "3");
    vm->ok();
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(cloud->requestCount(), 0);

    for (const bool print : {false, true}) {
        SCOPED_TRACE(print);
        if (print)
            platform::UserDefaults::standard().set(QStringLiteral("OptionPrintPurchase"), QStringLiteral("1"));
        if (vm->modeDataList->isEmpty())
            flowInLine(1001, "3");
        ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("88.5"), QStringLiteral("OptionPurchaseAdvancePayment")));
        vm->requestFlowInWithStore(nullptr, print ? 0 : 1, dec("88.5"), QStringLiteral("周一到货"));
        sent(kFlowIn, print ? 2 : 1);
        const QJsonObject body = lastBody(kFlowIn);
        EXPECT_FALSE(body.contains(QStringLiteral("toSdkUser")));
        EXPECT_EQ(body.value(QStringLiteral("confirmationRequired")).toInt(), print ? 0 : 1);
        EXPECT_EQ(body.value(QStringLiteral("paid")).toString(), QStringLiteral("88.5"));
        EXPECT_EQ(alerts().last(), QStringLiteral("进货成功"));
        EXPECT_TRUE(VQOptionDao::optionValueForKey(QStringLiteral("OptionPurchaseAdvancePayment")).isEmpty());
        EXPECT_TRUE(vm->modeDataList->isEmpty());
    }
    const auto vouchers = VQLocalPurchasePrint::printed();
    ASSERT_EQ(vouchers.size(), 1);
    EXPECT_EQ(vouchers.first().paid, QStringLiteral("88.5"));
    EXPECT_EQ(vouchers.first().modeStatu, 10);
    EXPECT_EQ(vouchers.first().flowIns.size(), 1);
    EXPECT_TRUE(VQLocalAllocationPrint::printed().isEmpty());

    // A failure keeps the list and the stored amount for the next try.
    cloud->routeJson(kFlowIn, failure(QStringLiteral("供应商已停用")));
    flowInLine(1001, "3");
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("10"), QStringLiteral("OptionPurchaseAdvancePayment")));
    vm->requestFlowInWithStore(nullptr, 1, dec("10"), QString());
    sent(kFlowIn, 3);
    EXPECT_EQ(alerts().last(), QStringLiteral("供应商已停用"));
    EXPECT_EQ(vm->modeDataList->size(), 1);
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("OptionPurchaseAdvancePayment")), QStringLiteral("10"));
    EXPECT_EQ(VQLocalPurchasePrint::printed().size(), 1);
}

TEST_F(DocumentsTest, LabelsAndTheDefaultSupplier)
{
    open(10);
    int labels = 0;
    vm->popupPrintLabelControllerBlock = [&] { ++labels; };
    vm->printLabel();
    EXPECT_EQ(alerts().last(), QStringLiteral("请先选好进货商品"));
    EXPECT_EQ(labels, 0);

    flowInLine(1001, "1");
    flowInLine(1002, "1");
    vm->printLabel();
    EXPECT_EQ(labels, 1);

    auto supplier = std::make_shared<VQNSupplier>();
    supplier->uid = 77;
    vm->addDefineSupplier(supplier);
    EXPECT_EQ(vm->defaultSupplier.get(), supplier);
    vm->addDefineSupplier(nullptr);
    for (const auto& entry : *vm->modeDataList)
        EXPECT_EQ(std::get<std::shared_ptr<VQFlowIn>>(entry)->supplierUid, 0);
}

// ---- Goods orders ----

class BookingTest : public DocumentsTest {
public:
    // A goods order of two taps, as the cart controller builds it.
    void twoLines()
    {
        manager->addShoppingCartData(VQProductDao::findByUid(1001), 7, dec("1"), platform::Decimal(), nullptr, nullptr,
                                     nullptr);
        manager->addShoppingCartData(VQProductDao::findByUid(1002), 7, dec("3"), platform::Decimal(), nullptr, nullptr,
                                     nullptr);
        ASSERT_TRUE(manager->selectedbooking());
        manager->selectedbooking()->remarks = QStringLiteral("上次");
    }
    static QString bookingRows()
    {
        QString rows;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QStringLiteral("select `remarks`, `sent`, (select count(*) from `booking_item` "
                                                     "where `bookingUid`=`booking`.`uid`) from `booking`"));
            while (rs && rs->next())
                rows += QStringLiteral("%1:%2:%3;").arg(rs->stringForColumnIndex(0)).arg(rs->intForColumnIndex(1))
                            .arg(rs->intForColumnIndex(2));
        });
        return rows;
    }
};

TEST_F(BookingTest, SaveKeepsTheOrderHereWithoutTheCloud)
{
    open(7);
    twoLines();
    remarks = QStringLiteral("周五前");
    remarksCancelled = true; // "保存"
    vm->ok();
    settle();
    EXPECT_EQ(cloud->requestCount(), 0);
    EXPECT_EQ(bookingRows(), QStringLiteral("周五前:0:2;"));
    EXPECT_EQ(screen, (QStringList{QStringLiteral("remarks 7 [上次]"), QStringLiteral("sale")}));
    EXPECT_TRUE(vm->modeDataList->isEmpty());
    EXPECT_FALSE(manager->selectedbooking());
}

TEST_F(BookingTest, ApplyMarksSentOnlyAfterSuccess)
{
    cloud->routeJson(kBooking, failure(QStringLiteral("订货单已关闭")));
    open(7);
    twoLines();
    const auto order = manager->selectedbooking();
    vm->ok(); // "申请"
    sent(kBooking);
    EXPECT_EQ(alerts().last(), QStringLiteral("订货单已关闭"));
    EXPECT_FALSE(order->sent);
    EXPECT_TRUE(bookingRows().isEmpty());
    EXPECT_EQ(vm->modeDataList->size(), 2);
    EXPECT_EQ(manager->selectedbooking(), order);

    cloud->routeJson(kBooking, {{QStringLiteral("status"), QStringLiteral("success")}});
    vm->ok();
    sent(kBooking, 2);
    EXPECT_EQ(lastBody(kBooking).value(QStringLiteral("sdkProductRequestItems")).toArray().size(), 2);
    EXPECT_TRUE(order->sent);
    EXPECT_EQ(bookingRows(), QStringLiteral("备注:1:2;"));
    EXPECT_EQ(alerts().last(), QStringLiteral("订货成功"));
    EXPECT_TRUE(vm->modeDataList->isEmpty());
    EXPECT_EQ(screen.count(QStringLiteral("sale")), 1);
    EXPECT_EQ(notices, QStringList{QStringLiteral("1024/1")});
}

TEST_F(BookingTest, ReuseReplacesTheSharedList)
{
    open(7);
    twoLines();
    auto former = std::make_shared<VQBooking>();
    for (std::int64_t uid : {1001, 1002, 1003}) {
        auto item = std::make_shared<VQBookingItem>();
        item->productUid = uid;
        item->quantity = dec("2");
        former->sdkProductRequestItems.append(item);
    }
    vm->reuseBooking(former);
    ASSERT_EQ(manager->modeDataList()->size(), 3);
    EXPECT_EQ(vm->modeDataList.get(), manager->modeDataList().get());
    EXPECT_EQ(std::get<std::shared_ptr<VQBookingItem>>(vm->modeDataList->at(2))->productUid, 1003);
    EXPECT_EQ(manager->selectedbooking(), former);
}

} // namespace cartdocumentstest
