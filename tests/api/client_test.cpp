#include "ApiFixture.h"

#include "api/VQAPIClient.h"
#include "core/options/VQDeviceInfo.h"
#include "foundation/text/VQBundle.h"
#include "support/LogGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

namespace {

using testsupport::StandinCloud;

QByteArray md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper();
}

using ClientTest = ApiTest;

TEST_F(ClientTest, TicketUploadIsTokenSignedWithoutThePassword)
{
    signIn();
    const QVariantMap body{{QStringLiteral("account"), QStringLiteral("demo")},
                           {QStringLiteral("password"), QStringLiteral("123456")},
                           {QStringLiteral("tickets"), QVariantList{QVariantMap{{QStringLiteral("uid"), 42}}}}};
    const auto outcome = call(2, QStringLiteral("pos/v1/ticket/add"), body);
    ASSERT_EQ(outcome->successCalls, 1);
    EXPECT_EQ(outcome->failureCalls, 0);
    EXPECT_TRUE(outcome->blocksOnMain);
    EXPECT_TRUE(outcome->workerOffMain);
    EXPECT_EQ(outcome->answer().toObject().value(QStringLiteral("status")).toString(), QStringLiteral("success"));

    const QList<StandinCloud::Request> sent = cloud->requests(QStringLiteral("pos/v1/ticket/add"));
    ASSERT_EQ(sent.size(), 1);
    const StandinCloud::Request& request = sent.first();
    EXPECT_EQ(request.path, QStringLiteral("/ledrix-api2/pos/v1/ticket/add/"));
    EXPECT_TRUE(request.signatureValid) << request.problems.join(QStringLiteral("; ")).toStdString();
    const QJsonObject json = request.json();
    EXPECT_EQ(json.keys(), (QStringList{QStringLiteral("account"), QStringLiteral("tickets")}));
    EXPECT_FALSE(request.hasHeader("data-signature"));
    const QByteArray time = request.header("time-stamp");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{13}$")).match(QString::fromLatin1(time)).hasMatch());
    EXPECT_EQ(request.header("data-token-signature"), md5(request.body + time + cloud->accessToken().toUtf8()));

    // The fixed headers.
    EXPECT_EQ(request.header("apiKey"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("Content-Type"), "application/json;charset=utf-8");
    EXPECT_EQ(request.header("Accept-Content"), "gzip");
    const QByteArray version = request.header("clientVersion");
    EXPECT_TRUE(version.startsWith("%7B%22")) << version.toStdString();
    EXPECT_TRUE(version.contains("%E9%80%9A%E7%94%A8")) << "通用 as UTF-8 escapes";
    const QJsonObject versionJson = QJsonDocument::fromJson(QByteArray::fromPercentEncoding(version)).object();
    EXPECT_EQ(versionJson.value(QStringLiteral("a")).toString(), QStringLiteral("pos"));
    EXPECT_EQ(versionJson.size(), 6);
    EXPECT_EQ(request.header("deviceNumber"),
              (VQDeviceInfo::deviceNumber() + QLatin1Char('.') + VQBundle::bundleID() + QLatin1Char('.')
               + VQDeviceInfo::systemModel())
                  .toUtf8());
    EXPECT_TRUE(request.header("clientDeviceName").contains('-'));
}

TEST_F(ClientTest, SignInsCarryTheDataSignatureOverTheSecretAndTheBody)
{
    signIn();
    const StandinCloud::Request signin = cloud->requests(QStringLiteral("auth/user/signin")).value(0);
    EXPECT_TRUE(signin.signatureValid) << signin.problems.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(signin.path, QStringLiteral("/ledrix-api/api/auth/user/signin/"));
    EXPECT_FALSE(signin.json().contains(QStringLiteral("password")));
    EXPECT_EQ(signin.json().value(QStringLiteral("terminalType")).toInt(), 200);
    EXPECT_EQ(signin.header("data-signature"), md5("123456" + signin.body));
    EXPECT_FALSE(signin.hasHeader("data-token-signature"));
    EXPECT_EQ(VQTokenAccesser::refreshToken(), cloud->refreshToken());

    std::atomic<int> state{0};
    VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(
        QStringLiteral("demo"), QStringLiteral("1001"), QStringLiteral("8888"), [&](const QJsonObject&) { state = 1; },
        [&](const VQError&) { state = 2; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }));
    EXPECT_EQ(state, 1);
    const StandinCloud::Request cashier = cloud->requests(QStringLiteral("cashier/quick/signin")).value(0);
    EXPECT_TRUE(cashier.signatureValid) << cashier.problems.join(QStringLiteral("; ")).toStdString();
    EXPECT_FALSE(cashier.json().contains(QStringLiteral("cashierPassword")));
    EXPECT_EQ(cashier.json().value(QStringLiteral("terminalType")).toString(), QStringLiteral("200"));
    EXPECT_EQ(cashier.header("data-signature"), md5("8888" + cashier.body));
    EXPECT_EQ(VQTokenAccesser::accessToken(), cloud->accessToken());
}

