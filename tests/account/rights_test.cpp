#include "AccountFixture.h"

#include "account/VQCashier.h"
#include "account/rights/CMCashierAuth.h"
#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthDao.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "account/rights/VQCashierRights.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/options/VQAppContext.h"
#include "platform/prompts/Prompts.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"

#include <QJsonArray>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

// A named namespace: the test programs build in unity batches.
namespace rightstest {

using namespace cashierauth;
using AuthControl = VQCashierAuthControl;
using Kind = testsupport::ScriptedPrompts::Kind;

constexpr std::int64_t kSignedIn = 501;
constexpr std::int64_t kClerk = 601;   // job number "2001", password "Pw1", no rights
constexpr std::int64_t kManager = 602; // job number "3003", password "Pw3", holds what a test gives

class RightsTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQCashierAuthDao::createTableWithDB(db)); });
        seed(cashierJson(kSignedIn, QStringLiteral("1001"), QStringLiteral("Pw0")));
        seed(cashierJson(kClerk, QStringLiteral("2001"), QStringLiteral("Pw1")));
        seed(cashierJson(kManager, QStringLiteral("3003"), QStringLiteral("Pw3")));
        prompts = testsupport::ScriptedPrompts::install();
    }
    void TearDown() override
    {
        platform::Prompts::install(nullptr);
        AccountTest::TearDown();
    }

    static void signIn(std::int64_t uid) { VQAppContext::setCashier(VQCashierDao::findByUid(uid)); }

    // A row as stored, in storage order; a null QVariant stores NULL.
    static void row(std::int64_t cashier, std::int64_t auth, const QVariant& enable)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(
                QStringLiteral("insert into `cashier_auth`(`cashier_uid`,`auth_uid`,`auth_enable`) values(?,?,?)"),
                QVariantList{QString::number(cashier), QString::number(auth), enable}));
        });
    }

    QStringList messages(Kind kind) const
    {
        QStringList all;
        for (const auto& request : prompts->requests(kind))
            all << request.message;
        return all;
    }

    static platform::Prompts::Credentials typed(const char* job, const char* password)
    {
        return {QString::fromUtf8(job), QString::fromUtf8(password)};
    }

    // Runs a verify to its end: the uid of the cashier it went ahead for (0
    // for none), "cancelled", or nothing when neither block ran.
    struct Outcome {
        bool completed = false;
        bool cancelled = false;
        std::int64_t grantedBy = -1;
    };
    template <class Start>
    Outcome run(Start start)
    {
        Outcome outcome;
        start([&](std::shared_ptr<const VQCashier> cashier) {
            outcome.completed = true;
            outcome.grantedBy = cashier ? cashier->uid : 0;
        },
              [&] { outcome.cancelled = true; });
        testsupport::waitUntil([&] { return outcome.completed || outcome.cancelled; }, 3000);
        return outcome;
    }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
};

