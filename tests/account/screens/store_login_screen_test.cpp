#include "SignInScreensFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "account/screens/VQNCashierLoginController.h"
#include "account/screens/VQNLoadController.h"
#include "sale/main/screens/VQNMainController.h"
#include "sale/retail/screens/VQNRetailMainController.h"
#include "account/screens/VQNSelectVersionController.h"
#include "core/options/VQAppContext.h"
#include "platform/uikit/GestureRecognizer.h"
#include "platform/uikit/NavigationController.h"
#include "ui/fields/VQTextField.h"

#include <QColor>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace storeloginscreentest {

using signinscreens::SignInScreensTest;

class StoreLoginScreenTest : public SignInScreensTest {
protected:
    void SetUp() override
    {
        SignInScreensTest::SetUp();
        screen = showStoreLogin();
    }

    void type(VQTextField* field, const QString& text)
    {
        field->becomeFirstResponder();
        QTest::keyClicks(field, text);
    }

    static QColor background(const QPushButton* button) { return button->property("backgroundColor").value<QColor>(); }

    // Signs in through the form in the given model and waits for the next screen.
    void signInThroughForm(int model, const QString& job = {})
    {
        if (model == 2)
            QTest::mouseClick(screen->switchLoginModelButton, Qt::LeftButton);
        type(screen->userTextField, demo.account);
        if (model == 2) {
            type(screen->jobNumberTextField, job);
            type(screen->passwordTextField, demo.cashiers.first().password);
        } else {
            type(screen->passwordTextField, demo.password);
        }
        QTest::mouseClick(screen->loginButton, Qt::LeftButton);
    }

    QPointer<VQNUserLoginController> screen;
};

TEST_F(StoreLoginScreenTest, TheLoginButtonIsEnabledOnlyWithTheFieldsItsModelNeeds)
{
    const auto expectEnabled = [&](bool enabled) {
        EXPECT_EQ(screen->loginButton->isEnabled(), enabled);
        QColor colour(enabled ? QStringLiteral("#FF4848") : QStringLiteral("#999999"));
        colour.setAlphaF(enabled ? 1.0 : 0.5);
        EXPECT_EQ(background(screen->loginButton), colour);
        EXPECT_DOUBLE_EQ(screen->loginButton->property("alpha").toDouble(), enabled ? 1.0 : 0.8);
    };
    expectEnabled(false);
    type(screen->userTextField, QStringLiteral("demostore"));
    expectEnabled(false);
    type(screen->passwordTextField, QStringLiteral("888888"));
    expectEnabled(true);
    // Model 2 needs the job number too.
    QTest::mouseClick(screen->switchLoginModelButton, Qt::LeftButton);
    expectEnabled(false);
    type(screen->jobNumberTextField, QStringLiteral("1001"));
    expectEnabled(true);
    screenshot(QStringLiteral("store_login"));
}

TEST_F(StoreLoginScreenTest, SwitchingTheModelTwiceBringsBackTheStartAndKeepsTheJobNumber)
{
    EXPECT_FALSE(screen->jobView->isVisible());
    EXPECT_EQ(screen->jobViewLayoutConstraint(), 0);
    EXPECT_EQ(screen->accountAndJobLogoLabel->text(), QStringLiteral("账号+工号登录"));

    QTest::mouseClick(screen->switchLoginModelButton, Qt::LeftButton);
    EXPECT_EQ(screen->viewModel()->loginModel(), 2);
    EXPECT_TRUE(screen->jobView->isVisible());
    EXPECT_EQ(screen->jobViewLayoutConstraint(), 67);
    EXPECT_EQ(screen->accountAndJobLogoLabel->text(), QStringLiteral("账号登录"));
    type(screen->jobNumberTextField, QStringLiteral("1001"));

    QTest::mouseClick(screen->switchLoginModelButton, Qt::LeftButton);
    EXPECT_EQ(screen->viewModel()->loginModel(), 1);
    EXPECT_FALSE(screen->jobView->isVisible());
    EXPECT_EQ(screen->jobViewLayoutConstraint(), 0);
    EXPECT_EQ(screen->accountAndJobLogoLabel->text(), QStringLiteral("账号+工号登录"));
    EXPECT_EQ(screen->jobNumberTextField->text(), QStringLiteral("1001"));
    EXPECT_EQ(screen->viewModel()->jobNumber(), QStringLiteral("1001"));
}

TEST_F(StoreLoginScreenTest, ReturnInTheAccountFieldMovesOnAndInThePasswordFieldSignsInWithoutJobNumber)
{
    QTest::mouseClick(screen->switchLoginModelButton, Qt::LeftButton);
    type(screen->userTextField, demo.account);
    QTest::keyClick(screen->userTextField, Qt::Key_Return);
    EXPECT_TRUE(screen->passwordTextField->hasFocus());
    EXPECT_EQ(stack(), QStringList{QStringLiteral("VQNUserLoginController")});

    // Model 2 with no job number: the button is off, the return key still signs in.
    type(screen->passwordTextField, demo.password);
    EXPECT_FALSE(screen->loginButton->isEnabled());
    QTest::keyClick(screen->passwordTextField, Qt::Key_Return);
    EXPECT_EQ(stack().value(1), QStringLiteral("VQNLoadController"));
    // The chain refuses the missing job number; the form comes back.
    waitForTop<VQNUserLoginController>();
}

TEST_F(StoreLoginScreenTest, ReturnWithAnEmptyPasswordDoesNothing)
{
    type(screen->userTextField, demo.account);
    QTest::keyClick(screen->passwordTextField, Qt::Key_Return);
    settle();
    EXPECT_EQ(stack().size(), 1);
}

struct Route {
    const char* name;
    int model;
    std::int64_t edition; // 1024: unset
    const char* screen;
};

