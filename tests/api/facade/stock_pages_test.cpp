#include "FacadeFixture.h"

#include "account/VQCashier.h"
#include "passes/VQPassproductUsage.h"
#include "stock/VQStockFlowInfo.h"
#include "support/cloud/StockRoutes.h"

namespace {

using testsupport::StandinCloud;
using Facade = VQNMainHttpManager;

class StockPagesTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        testsupport::installStockRoutes(*cloud);
    }

    // Runs a query that hands on a value to its end.
    std::variant<QJsonValue, VQError> run(const std::function<void(Facade::ValueBlock, Facade::FailureBlock)>& query)
    {
        std::optional<std::variant<QJsonValue, VQError>> outcome;
        query([&](const QJsonValue& value) { outcome = value; }, [&](const VQError& error) { outcome = error; });
        wait([&] { return outcome.has_value(); });
        return outcome.value_or(QJsonValue());
    }
};

TEST_F(StockPagesTest, UsagePagesSendTheIdAsTextAndHandBackTheCloudsPaging)
{
    std::optional<std::tuple<int, int, int>> paging;
    std::optional<QList<std::shared_ptr<VQPassproductUsage>>> usages;
    Facade::requestPassprocutUsagePageWithCurrPage(
        2, 20, 9007199254740993LL,
        [&](std::int32_t curr, std::int32_t total, std::int32_t size, const auto& list) {
            paging = std::make_tuple(curr, total, size);
            usages = list;
        },
        [&](const VQError&) { ADD_FAILURE() << "failure block"; });
    wait([&] { return paging.has_value(); });
    EXPECT_EQ(*paging, std::make_tuple(2, 21, 20)); // current page, total, page size
    ASSERT_TRUE(usages);
    ASSERT_EQ(usages->size(), 1);
    EXPECT_EQ(usages->first()->ticketItemId, 9007199254740993LL);
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/passProduct/queryCardUsagePage")),
              (QJsonObject{{QStringLiteral("currPage"), 2},
                           {QStringLiteral("pageSize"), 20},
                           {QStringLiteral("customerPassProductUid"), QStringLiteral("9007199254740993")},
                           {QStringLiteral("account"), QStringLiteral("demo")}}));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:使用记录查询中……"), QStringLiteral("hide")}));
}

TEST_F(StockPagesTest, StockFlowDocumentsKeepTheirLinesAsTheyCame)
{
    std::optional<std::optional<QList<std::shared_ptr<VQStockFlowInfo>>>> flows;
    Facade::requestStockFlowWithStartOfSet(
        20, QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("2026-12-17 23:59:59"),
        [&](const auto& list) { flows = list; }, [&](const VQError&) { flows.emplace(); });
    wait([&] { return flows.has_value(); });
    ASSERT_TRUE(*flows);
    const auto& documents = **flows;
    ASSERT_EQ(documents.size(), 3);
    ASSERT_TRUE(documents.at(0)->items);
    ASSERT_EQ(documents.at(0)->items->size(), 2);
    EXPECT_EQ(documents.at(0)->items->first()->updateStock, platform::Decimal::fromString(QStringLiteral("12.5")));
    EXPECT_FALSE(documents.at(1)->items.has_value());
    ASSERT_TRUE(documents.at(2)->items);
    EXPECT_TRUE(documents.at(2)->items->isEmpty());
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/stockFlow/queryStockFlowPagesByStartOfSet")),
              (QJsonObject{{QStringLiteral("startOfSet"), 20},
                           {QStringLiteral("defaultPageSize"), 10},
                           {QStringLiteral("account"), QStringLiteral("demo")},
                           {QStringLiteral("startTime"), QStringLiteral("2026-12-01 00:00:00")},
                           {QStringLiteral("excludeEndTime"), QStringLiteral("2026-12-17 23:59:59")}}));

    const auto history = run([](auto ok, auto fail) { Facade::requestHistoryStockflowWithStartOfSet(0, ok, fail); });
    ASSERT_TRUE(std::holds_alternative<QJsonValue>(history));
    EXPECT_EQ(std::get<QJsonValue>(history).toArray().first().toObject().value(QStringLiteral("syncUid")).toInteger(),
              7001);
    EXPECT_EQ(lastBody(QStringLiteral("PushNotification/v1/Notify/QueryHistoryStockflow")).value(
                  QStringLiteral("defaultPageSize")),
              10);
}