TEST_F(RightsTest, TheFirstRowOfARightDecidesInEitherSense)
{
    row(kSignedIn, kOpenCashDrawer, 1);
    row(kSignedIn, kChangeLinePrice, 0);
    row(kSignedIn, kChangeLinePrice, 1); // a later row of the same right does not count
    row(kSignedIn, kDailyClosing, 1);
    row(kSignedIn, kDailyClosing, 0);
    row(kSignedIn, kReduceCartLines, QVariant()); // granted before the cloud sent the flag
    row(kSignedIn, kMemberRecharge, QVariant());
    row(kClerk, kReduceCartLines, QStringLiteral(""));
    row(kClerk, kAddMember, 1); // another cashier's row
    signIn(kSignedIn);

    const struct {
        const char* name;
        std::int64_t cashier;
        std::int64_t auth;
        bool holds;
        bool isNull;
    } cases[] = {
        {"enabled row", kSignedIn, kOpenCashDrawer, true, false},
        {"first row off", kSignedIn, kChangeLinePrice, false, false},
        {"first row on", kSignedIn, kDailyClosing, true, false},
        {"no row", kSignedIn, kAddMember, false, true},
        {"cart lines, NULL flag", kSignedIn, kReduceCartLines, true, false},
        {"other right, NULL flag", kSignedIn, kMemberRecharge, false, false},
        {"cart lines, empty flag", kClerk, kReduceCartLines, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AuthControl::hasCashierAuthWithAuthID(c.auth, c.cashier), c.holds);
        EXPECT_EQ(CMCashierAuth::hasCashierAuth(c.auth, c.cashier), c.holds);
        EXPECT_EQ(AuthControl::hasNoneCashierAuthWithAuthID(c.auth, c.cashier), !c.holds);
        EXPECT_EQ(AuthControl::hasNullCashierAuthWithAuthID(c.auth, c.cashier), c.isNull);
        if (c.cashier != kSignedIn)
            continue;
        EXPECT_EQ(AuthControl::hasCashierAuthWithAuthID(c.auth), c.holds);
        EXPECT_EQ(CMCashierAuth::hasCashierAuthForCurrCashier(c.auth), c.holds);
        EXPECT_EQ(AuthControl::hasNoneCashierAuthWithAuthID(c.auth), !c.holds);
        // A passing verify goes ahead at once, for the signed-in cashier, showing nothing.
        for (const bool isForbid : {false, true}) {
            std::optional<std::int64_t> ranFor;
            AuthControl::verifyCashierAuthWithAuthID(
                c.auth, isForbid, [&](std::shared_ptr<const VQCashier> cashier) { ranFor = cashier->uid; }, nullptr);
            EXPECT_EQ(ranFor.has_value(), c.holds != isForbid) << "forbid sense " << isForbid;
            if (ranFor) {
                EXPECT_EQ(*ranFor, kSignedIn);
            }
        }
    }
    // Each refused verify showed its alert (cancelled, as nothing was scripted).
    EXPECT_EQ(messages(Kind::Alert).size(), 6);
    EXPECT_TRUE(messages(Kind::Credentials).isEmpty());
}

TEST_F(RightsTest, NobodySignedInHoldsNothingAndPassesNothing)
{
    row(0, kOpenCashDrawer, 1); // not even rows stored under uid 0
    for (const std::int64_t auth : {kOpenCashDrawer, kAddMember, kReduceCartLines}) {
        SCOPED_TRACE(auth);
        EXPECT_FALSE(AuthControl::hasCashierAuthWithAuthID(auth));
        EXPECT_FALSE(CMCashierAuth::hasCashierAuthForCurrCashier(auth));
        EXPECT_FALSE(AuthControl::hasNoneCashierAuthWithAuthID(auth));
    }
    prompts->answerAlert(0);
    EXPECT_TRUE(run([](auto done, auto cancel) { AuthControl::verifyCashierAuthWithAuthID(kAddMember, true, done, cancel); })
                    .cancelled);
    // The null-passing verify asks for a cashier who holds the right, and one can grant it.
    row(kManager, kReduceCartLines, 1);
    prompts->answerAlert(1);
    prompts->answerCredentials(typed("3003", "Pw3"));
    const Outcome granted = run([](auto done, auto cancel) {
        AuthControl::verifyCashierAuthWithAuthID(kReduceCartLines, false, true, done, cancel);
    });
    EXPECT_TRUE(granted.completed);
    EXPECT_EQ(granted.grantedBy, kManager);
    EXPECT_EQ(messages(Kind::Alert).size(), 2);
}

TEST_F(RightsTest, TheNullPassingVerifyLetsARightWithoutRowPassButNotAnOffRow)
{
    signIn(kSignedIn);
    row(kSignedIn, kSubmitPurchase, 0);
    const Outcome noRow = run([](auto done, auto cancel) {
        AuthControl::verifyCashierAuthWithAuthID(kCounterStockTransfer, false, true, done, cancel);
    });
    EXPECT_TRUE(noRow.completed);
    EXPECT_EQ(noRow.grantedBy, kSignedIn);
    EXPECT_TRUE(prompts->requests().isEmpty());

    const Outcome offRow = run([](auto done, auto cancel) {
        AuthControl::verifyCashierAuthWithAuthID(kSubmitPurchase, false, true, done, cancel);
    });
    EXPECT_TRUE(offRow.cancelled);
    EXPECT_EQ(messages(Kind::Alert),
              QStringList{QStringLiteral("您没有权限提交进货,是否输入有该权限的收银员工号密码")});
}