TEST_F(ClientTest, SigningFollowsTheOperationPath)
{
    VQTokenAccesser::setAccessToken(QStringLiteral("tok"));
    VQAPIClient client;
    struct Case {
        const char* path;
        QVariantMap parameters;
        const char* signatureHeader; // nullptr: none
        QByteArray signedPrefix;     // secret before the body, for data-signature
        QStringList bodyKeys;
    };
    const QVariantMap cashierOnly{{QStringLiteral("account"), QStringLiteral("a")},
                                  {QStringLiteral("cashierPassword"), QStringLiteral("pw")}};
    const Case cases[] = {
        {"cashier/quick/signin", {{QStringLiteral("account"), QStringLiteral("a")}}, "data-signature", "",
         {QStringLiteral("account")}},
        {"auth/pad/cashier/signin/", cashierOnly, "data-token-signature", "",
         {QStringLiteral("account"), QStringLiteral("cashierPassword")}},
        {"pos/v1_02/StoreSso/OauthToken", cashierOnly, "data-token-signature", "",
         {QStringLiteral("account"), QStringLiteral("cashierPassword")}},
        {"pos/v1/member/find", cashierOnly, "data-token-signature", "", {QStringLiteral("account")}},
        {"auth/user/update/info",
         {{QStringLiteral("account"), QStringLiteral("a")}, {QStringLiteral("password"), QStringLiteral("s3")}},
         "data-signature", "s3", {QStringLiteral("account")}},
        // A full URL is judged by its path, never by text in its query.
        {"https://127.0.0.1/x/pos/v1/y?next=auth/user/signin/", {{QStringLiteral("password"), QStringLiteral("p")}},
         "data-token-signature", "", {}},
        {"https://127.0.0.1:443/ledrix-dispatch/dispatch/queryAreaDomainConfig.do?account=a", {}, nullptr, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        VQAPIRequest request;
        request.url = QString::fromLatin1(c.path);
        request.context = request.url.startsWith(QLatin1String("https")) ? 0 : 1;
        const auto signedRequest =
            client.signHttpHeadersWithURL(VQAPIClient::operationPath(request), c.parameters);
        ASSERT_TRUE(signedRequest.has_value());
        QMap<QByteArray, QByteArray> headers;
        for (const auto& header : signedRequest->headers)
            headers.insert(header.first, header.second);
        EXPECT_EQ(QJsonDocument::fromJson(signedRequest->body).object().keys(), c.bodyKeys);
        EXPECT_TRUE(headers.contains("deviceNumber") && headers.contains("time-stamp")
                    && headers.contains("clientDeviceName"));
        const QByteArray time = headers.value("time-stamp");
        if (!c.signatureHeader) {
            EXPECT_FALSE(headers.contains("data-signature") || headers.contains("data-token-signature"));
        } else if (QByteArray(c.signatureHeader) == "data-signature") {
            EXPECT_FALSE(headers.contains("data-token-signature"));
            EXPECT_EQ(headers.value("data-signature"), md5(c.signedPrefix + signedRequest->body));
        } else {
            EXPECT_FALSE(headers.contains("data-signature"));
            EXPECT_EQ(headers.value("data-token-signature"), md5(signedRequest->body + time + "tok"));
        }
    }
    // No request object on a signed path sends "{}".
    const auto empty = client.signHttpHeadersWithURL(QStringLiteral("pos/v1/ticket/add"), std::nullopt);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->body, "{}");
}