TEST_F(StockPagesTest, AFailureIsToldByAOneSecondToastAfterTheIndicator)
{
    const std::pair<const char*, std::function<void(Facade::ValueBlock, Facade::FailureBlock)>> queries[] = {
        {"pos/v1/stockFlow/queryStockFlowBySyncUids",
         [](auto ok, auto fail) { Facade::requestStockFlowStateWithSyncUids(QVariantList{7001, 7002}, ok, fail); }},
        {"PushNotification/v1/Notify/QueryHistoryStockflow",
         [](auto ok, auto fail) { Facade::requestHistoryStockflowWithStartOfSet(10, ok, fail); }},
    };
    for (const auto& [path, query] : queries) {
        SCOPED_TRACE(path);
        prompts = testsupport::ScriptedPrompts::install();
        cloud->injectFault(QString::fromLatin1(path), StandinCloud::Fault::error(4500, QStringLiteral("单据已作废")));
        const auto outcome = run(query);
        ASSERT_TRUE(std::holds_alternative<VQError>(outcome));
        const auto seen = prompts->requests();
        ASSERT_EQ(seen.size(), 3);
        EXPECT_EQ(seen.at(1).kind, testsupport::ScriptedPrompts::Kind::HideProgress);
        EXPECT_EQ(seen.at(2).kind, testsupport::ScriptedPrompts::Kind::Toast);
        EXPECT_EQ(seen.at(2).message, QStringLiteral("单据已作废"));
        EXPECT_EQ(seen.at(2).seconds, 1.0);
    }
    // Without a failure the states come back per sync uid.
    const auto states =
        run([](auto ok, auto fail) { Facade::requestStockFlowStateWithSyncUids(QVariantList{7001, 7002}, ok, fail); });
    ASSERT_TRUE(std::holds_alternative<QJsonValue>(states));
    EXPECT_EQ(std::get<QJsonValue>(states).toArray().size(), 2);
}

// ---- The daily summary --------------------------------------------------------

TEST_F(StockPagesTest, TheDailySummaryGoesUnderTheSignedInCashier)
{
    // No cashier, no dates: the account and "0".
    const auto fetched = run([](auto ok, auto fail) { Facade::requestDailySummaryGetWithStartDate({}, {}, ok, fail); });
    ASSERT_TRUE(std::holds_alternative<QJsonValue>(fetched));
    EXPECT_TRUE(std::get<QJsonValue>(fetched).toObject().contains(QStringLiteral("paymethodSummary")));
    EXPECT_EQ(lastBody(QStringLiteral("auth/mobile/shop/dailycashiersummaries/get/")),
              (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")},
                           {QStringLiteral("cashierUid"), QStringLiteral("0")}}));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在获取日结数据..."), QStringLiteral("hide")}));

    auto cashier = std::make_shared<VQCashier>();
    cashier->uid = 9007199254740993LL;
    VQAppContext::setCashier(cashier);
    const QVariantMap summary{{QStringLiteral("cashierUid"), QStringLiteral("1")},
                              {QStringLiteral("paymethodSummary"), QVariantList{}}};
    bool sent = false;
    Facade::requestDailySummaryAddWithStartDate(QStringLiteral("2026-12-17 00:00:00"),
                                                QStringLiteral("2026-12-17 23:59:59"), summary, [&] { sent = true; },
                                                [&](const VQError&) { ADD_FAILURE() << "failure block"; });
    wait([&] { return sent; });
    EXPECT_EQ(lastBody(QStringLiteral("auth/mobile/shop/dailycashiersummaries/add/")).value(QStringLiteral("data")),
              QJsonValue(QJsonObject{{QStringLiteral("cashierUid"), QStringLiteral("9007199254740993")},
                                     {QStringLiteral("paymethodSummary"), QJsonArray()}}));
    EXPECT_EQ(summary.value(QStringLiteral("cashierUid")), QStringLiteral("1"));
    VQAppContext::setCashier(nullptr);
}

} // namespace