TEST_F(RightsTest, AStockCountAlsoNeedsASubmissionRightInTheEditionsThatCountStock)
{
    row(kSignedIn, kStockCount, 1);
    row(kClerk, kStockCount, 1);
    row(kClerk, kStockCountSubmit, 1);
    row(kManager, kStockCount, 1);
    row(kManager, kStockCountSubmit, 0);
    row(kManager, kStockCountAuditCommit, 1);
    const struct {
        std::int64_t edition;
        bool countsStock;
    } editions[] = {{0, true}, {1, true}, {4, true}, {2, false}, {3, false}, {5, false}, {9, false}, {1024, false}};
    for (const auto& e : editions) {
        VQNTradeVersionControl::setVersion(e.edition);
        SCOPED_TRACE(e.edition);
        EXPECT_EQ(VQCashierRights::forCashierUid(kSignedIn).passes(kStockCount, false), !e.countsStock);
        EXPECT_TRUE(VQCashierRights::forCashierUid(kClerk).passes(kStockCount, false));
        EXPECT_TRUE(VQCashierRights::forCashierUid(kManager).passes(kStockCount, false));
        // Holding is still holding; the rule only turns a pass into a refusal.
        EXPECT_TRUE(AuthControl::hasCashierAuthWithAuthID(kStockCount, kSignedIn));
    }

    VQNTradeVersionControl::setVersion(0);
    signIn(kSignedIn);
    prompts->answerAlert(1);
    prompts->answerCredentials(typed("1001", "Pw0")); // the same cashier cannot grant it either
    prompts->answerCredentials(typed("2001", "Pw1"));
    const Outcome outcome = run(
        [](auto done, auto cancel) { AuthControl::verifyCashierAuthWithAuthID(kStockCount, false, done, cancel); });
    EXPECT_EQ(outcome.grantedBy, kClerk);
    EXPECT_EQ(messages(Kind::Credentials),
              (QStringList{QStringLiteral("请输入有盘点/估清权限的收银员工号密码"),
                           QStringLiteral("权限不足,请输入有盘点/估清权限的收银员工号密码")}));
}

TEST_F(RightsTest, NamesComeFromTheTableAndAnUnknownIdLeavesTheNameEmpty)
{
    EXPECT_EQ(AuthControl::getAuthNameWithAuthID(kShowStockFigures), QStringLiteral("明盘"));
    EXPECT_EQ(AuthControl::getAuthNameWithAuthID(kRoundOffFen), QStringLiteral("自动抹零（分"));
    EXPECT_EQ(AuthControl::getAuthNameWithAuthID(kNegativeRecharge), QStringLiteral("负数充值"));
    EXPECT_EQ(AuthControl::getAuthNameWithAuthID(kPartnerSigning), QString(QStringLiteral("")));
    EXPECT_EQ(AuthControl::getAuthNameWithAuthID(42), QString(QStringLiteral("")));

    signIn(kSignedIn);
    prompts->answerAlert(1);
    prompts->answerCredentials(std::nullopt);
    EXPECT_TRUE(run([](auto done, auto cancel) { AuthControl::verifyCashierAuthWithAuthID(42, false, done, cancel); })
                    .cancelled);
    prompts->answerAlert(0);
    EXPECT_TRUE(run([](auto done, auto cancel) {
                    AuthControl::verifyCashierAuthWithAuthID(kOpenCashDrawer, false, done, cancel);
                }).cancelled);
    const auto alerts = prompts->requests(Kind::Alert);
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[0].title, QStringLiteral("提示"));
    EXPECT_EQ(alerts[0].buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
    EXPECT_EQ(alerts[0].message, QStringLiteral("您没有权限,是否输入有该权限的收银员工号密码"));
    EXPECT_EQ(alerts[1].message, QStringLiteral("您没有权限开启钱箱,是否输入有该权限的收银员工号密码"));
    EXPECT_EQ(messages(Kind::Credentials), QStringList{QStringLiteral("请输入有权限的收银员工号密码")});
}