class StoreLoginRoutes : public StoreLoginScreenTest, public ::testing::WithParamInterface<Route> {};

TEST_P(StoreLoginRoutes, TheChainsEndLeadsToTheRightScreenOverTheLoadingScreen)
{
    const Route& route = GetParam();
    if (route.edition != VQNTradeVersionControl::kNoVersionType)
        VQNTradeVersionControl::setVersion(route.edition);
    signInThroughForm(route.model, demo.cashiers.first().jobNumber);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return !navigation->isTransitioning() && stack().size() == 3;
    }, 15000)) << stack().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(stack(), (QStringList{QStringLiteral("VQNUserLoginController"), QStringLiteral("VQNLoadController"),
                                    QString::fromLatin1(route.screen)}));
    platform::ui::ViewController* top = navigation->topViewController();
    if (auto* select = qobject_cast<VQNSelectVersionController*>(top)) {
        EXPECT_TRUE(select->isSkipCashierLoginUI);
    }
    if (auto* cashierLogin = qobject_cast<VQNCashierLoginController*>(top)) {
        EXPECT_TRUE(cashierLogin->isSynchronizingCloudData);
        EXPECT_FALSE(cashierLogin->hasReLogin);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoreLoginRoutes,
    ::testing::Values(Route{"AccountLoginWithoutEdition", 1, 1024, "VQNSelectVersionController"},
                      Route{"JobLoginWithoutEdition", 2, 1024, "VQNSelectVersionController"},
                      Route{"JobLoginRetail", 2, 0, "VQNRetailMainController"},
                      Route{"JobLoginDining", 2, 1, "VQNMainController"},
                      Route{"AccountLoginWithEdition", 1, 0, "VQNCashierLoginController"}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

TEST_F(SignInScreensTest, AStoreStillSignedInIsResumedAndGoesToTheCashierLoginWithReLogin)
{
    // A previous run signed the store in and downloaded its data.
    ASSERT_TRUE(loginModelOne(demo.account, demo.password).succeeded);
    VQNTradeVersionControl::setVersion(0);
    viewModel.reset();

    showStoreLogin();
    EXPECT_EQ(stack().value(1), QStringLiteral("VQNLoadController"));
    auto* cashierLogin = waitForTop<VQNCashierLoginController>();
    ASSERT_TRUE(cashierLogin);
    EXPECT_TRUE(cashierLogin->hasReLogin);
    EXPECT_TRUE(cashierLogin->isSynchronizingCloudData);
}

TEST_F(SignInScreensTest, TheLoadingScreenOfAResumeStartsHalfWayBeforeAnyReport)
{
    ASSERT_TRUE(loginModelOne(demo.account, demo.password).succeeded);
    VQNUserLoginViewModel fresh;
    ASSERT_DOUBLE_EQ(fresh.progress(), 0);
    VQNLoadController load;
    load.viewModel = &fresh;
    load.loadViewIfNeeded();
    EXPECT_DOUBLE_EQ(load.progress(), 0.5);
    EXPECT_EQ(load.progressView->value(), 500);
}

TEST_F(StoreLoginScreenTest, AFailedLoginPopsTheLoadingScreenShowsTheReasonAndRestartsNothing)
{
    // The store login passes, the first download fails: the store stays signed in.
    sync->setFails(true);
    signInThroughForm(1);
    waitForTop<VQNUserLoginController>();
    EXPECT_FALSE(alerts().isEmpty());
    EXPECT_TRUE(VQNUserLoginViewModel::isLogin());
    // Coming back into view resumed nothing by itself: the next try is a tap.
    settle();
    EXPECT_EQ(stack(), QStringList{QStringLiteral("VQNUserLoginController")});
    EXPECT_TRUE(screen->passwordTextField->text().isEmpty());
    EXPECT_EQ(screen->userTextField->text(), demo.account);
}

TEST_F(StoreLoginScreenTest, TheLoadingScreenFollowsTheChainAndOffersNoWayBack)
{
    SignInSettings::setOverride(QStringLiteral("LEDRIX_BANNER_URL"), QStringLiteral("https://banner.example/pc/"));
    QList<double> shown;
    signInThroughForm(1);
    auto* load = qobject_cast<VQNLoadController*>(navigation->topViewController());
    ASSERT_TRUE(load);
    EXPECT_EQ(load->bottomLabel->text(), QStringLiteral("正在访问云端数据..."));
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(navigation->interactivePopGestureRecognizer()->isEnabled());
    EXPECT_EQ(*pageLoads, QList<QUrl>{QUrl(QStringLiteral("https://banner.example/pc/"))});
    screenshot(QStringLiteral("loading"));
    QObject::connect(load->progressView, &QProgressBar::valueChanged, load, [&](int v) { shown << v / 1000.0; });
    waitForTop<VQNSelectVersionController>();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_DOUBLE_EQ(shown.last(), 1.0);
}

TEST_F(SignInScreensTest, TheBannerLoadsOnlyAnHttpsAddressAndItsAreaStaysEmptyOtherwise)
{
    for (const QString& address : {QString(), QStringLiteral("http://banner.example/"), QStringLiteral("file:///etc/passwd")}) {
        SignInSettings::setOverride(QStringLiteral("LEDRIX_BANNER_URL"), address);
        auto* load = new VQNLoadController;
        load->viewModel = viewModel.get();
        load->loadViewIfNeeded();
        EXPECT_TRUE(pageLoads->isEmpty()) << address.toStdString();
        // The rest of the screen is unaffected.
        EXPECT_EQ(load->bottomLabel->text(), QStringLiteral("正在访问云端数据..."));
        EXPECT_EQ(load->progressView->value(), 0);
        delete load;
    }
}

} // namespace storeloginscreentest
