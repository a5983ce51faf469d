#include "SignInScreensFixture.h"

#include "account/VQCashierDao.h"
#include "account/VQNCashierLoginViewModel.h"
#include "account/VQNTradeVersionControl.h"
#include "account/screens/IndustryVersionMenu.h"
#include "payment/screens/VQNCashboxInputAmountView.h"
#include "account/screens/VQNCashierLoginController.h"
#include "account/screens/VQNLoadController.h"
#include "sale/main/screens/VQNMainController.h"
#include "sale/retail/screens/VQNRetailMainController.h"
#include "account/screens/VQNSelectVersionController.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "devices/LanServerService.h"
#include "ui/fields/VQTextField.h"

#include <QColor>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace cashierloginscreentest {

using signinscreens::SignInScreensTest;

// The LAN server, counting how often the edition made it forget its mode.
class CountingLanServer final : public LanServerService {
public:
    void start() override {}
    void stop() override {}
    void invalidateVersionType() override { ++invalidations; }
    int invalidations = 0;
};

// The demo store signed in (model 1, retail edition), then shown as after a
// restart: the store login resumes it and opens the cashier login.
class CashierLoginScreenTest : public SignInScreensTest {
protected:
    void SetUp() override
    {
        SignInScreensTest::SetUp();
        ASSERT_TRUE(loginModelOne(demo.account, demo.password).succeeded);
        VQNTradeVersionControl::setVersion(0);
        viewModel.reset();
    }

    VQNCashierLoginController* openAfterRestart()
    {
        showStoreLogin();
        VQNCashierLoginController* screen = waitForTop<VQNCashierLoginController>();
        idle();
        return screen;
    }

    // Nothing of the cloud runs any more.
    void idle()
    {
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        settle();
    }

    static void type(VQTextField* field, const QString& text)
    {
        field->becomeFirstResponder();
        QTest::keyClicks(field, text);
    }

    void tapLogin(VQNCashierLoginController* screen)
    {
        QTest::mouseClick(screen->loginButton, Qt::LeftButton);
        idle();
    }

    int alertsWith(const QString& message) const
    {
        int count = 0;
        for (const QString& alert : alerts())
            count += alert.contains(message) ? 1 : 0;
        return count;
    }

    static std::int64_t uidOf(const QString& job) { return VQCashierDao::findByCode(job)->uid; }
};

TEST_F(CashierLoginScreenTest, TheLoginButtonNeedsBothFields)
{
    VQNCashierLoginController* screen = openAfterRestart();
    ASSERT_TRUE(screen);
    screenshot(QStringLiteral("cashier_login"));
    struct Case {
        const char* job;
        const char* password;
        bool enabled;
    };
    for (const Case& c : {Case{"", "", false}, Case{"1001", "", false}, Case{"", "1234", false}, Case{"1001", "1234", true}}) {
        screen->jobNumberTextField->clear();
        screen->passwordTextField->clear();
        screen->jobNumberTextField->sendActionsForControlEvents(platform::ui::ControlEvent::EditingChanged);
        screen->passwordTextField->sendActionsForControlEvents(platform::ui::ControlEvent::EditingChanged);
        type(screen->jobNumberTextField, QString::fromLatin1(c.job));
        type(screen->passwordTextField, QString::fromLatin1(c.password));
        EXPECT_EQ(screen->loginButton->isEnabled(), c.enabled) << c.job << "/" << c.password;
        QColor colour(c.enabled ? QStringLiteral("#FF4848") : QStringLiteral("#999999"));
        colour.setAlphaF(c.enabled ? 1.0 : 0.5);
        EXPECT_EQ(screen->loginButton->property("backgroundColor").value<QColor>(), colour);
        EXPECT_DOUBLE_EQ(screen->loginButton->property("alpha").toDouble(), c.enabled ? 1.0 : 0.8);
    }
}

TEST_F(CashierLoginScreenTest, TheFloatIsAskedOnceAndKeptForTheNextTryAfterAWrongPassword)
{
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("Option_Input_Revolving_Amount")));
    VQNCashierLoginController* screen = openAfterRestart();
    ASSERT_TRUE(screen);
    const QString wrong = QStringLiteral("密码错误");
    type(screen->jobNumberTextField, demo.cashiers.first().jobNumber);
    type(screen->passwordTextField, QStringLiteral("0000"));

    tapLogin(screen);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->inputAmountView != nullptr; }));
    EXPECT_EQ(screen->inputAmountView->titleLabel->text(), QStringLiteral("请输入备用金"));
    // Closed: no login starts.
    QTest::mouseClick(screen->inputAmountView->closeButton, Qt::LeftButton);
    settle();
    EXPECT_FALSE(screen->inputAmountView);
    EXPECT_EQ(alertsWith(wrong), 0);

    tapLogin(screen);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->inputAmountView != nullptr; }));
    type(screen->inputAmountView->amountTextField, QStringLiteral("200"));
    QTest::mouseClick(screen->inputAmountView->okButton, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return alertsWith(wrong) == 1; }));
    idle();
    EXPECT_FALSE(screen->inputAmountView);

    // The next tap goes straight to the login, with the same amount.
    tapLogin(screen);
    EXPECT_TRUE(testsupport::waitUntil([&] { return alertsWith(wrong) == 2; }));
    EXPECT_FALSE(screen->inputAmountView);
    ASSERT_TRUE(screen->viewModel()->revolvingAmount.has_value());
    EXPECT_EQ(*screen->viewModel()->revolvingAmount, platform::Decimal::fromString(QStringLiteral("200")));
}

