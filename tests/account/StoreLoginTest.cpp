#include "StoreLoginFixture.h"

#include "api/VQNMainHttpManager.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "closing/VQHandOverHelper.h"
#include "core/options/VQAppContext.h"
#include "foundation/time/DateFormats.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "support/LogGuard.h"

#include <QSet>

namespace storelogin {
namespace {

using testsupport::StandinCloud;

QString secret(const char* key)
{
    return platform::Keychain::getString(QString::fromLatin1(key)).value_or(QStringLiteral("<none>"));
}

// The options a login writes, and the passwords it keeps in the keychain
// instead. The test starts with a job password of an earlier login.
TEST_F(StoreLoginTest, AccountLoginWritesTheStoreIntoContextAndOptions)
{
    VQAppContext::setJobPassword(QStringLiteral("earlier")).wait();
    const QMap<QString, QString> before = options();

    const Outcome outcome = loginModelOne(QStringLiteral("  ") + demo.account + QStringLiteral("\n"), demo.password);

    ASSERT_TRUE(outcome.succeeded) << alerts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(viewModel->account(), demo.account) << "the trimmed account is kept";
    EXPECT_TRUE(outcome.skipCashierLogin);
    EXPECT_EQ(outcome.progress, (QList<double>{0.01, 0.05, 0.1, 0.1, 0.54, 0.99, 1}));

    QMap<QString, QString> written = options();
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        if (written.value(it.key()) == it.value())
            written.remove(it.key());
    }
    const QMap<QString, QString> expected{
        {QStringLiteral("vq_user_id"), QStringLiteral("1001")},
        {QStringLiteral("vq_user_name"), demo.account},
        {QStringLiteral("vq_job_number"), QString()},
        {QStringLiteral("vq_sync_date"), QStringLiteral("2026-12-17 10:00:00")},
        {QStringLiteral("vq_is_master"), QStringLiteral("0")},
        {QStringLiteral("vq_is_chainstore"), QStringLiteral("0")},
        {QStringLiteral("vq_area_id"), QStringLiteral("1")},
        {QStringLiteral("vq_store_industry"), QStringLiteral("零售")},
        {QStringLiteral("vq_store_name"), QStringLiteral("乐锐演示店")},
        {QStringLiteral("vq_store_address"), QStringLiteral("北京市朝阳区建国路1号")},
        {QStringLiteral("vq_store_telephone"), QStringLiteral("010-12345678")},
    };
    EXPECT_EQ(written.keys(), expected.keys());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        EXPECT_EQ(written.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    EXPECT_EQ(secret(VQAppContext::kUserPasswordKey), demo.password);
    EXPECT_EQ(secret(VQAppContext::kJobPasswordKey), QStringLiteral("earlier"));
    EXPECT_EQ(VQAppContext::getLoginModell(), 1);

    // Every request of the chain went out signed as the cloud wants it, in order.
    QStringList paths;
    for (const auto& request : cloud->requests()) {
        EXPECT_TRUE(request.signatureValid) << request.path.toStdString() << ": "
                                            << request.problems.join(QLatin1Char(';')).toStdString();
        paths << request.path.section(QLatin1Char('/'), -2, -1, QString::SectionSkipEmpty);
    }
    EXPECT_EQ(paths, (QStringList{"dispatch/queryAreaDomainConfig.do", "user/signin", "system/querySystemTime",
                                  "version/queryLatestUserUpdateVersion", "get/info"}));
    EXPECT_EQ(cloud->requests(kUserInfoPath).first().json().value(QStringLiteral("account")).toString(), demo.account);
    // The push channel starts last.
    EXPECT_EQ(journal->calls().last(), QStringLiteral("PushChannelService serve"));
}

TEST_F(StoreLoginTest, JobNumberLoginSignsTheCashierInWithTheStore)
{
    const StandinCloud::DemoStore::Cashier cashier = demo.cashiers.first();
    VQAppContext::setPassword(QStringLiteral("earlier")).wait();

    const Outcome outcome = loginModelTwo(demo.account, cashier.jobNumber, cashier.password);

    ASSERT_TRUE(outcome.succeeded) << alerts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(outcome.skipCashierLogin) << "straight to the main screen";
    EXPECT_EQ(outcome.progress, (QList<double>{0.01, 0.1, 0.1, 0.54, 0.99, 1}));
    // The shop's name without its last two characters is the store password.
    EXPECT_EQ(secret(VQAppContext::kUserPasswordKey), demo.password);
    EXPECT_EQ(secret(VQAppContext::kJobPasswordKey), cashier.password);
    EXPECT_EQ(options().value(QStringLiteral("vq_job_number")), cashier.jobNumber);
    EXPECT_FALSE(options().contains(QStringLiteral("vq_user_password")));
    EXPECT_FALSE(options().contains(QStringLiteral("vq_job_password")));
    EXPECT_EQ(VQAppContext::getLoginModell(), 2);

    const auto signedIn = VQAppContext::getCashier();
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->code, cashier.jobNumber);
    const QDateTime now = platform::Clock::now();
    EXPECT_EQ(VQAppContext::getCashierLoginDateTime(), now);
    EXPECT_EQ(VQHandOverHelper::cashierLoginTimeForNOHandover(signedIn->uid), now);
    // The sign-in went with the store's: nothing waits to be sent later.
    EXPECT_TRUE(VQCashierSigninAndSignoutSubmission::pendingSignins().isEmpty());
    EXPECT_EQ(journal->count(QStringLiteral("SyncService handleLocalSyncData")), 1);
}

TEST_F(StoreLoginTest, JobNumberWithoutLocalCashierEndsOnTheCashierLogin)
{
    sync->setDeliversCashiers(false);
    const StandinCloud::DemoStore::Cashier cashier = demo.cashiers.first();

    const Outcome outcome = loginModelTwo(demo.account, cashier.jobNumber, cashier.password);

    ASSERT_TRUE(outcome.succeeded);
    EXPECT_FALSE(outcome.skipCashierLogin) << "no main screen without a cashier";
    EXPECT_FALSE(VQAppContext::getCashier());
    EXPECT_FALSE(platform::UserDefaults::standard().contains(QStringLiteral("CashierLoginTimeForNOHandover")))
        << "no shift starts for uid 0";
}

TEST_F(StoreLoginTest, ShopSignInNameGivesTheStorePassword)
{
    const struct {
        const char* name;
        std::optional<QString> answered; // none: the answer has no "name"
        QString storePassword;
    } cases[] = {
        {"two characters are kept whole", QStringLiteral("ab"), QStringLiteral("ab")},
        {"three characters keep the first", QStringLiteral("abc"), QStringLiteral("a")},
        {"the last two go", demo.shopName, demo.password},
        {"no name keeps the earlier password", std::nullopt, QStringLiteral("earlier")},
    };
    const StandinCloud::DemoStore::Cashier cashier = demo.cashiers.first();
    for (const auto& c : cases) {
        VQAppContext::setPassword(QStringLiteral("earlier")).wait();
        QJsonObject answer{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}};
        if (c.answered)
            answer.insert(QStringLiteral("name"), *c.answered);
        cloud->routeJson(kShopSignInPath, answer);
        ASSERT_TRUE(loginModelTwo(demo.account, cashier.jobNumber, cashier.password).succeeded) << c.name;
        EXPECT_EQ(VQAppContext::getPassword(), c.storePassword) << c.name;
        EXPECT_EQ(secret(VQAppContext::kUserPasswordKey), c.storePassword) << c.name;
    }
}