TEST_F(ClientTest, RegistrationIsSentUnsignedWithItsPassword)
{
    ASSERT_TRUE(loadAreaConfiguration(QStringLiteral("demo")));
    cloud->routeJson(QStringLiteral("userRegister/userRegisterForClient"), ok());
    const QVariantMap body{{QStringLiteral("account"), QStringLiteral("new")},
                           {QStringLiteral("password"), QStringLiteral("pw")}};
    const auto outcome = call(5, QStringLiteral("userRegister/userRegisterForClient/"), body);
    EXPECT_EQ(outcome->successCalls, 1);
    const StandinCloud::Request request = cloud->requests(QStringLiteral("userRegister/userRegisterForClient")).value(0);
    EXPECT_EQ(request.path, QStringLiteral("/userRegister/userRegisterForClient/"));
    EXPECT_EQ(request.json().value(QStringLiteral("password")).toString(), QStringLiteral("pw"));
    EXPECT_FALSE(request.hasHeader("data-signature") || request.hasHeader("data-token-signature"));
    EXPECT_TRUE(request.signatureValid) << request.problems.join(QStringLiteral("; ")).toStdString();
}

TEST_F(ClientTest, SignInOverHttpsWithATrustedTestCertificate)
{
    const testsupport::TestCertificate cert = testsupport::makeTestCertificate(testsupport::testHome() + "/tls");
    StandinCloud::Options options;
    options.https = true;
    options.certificatePath = cert.certificatePath;
    options.keyPath = cert.keyPath;
    startCloud(options);
    ASSERT_TRUE(cloud->baseUrl().startsWith(QLatin1String("https://")));

    // Until the certificate is trusted, TLS validation refuses the stand-in.
    std::optional<VQError> failure;
    EXPECT_FALSE(loadAreaConfiguration(QStringLiteral("demo"), &failure));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->errorCode, -1200);
    EXPECT_TRUE(prompts->requests().isEmpty());
    EXPECT_EQ(cloud->requestCount(), 0);

    VQAPISettings::setOverride(QStringLiteral("LEDRIX_EXTRA_CA_CERTIFICATES"), cert.certificatePath);
    signIn();
    const auto outcome = call(2, QStringLiteral("pos/v1/ticket/add"), QVariantMap{{QStringLiteral("account"), QStringLiteral("demo")}});
    EXPECT_EQ(outcome->successCalls, 1);
    for (const StandinCloud::Request& request : cloud->requests())
        EXPECT_TRUE(request.signatureValid) << request.path.toStdString();
    EXPECT_EQ(cloud->requestCount(), 3); // dispatch, sign-in, upload
}

TEST_F(ClientTest, PlainHttpIsRefusedExceptToThisMachine)
{
    // Refused on purpose.
    const testsupport::ExpectedLog expected10(QStringLiteral("ledrix.api.client"), QStringLiteral("refused a request that is not https"));
    EXPECT_TRUE(VQAPIClient::isAllowedUrl(QUrl(QStringLiteral("https://api.example/x"))));
    EXPECT_TRUE(VQAPIClient::isAllowedUrl(QUrl(QStringLiteral("http://127.0.0.1:8080/x"))));
    EXPECT_TRUE(VQAPIClient::isAllowedUrl(QUrl(QStringLiteral("http://localhost/x"))));
    EXPECT_FALSE(VQAPIClient::isAllowedUrl(QUrl(QStringLiteral("http://203.0.113.5/x"))));
    EXPECT_FALSE(VQAPIClient::isAllowedUrl(QUrl(QStringLiteral("ftp://127.0.0.1/x"))));

    // A dispatch row that points a context at plain http elsewhere: the
    // request ends before anything is sent, with no prompt.
    VQAppContext::setUsername(QStringLiteral("demo"));
    VQAppContext::setPassword(QStringLiteral("123456"));
    QJsonArray rows = cloud->defaultDispatchRows();
    rows.append(QJsonObject{{QStringLiteral("areaid"), 1}, {QStringLiteral("contextpath"), QStringLiteral("/pos/")},
                            {QStringLiteral("forapiurl"), QStringLiteral("pos/v1/plain")},
                            {QStringLiteral("domain"), QStringLiteral("203.0.113.5")}, {QStringLiteral("port"), 80},
                            {QStringLiteral("protocol"), QStringLiteral("http")}});
    cloud->setDispatchRows(QStringLiteral("demo"), rows);
    ASSERT_TRUE(loadAreaConfiguration(QStringLiteral("demo")));
    const int before = cloud->requestCount();
    const auto outcome = call(3, QStringLiteral("pos/v1/plain"));
    ASSERT_TRUE(outcome->error.has_value());
    EXPECT_FALSE(outcome->error->fromServer);
    EXPECT_EQ(outcome->error->errorMessage, QStringLiteral("服务器地址不安全，已拒绝连接"));
    EXPECT_EQ(cloud->requestCount(), before);
    EXPECT_TRUE(prompts->requests().isEmpty());
}

} // namespace
