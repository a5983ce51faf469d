#include "FacadeFixture.h"

#include "api/VQUpdateAddressOpener.h"
#include "support/LogGuard.h"

namespace {

using testsupport::StandinCloud;
using LoginVersionTest = FacadeTest;
const QString kVersion = QStringLiteral("pos/v1/version/queryLatestUserUpdateVersion");
const QString kShopSignIn = QStringLiteral("myshop/v1/account/SignIn");

TEST(VersionCompareTest, ComparesTheServersComponentsNumerically)
{
    const struct {
        const char* edition;
        const char* local;
        bool newer;
    } cases[] = {
        {"2.6.1", "2.6.0.37", true},   // position 2 decides
        {"2.6", "2.5.9.12", true},     // position 1 decides, the rest is not looked at
        {"2.6.0", "2.6.0.37", false},  // the build number alone never makes a newer version
        {"2.6.3", "2.7.0.1", false},   // a smaller component ends the comparison
        {"2.10.0", "2.9.5.1", true},   // numbers, not texts
        {"3", "2.9.9.9", true},
        {"2.6.0.40", "2.6.0", false},  // components the local version lacks are skipped
        {"2.6b.1", "2.6.0.1", true},   // a component's leading integer counts
        {"x.1", "0.0.1", true},        // no leading integer counts as 0
        {"", "2.6.0.1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQNMainHttpManager::isNewerVersion(QString::fromLatin1(c.edition), QString::fromLatin1(c.local)),
                  c.newer)
            << c.edition << " against " << c.local;
}

TEST_F(LoginVersionTest, VersionCheckReportsNewerForcedAndExpiredUpdates)
{
    platform::Clock::setManual(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    struct Case {
        const char* name;
        QJsonObject data;
        bool newVersion;
        bool forced;
    };
    const QList<Case> cases = {
        {"newer, prompt still open", {{"edition", "99.0.0"}, {"quiet", 0}, {"expiredDateTime", "2024-03-05 12:00:00"}}, true, false},
        {"newer but the prompt expired", {{"edition", "99.0.0"}, {"quiet", 0}, {"expiredDateTime", "2024-03-05 11:59:59"}}, false, false},
        {"newer without an expiry", {{"edition", "99.0.0"}, {"quiet", 0}}, false, false},
        {"forced although not newer", {{"edition", "0.0.1"}, {"quiet", 1}, {"expiredDateTime", "2030-01-01 00:00:00"}}, false, true},
        {"forced and newer", {{"edition", "99.1"}, {"quiet", "1"}, {"expiredDateTime", "2030-01-01 00:00:00"}}, true, true},
    };
    for (const Case& c : cases) {
        QJsonObject data = c.data;
        data.insert(QStringLiteral("url"), QStringLiteral("https://apps.example.com/ledrix"));
        cloud->routeJson(kVersion, ok(data));
        bool done = false;
        bool newVersion = false, forced = false;
        QString edition, local, url;
        VQNMainHttpManager::requestVersionWithNewVersion(
            [&](bool n, bool f, const QString& e, const QString& l, const QString& u) {
                newVersion = n;
                forced = f;
                edition = e;
                local = l;
                url = u;
                done = true;
            });
        wait([&] { return done; });
        EXPECT_EQ(newVersion, c.newVersion) << c.name;
        EXPECT_EQ(forced, c.forced) << c.name;
        EXPECT_EQ(edition, data.value(QStringLiteral("edition")).toString()) << c.name;
        EXPECT_EQ(local, VQNMainHttpManager::localVersion()) << c.name;
        EXPECT_EQ(url, QStringLiteral("https://apps.example.com/ledrix")) << c.name;
    }
    // The body names the client; the store password never leaves the device.
    const auto sent = cloud->requests(kVersion).last();
    EXPECT_TRUE(sent.signatureValid) << sent.problems.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(sent.json().value(QStringLiteral("clientType")).toString(), QStringLiteral("dev_ado_zuridid"));
    EXPECT_EQ(sent.json().value(QStringLiteral("account")).toString(), QStringLiteral("demo"));
    EXPECT_FALSE(sent.json().contains(QStringLiteral("password")));
    EXPECT_TRUE(prompts->requests().isEmpty()) << "nothing is shown";
}

TEST_F(LoginVersionTest, NoDataAndAFailedCheckBothMeanNoUpdate)
{
    for (int failing = 0; failing < 2; ++failing) {
        if (failing)
            cloud->injectFault(kVersion, StandinCloud::Fault::error(5000, QStringLiteral("服务繁忙")));
        else
            cloud->routeJson(kVersion, QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
        int calls = 0;
        bool anything = true;
        VQNMainHttpManager::requestVersionWithNewVersion(
            [&](bool n, bool f, const QString& e, const QString& l, const QString& u) {
                ++calls;
                anything = n || f || !e.isNull() || !l.isNull() || !u.isNull();
            });
        wait([&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(anything) << (failing ? "failed request" : "answer without data");
    }
    EXPECT_TRUE(prompts->requests().isEmpty());
}

TEST(UpdateAddressTest, OnlyHttpsAddressesReachTheOpener)
{
    // Refused on purpose.
    const testsupport::ExpectedLog refused(QStringLiteral("ledrix.api.update"), QStringLiteral("refused an update address"));
    struct Recorder : VQUpdateAddressOpener {
        QList<QUrl> opened;
        void openUpdateAddress(const QUrl& url) override { opened << url; }
    };
    auto recorder = std::make_shared<Recorder>();
    EXPECT_FALSE(VQUpdateAddressOpener::openUpdateAddressString(QStringLiteral("https://apps.example.com/a")))
        << "no opener installed yet";
    VQUpdateAddressOpener::install(recorder);
    for (const char* refused : {"http://apps.example.com/ledrix", "file:///usr/bin/ledrix", "javascript:alert(1)",
                                "ftp://example.com/x.pkg", "https://", "apps.example.com/ledrix", "",
                                "https://user:secret@apps.example.com/"})
        EXPECT_FALSE(VQUpdateAddressOpener::openUpdateAddressString(QString::fromLatin1(refused))) << refused;
    EXPECT_TRUE(VQUpdateAddressOpener::openUpdateAddressString(QStringLiteral("HTTPS://apps.example.com/ledrix?id=1")));
    ASSERT_EQ(recorder->opened.size(), 1);
    EXPECT_EQ(recorder->opened.first().host(), QStringLiteral("apps.example.com"));
    VQUpdateAddressOpener::install(nullptr);
}

TEST_F(LoginVersionTest, ShopSignInSendsAccountColonJobNumberUnsigned)
{
    QJsonObject answer;
    bool done = false;
    VQNMainHttpManager::requestMyShopSignIn(
        QStringLiteral("demo"), QStringLiteral("1001"), QStringLiteral("8888"),
        [&](const QJsonObject& a) {
            answer = a;
            done = true;
        },
        [&](const VQError&) { done = true; });
    wait([&] { return done; });
    EXPECT_EQ(answer.value(QStringLiteral("name")).toString(), QStringLiteral("店长一号"));

    const auto sent = cloud->requests(kShopSignIn);
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = sent.first().json();
    EXPECT_EQ(body.value(QStringLiteral("account")).toString(), QStringLiteral("demo:1001"));
    EXPECT_EQ(body.value(QStringLiteral("password")).toString(), QStringLiteral("8888"));
    EXPECT_TRUE(body.value(QStringLiteral("terminalType")).isString()) << "the text \"200\", not a number";
    EXPECT_EQ(body.value(QStringLiteral("terminalType")).toString(), QStringLiteral("200"));
    EXPECT_FALSE(sent.first().hasHeader("data-signature"));
    EXPECT_FALSE(sent.first().hasHeader("data-token-signature"));

    // A failure reaches the failure block as it came, with nothing shown.
    cloud->injectFault(kShopSignIn, StandinCloud::Fault::error(1004, QStringLiteral("工号或密码错误")));
    std::optional<VQError> failure;
    VQNMainHttpManager::requestMyShopSignIn(
        QStringLiteral("demo"), QStringLiteral("1001"), QStringLiteral("0000"), [](const QJsonObject&) {},
        [&](const VQError& e) { failure = e; });
    wait([&] { return failure.has_value(); });
    EXPECT_EQ(failure->errorMessage, QStringLiteral("工号或密码错误"));
    EXPECT_EQ(failure->serverErrorCode, 1004);
    EXPECT_TRUE(prompts->requests().isEmpty());
}

TEST_F(LoginVersionTest, LoginsPassTheTokenOperationsOutcomeOn)
{
    std::optional<QJsonObject> answer;
    VQNMainHttpManager::requestUserLoginWithAccount(
        QStringLiteral("demo"), QStringLiteral("1001"), QStringLiteral("8888"),
        [&](const QJsonObject& a) { answer = a; }, nullptr);
    wait([&] { return answer.has_value(); });
    EXPECT_EQ(answer->value(QStringLiteral("data")).toObject().value(QStringLiteral("cashierJobNumber")).toString(),
              QStringLiteral("1001"));
    EXPECT_EQ(VQTokenAccesser::accessToken(), cloud->accessToken());

    std::optional<VQError> failure;
    VQNMainHttpManager::requestUserLoginWithAccount(QStringLiteral("demo"), QStringLiteral("wrong"), nullptr,
                                                    [&](const VQError& e) { failure = e; });
    wait([&] { return failure.has_value(); });
    EXPECT_EQ(failure->serverErrorCode, 1004);
    EXPECT_TRUE(prompts->requests(Kind::Alert).isEmpty()) << "the facade shows nothing for a login";
}

} // namespace
