#include "CloudFixture.h"

#include "account/VQNCashierLoginRequestViewModel.h"
#include "api/ReachabilitySource.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "support/LogGuard.h"
#include "platform/foundation/UserDefaults.h"

#include <QFile>
#include <QJsonObject>
#include <QScopeGuard>
#include <QVariantMap>

#include <optional>

namespace {

const QString kSigninPath = QStringLiteral("auth/pad/cashier/signin");

// The network as up: the pending sign-ins are sent only then.
class ReachableNetwork final : public ReachabilitySource {
public:
    void start(Report report) override { report(2); }
    std::int64_t currentStatus() const override { return 2; }
};

QVariantMap signin(const QString& job, const QString& password, const QString& at)
{
    return {{QStringLiteral("cashierJobNumber"), job},
            {QStringLiteral("cashierPassword"), password},
            {QStringLiteral("loginDateTime"), at}};
}

class SigninTest : public AccountCloudTest {
protected:
    // Sends one sign-in and waits for its outcome: true delivered.
    bool send(const QVariantMap& entry)
    {
        std::optional<bool> delivered;
        model.requestCashierSignin(entry, [&](bool ok) { delivered = ok; });
        EXPECT_TRUE(testsupport::waitUntil([&] { return delivered.has_value(); }, 15000));
        return delivered.value_or(false);
    }

    static QStringList pending()
    {
        QStringList entries;
        for (const QVariantMap& entry : VQCashierSigninAndSignoutSubmission::pendingSignins()) {
            EXPECT_FALSE(entry.contains(QStringLiteral("cashierPassword")));
            entries << entry.value(QStringLiteral("cashierJobNumber")).toString() + QLatin1Char('@')
                    + entry.value(QStringLiteral("loginDateTime")).toString();
        }
        return entries;
    }

    VQNCashierLoginRequestViewModel model;
};

TEST_F(SigninTest, TheBodyTellsTheCloudWhoSignedInWhereAndWithWhichClient)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("3.9"));
    ASSERT_TRUE(send(signin(QStringLiteral("1001"), QStringLiteral("8888"), QStringLiteral("2026-12-17 09:00:00"))));
    const auto requests = cloud->requests(kSigninPath);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests.first().signatureValid) << requests.first().problems.join(u';').toStdString();
    const QJsonObject body = requests.first().json();
    EXPECT_EQ(body.value(QStringLiteral("cashierJobNumber")).toString(), QStringLiteral("1001"));
    EXPECT_EQ(body.value(QStringLiteral("cashierPassword")).toString(), QStringLiteral("8888")); // the cloud checks it
    EXPECT_EQ(body.value(QStringLiteral("loginDateTime")).toString(), QStringLiteral("2026-12-17 09:00:00"));
    EXPECT_EQ(body.value(QStringLiteral("edition")).toString(), QStringLiteral("dev_ado_zuridid_V3.9"));
    EXPECT_EQ(body.value(QStringLiteral("account")).toString(), QStringLiteral("demo"));
    const QJsonObject device = body.value(QStringLiteral("terminalDeviceInfo")).toObject();
    EXPECT_FALSE(device.value(QStringLiteral("deviceUid")).toString().isEmpty());
    EXPECT_TRUE(device.value(QStringLiteral("userAgent")).toString().startsWith(QStringLiteral("Ledrix ")));
    EXPECT_TRUE(device.value(QStringLiteral("userAgent")).toString().endsWith(QStringLiteral(" 3.9")));
    EXPECT_TRUE(device.value(QStringLiteral("resolutionRatio")).toString().contains(QStringLiteral(" × ")));
    EXPECT_TRUE(pending().isEmpty());
    // The access token is renewed for the new cashier.
    EXPECT_TRUE(testsupport::waitUntil([&] { return cloud->requestCount(QStringLiteral("auth/user/refreshAccessToken")) == 1; }));
}

