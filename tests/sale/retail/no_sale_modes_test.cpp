#include "RetailFixture.h"

#include "api/VQAPIDispatcher.h"
#include "api/VQAPIOperation.h"
#include "api/VQAPISettings.h"
#include "api/VQAPITokenOperation.h"
#include "api/VQTokenAccesser.h"
#include "core/database/VQOptionDao.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQBookingItem.h"
#include "stock/VQCount.h"
#include "stock/VQFlowIn.h"
#include "stock/VQNCountControl.h"
#include "support/cloud/StandinCloud.h"
#include "support/cloud/StockRoutes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>

#include <atomic>

namespace retailnosaletest {

using Kind = testsupport::ScriptedPrompts::Kind;
const QString kStock = QStringLiteral("auth/pad/products/get/stock/");
const QString kFlowIn = QStringLiteral("auth/pad/stockflows/in/");

// The retail view model against a stand-in cloud with the store "demo"
// signed in; the stock download answers 1001: 7 and 1002: 9.
class NoSaleModesTest : public retailtest::RetailTest {
public:
    void SetUp() override
    {
        RetailTest::SetUp();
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
        stockAnswer(true);
        signIn();
        addProduct(1001, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("1")}});
        addProduct(1002, QStringLiteral("6"), {{QStringLiteral("stock"), QStringLiteral("1")}});
        cloud->clearRequests();
        prompts = testsupport::ScriptedPrompts::install();
    }
    void TearDown() override
    {
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        testsupport::processEvents();
        VQNCountControl::removeAll();
        cloud.reset();
        VQAPISettings::clearOverrides();
        VQAPIDispatcher::resetForTesting();
        VQTokenAccesser::resetForTesting();
        RetailTest::TearDown();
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

    void stockAnswer(bool ok)
    {
        if (ok) {
            const QJsonArray stocks{QJsonObject{{QStringLiteral("productUid"), 1001}, {QStringLiteral("stock"), 7}},
                                    QJsonObject{{QStringLiteral("productUid"), 1002}, {QStringLiteral("stock"), 9}}};
            cloud->routeJson(kStock, {{QStringLiteral("status"), QStringLiteral("success")},
                                      {QStringLiteral("productStocks"), stocks}});
        } else {
            cloud->routeJson(kStock, {{QStringLiteral("status"), QStringLiteral("fail")},
                                      {QStringLiteral("errorCode"), 500},
                                      {QStringLiteral("message"), QStringLiteral("库存服务不可用")}});
        }
    }

    // Switches and waits until the download (if any) has answered.
    void enter(std::int64_t mode)
    {
        const auto before = cloud->requests(kStock).size();
        retail->switchModeWithModeStatus(mode);
        if (mode == 3 || mode == 6 || mode == 8) {
            ASSERT_TRUE(testsupport::waitUntil(
                [&] { return !prompts->progressShown() && cloud->requests(kStock).size() > before; }, 15000));
        }
        settle();
    }

    static QString stockOf(std::int64_t uid) { return VQProductDao::findByUid(uid)->stock.stringValue(); }

    QList<std::pair<std::int64_t, QString>> countLines() const
    {
        QList<std::pair<std::int64_t, QString>> out;
        for (const auto& entry : *vm->modeDataList) {
            if (const auto* count = std::get_if<std::shared_ptr<VQCount>>(&entry))
                out.append({(*count)->uid, (*count)->actualStock.stringValue()});
        }
        return out;
    }

    // Pending counts of 1001 at 2.5, of a product no longer there, of 1002 at 4.
    static void pendingCounts()
    {
        VQNCountControl::addToModifyStocksWithProductUid(1001, dec("2.5"), 0);
        VQNCountControl::addToModifyStocksWithProductUid(9999, dec("1"), 0);
        VQNCountControl::addToModifyStocksWithProductUid(1002, dec("4"), 0);
    }

    static int pendingRows()
    {
        int n = -1;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QStringLiteral("select count(*) from `VQModifyStock`"));
            if (rs && rs->next())
                n = rs->intForColumnIndex(0);
        });
        return n;
    }

    std::unique_ptr<testsupport::StandinCloud> cloud;
};

TEST_F(NoSaleModesTest, StockCountDownloadsThenResumes)
{
    pendingCounts();
    manager->setModeStatus(3);
    prompts->answerAlert(1); // "继续盘点"
    enter(3);
    EXPECT_EQ(cloud->requests(kStock).size(), 1);
    EXPECT_EQ(stockOf(1001), QStringLiteral("7"));
    const auto asked = prompts->requests(Kind::Alert);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().message, QStringLiteral("有未完成的盘点，是否继续盘点或重新盘点"));
    EXPECT_EQ(asked.first().buttons, (QStringList{QStringLiteral("重新盘点"), QStringLiteral("继续盘点")}));
    EXPECT_EQ(countLines(), (QList<std::pair<std::int64_t, QString>>{{1001, QStringLiteral("2.5")},
                                                                       {1002, QStringLiteral("4")}}));
}

TEST_F(NoSaleModesTest, RestartingTheCountEmptiesListsAndTable)
{
    pendingCounts();
    manager->setModeStatus(3);
    prompts->answerAlert(1);
    enter(3);
    ASSERT_EQ(countLines().size(), 2);
    prompts->answerAlert(0); // "重新盘点"
    enter(3);
    EXPECT_TRUE(vm->modeDataList->isEmpty());
    EXPECT_TRUE(manager->modeDataList()->isEmpty());
    EXPECT_EQ(pendingRows(), 0);
    // Nothing pending now: no question.
    enter(3);
    EXPECT_EQ(prompts->requests(Kind::Alert).size(), 2);
}