// The device clock against the cloud's, over the logins of one process.
TEST_F(StoreLoginTest, ClockCheckRefusesAWrongClockTwiceThenAsks)
{
    struct Step {
        const char* name;
        std::function<void()> setUp;
        bool succeeds;
        QString clockAlert; // its buttons, when the clock alert shows
    };
    const QList<Step> steps = {
        {"12 hours off passes", [this] { cloud->setSystemTimeOffset(43200); }, true, {}},
        {"12 hours behind passes", [this] { cloud->setSystemTimeOffset(-43200); }, true, {}},
        {"one second more is refused", [this] { cloud->setSystemTimeOffset(43201); }, false, QStringLiteral("OK")},
        {"refused again", [this] { cloud->setSystemTimeOffset(-43201); }, false, QStringLiteral("OK")},
        {"the third goes through after 确定", [this] { prompts->answerAlert(0); }, true, QStringLiteral("确定")},
        {"the count starts again", [] {}, false, QStringLiteral("OK")},
        {"with type 128 on every one is refused", [] { setConfigFlag(128, true); }, false, QStringLiteral("OK")},
        {"and refused", [] {}, false, QStringLiteral("OK")},
        {"and refused, the count unmoved", [] {}, false, QStringLiteral("OK")},
        {"type 128 off: the second refusal of the count",
         [] { setConfigFlag(128, false); }, false, QStringLiteral("OK")},
        {"the third goes through", [this] { prompts->answerAlert(0); }, true, QStringLiteral("确定")},
        {"an empty time passes", [this] { cloud->setSystemTimeText(QStringLiteral("")); }, true, {}},
        {"an unreadable time passes", [this] { cloud->setSystemTimeText(QStringLiteral("soon")); }, true, {}},
    };
    for (const Step& step : steps) {
        step.setUp();
        const qsizetype alertsBefore = prompts->requests(Kind::Alert).size();
        const int infoBefore = cloud->requestCount(kUserInfoPath);
        const Outcome outcome = loginModelOne(demo.account, demo.password);
        EXPECT_EQ(outcome.succeeded, step.succeeds) << step.name;
        const auto shown = prompts->requests(Kind::Alert).mid(alertsBefore);
        if (step.clockAlert.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << step.name;
        } else {
            ASSERT_EQ(shown.size(), 1) << step.name;
            EXPECT_EQ(shown.first().message, kClockMessage) << step.name;
            EXPECT_EQ(shown.first().buttons, QStringList{step.clockAlert}) << step.name;
            EXPECT_TRUE(shown.first().title.isEmpty()) << step.name;
        }
        if (!step.succeeds) {
            EXPECT_EQ(outcome.progress.last(), 0) << step.name;
            EXPECT_EQ(cloud->requestCount(kUserInfoPath), infoBefore) << step.name << ": the chain stopped";
        }
    }
}

