#include "ApiFixture.h"
#include "support/LogGuard.h"

#include <QJsonArray>

namespace {

using testsupport::StandinCloud;
using DispatcherTest = ApiTest;

QJsonObject row(const QString& context, const QString& forApiUrl, const QString& domain = QStringLiteral("h.example"),
                int port = 443, int areaId = 3)
{
    return QJsonObject{{QStringLiteral("areaid"), areaId},       {QStringLiteral("contextpath"), context},
                       {QStringLiteral("forapiurl"), forApiUrl}, {QStringLiteral("domain"), domain},
                       {QStringLiteral("port"), port},           {QStringLiteral("protocol"), QStringLiteral("https")}};
}

// Saves rows for an account and loads them, as a login would find them.
void loadSavedRows(const QString& account, const QJsonArray& rows)
{
    platform::UserDefaults::standard().set(VQAPIDispatcher::getSaveKey(account),
                                           QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)));
    std::atomic<bool> loaded{false};
    VQAPIDispatcher::dispatcher().requestByAccount(account, [&] { loaded = true; }, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return loaded.load(); }));
}

TEST_F(DispatcherTest, TheFirstRequestOfAnAccountFetchesAndSavesItsRows)
{
    signIn(); // loads the configuration, then signs in
    ASSERT_EQ(cloud->requestCount(QStringLiteral("queryAreaDomainConfig.do")), 1);
    const StandinCloud::Request dispatch = cloud->requests(QStringLiteral("queryAreaDomainConfig.do")).value(0);
    EXPECT_EQ(dispatch.queryItem(QStringLiteral("account")), QStringLiteral("demo"));
    EXPECT_TRUE(dispatch.signatureValid) << dispatch.problems.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(dispatch.hasHeader("deviceNumber") && dispatch.hasHeader("time-stamp"));

    const std::optional<QJsonArray> saved = VQAPIDispatcher::getConfig(QStringLiteral("demo"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, cloud->defaultDispatchRows());
    EXPECT_EQ(VQAPIDispatcher::getCurrentAreaId(), 1);
    EXPECT_EQ(VQAPIDispatcher::getSaveAreaIdWithAccount(QStringLiteral("demo")), 1);

    // Later requests and later loads make no dispatch call.
    EXPECT_EQ(call(2, QStringLiteral("pos/v1/ticket/add"))->successCalls, 1);
    ASSERT_TRUE(loadAreaConfiguration(QStringLiteral("demo")));
    EXPECT_EQ(call(2, QStringLiteral("pos/v1/ticket/add"))->successCalls, 1);
    EXPECT_EQ(cloud->requestCount(QStringLiteral("queryAreaDomainConfig.do")), 1);

    // Log-off forgets the tokens and the saved rows.
    VQAPITokenOperation::logOffWithAccount(QStringLiteral("demo"));
    VQAPIDispatcher::getCurrentAreaId(); // waits for the queued clearing
    EXPECT_TRUE(VQTokenAccesser::accessToken().isEmpty());
    EXPECT_TRUE(VQTokenAccesser::refreshToken().isEmpty());
    EXPECT_FALSE(VQAPIDispatcher::getConfig(QStringLiteral("demo")).has_value());
    VQTokenAccesser::resetForTesting();
    EXPECT_TRUE(VQTokenAccesser::accessToken().isEmpty()) << "gone from the keychain too";
}

TEST_F(DispatcherTest, UrlsAreBuiltFromRowsCommonRowsAndDefaults)
{
    loadSavedRows(QStringLiteral("acc"),
                  {row(QStringLiteral("/ledrix-api/"), QStringLiteral("common")),
                   row(QStringLiteral("/ledrix-api/"), QStringLiteral("/api/auth/user/signin"), QStringLiteral("own.example")),
                   row(QStringLiteral("/ledrix-api2/"), QStringLiteral("common"), QStringLiteral("two.example"), 8443),
                   row(QStringLiteral("userRegiest"), QStringLiteral("common"), QStringLiteral("reg.example")),
                   row(QStringLiteral("/vqwlapi"), QStringLiteral("common"), QStringLiteral("wla.example")),
                   row(QStringLiteral("newUserBase"), QStringLiteral("/"), QStringLiteral("web.example")),
                   row(QStringLiteral("wsBase"), QStringLiteral("common"), QStringLiteral("ws.example"), 9000),
                   row(QStringLiteral("notifyBase"), QStringLiteral("common"), QStringLiteral("notify.example"), 9100)});
    VQAPIDispatcher& dispatcher = VQAPIDispatcher::dispatcher();
    const QString service = cloud->baseUrl();
    struct Case {
        int context;
        const char* path;
        QString expected;
    };
    const Case cases[] = {
        {1, "auth/user/signin/", QStringLiteral("https://own.example:443/ledrix-api/api/auth/user/signin/")},
        {1, "auth/user/refreshAccessToken/", QStringLiteral("https://h.example:443/ledrix-api/api/auth/user/refreshAccessToken/")},
        {1, "api/x/y", QStringLiteral("https://h.example:443/ledrix-api/api/x/y/")},
        {1, "auth/pad/customer/pointexchange", QStringLiteral("https://h.example:443/ledrix-api/api/auth/pad/customer/pointexchange")},
        {2, "auth/tickets/reverse/v2", QStringLiteral("https://two.example:8443/ledrix-api2/auth/tickets/reverse/v2")},
        {2, "pos/v1/ticket/add", QStringLiteral("https://two.example:8443/ledrix-api2/pos/v1/ticket/add/")},
        {5, "userRegister/userRegisterForClient/", QStringLiteral("https://reg.example:443/userRegister/userRegisterForClient/")},
        {6, "card/query", QStringLiteral("https://wla.example:443/card/query/")},
        // No rows for these contexts: the built-in URLs (here: the stand-in),
        // or nothing where there is no built-in one.
        {3, "pos/v1/sync/sync", service + QStringLiteral("pos/v1/sync/sync")},
        {4, "payment/pay", service + QStringLiteral("ledrix-pay/payment/pay")},
        {7, "coupon/use", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString url = dispatcher.requestUrlForContext(c.context, QString::fromLatin1(c.path));
        EXPECT_EQ(url, c.expected);
        EXPECT_EQ(dispatcher.requestUrlForContext(c.context, QString::fromLatin1(c.path)), url) << "cached";
    }
    EXPECT_EQ(dispatcher.getH5RequestUrlForUrlApi(QStringLiteral("account/OAuthLogin")),
              QStringLiteral("https://web.example:443/account/OAuthLogin"));
    QString host;
    std::uint16_t port = 0;
    dispatcher.getRequestWebSocketHost(&host, &port);
    EXPECT_EQ(host, QStringLiteral("notify.example")) << "notifyBase wins over wsBase";
    EXPECT_EQ(port, 9100);
    EXPECT_EQ(VQAPIDispatcher::getCurrentAreaId(), 3);
}

TEST_F(DispatcherTest, WithoutAConfigurationTheDefaultsAreUsed)
{
    VQAPISettings::setOverride(QStringLiteral("LEDRIX_STORE_API_URL"), QStringLiteral("https://store.example"));
    VQAPISettings::setOverride(QStringLiteral("LEDRIX_PUSH_HOST"), QStringLiteral("push.example"));
    VQAPIDispatcher& dispatcher = VQAPIDispatcher::dispatcher();
    EXPECT_EQ(dispatcher.requestUrlForContext(3, QStringLiteral("pos/v1/sync/sync")),
              QStringLiteral("https://store.example/pos/v1/sync/sync"));
    EXPECT_EQ(VQAPIDispatcher::getDefaultRequestUrlWithDispatcherContextPath(QStringLiteral("/ledrix-api/"),
                                                                             QStringLiteral("auth/user/signin/")),
              cloud->baseUrl() + QStringLiteral("ledrix-api/api/auth/user/signin/"));
    EXPECT_TRUE(dispatcher.requestUrlForContext(6, QStringLiteral("x")).isNull());
    QString host;
    std::uint16_t port = 0;
    dispatcher.getRequestWebSocketHost(&host, &port);
    EXPECT_EQ(host, QStringLiteral("push.example"));
    EXPECT_EQ(port, 9605);
    EXPECT_EQ(VQAPIDispatcher::getCurrentAreaId(), 2147483647);
    EXPECT_EQ(VQAPIDispatcher::getSaveAreaIdWithAccount(QStringLiteral("nobody")), 2147483647);

    // A live request with no configuration goes to the built-in service URL.
    cloud->setTokens(QStringLiteral("a"), QStringLiteral("r"));
    VQTokenAccesser::setAccessToken(QStringLiteral("a"));
    const auto outcome = call(2, QStringLiteral("pos/v1/ticket/add"));
    EXPECT_EQ(outcome->successCalls, 1);
    EXPECT_EQ(cloud->requests().value(0).path, QStringLiteral("/ledrix-api2/pos/v1/ticket/add"));
    EXPECT_EQ(cloud->requestCount(QStringLiteral("queryAreaDomainConfig.do")), 0);
}

TEST_F(DispatcherTest, AFailedOrEmptyDispatchKeepsWhatIsSaved)
{
    // An empty dispatch answer on purpose.
    const testsupport::ExpectedLog expected12(QStringLiteral("ledrix.api.dispatcher"), QStringLiteral("dispatch answer without rows"));
    // An answer without rows is a failure; nothing is saved.
    cloud->setDispatchWithoutData(QStringLiteral("demo"));
    std::optional<VQError> failure;
    EXPECT_FALSE(loadAreaConfiguration(QStringLiteral("demo"), &failure));
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(VQAPIDispatcher::getConfig(QStringLiteral("demo")).has_value());

    // A saved empty list counts as none: the host is asked again, and a
    // failed answer leaves the saved list as it was.
    platform::UserDefaults::standard().set(VQAPIDispatcher::getSaveKey(QStringLiteral("demo")), QStringLiteral("[]"));
    cloud->injectFault(QStringLiteral("queryAreaDomainConfig.do"), StandinCloud::Fault::error(5001, QStringLiteral("busy")));
    EXPECT_FALSE(loadAreaConfiguration(QStringLiteral("demo"), &failure));
    EXPECT_EQ(failure->errorMessage, QStringLiteral("busy"));
    EXPECT_EQ(VQAPIDispatcher::getConfig(QStringLiteral("demo")), QJsonArray());
    EXPECT_EQ(cloud->requestCount(QStringLiteral("queryAreaDomainConfig.do")), 2);

    // An empty list from the host is loaded: area 0.
    cloud->setDispatchRows(QStringLiteral("demo"), QJsonArray());
    EXPECT_TRUE(loadAreaConfiguration(QStringLiteral("demo")));
    EXPECT_EQ(VQAPIDispatcher::getCurrentAreaId(), 0);

    // No account, no request.
    EXPECT_FALSE(loadAreaConfiguration(QString(), &failure));
    EXPECT_EQ(failure->errorMessage, QStringLiteral("账号不能为空!"));
    EXPECT_EQ(cloud->requestCount(QStringLiteral("queryAreaDomainConfig.do")), 3);
}

TEST_F(DispatcherTest, RowsAreSavedUnderTheAccountTheyWereAskedFor)
{
    cloud->addAccount(QStringLiteral("first"), QStringLiteral("x"), 5);
    cloud->addAccount(QStringLiteral("second"), QStringLiteral("y"), 7);
    cloud->injectFault(QStringLiteral("queryAreaDomainConfig.do"), StandinCloud::Fault::delay(300));
    std::atomic<int> done{0};
    VQAPIDispatcher::dispatcher().requestByAccount(QStringLiteral("first"), [&] { ++done; }, nullptr);
    VQAPIDispatcher::dispatcher().requestByAccount(QStringLiteral("second"), [&] { ++done; }, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return done == 2; }));
    EXPECT_EQ(VQAPIDispatcher::getConfig(QStringLiteral("first"))->first().toObject().value(QStringLiteral("areaid")).toInt(), 5);
    EXPECT_EQ(VQAPIDispatcher::getConfig(QStringLiteral("second"))->first().toObject().value(QStringLiteral("areaid")).toInt(), 7);
    EXPECT_EQ(VQAPIDispatcher::getCurrentAreaId(), 7) << "the account asked for last stays loaded";
}