TEST_F(NoSaleModesTest, FailedDownloadStillAsks)
{
    stockAnswer(false);
    pendingCounts();
    enter(3);
    EXPECT_EQ(stockOf(1001), QStringLiteral("1"));
    const auto asked = prompts->requests(Kind::Alert);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.last().message, QStringLiteral("有未完成的盘点，是否继续盘点或重新盘点"));
}

TEST_F(NoSaleModesTest, WhichModesDownload)
{
    pendingCounts();
    enter(8);
    EXPECT_EQ(cloud->requests(kStock).size(), 1);
    EXPECT_TRUE(prompts->requests(Kind::Alert).isEmpty());
    for (std::int64_t mode : {4, 7, 10, 1, 2}) {
        retail->switchModeWithModeStatus(mode);
        settle();
    }
    EXPECT_EQ(cloud->requests(kStock).size(), 1);
    EXPECT_EQ(VQModeStatusHelper::getModeStatus(), 2);
}

// A saved sold-out estimate is offered after the download, with the stock just downloaded.
TEST_F(NoSaleModesTest, SoldOutEstimateIsOfferedAgainUntilRestoredOrCleared)
{
    for (const char* uid : {"1001", "9999"})
        ASSERT_TRUE(insertRow(QStringLiteral("audit_stock_record"),
                              {{QStringLiteral("productUid"), QString::fromLatin1(uid)}, {QStringLiteral("auditStock"), 3}}));
    manager->setModeStatus(6);
    enter(6); // "取消": nothing changes
    EXPECT_EQ(prompts->requests(Kind::Alert).last().buttons,
              (QStringList{QStringLiteral("取消"), QStringLiteral("恢复"), QStringLiteral("清空")}));
    EXPECT_TRUE(vm->modeDataList->isEmpty());

    prompts->answerAlert(1);
    enter(6);
    ASSERT_EQ(vm->modeDataList->size(), 2);
    EXPECT_EQ(vm->modeDataList.get(), manager->modeDataList().get());
    const auto& restored = std::get<std::shared_ptr<VQAuditStockRecord>>(vm->modeDataList->first());
    EXPECT_EQ(restored->productUid, 1001);
    EXPECT_EQ(restored->stock.stringValue(), QStringLiteral("7"));
    EXPECT_TRUE(std::get<std::shared_ptr<VQAuditStockRecord>>(vm->modeDataList->last())->stock.isNaN());

    prompts->answerAlert(2);
    enter(6);
    const int asked = prompts->requests(Kind::Alert).size();
    enter(6);
    EXPECT_EQ(prompts->requests(Kind::Alert).size(), asked);
}

TEST_F(NoSaleModesTest, GoodsOrderTapsAddOneEach)
{
    retail->switchModeWithModeStatus(7);
    manager->setModeStatus(7);
    auto first = VQProductDao::findByUid(1001);
    auto second = VQProductDao::findByUid(1002);
    retail->tapProductForBooking(first);
    retail->tapProductForBooking(first);
    manager->addShoppingCartData(second, 7, dec("5"), platform::Decimal(), nullptr, nullptr, nullptr);
    retail->tapProductForBooking(second);
    QMap<std::int64_t, QString> lines;
    for (const auto& entry : *manager->modeDataList())
        if (const auto* line = std::get_if<std::shared_ptr<VQBookingItem>>(&entry))
            lines.insert((*line)->productUid, (*line)->quantity.stringValue());
    EXPECT_EQ(lines, (QMap<std::int64_t, QString>{{1001, QStringLiteral("2")}, {1002, QStringLiteral("6")}}));
}

TEST_F(NoSaleModesTest, PurchaseConfirmationSendsTheAdvancePayment)
{
    retail->switchModeWithModeStatus(10);
    manager->setModeStatus(10);
    manager->addShoppingCartData(VQProductDao::findByUid(1001), 10, dec("3"), dec("2"), nullptr, nullptr, nullptr);
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("88.5"), QStringLiteral("OptionPurchaseAdvancePayment")));
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("周一到货"), QStringLiteral("OptionPurchaseRemarks")));

    // "取消" clears what was entered and sends nothing.
    retail->purchasing();
    settle();
    EXPECT_EQ(prompts->requests(Kind::Alert).last().title, QStringLiteral("再次确认"));
    EXPECT_TRUE(VQOptionDao::optionValueForKey(QStringLiteral("OptionPurchaseAdvancePayment")).isEmpty());
    EXPECT_TRUE(VQOptionDao::optionValueForKey(QStringLiteral("OptionPurchaseRemarks")).isEmpty());
    EXPECT_TRUE(cloud->requests(kFlowIn).isEmpty());
    EXPECT_EQ(manager->modeDataList()->size(), 1);

    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("88.5"), QStringLiteral("OptionPurchaseAdvancePayment")));
    // The cart panel sends it and asks the screen back to sale mode, as the screen wires it.
    vm->resetToSaleModeBlock = [this] { retail->switchModeWithModeStatus(1); };
    prompts->answerAlert(1);
    retail->purchasing();
    ASSERT_TRUE(testsupport::waitUntil([&] { return retail->modeStatus.get() == 1; }, 15000));
    settle();
    ASSERT_EQ(cloud->requests(kFlowIn).size(), 1);
    const QJsonObject body = cloud->requests(kFlowIn).last().json();
    EXPECT_EQ(body.value(QStringLiteral("confirmationRequired")).toInt(), 1);
    EXPECT_EQ(body.value(QStringLiteral("paid")), QStringLiteral("88.5"));
    EXPECT_EQ(body.value(QStringLiteral("stockFlowsInItems")).toArray().size(), 1);
    EXPECT_TRUE(manager->modeDataList()->isEmpty());
}

} // namespace retailnosaletest