TEST_F(CashierLoginScreenTest, ASignedInCashierReachesTheMainScreenAndReturnsWithAnEmptyPassword)
{
    VQNCashierLoginController* screen = openAfterRestart();
    ASSERT_TRUE(screen);
    type(screen->jobNumberTextField, demo.cashiers.first().jobNumber);
    type(screen->passwordTextField, demo.cashiers.first().password);
    // Return in the password field logs in as the button does.
    QTest::keyClick(screen->passwordTextField, Qt::Key_Return);
    auto* main = waitForTop<VQNRetailMainController>();
    ASSERT_TRUE(main) << alerts().join(QLatin1Char('\n')).toStdString();
    // Signing out (the function menu's handover) returns to the cashier login.
    VQNMainController::returnToCashierLogin(main);
    EXPECT_EQ(waitForTop<VQNCashierLoginController>(), screen);
    EXPECT_FALSE(VQAppContext::getCashier());
    EXPECT_TRUE(screen->passwordTextField->text().isEmpty());
    EXPECT_EQ(screen->jobNumberTextField->text(), demo.cashiers.first().jobNumber);
}

TEST_F(CashierLoginScreenTest, TheCashiersNotHandedOverAreListedOnceEachInOrder)
{
    orders->cashierUids = {uidOf(QStringLiteral("1001")), uidOf(QStringLiteral("1002")), 987654321,
                           uidOf(QStringLiteral("1001"))};
    VQNCashierLoginController* screen = openAfterRestart();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->noHandoverCashierLabel->text(), QStringLiteral("未交接班员工工号:1001,1002"));
    orders->cashierUids.clear();
    EXPECT_EQ(screen->getNoHandoverCashierNumber(), QString());
}

TEST_F(CashierLoginScreenTest, ChoosingTheSameEditionAgainClearsNothingAnotherResetsTheModes)
{
    auto lan = std::make_shared<CountingLanServer>();
    LanServerService::install(lan);
    VQNCashierLoginController* screen = openAfterRestart();
    ASSERT_TRUE(screen);
    const QList<VQNIndustryVersion> versions = VQNTradeVersionControl::getIndustryVersions();
    const auto tagOf = [&](std::int64_t type) {
        for (int i = 0; i < versions.size(); ++i) {
            if (versions.at(i).versionType == type)
                return i;
        }
        return -1;
    };
    const int retail = tagOf(0);
    const int dining = tagOf(1);
    ASSERT_GE(retail, 0);
    ASSERT_GE(dining, 0);

    QTest::mouseClick(screen->industryVersionButton, Qt::LeftButton);
    ASSERT_TRUE(screen->menu && screen->menu->isOpen());
    EXPECT_EQ(screen->menu->list()->count(), versions.size());
    screen->menu->choose(retail);
    EXPECT_FALSE(screen->menu->isOpen());
    EXPECT_EQ(lan->invalidations, 0);
    EXPECT_EQ(VQNTradeVersionControl::version(), 0);

    QTest::mouseClick(screen->industryVersionButton, Qt::LeftButton);
    screen->menu->choose(dining);
    EXPECT_EQ(lan->invalidations, 1);
    EXPECT_EQ(VQNTradeVersionControl::version(), 1);
    EXPECT_EQ(screen->industryVersionButton->text(), versions.at(dining).title);
}

TEST_F(CashierLoginScreenTest, AChangedServiceAreaBringsTheStoreLoginBackToSignInAgain)
{
    // The area the store signed in with is not the one the cloud now names.
    (void)VQAppContext::setAreaId(demo.areaId + 5);
    showStoreLogin();
    // The store login reappears unanimated with the flag set and starts the re-login at once.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            return VQAppContext::getIsReLogin() &&
                   stack() == QStringList{QStringLiteral("VQNUserLoginController"), QStringLiteral("VQNLoadController")};
        },
        15000))
        << stack().join(QLatin1Char(' ')).toStdString();
    // The re-login wipes the device and signs the store in again: with the
    // edition gone, the edition choice follows.
    waitForTop<VQNSelectVersionController>();
    idle();
}

TEST_F(CashierLoginScreenTest, FlappingReachabilityRunsTheAutomaticLoginOnce)
{
    VQAppContext::setCashier(VQCashierDao::findByCode(demo.cashiers.first().jobNumber));
    navigation = new VQNavigationController;
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    auto* screen = new VQNCashierLoginController;
    screen->isSynchronizingCloudData = true;
    screen->hasReLogin = false;
    navigation->setViewControllers({screen}, false);
    int logins = 0;
    QObject::connect(screen->viewModel(), &VQNCashierLoginViewModel::loginResult, screen, [&](int) { ++logins; });
    waitForTop<VQNRetailMainController>();
    for (std::int64_t status : {0, 2, 0, 1, 2}) {
        reachability->report(status);
        idle();
    }
    EXPECT_EQ(logins, 1);
}

} // namespace cashierloginscreentest