TEST_F(StoreLoginTest, FailedTimeRequestLetsTheLoginGoOn)
{
    cloud->injectFault(kSystemTimePath, StandinCloud::Fault::error(5000, QStringLiteral("系统繁忙")));
    const Outcome outcome = loginModelOne(demo.account, demo.password);
    EXPECT_TRUE(outcome.succeeded);
    // The facade's own indicator and failure alert, nothing more.
    QStringList shown;
    for (const auto& r : prompts->requests()) {
        if (r.kind == Kind::ShowProgress)
            shown << QStringLiteral("show:") + r.message;
        else if (r.kind == Kind::HideProgress)
            shown << QStringLiteral("hide");
        else if (r.kind == Kind::Alert)
            shown << QStringLiteral("alert:") + r.message + QLatin1Char('|') + r.buttons.join(QLatin1Char(','));
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("show:系统正在验证本地时间，请稍后..."), QStringLiteral("hide"),
                                  QStringLiteral("alert:系统繁忙|OK")}));
}

TEST_F(StoreLoginTest, NewerVersionIsOfferedAtEveryLogin)
{
    cloud->routeJson(kVersionPath, QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                               {QStringLiteral("errorCode"), 0},
                                               {QStringLiteral("data"),
                                                QJsonObject{{QStringLiteral("edition"), QStringLiteral("99.0.0")},
                                                            {QStringLiteral("quiet"), 0},
                                                            {QStringLiteral("expiredDateTime"), QStringLiteral("2099-12-31 23:59:59")},
                                                            {QStringLiteral("url"), QStringLiteral("https://apps.example.com/ledrix")}}}});
    const QString offer = QStringLiteral("更新提示|客户端最新版本为:99.0.0,本机版本%1。是否进行更新？|忽略此版本,更新")
                              .arg(VQNMainHttpManager::localVersion());
    // "忽略此版本" goes on, and nothing is remembered.
    prompts->answerAlert(0);
    EXPECT_TRUE(loginModelOne(demo.account, demo.password).succeeded);
    prompts->answerAlert(0);
    EXPECT_TRUE(loginModelOne(demo.account, demo.password).succeeded);
    EXPECT_EQ(alerts(), (QStringList{offer, offer}));

    // "更新" opens the address and asks again.
    prompts->answerAlert(1);
    prompts->answerAlert(0);
    EXPECT_TRUE(loginModelOne(demo.account, demo.password).succeeded);
    EXPECT_EQ(alerts().size(), 4);
    EXPECT_EQ(opener->opened(), QStringList{QStringLiteral("https://apps.example.com/ledrix")});
}