TEST_F(RightsTest, TheOverridePromptRepeatsWithItsReasonUntilACashierWithTheRightGrantsIt)
{
    row(kManager, kOpenCashDrawer, 1);
    seed(cashierJson(603, QStringLiteral("4004"), QStringLiteral("Pw4"), false)); // disabled: found by nobody
    row(603, kOpenCashDrawer, 1);
    signIn(kSignedIn);
    prompts->answerAlert(1);
    for (const auto& attempt : {typed("9999", "Pw3"), typed("", ""), typed("4004", "Pw4"), typed("3003", "pw3"),
                                typed("3003", "Pw3 "), typed("2001", "Pw1"), typed("3003", "Pw3")})
        prompts->answerCredentials(attempt);

    const Outcome outcome = run(
        [](auto done, auto cancel) { AuthControl::verifyCashierAuthWithAuthID(kOpenCashDrawer, false, done, cancel); });
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.grantedBy, kManager);
    const QString retry = QStringLiteral("请输入有开启钱箱权限的收银员工号密码");
    EXPECT_EQ(messages(Kind::Credentials),
              (QStringList{retry, QStringLiteral("收银员不存在,") + retry, QStringLiteral("收银员不存在,") + retry,
                           QStringLiteral("收银员不存在,") + retry, QStringLiteral("密码错误,") + retry,
                           QStringLiteral("密码错误,") + retry, QStringLiteral("权限不足,") + retry}));
    for (const auto& request : prompts->requests(Kind::Credentials))
        EXPECT_TRUE(request.title.isEmpty());
    // Nothing of the granting cashier stays behind.
    EXPECT_EQ(VQAppContext::getCashier()->uid, kSignedIn);

    // In the forbid sense the granting cashier must not hold the right.
    row(kClerk, kGiveProductFree, 0);
    row(kSignedIn, kGiveProductFree, 1);
    row(kManager, kGiveProductFree, 1);
    prompts->answerAlert(1);
    prompts->answerCredentials(typed("3003", "Pw3"));
    prompts->answerCredentials(typed("2001", "Pw1"));
    const Outcome forbid = run(
        [](auto done, auto cancel) { AuthControl::verifyCashierAuthWithAuthID(kGiveProductFree, true, done, cancel); });
    EXPECT_EQ(forbid.grantedBy, kClerk);
}

TEST_F(RightsTest, CancelOnTheAlertOrOnAnyPromptCallsTheCancelBlock)
{
    signIn(kSignedIn);
    // Prompts left unscripted are cancelled.
    const struct {
        const char* name;
        int alert;
        int refusals;
    } cases[] = {{"cancel on the alert", 0, 0},
                 {"alert closed without a button", -1, 0},
                 {"cancel on the first prompt", 1, 0},
                 {"cancel after a refusal", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts->answerAlert(c.alert);
        for (int i = 0; i < c.refusals; ++i)
            prompts->answerCredentials(typed("2001", "Pw1"));
        const Outcome outcome = run(
            [](auto done, auto cancel) { AuthControl::verifyCashierAuthWithAuthID(kCounterRefund, false, done, cancel); });
        EXPECT_TRUE(outcome.cancelled);
        EXPECT_FALSE(outcome.completed);
    }
    EXPECT_EQ(prompts->requests(Kind::Credentials).size(), 3);
    // Absent blocks are allowed.
    AuthControl::verifyCashierAuthWithAuthID(kCounterRefund, false, nullptr, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return prompts->requests(Kind::Alert).size() == 5; }));
    testsupport::processEvents();
}