TEST_F(SigninTest, AnUndeliveredSigninWaitsWithoutItsPasswordAndALaterSuccessSendsIt)
{
    seed(cashierJson(7, QStringLiteral("A7"), QStringLiteral("8888"))); // still a cashier of this store
    const QVariantMap early = signin(QStringLiteral("A7"), QStringLiteral("8888"), QStringLiteral("2026-12-17 09:00:00"));
    const QVariantMap later = signin(QStringLiteral("A7"), QStringLiteral("8888"), QStringLiteral("2026-12-17 10:00:00"));
    for (int i = 0; i < 3; ++i) // the cloud fails three sign-ins
        cloud->injectFault(kSigninPath, testsupport::StandinCloud::Fault::http500());
    EXPECT_FALSE(send(early));
    EXPECT_FALSE(send(later));
    EXPECT_FALSE(send(later)); // an equal one is not kept twice
    EXPECT_EQ(pending(), (QStringList{QStringLiteral("A7@2026-12-17 09:00:00"), QStringLiteral("A7@2026-12-17 10:00:00")}));

    // The password is kept in the keychain only.
    platform::UserDefaults::standard().synchronize();
    QFile defaults(platform::UserDefaults::filePath());
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    EXPECT_FALSE(defaults.readAll().contains("8888"));
    ASSERT_EQ(VQCashierSigninAndSignoutSubmission::pendingSigninsWithPasswords().size(), 2);
    EXPECT_EQ(VQCashierSigninAndSignoutSubmission::pendingSigninsWithPasswords().first().value(QStringLiteral("cashierPassword")),
              QStringLiteral("8888"));

    // The later sign-in gets through (same job number in another case is the same cashier)
    // and the earlier one is sent again with its password.
    // With the network up, the pending list sends what waits in it.
    ReachabilitySource::install(std::make_shared<ReachableNetwork>());
    const auto restore = qScopeGuard([] { ReachabilitySource::install(nullptr); });
    cloud->clearRequests();
    QVariantMap again = later;
    again.insert(QStringLiteral("cashierJobNumber"), QStringLiteral("a7"));
    ASSERT_TRUE(send(again));
    EXPECT_TRUE(testsupport::waitUntil([&] { return pending().isEmpty(); }, 15000)) << pending().join(u',').toStdString();
    // (The resend may cross the token renewal and be repeated once by the pipeline.)
    const auto requests = cloud->requests(kSigninPath);
    ASSERT_GE(requests.size(), 2);
    EXPECT_EQ(requests.first().json().value(QStringLiteral("loginDateTime")).toString(), QStringLiteral("2026-12-17 10:00:00"));
    for (qsizetype i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests.at(i).json().value(QStringLiteral("loginDateTime")).toString(), QStringLiteral("2026-12-17 09:00:00"));
        EXPECT_EQ(requests.at(i).json().value(QStringLiteral("cashierPassword")).toString(), QStringLiteral("8888"));
    }
    EXPECT_TRUE(alerts().isEmpty()); // nothing of this shows on screen
}

