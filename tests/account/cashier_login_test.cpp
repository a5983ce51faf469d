#include "CloudFixture.h"

#include "account/VQNCashierLoginViewModel.h"
#include "closing/VQHandOverHelper.h"
#include "closing/VQNRevolvingAmountDao.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQOptionDao.h"
#include "foundation/time/DateFormats.h"
#include "members/VQRechargeDataDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "platform/foundation/UserDefaults.h"
#include "support/LogGuard.h"

#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace {

class CashierLoginTest : public AccountCloudTest {
protected:
    void SetUp() override
    {
        AccountCloudTest::SetUp();
        cloud->routeFixture(QStringLiteral("pos/v1/version/queryLatestUserUpdateVersion"),
                            QStringLiteral("version_current.json"));
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) { localschema::createTables(db); }));
        seed(cashierJson(501, QStringLiteral("1001"), QStringLiteral("Abc8")));
        seed(cashierJson(502, QStringLiteral("2002"), QStringLiteral("pw"), false));
        viewModel = std::make_unique<VQNCashierLoginViewModel>();
        viewModel->initData();
    }

    void TearDown() override
    {
        viewModel.reset();
        AccountCloudTest::TearDown();
    }

    // One typed login to its end: 1 signed in, 0 not.
    int login(const QString& job, const QString& password)
    {
        viewModel->setJobNumber(job);
        viewModel->setJobPassword(password);
        std::optional<int> result;
        EXPECT_TRUE(viewModel->executeLogin(VQNCashierLoginViewModel::LoginKind::Typed, [&](int r) { result = r; }));
        EXPECT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }, 15000));
        return result.value_or(-1);
    }

    std::unique_ptr<VQNCashierLoginViewModel> viewModel;
};

TEST_F(CashierLoginTest, UnknownDisabledOrMistypedCashiersAreRefusedWithTheirMessage)
{
    const struct {
        const char* job;
        const char* password;
        const char* message;
    } cases[] = {
        {"", "Abc8", "收银员不存在"},   {"9999", "Abc8", "收银员不存在"}, {"2002", "pw", "收银员不存在"},
        {"1001 ", "Abc8", "收银员不存在"}, {"1001", "abc8", "密码错误"},   {"1001", "Abc8 ", "密码错误"},
        {"1001", "", "密码错误"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job + std::string("/") + c.password);
        const qsizetype before = alerts().size();
        EXPECT_EQ(login(QString::fromUtf8(c.job), QString::fromUtf8(c.password)), 0);
        EXPECT_EQ(alerts().mid(before), QStringList{QString::fromUtf8(c.message) + QStringLiteral(" [确定]")});
    }
    EXPECT_FALSE(VQAppContext::getCashier());
    EXPECT_EQ(cloud->requestCount(QStringLiteral("auth/pad/cashier/signin")), 0);

    EXPECT_EQ(login(QStringLiteral("1001"), QStringLiteral("Abc8")), 1);
    ASSERT_TRUE(VQAppContext::getCashier());
    EXPECT_EQ(VQAppContext::getCashier()->uid, 501);
    EXPECT_EQ(DateFormats::string(VQHandOverHelper::cashierLoginTimeForNOHandover(501)),
              DateFormats::string(VQAppContext::getCashierLoginDateTime())); // the shift start
    EXPECT_TRUE(testsupport::waitUntil([&] { return cloud->requestCount(QStringLiteral("auth/pad/cashier/signin")) == 1; }));
}

TEST_F(CashierLoginTest, OldRechargeTotalsBecomeThreeRecordsForAKnownCashierAndAreThenForgotten)
{
    platform::UserDefaults::standard().set(
        QStringLiteral("SaveOnlinePayAndMemberRechargeInfoKey"),
        QVariantList{QVariantMap{{QStringLiteral("CashierJobNumberKey"), QStringLiteral("1001")},
                                 {QStringLiteral("MemberCashRechargeAmountKey"), QStringLiteral("100")},
                                 {QStringLiteral("MemberRechargeGiftAmountKey"), QStringLiteral("20")}},
                     QVariantMap{{QStringLiteral("CashierJobNumberKey"), QStringLiteral("2002")}, // disabled
                                 {QStringLiteral("MemberCashRechargeAmountKey"), QStringLiteral("50")}}});
    ASSERT_EQ(login(QStringLiteral("1001"), QStringLiteral("Abc8")), 1);

    QStringList records;
    VQDatabase::inDatabase([&](DBConnection& db) {
        for (const auto& r : VQRechargeDataDao::findAllWithDB(db)) {
            records << QStringLiteral("%1 %2+%3 code %4 cashier %5 type %6")
                           .arg(r->payMethod, r->rechargeMoney, r->giftMoney, r->payMethodCode, r->cashierUid)
                           .arg(r->rechargeType);
            EXPECT_EQ(r->account, QStringLiteral("demo"));
            EXPECT_FALSE(r->uid.isEmpty());
        }
        auto rs = db.executeQuery(QStringLiteral("select count(1) as n from `VQRechargeData` where `_password` is not null"));
        ASSERT_TRUE(rs && rs->next());
        EXPECT_EQ(rs->intForColumn(QStringLiteral("n")), 0); // the store password never reaches the table
    });
    EXPECT_EQ(records, (QStringList{QStringLiteral("现金 100+20 code 1 cashier 501 type 1"),
                                    QStringLiteral("银联卡 0+0 code 3 cashier 501 type 1"),
                                    QStringLiteral("支付宝 0+0 code 11 cashier 501 type 1")}));
    EXPECT_FALSE(platform::UserDefaults::standard().contains(QStringLiteral("SaveOnlinePayAndMemberRechargeInfoKey")));
}