TEST_F(RightsTest, TheBackOfficePromptChecksInOrderAndTheFlagDecidesNotTheRights)
{
    QJsonObject boss = cashierJson(700, QStringLiteral("7007"), QStringLiteral("Boss"));
    boss.insert(QStringLiteral("authBackend"), true);
    seed(boss); // no rows in the rights table at all
    row(kManager, kShowBackOfficeEntry, 1); // rights do not open the back office
    for (const auto& attempt : {typed("", "Boss"), typed("9999", "Boss"), typed("7007", ""), typed("7007", "boss"),
                                typed("3003", "Pw3"), typed("7007", "Boss")})
        prompts->answerCredentials(attempt);
    int completed = 0;
    AuthControl::popupSettingAlertViewWithMessage(QStringLiteral("请输入收银员工号密码"), [&] { ++completed; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return completed > 0; }, 3000));
    EXPECT_EQ(messages(Kind::Credentials),
              (QStringList{QStringLiteral("请输入收银员工号密码"), QStringLiteral("收银员工号为空,请重新输入"),
                           QStringLiteral("收银员不存在,请重新输入"), QStringLiteral("收银员密码为空,请重新输入"),
                           QStringLiteral("密码错误,请重新输入"), QStringLiteral("您没有后台权限")}));

    // "取消" on the prompt, or on the settings confirmation, calls nothing and asks nothing more.
    prompts->answerCredentials(typed("3003", "Pw3"));
    prompts->answerCredentials(std::nullopt);
    AuthControl::popupSettingAlertViewWithMessage(QStringLiteral("m"), [&] { ++completed; });
    prompts->answerAlert(0);
    AuthControl::processPushSettingWithComplete([&] { ++completed; });
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return prompts->requests(Kind::Credentials).size() == 8 && prompts->requests(Kind::Alert).size() == 1;
    }));
    testsupport::processEvents(); // the last answers arrive
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(prompts->requests(Kind::Credentials).size(), 8);

    signIn(kSignedIn);
    prompts->answerAlert(1);
    prompts->answerCredentials(typed("7007", "Boss"));
    AuthControl::processPushSettingWithComplete([&] { ++completed; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return completed == 2; }, 3000));
    EXPECT_EQ(messages(Kind::Credentials).last(), QStringLiteral("请输入收银员工号密码"));
    EXPECT_EQ(prompts->requests(Kind::Alert).last().message, QStringLiteral("请输入收银员工号密码"));
}

// The rights table itself.
class RightsTableTest : public RightsTest {
protected:
    static QJsonObject rightJson(std::int64_t cashier, std::int64_t auth, const QString& name, const QJsonValue& enable)
    {
        QJsonObject json{{QStringLiteral("sdkCashier"), QJsonObject{{QStringLiteral("uid"), static_cast<qint64>(cashier)}}},
                         {QStringLiteral("sdkAuth"), QJsonObject{{QStringLiteral("uid"), static_cast<qint64>(auth)},
                                                                 {QStringLiteral("name"), name}}}};
        if (!enable.isUndefined())
            json.insert(QStringLiteral("enable"), enable);
        return json;
    }
    static QJsonObject listed(std::int64_t auth, bool enable)
    {
        return QJsonObject{{QStringLiteral("sdkAuth"), QJsonObject{{QStringLiteral("uid"), static_cast<qint64>(auth)},
                                                                   {QStringLiteral("name"), QStringLiteral("云名")}}},
                           {QStringLiteral("enable"), enable}};
    }
    static QJsonObject pushed(std::int64_t cashier, const QJsonArray& auths)
    {
        return QJsonObject{{QStringLiteral("uid"), static_cast<qint64>(cashier)},
                           {QStringLiteral("sdkCashierAuths"), auths}};
    }
    // "cashier/auth=enable name" of every row, in storage order.
    static QStringList table()
    {
        QStringList rows;
        for (const auto& r : VQCashierAuthDao::findAll())
            rows << QStringLiteral("%1/%2=%3 %4").arg(r->cashierUid).arg(r->authUid).arg(r->authEnable ? 1 : 0).arg(r->authName);
        return rows;
    }
};

TEST_F(RightsTableTest, ARightSavedAgainReplacesItsRowAndTakesEffect)
{
    const std::int64_t big = 9007199254740993; // not exact as a double
    VQDatabase::inDatabase([&](DBConnection& db) {
        EXPECT_TRUE(VQCashierAuthDao::saveJsonData(rightJson(big, kOpenCashDrawer, QStringLiteral("开启钱箱"), true), db));
        EXPECT_TRUE(VQCashierAuthDao::saveJsonData(rightJson(big, kOpenCashDrawer, QStringLiteral("开启钱箱"), true), db));
        EXPECT_TRUE(VQCashierAuthDao::saveJsonData(rightJson(big, kMemberRecharge, QStringLiteral("会员充值"), true), db));
    });
    EXPECT_EQ(table(), (QStringList{QStringLiteral("9007199254740993/1356752315528154852=1 开启钱箱"),
                                    QStringLiteral("9007199254740993/1376285462371437378=1 会员充值")}));
    EXPECT_TRUE(AuthControl::hasCashierAuthWithAuthID(kOpenCashDrawer, big));

    VQDatabase::inDatabase([&](DBConnection& db) {
        EXPECT_TRUE(VQCashierAuthDao::saveJsonData(rightJson(big, kOpenCashDrawer, QStringLiteral("钱箱"), false), db));
        // Without a flag, as the download may send it: the cart-lines right reads granted.
        EXPECT_TRUE(VQCashierAuthDao::saveJsonData(rightJson(big, kReduceCartLines, QString(), QJsonValue::Undefined), db));
        EXPECT_FALSE(VQCashierAuthDao::saveJsonData(rightJson(0, kOpenCashDrawer, QString(), true), db));
        EXPECT_FALSE(VQCashierAuthDao::saveJsonData(QJsonObject{{QStringLiteral("enable"), true}}, db));
    });
    EXPECT_FALSE(AuthControl::hasCashierAuthWithAuthID(kOpenCashDrawer, big));
    EXPECT_TRUE(AuthControl::hasCashierAuthWithAuthID(kReduceCartLines, big));
    EXPECT_EQ(table().size(), 3);
    EXPECT_EQ(table().first(), QStringLiteral("9007199254740993/1356752315528154852=0 钱箱"));
}