TEST_F(StoreLoginTest, ForcedUpdateKeepsTheLoginAtTheVersionCheck)
{
    cloud->routeJson(kVersionPath, QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                               {QStringLiteral("errorCode"), 0},
                                               {QStringLiteral("data"),
                                                QJsonObject{{QStringLiteral("edition"), QStringLiteral("99.0.0")},
                                                            {QStringLiteral("quiet"), 1},
                                                            {QStringLiteral("expiredDateTime"), QStringLiteral("2099-12-31 23:59:59")},
                                                            {QStringLiteral("url"), QStringLiteral("https://apps.example.com/ledrix")}}}});
    prompts->answerAlert(0);
    prompts->answerAlert(0);
    // The third offer goes unanswered: the login cannot go on.
    const Outcome outcome = loginModelOne(demo.account, demo.password);
    EXPECT_FALSE(outcome.succeeded);
    const QString offer = QStringLiteral("更新提示|客户端最新版本为:99.0.0,本机版本%1。请更新|更新")
                              .arg(VQNMainHttpManager::localVersion());
    EXPECT_EQ(alerts(), (QStringList{offer, offer, offer}));
    EXPECT_EQ(opener->opened().size(), 2);
    EXPECT_EQ(cloud->requestCount(kUserInfoPath), 0);
}

TEST_F(StoreLoginTest, FailuresEndTheChainWithTheirMessage)
{
    struct Case {
        const char* name;
        std::function<void()> setUp;
        QString alert;
    };
    const QList<Case> cases = {
        {"wrong password", [] {}, QStringLiteral("|账号或密码错误|确定")},
        {"store information",
         [this] { cloud->injectFault(kUserInfoPath, StandinCloud::Fault::error(4001, QStringLiteral("门店信息不存在"))); },
         QStringLiteral("|门店信息不存在|确定")},
        {"download", [this] { sync->setFails(true); }, QStringLiteral("|网络不稳定|OK")},
    };
    for (const Case& c : cases) {
        c.setUp();
        prompts = testsupport::ScriptedPrompts::install();
        const QString password = QString::fromLatin1(c.name) == QLatin1String("wrong password") ? QStringLiteral("wrong")
                                                                                                 : demo.password;
        const Outcome outcome = loginModelOne(demo.account, password);
        EXPECT_FALSE(outcome.succeeded) << c.name;
        EXPECT_EQ(outcome.progress.last(), 0) << c.name;
        EXPECT_EQ(alerts(), QStringList{c.alert}) << c.name;
        EXPECT_TRUE(VQAppContext::getSyncDate().isEmpty()) << c.name;
    }
    // After a failed download the account and user id stay, without a sync
    // date: the next start resumes with a full download.
    EXPECT_EQ(VQAppContext::getUsername(), demo.account);
    EXPECT_EQ(VQAppContext::getUserid(), QStringLiteral("1001"));
    EXPECT_TRUE(VQNUserLoginViewModel::isLogin());
}

TEST_F(StoreLoginTest, ResumeWithASyncDateSendsNoRequest)
{
    VQAppContext::setUserid(QStringLiteral("1001"));
    VQAppContext::setSyncDate(QStringLiteral("2026-12-16 18:00:00")).wait();
    cloud->clearRequests();

    const Outcome outcome = run([](VQNUserLoginViewModel& vm) { vm.synchronize(); });

    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.progress, (QList<double>{0.5, 1}));
    EXPECT_EQ(cloud->requestCount(), 0);
    EXPECT_EQ(VQAppContext::getSyncDate(), QStringLiteral("2026-12-17 10:00:00"));
}