TEST_F(SigninTest, HigherVersionsAreTheFirstDifferingPartThatIsLarger)
{
    const struct {
        const char* number;
        const char* running;
        bool higher;
    } cases[] = {
        {"3.10", "3.9", true}, {"3.8.5", "3.9", false}, {"3.9", "3.9", false}, {"4", "3.9.9", true},
        {"3.9.1", "3.9", false}, {"3.9", "3.9.1", false}, {"10.0", "9.99", true}, {"", "3.9", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQNCashierLoginRequestViewModel::isHigherVersion(QString::fromLatin1(c.number),
                                                                   QString::fromLatin1(c.running)),
                  c.higher)
            << c.number << " vs " << c.running;
}

TEST_F(SigninTest, TheVersionQueryOffersAHigherVersionAndAForcedOneOnlyToUpgrade)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("3.9"));
    const auto answer = [](const QJsonValue& sdkVersion) {
        QJsonObject object{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}};
        if (!sdkVersion.isUndefined())
            object.insert(QStringLiteral("sdkVersion"), sdkVersion);
        return object;
    };
    const auto version = [](const char* number, const char* url, int quiet) {
        return QJsonObject{{QStringLiteral("number"), QString::fromLatin1(number)},
                           {QStringLiteral("url"), QString::fromLatin1(url)},
                           {QStringLiteral("quiet"), quiet}};
    };
    const struct {
        QJsonObject answer;
        QString alert;     // empty: none
        int tap;
        QString opened;    // empty: nothing opened
    } cases[] = {
        {answer(version("3.10", "https://apps.example.com/new", 0)), QStringLiteral("发现新版本 V3.10,请升级 [升级|取消]"), 0,
         QStringLiteral("https://apps.example.com/new")},
        {answer(version("3.10", "https://apps.example.com/new", 0)), QStringLiteral("发现新版本 V3.10,请升级 [升级|取消]"), 1,
         QString()},
        {answer(version("4.0", "", 1)), QStringLiteral("发现新版本 V4.0,请升级 [升级]"), 0,
         VQNCashierLoginRequestViewModel::defaultDownloadPageUrl()},
        {answer(version("4.0", "http://apps.example.com/plain", 1)), QStringLiteral("发现新版本 V4.0,请升级 [升级]"), 0,
         QString()}, // only https addresses are opened
        {answer(version("3.8.5", "https://apps.example.com/old", 0)), QString(), 0, QString()},
        {answer(version("3.9", "https://apps.example.com/same", 1)), QString(), 0, QString()},
        {answer(QJsonValue(QJsonValue::Undefined)), QString(), 0, QString()},
        {answer(QJsonObject{{QStringLiteral("url"), QStringLiteral("https://apps.example.com/x")}}), QString(), 0, QString()},
    };
    VQNCashierLoginRequestViewModel model;
    int served = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alert.toStdString());
        const bool plain = c.answer.value(QStringLiteral("sdkVersion")).toObject().value(QStringLiteral("url")).toString().startsWith(
            QStringLiteral("http:"));
        std::optional<testsupport::ExpectedLog> refused;
        if (plain)
            refused.emplace(QStringLiteral("ledrix.api.update"), QStringLiteral("not https"), true);
        cloud->routeJson(QStringLiteral("version/get"), c.answer);
        const int alertsBefore = static_cast<int>(alerts().size());
        const int openedBefore = static_cast<int>(opener->opened().size());
        if (!c.alert.isEmpty())
            prompts->answerAlert(c.tap);
        model.requestLastVersion();
        ++served;
        ASSERT_TRUE(testsupport::waitUntil([&] { return cloud->requestCount(QStringLiteral("version/get")) == served; }));
        ASSERT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); }));
        testsupport::processEvents();
        const QStringList shown = alerts().mid(alertsBefore);
        if (c.alert.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u';').toStdString();
        } else {
            ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().size() > alertsBefore; }));
            EXPECT_EQ(alerts().mid(alertsBefore), QStringList{c.alert});
        }
        testsupport::processEvents();
        const QStringList opened = opener->opened().mid(openedBefore);
        EXPECT_EQ(opened, c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
    }
    const QJsonObject body = cloud->requests(QStringLiteral("version/get")).first().json();
    EXPECT_EQ(body.value(QStringLiteral("edition")).toString(), QStringLiteral("dev_ado_zuridid"));
    EXPECT_EQ(body.value(QStringLiteral("clientVersion")).toString(), QStringLiteral("3.9"));

    // A failed query is silent.
    const int alertsBefore = static_cast<int>(alerts().size());
    cloud->injectFault(QStringLiteral("version/get"), testsupport::StandinCloud::Fault::http500());
    model.requestLastVersion();
    ASSERT_TRUE(testsupport::waitUntil([&] { return cloud->requestCount(QStringLiteral("version/get")) == served + 1; }));
    ASSERT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); }));
    testsupport::processEvents();
    EXPECT_EQ(alerts().size(), alertsBefore);
}

} // namespace