TEST_F(RightsTableTest, APushedCashierUpdatesListedRightsAddsNewOnesAndKeepsTheRest)
{
    VQDatabase::inDatabase([&](DBConnection& db) {
        ASSERT_TRUE(VQCashierAuthDao::saveJsonData(rightJson(kClerk, kOpenCashDrawer, QStringLiteral("开启钱箱"), true), db));
        ASSERT_TRUE(VQCashierAuthDao::saveJsonData(rightJson(kClerk, kCounterRefund, QStringLiteral("前台退货"), true), db));
        ASSERT_TRUE(VQCashierAuthDao::saveJsonData(rightJson(kManager, kOpenCashDrawer, QStringLiteral("开启钱箱"), true), db));
        // The list lost the refund right and gained recharging; the drawer is now off.
        EXPECT_TRUE(VQCashierAuthDao::saveJsonDataFromSocket(
            pushed(kClerk, QJsonArray{listed(kOpenCashDrawer, false), listed(kMemberRecharge, true)}), db));
    });
    EXPECT_EQ(table(), (QStringList{QStringLiteral("601/1356752315528154852=0 开启钱箱"),
                                    QStringLiteral("601/1382324675028800625=1 前台退货"),
                                    QStringLiteral("602/1356752315528154852=1 开启钱箱"),
                                    QStringLiteral("601/1376285462371437378=1 云名")}));

    // A first push of a cashier without rows writes every listed right.
    VQDatabase::inDatabase([&](DBConnection& db) {
        EXPECT_TRUE(VQCashierAuthDao::saveJsonDataFromSocket(pushed(kSignedIn, QJsonArray{listed(kAddMember, true)}), db));
    });
    EXPECT_TRUE(AuthControl::hasCashierAuthWithAuthID(kAddMember, kSignedIn));
}

TEST_F(RightsTableTest, APushWithoutRightsWritesNothingAndAnyFailedRightMakesTheSaveFalse)
{
    VQDatabase::inDatabase([&](DBConnection& db) {
        EXPECT_FALSE(VQCashierAuthDao::saveJsonDataFromSocket(pushed(kClerk, QJsonArray{}), db));
        EXPECT_FALSE(VQCashierAuthDao::saveJsonDataFromSocket(
            QJsonObject{{QStringLiteral("uid"), static_cast<qint64>(kClerk)}}, db));
        EXPECT_FALSE(VQCashierAuthDao::saveJsonDataFromSocket(pushed(0, QJsonArray{listed(kAddMember, true)}), db));
    });
    EXPECT_TRUE(table().isEmpty());

    // A broken first element is not hidden by a good last one; the good one is written.
    VQDatabase::inDatabase([&](DBConnection& db) {
        EXPECT_FALSE(VQCashierAuthDao::saveJsonDataFromSocket(
            pushed(kClerk, QJsonArray{QJsonObject{{QStringLiteral("enable"), true}}, listed(kAddMember, true)}), db));
    });
    EXPECT_EQ(table(), QStringList{QStringLiteral("601/1369619075620716938=1 云名")});

    VQDatabase::inDatabase([](DBConnection& db) { EXPECT_TRUE(VQCashierAuthDao::deleteAllWithDB(db)); });
    EXPECT_TRUE(table().isEmpty());
}

} // namespace rightstest