TEST_F(DispatcherTest, AnAccountWithoutAStoredAreaTakesTheOneSavedWithItsRows)
{
    platform::UserDefaults::standard().set(
        VQAPIDispatcher::getSaveKey(QStringLiteral("demo")),
        QString::fromUtf8(QJsonDocument(QJsonArray{row(QStringLiteral("/pos/"), QStringLiteral("pos"),
                                                       QStringLiteral("h.example"), 443, 9)})
                              .toJson(QJsonDocument::Compact)));
    VQAppContext::setUsername(QStringLiteral("demo"));
    VQAppContext::resetForTesting(); // the context loads again, as after a restart
    EXPECT_EQ(VQAppContext::getAreaId(), 9);
}

TEST_F(DispatcherTest, AContextWithoutABaseUrlFailsWithoutAPrompt)
{
    // No base URL on purpose.
    const testsupport::ExpectedLog expected11(QStringLiteral("ledrix.api.client"), QStringLiteral("no base URL"));
    QJsonArray rows;
    for (const QJsonValue& value : cloud->defaultDispatchRows()) {
        if (value.toObject().value(QStringLiteral("contextpath")).toString() != QLatin1String("/ThirdCoupon"))
            rows.append(value);
    }
    cloud->setDispatchRows(QStringLiteral("demo"), rows);
    signIn(); // stored account and password would allow a prompt
    const auto outcome = call(7, QStringLiteral("coupon/use"));
    ASSERT_TRUE(outcome->error.has_value());
    EXPECT_EQ(outcome->error->errorCode, 200);
    EXPECT_FALSE(outcome->error->fromServer);
    EXPECT_EQ(outcome->error->errorMessage, QStringLiteral("网络不稳定"));
    EXPECT_TRUE(prompts->requests().isEmpty());
}

} // namespace