TEST_F(StoreLoginTest, ResumeWithoutASyncDateDownloadsAndStartsTheServices)
{
    VQAppContext::setUsername(demo.account);
    VQAppContext::setUserid(QStringLiteral("1001")).wait();

    const Outcome outcome = run([](VQNUserLoginViewModel& vm) { vm.synchronize(); });

    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.progress, (QList<double>{0.5, 0.1, 0.1, 0.54, 0.99, 1}));
    EXPECT_EQ(VQAppContext::getSyncDate(), QStringLiteral("2026-12-17 10:00:00"));
    const QStringList calls = journal->calls();
    EXPECT_TRUE(calls.contains(QStringLiteral("MessageCentreService queryNotifiCations")));
    EXPECT_TRUE(calls.contains(QStringLiteral("OnlineOrderService followPollingSettings")));
    EXPECT_FALSE(calls.contains(QStringLiteral("PushChannelService serve"))) << "the resume does not serve the push channel";

    // An area request that fails ends the resume with its message.
    VQAppContext::setSyncDate(QString()).wait();
    cloud->injectFault(QStringLiteral("dispatch/queryAreaDomainConfig.do"), StandinCloud::Fault::http500());
    prompts = testsupport::ScriptedPrompts::install();
    const Outcome failed = run([](VQNUserLoginViewModel& vm) { vm.synchronize(); });
    EXPECT_FALSE(failed.succeeded);
    EXPECT_EQ(failed.progress.last(), 0);
    ASSERT_EQ(prompts->requests(Kind::Alert).size(), 1);
    EXPECT_EQ(prompts->requests(Kind::Alert).first().buttons, QStringList{QStringLiteral("OK")});
}

TEST_F(StoreLoginTest, EnableFollowsTheModel)
{
    const struct {
        std::int64_t model;
        const char* account;
        const char* jobNumber;
        const char* password;
        bool enabled;
    } cases[] = {
        {1, "demostore", "", "888888", true},
        {1, "", "", "888888", false},
        {1, "demostore", "", "", false},
        {2, "demostore", "", "1234", false},
        {2, "demostore", "1001", "1234", true},
    };
    QList<bool> reported;
    QObject::connect(viewModel.get(), &VQNUserLoginViewModel::enableLoginChanged, viewModel.get(),
                     [&](bool enabled) { reported << enabled; });
    for (const auto& c : cases) {
        viewModel->setLoginModel(c.model);
        viewModel->setAccount(QString::fromUtf8(c.account));
        viewModel->setJobNumber(QString::fromUtf8(c.jobNumber));
        viewModel->setPassword(QString::fromUtf8(c.password));
        EXPECT_EQ(viewModel->enableLogin(), c.enabled) << c.model << " " << c.account << " " << c.jobNumber;
        EXPECT_EQ(reported.last(), c.enabled);
    }
    // Switching the model re-evaluates at once.
    viewModel->switchLoginModel();
    EXPECT_EQ(viewModel->loginModel(), 1);
    EXPECT_EQ(reported.last(), true);
}

} // namespace
} // namespace storelogin

namespace storelogin {
namespace {

TEST_F(StoreLoginTest, RetryNoticeStartsAFreshDownloadOnly)
{
    QList<double> progress;
    QObject::connect(viewModel.get(), &VQNUserLoginViewModel::progressChanged, viewModel.get(),
                     [&](double p) { progress << p; });
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("RetrySyncAPIRequestNotification"));
    ASSERT_EQ(journal->count(QStringLiteral("SyncService syncInitRequest")), 1);
    testsupport::processEvents();
    EXPECT_TRUE(progress.isEmpty()) << "the chain does not go on";
    // Gone with its view model.
    viewModel.reset();
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("RetrySyncAPIRequestNotification"));
    EXPECT_EQ(journal->count(QStringLiteral("SyncService syncInitRequest")), 1);
}

} // namespace
} // namespace storelogin
