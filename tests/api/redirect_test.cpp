#include "ApiFixture.h"

#include "api/VQHTTPSession.h"
#include "support/LogGuard.h"

namespace {

using testsupport::StandinCloud;
using Fault = StandinCloud::Fault;
using RedirectTest = ApiTest;

const QString kTicketAddPath = QStringLiteral("ledrix-api2/pos/v1/ticket/add/");

TEST_F(RedirectTest, NoRedirectTakesASignedRequestToAnotherOrigin)
{
    // Redirects refused on purpose.
    const testsupport::ExpectedLog expected13(QStringLiteral("ledrix.api.http"), QStringLiteral("refused a redirect"));
    signIn();
    // Another port of the same address is another origin.
    StandinCloud elsewhere;
    const QVariantMap body{{QStringLiteral("account"), QStringLiteral("demo")}};
    for (const int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        cloud->injectFault(kTicketAdd, Fault::redirect(status, elsewhere.baseUrl() + kTicketAddPath));
        const auto outcome = call(2, kTicketAdd, body);
        ASSERT_EQ(outcome->failureCalls, 1);
        EXPECT_EQ(outcome->error->errorCode, VQURLErrorCode::RedirectToOtherOrigin);
        EXPECT_EQ(outcome->error->errorMessage, QStringLiteral("服务器将请求转向了其他地址，已拒绝。"));
        EXPECT_TRUE(outcome->workerAnswers.isEmpty());
    }
    EXPECT_EQ(elsewhere.connectionCount(), 0) << "not a byte went there";
    EXPECT_TRUE(prompts->requests().isEmpty());
    // The pipeline goes on.
    EXPECT_EQ(call(2, kTicketAdd, body)->successCalls, 1);
}

TEST_F(RedirectTest, ARedirectWithinTheOriginIsFollowedWithItsSignedBody)
{
    signIn();
    const QString moved = QStringLiteral("pos/v1/ticket/moved");
    cloud->routeJson(moved, ok());
    const QVariantMap body{{QStringLiteral("account"), QStringLiteral("demo")}};
    cloud->injectFault(kTicketAdd, Fault::redirect(307, QStringLiteral("/ledrix-api2/") + moved));
    const auto outcome = call(2, kTicketAdd, body);
    EXPECT_EQ(outcome->successCalls, 1) << (outcome->error ? outcome->error->errorMessage.toStdString() : "");
    const QList<StandinCloud::Request> arrived = cloud->requests(moved);
    ASSERT_EQ(arrived.size(), 1);
    EXPECT_TRUE(arrived.first().signatureValid) << arrived.first().problems.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(arrived.first().body, cloud->requests(kTicketAdd).value(0).body);
}

TEST_F(RedirectTest, OverTlsARedirectToAnotherNameIsRefused)
{
    // Redirects refused on purpose.
    const testsupport::ExpectedLog expected14(QStringLiteral("ledrix.api.http"), QStringLiteral("refused a redirect"));
    const testsupport::TestCertificate cert = testsupport::makeTestCertificate(testsupport::testHome() + "/tls");
    StandinCloud::Options options;
    options.https = true;
    options.certificatePath = cert.certificatePath;
    options.keyPath = cert.keyPath;
    startCloud(options);
    VQAPISettings::setOverride(QStringLiteral("LEDRIX_EXTRA_CA_CERTIFICATES"), cert.certificatePath);
    signIn();

    // The same server under another name its certificate also carries.
    cloud->injectFault(kTicketAdd, Fault::redirect(307, QStringLiteral("https://localhost:%1/").arg(cloud->port())
                                                            + kTicketAddPath));
    const int connections = cloud->connectionCount();
    const auto outcome = call(2, kTicketAdd, QVariantMap{{QStringLiteral("account"), QStringLiteral("demo")}});
    ASSERT_EQ(outcome->failureCalls, 1);
    EXPECT_EQ(outcome->error->errorCode, VQURLErrorCode::RedirectToOtherOrigin);
    EXPECT_EQ(cloud->requestCount(kTicketAdd), 1);
    EXPECT_EQ(cloud->connectionCount(), connections);
}

} // namespace