TEST_F(CashierLoginTest, TheFloatAmountIsKeptPerCashierAndALaterOneReplacesIt)
{
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("Option_Input_Revolving_Amount")));
    viewModel->revolvingAmount = platform::Decimal::fromString(QStringLiteral("500"));
    ASSERT_EQ(login(QStringLiteral("1001"), QStringLiteral("Abc8")), 1);
    ASSERT_TRUE(VQNRevolvingAmountDao::findByCashierUid(501));
    EXPECT_EQ(VQNRevolvingAmountDao::findByCashierUid(501)->amount, platform::Decimal::fromString(QStringLiteral("500")));

    viewModel->revolvingAmount = platform::Decimal::fromString(QStringLiteral("300"));
    ASSERT_EQ(login(QStringLiteral("1001"), QStringLiteral("Abc8")), 1);
    EXPECT_EQ(VQNRevolvingAmountDao::findByCashierUid(501)->amount, platform::Decimal::fromString(QStringLiteral("300")));
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_EQ(db.intForQuery(QStringLiteral("select count(1) from `revolving_amount`")).value_or(-1), 1);
    });

    // With the option off nothing changes.
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("Option_Input_Revolving_Amount")));
    viewModel->revolvingAmount = platform::Decimal::fromString(QStringLiteral("900"));
    ASSERT_EQ(login(QStringLiteral("1001"), QStringLiteral("Abc8")), 1);
    EXPECT_EQ(VQNRevolvingAmountDao::findByCashierUid(501)->amount, platform::Decimal::fromString(QStringLiteral("300")));
}

TEST_F(CashierLoginTest, AStillEnabledContextCashierIsSignedInAgainWithoutTyping)
{
    VQAppContext::setCashier(VQCashierDao::findByCode(QStringLiteral("1001")));
    std::optional<int> result;
    QObject::connect(viewModel.get(), &VQNCashierLoginViewModel::loginResult, viewModel.get(), [&](int r) { result = r; });
    viewModel->loadComplete();
    ASSERT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }, 15000));
    EXPECT_EQ(*result, 1);
    EXPECT_TRUE(alerts().isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return cloud->requestCount(QStringLiteral("auth/pad/cashier/signin")) == 1; }));
    const QJsonObject body = cloud->requests(QStringLiteral("auth/pad/cashier/signin")).first().json();
    EXPECT_EQ(body.value(QStringLiteral("cashierJobNumber")).toString(), QStringLiteral("1001"));
    EXPECT_EQ(body.value(QStringLiteral("cashierPassword")).toString(), QStringLiteral("Abc8"));
    EXPECT_EQ(cloud->requestCount(QStringLiteral("version/get")), 0); // no version query then

    // With a re-login asked for, the screen waits for typing and queries the version.
    result.reset();
    viewModel->hasReLogin = true;
    viewModel->loadComplete();
    ASSERT_TRUE(testsupport::waitUntil([&] { return cloud->requestCount(QStringLiteral("version/get")) == 1; }));
    EXPECT_FALSE(result.has_value());
}

TEST_F(CashierLoginTest, TotalsWhoseRecordsCouldNotBeSavedStayForTheNextLogin)
{
    const QVariantMap known{{QStringLiteral("CashierJobNumberKey"), QStringLiteral("1001")},
                            {QStringLiteral("MemberCashRechargeAmountKey"), QStringLiteral("100")}};
    platform::UserDefaults::standard().set(
        QStringLiteral("SaveOnlinePayAndMemberRechargeInfoKey"),
        QVariantList{known, QVariantMap{{QStringLiteral("CashierJobNumberKey"), QStringLiteral("nobody")}}});
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(QStringLiteral("drop table `VQRechargeData`"))); });
    {
        testsupport::ExpectedLog failedSaves(QStringLiteral("ledrix.db"), QStringLiteral("VQRechargeData"), true);
        ASSERT_EQ(login(QStringLiteral("1001"), QStringLiteral("Abc8")), 1); // the login itself goes on
    }
    EXPECT_EQ(VQHandOverHelper::getOnlinePayAndMemberRechargeInfos(), QList<QVariantMap>{known});
}

TEST_F(CashierLoginTest, AnIgnoredVersionIsOfferedAgainAndAForcedOneStopsTheLogin)
{
    cloud->routeFixture(QStringLiteral("pos/v1/version/queryLatestUserUpdateVersion"), QStringLiteral("version.json"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const qsizetype before = alerts().size();
        prompts->answerAlert(0); // "忽略此版本"
        EXPECT_EQ(login(QStringLiteral("1001"), QStringLiteral("Abc8")), 1);
        ASSERT_EQ(alerts().size(), before + 1);
        EXPECT_TRUE(alerts().last().endsWith(QStringLiteral("是否进行更新？ [忽略此版本|更新]"))) << alerts().last().toStdString();
    }
    EXPECT_TRUE(opener->opened().isEmpty());

    QJsonObject forced = testsupport::StandinCloud::fixture(QStringLiteral("version.json")).toObject();
    QJsonObject data = forced.value(QStringLiteral("data")).toObject();
    data.insert(QStringLiteral("quiet"), 1);
    forced.insert(QStringLiteral("data"), data);
    cloud->routeJson(QStringLiteral("pos/v1/version/queryLatestUserUpdateVersion"), forced);
    VQAppContext::setCashier(nullptr);
    prompts->answerAlert(0); // "更新"
    EXPECT_EQ(login(QStringLiteral("1001"), QStringLiteral("Abc8")), 0);
    EXPECT_TRUE(alerts().last().endsWith(QStringLiteral("请更新 [更新]"))) << alerts().last().toStdString();
    EXPECT_EQ(opener->opened(), QStringList{QStringLiteral("https://apps.example.com/ledrix")});
    EXPECT_FALSE(VQAppContext::getCashier());
}

TEST_F(CashierLoginTest, AClockOffByMoreThanTwelveHoursIsRefusedTwiceThenAcceptedAfterTheAcknowledgement)
{
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0)));
    VQNCashierLoginViewModel::resetRefusedClockCountForTesting();
    const auto setForbidden = [](bool on) {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `user_config` where `configTypeNumber`=128")));
            if (on) {
                ASSERT_TRUE(db.executeUpdate(
                    QStringLiteral("insert into `user_config` (`configTypeNumber`, `configValue`) values (128, '1')")));
            }
        });
        VQUserConfigAssist::clearCache();
    };
    const struct {
        const char* name;
        std::function<void()> setUp;
        bool goesOn;
        QString button; // of the clock alert; empty: none
    } steps[] = {
        {"12 hours off passes", [this] { cloud->setSystemTimeOffset(43200); }, true, {}},
        {"a second more is refused", [this] { cloud->setSystemTimeOffset(-43201); }, false, QStringLiteral("OK")},
        {"with type 128 every one is refused", [&] { setForbidden(true); }, false, QStringLiteral("OK")},
        {"and again, the count unmoved", [] {}, false, QStringLiteral("OK")},
        {"without it the second refusal", [&] { setForbidden(false); }, false, QStringLiteral("OK")},
        {"the third goes on after the tap", [this] { prompts->answerAlert(0); }, true, QStringLiteral("确定")},
        {"then counting starts again", [] {}, false, QStringLiteral("OK")},
        {"an empty time passes", [this] { cloud->setSystemTimeText(QStringLiteral("")); }, true, {}},
        {"an unreadable time passes", [this] { cloud->setSystemTimeText(QStringLiteral("soon")); }, true, {}},
    };
    for (const auto& step : steps) {
        step.setUp();
        const qsizetype before = alerts().size();
        std::optional<bool> goesOn;
        viewModel->processQuerySystemTimeWithCompletionBlock([&](bool ok) { goesOn = ok; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return goesOn.has_value(); }, 15000)) << step.name;
        EXPECT_EQ(*goesOn, step.goesOn) << step.name;
        const QStringList shown = alerts().mid(before);
        if (step.button.isEmpty())
            EXPECT_TRUE(shown.isEmpty()) << step.name;
        else
            EXPECT_EQ(shown, QStringList{QStringLiteral("系统当前时间有误，为了保障销售数据的准确性，请即刻更新系统时间！ [%1]").arg(step.button)})
                << step.name;
    }

    // A failed request lets the login go on after the facade's alert.
    cloud->injectFault(QStringLiteral("system/querySystemTime"), testsupport::StandinCloud::Fault::http500());
    std::optional<bool> goesOn;
    viewModel->processQuerySystemTimeWithCompletionBlock([&](bool ok) { goesOn = ok; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return goesOn.has_value(); }, 15000));
    EXPECT_TRUE(*goesOn);
}

} // namespace
