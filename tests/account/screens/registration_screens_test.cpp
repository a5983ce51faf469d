#include "account/CloudFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "account/registration/VQNRegisterViewModel.h"
#include "account/registration/VQNUserUpdateInfoViewModel.h"
#include "account/registration/screens/PolicyPageView.h"
#include "account/registration/screens/VQNChooseIndustryCell.h"
#include "account/registration/screens/VQNChooseIndustryController.h"
#include "account/registration/screens/VQNFreeRegisterFlow.h"
#include "account/screens/VQNUserLoginController.h"
#include "account/registration/screens/VQNRegisterController.h"
#include "account/registration/screens/VQNUserUpdateInfoController.h"
#include "api/VQAPISettings.h"
#include "api/VQAPITokenOperation.h"
#include "api/VQTokenAccesser.h"
#include "core/screens/VQViewController.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/Window.h"
#include "support/cloud/AccountRoutes.h"
#include "ui/fields/VQTextField.h"
#include "ui/pickers/HXProvincialCitiesCountiesPickerview.h"
#include "ui/tables/WELTableView.h"

#include <QImage>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

// A named namespace: the test programs build in unity batches.
namespace registrationscreenstest {

using Kind = testsupport::ScriptedPrompts::Kind;
const QString kRegisterPath = QStringLiteral("userRegister/userRegisterForClient");
const QString kUpdatePath = QStringLiteral("auth/user/update/info");
const QString kDispatchPath = QStringLiteral("dispatch/queryAreaDomainConfig.do");

class RegistrationScreensTest : public AccountCloudTest {
protected:
    void SetUp() override
    {
        AccountCloudTest::SetUp();
        book = testsupport::AccountBook::install(*cloud);
        cloud->clearRequests();
        host = new VQViewController;
        window.setRootViewController(host);
        window.resize(1024, 768);
        window.makeKeyAndVisible();
    }

    void TearDown() override
    {
        VQAPISettings::setOverride(QStringLiteral("LEDRIX_POLICY_PAGE_HOST"), QString());
        testsupport::processEvents();
        AccountCloudTest::TearDown();
    }

    // Shows the controller's view as a child of the host screen.
    template <class C>
    C* show(C* controller)
    {
        host->addChildViewController(controller);
        controller->view()->setParent(host->view());
        controller->view()->show();
        testsupport::processEvents();
        return controller;
    }

    // Keys for ASCII; other text arrives as an input method would insert it.
    static void type(VQTextField* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else if (ascii)
            QTest::keyClicks(field, text);
        else
            field->insert(text);
    }

    static QColor background(QWidget* button)
    {
        return QColor(button->grab().toImage().pixel(2, 2));
    }

    void waitFor(const std::function<bool()>& done)
    {
        ASSERT_TRUE(testsupport::waitUntil(done, 15000));
        testsupport::processEvents();
    }

    std::shared_ptr<testsupport::AccountBook> book;
    platform::ui::Window window;
    VQViewController* host = nullptr;
};

// ---- Registration form ------------------------------------------------------

class RegisterFormTest : public RegistrationScreensTest {
protected:
    void SetUp() override
    {
        RegistrationScreensTest::SetUp();
        form = show(new VQNRegisterController);
    }

    void fill(const QString& account, const QString& password, const QString& confirm, const QString& tel)
    {
        type(form->accountNameTextField, account);
        type(form->passwordTextField, password);
        type(form->confirmPasswordTextField, confirm);
        type(form->telTextField, tel);
    }

    VQNRegisterController* form = nullptr;
};

TEST_F(RegisterFormTest, ButtonFollowsTheFourInputs)
{
    EXPECT_FALSE(form->okButton->isEnabled());
    EXPECT_EQ(background(form->okButton), QColor(QStringLiteral("#AA9988")));
    EXPECT_TRUE(form->okButton->styleSheet().contains(QStringLiteral("#666666")));
    type(form->accountNameTextField, QStringLiteral("shop"));
    type(form->passwordTextField, QStringLiteral("pw"));
    type(form->confirmPasswordTextField, QStringLiteral("pw"));
    EXPECT_FALSE(form->okButton->isEnabled()) << "three of four";
    type(form->telTextField, QStringLiteral("13800138000"));
    EXPECT_TRUE(form->okButton->isEnabled());
    EXPECT_EQ(background(form->okButton), QColor(QStringLiteral("#FF5555")));
    EXPECT_TRUE(form->okButton->styleSheet().contains(QStringLiteral("white")));
    type(form->passwordTextField, QString());
    EXPECT_FALSE(form->okButton->isEnabled());
    EXPECT_EQ(form->titleLabel->text(), QStringLiteral("免费注册"));
    EXPECT_EQ(form->secondProtocolButton->text(), QStringLiteral("《隐私权政策》"));
}

TEST_F(RegisterFormTest, ChecksInOrderBeforeAnythingIsSent)
{
    struct Case {
        const char* password;
        const char* confirm;
        const char* tel;
        const char* alert; // nullptr: the registration is sent
    };
    const Case cases[] = {
        {"Secret", "secret", "abc", "两次输入密码不一致"}, // letter case counts, and comes first
        {"pw", "pw", "1380013800", "手机号码输入错误"},     // ten digits
        {"pw", "pw", "138001380001", "手机号码输入错误"},   // twelve digits
        {"pw", "pw", "14000138000", "手机号码输入错误"},    // prefix of no carrier
        {"pw", "pw", "138 0013 8000", nullptr},             // blanks are not digits
    };
    int account = 0;
    for (const Case& c : cases) {
        const qsizetype alertsBefore = prompts->requests(Kind::Alert).size();
        const int sentBefore = cloud->requestCount(kRegisterPath);
        fill(QStringLiteral("newshop%1").arg(++account), QString::fromUtf8(c.password), QString::fromUtf8(c.confirm),
             QString::fromUtf8(c.tel));
        QTest::mouseClick(form->okButton, Qt::LeftButton);
        if (c.alert) {
            const auto alerts = prompts->requests(Kind::Alert);
            ASSERT_EQ(alerts.size(), alertsBefore + 1) << c.tel;
            EXPECT_EQ(alerts.last().message, QString::fromUtf8(c.alert)) << c.tel;
            EXPECT_EQ(alerts.last().buttons, QStringList{QStringLiteral("OK")});
            EXPECT_TRUE(alerts.last().title.isEmpty());
            EXPECT_EQ(cloud->requestCount(kRegisterPath), sentBefore) << c.tel;
        } else {
            waitFor([&] { return cloud->requestCount(kRegisterPath) == sentBefore + 1; });
            EXPECT_EQ(cloud->requests(kRegisterPath).last().json().value(QStringLiteral("tel")).toString(),
                      QString::fromUtf8(c.tel));
        }
    }
}

TEST_F(RegisterFormTest, SuccessReachesThePresenterBeforeTheContextIsWritten)
{
    std::optional<QString> accountAtSuccess;
    QStringList handed;
    form->viewModel()->successBlock = [&](const QString& account, const QString& password, const QString& tel) {
        accountAtSuccess = VQAppContext::getUsername();
        handed = {account, password, tel};
    };
    fill(QStringLiteral("newshop"), QStringLiteral("pw1"), QStringLiteral("pw1"), QStringLiteral("13800138000"));
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    waitFor([&] { return accountAtSuccess.has_value(); });
    EXPECT_EQ(*accountAtSuccess, QStringLiteral("demo")) << "the presenter runs first";
    EXPECT_EQ(handed, (QStringList{QStringLiteral("newshop"), QStringLiteral("pw1"), QStringLiteral("13800138000")}));
    EXPECT_EQ(VQAppContext::getUsername(), QStringLiteral("newshop"));
    EXPECT_EQ(VQAppContext::getPassword(), QStringLiteral("pw1"));
}

TEST_F(RegisterFormTest, DuplicateAccountShowsTheCloudsMessageAndKeepsTheForm)
{
    bool succeeded = false;
    form->viewModel()->successBlock = [&](const QString&, const QString&, const QString&) { succeeded = true; };
    fill(QStringLiteral("demo"), QStringLiteral("pw"), QStringLiteral("pw"), QStringLiteral("13800138000"));
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    waitFor([&] { return !prompts->requests(Kind::Alert).isEmpty(); });
    EXPECT_EQ(prompts->requests(Kind::Alert).last().message, QStringLiteral("账号已存在"));
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(form->accountNameTextField->text(), QStringLiteral("demo"));
    EXPECT_EQ(VQAppContext::getUsername(), QStringLiteral("demo"));
}

// ---- Policy pages -------------------------------------------------------------

TEST_F(RegisterFormTest, OnlyTheFirstPageLoadShowsProgressAndFailuresShowFailedBriefly)
{
    // An https address nothing answers: the load fails before any content.
    VQAPISettings::setOverride(QStringLiteral("LEDRIX_POLICY_PAGE_HOST"), QStringLiteral("https://127.0.0.1:9/"));
    QTest::mouseClick(form->firstProtocolButton, Qt::LeftButton);
    ASSERT_TRUE(form->webContentView->isVisible());
    EXPECT_EQ(form->webContentView->size(), form->view()->size());
    waitFor([&] { return !prompts->requests(Kind::Toast).isEmpty(); });
    EXPECT_EQ(prompts->requests(Kind::ShowProgress).size(), 1);
    EXPECT_EQ(prompts->requests(Kind::ShowProgress).first().message, QStringLiteral("处理中..."));
    EXPECT_EQ(prompts->requests(Kind::HideProgress).size(), 1) << "the progress alert does not stay";
    EXPECT_EQ(prompts->requests(Kind::Toast).first().title, QStringLiteral("失败"));
    EXPECT_EQ(prompts->requests(Kind::Toast).first().seconds, 1.0);

    QTest::mouseClick(form->closeProtocolButton, Qt::LeftButton);
    EXPECT_FALSE(form->webContentView->isVisible());
    QTest::mouseClick(form->secondProtocolButton, Qt::LeftButton);
    waitFor([&] { return prompts->requests(Kind::Toast).size() == 2; });
    EXPECT_EQ(prompts->requests(Kind::ShowProgress).size(), 1) << "the second load shows no progress alert";
    EXPECT_EQ(form->webView->origin().host(), QStringLiteral("127.0.0.1"));
}

TEST_F(RegisterFormTest, WithoutAPageHostNothingLoads)
{
    QTest::mouseClick(form->secondProtocolButton, Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_TRUE(prompts->requests(Kind::ShowProgress).isEmpty());
    ASSERT_EQ(prompts->requests(Kind::Toast).size(), 1);
    EXPECT_EQ(prompts->requests(Kind::Toast).first().title, QStringLiteral("失败"));
}

// ---- Industry list ------------------------------------------------------------

class IndustryListTest : public RegistrationScreensTest {
protected:
    VQNChooseIndustryController* open(const std::optional<std::int64_t>& presetType)
    {
        auto* list = new VQNChooseIndustryController;
        if (presetType) {
            VQNIndustryVersion preset;
            preset.versionType = *presetType;
            list->industryVersion = preset;
        }
        list->chooseIndustryBlock = [this](const std::optional<VQNIndustryVersion>& v) { chosen = v; };
        return show(list);
    }

    static int selectedRow(VQNChooseIndustryController* list)
    {
        const auto path = list->tableView->indexPathForSelectedRow();
        return path ? path->row() : -1;
    }

    static QString nameColour(VQNChooseIndustryController* list, int row)
    {
        auto* cell = dynamic_cast<VQNChooseIndustryCell*>(
            list->tableView->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(row, 0)));
        return cell ? cell->nameLabel->styleSheet() : QString();
    }

    std::optional<std::optional<VQNIndustryVersion>> chosen;
};

TEST_F(IndustryListTest, PresetPicksItsRowAndOtherwiseTheFirst)
{
    struct Case {
        std::optional<std::int64_t> preset;
        int row;
        std::int64_t type;
    };
    for (const Case& c : {Case{std::nullopt, 0, 0}, Case{10, 7, 10}, Case{99, 0, 0}, Case{4, 3, 4}}) {
        chosen.reset();
        auto* list = open(c.preset);
        EXPECT_EQ(list->industryVersions.size(), 8);
        EXPECT_EQ(selectedRow(list), c.row);
        QTest::mouseClick(list->okButton, Qt::LeftButton);
        ASSERT_TRUE(chosen && *chosen);
        EXPECT_EQ((*chosen)->versionType, c.type);
        if (c.row == 7) {
            EXPECT_EQ((*chosen)->title, QStringLiteral("艺培行业"));
            EXPECT_TRUE(list->tableView->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(7, 0)))
                << "scrolled into view";
        }
        list->view()->hide();
    }
}

TEST_F(IndustryListTest, TapRecoloursAndOkReturnsTheTappedIndustry)
{
    auto* list = open(std::nullopt);
    EXPECT_TRUE(nameColour(list, 0).contains(QStringLiteral("#0099CC")));
    auto* cell = list->tableView->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(2, 0));
    ASSERT_TRUE(cell);
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    testsupport::processEvents();
    EXPECT_EQ(selectedRow(list), 2);
    EXPECT_TRUE(nameColour(list, 2).contains(QStringLiteral("#0099CC")));
    EXPECT_TRUE(nameColour(list, 0).contains(QStringLiteral("#666666")));
    QTest::mouseClick(list->okButton, Qt::LeftButton);
    ASSERT_TRUE(chosen && *chosen);
    EXPECT_EQ((*chosen)->title, QStringLiteral("服装鞋帽"));
}

// ---- Store information --------------------------------------------------------

class StoreInformationTest : public RegistrationScreensTest {
protected:
    void SetUp() override
    {
        RegistrationScreensTest::SetUp();
        cloud->addAccount(QStringLiteral("newshop"), QStringLiteral("pw1"));
        form = new VQNUserUpdateInfoController;
        form->initWithAccount(
            QStringLiteral("newshop"), QStringLiteral("pw1"), QStringLiteral("13800138000"), [] {},
            [this](const QString& account, const QString& password) { succeeded = QStringList{account, password}; },
            [](const std::optional<VQNIndustryVersion>&) {}, [](const QString&, const QString&, const QString&) {});
        show(form);
    }

    static VQNIndustryVersion industry(std::int64_t type, const char* title)
    {
        VQNIndustryVersion v;
        v.versionType = type;
        v.title = QString::fromUtf8(title);
        return v;
    }

    void fillAll(const QString& email = QStringLiteral("shop@example.cn"))
    {
        type(form->companyTextField, QStringLiteral("小店"));
        type(form->emailTextField, email);
        form->setIndustryVersion(industry(1, "餐饮行业"));
        form->setProvince(QStringLiteral("广东"), QStringLiteral("深圳"), QStringLiteral("南山区"));
        type(form->addressTextField, QStringLiteral("科技路1号"));
    }

    VQNUserUpdateInfoController* form = nullptr;
    std::optional<QStringList> succeeded;
};

TEST_F(StoreInformationTest, OkWaitsForAllFiveInputs)
{
    EXPECT_FALSE(form->okButton->isEnabled());
    fillAll();
    EXPECT_TRUE(form->okButton->isEnabled());
    EXPECT_EQ(background(form->okButton), QColor(QStringLiteral("#FF5555")));
    EXPECT_EQ(form->provincesLabel->text(), QStringLiteral("广东深圳南山区"));
    type(form->emailTextField, QString());
    EXPECT_FALSE(form->okButton->isEnabled());
    EXPECT_TRUE(form->okButton->styleSheet().contains(QStringLiteral("#666666")));
}

TEST_F(StoreInformationTest, EmailRuleDecidesBeforeAnythingIsSent)
{
    struct Case {
        const char* email;
        bool passes;
    };
    for (const Case& c : {Case{"a1@shop.c", false}, Case{"a1@shop.store", false}, Case{"a 1@shop.cn", false},
                          Case{"a1b2@shop.cn", true}}) {
        fillAll(QString::fromUtf8(c.email));
        const qsizetype alertsBefore = prompts->requests(Kind::Alert).size();
        form->ok();
        const auto alerts = prompts->requests(Kind::Alert);
        if (c.passes) {
            EXPECT_EQ(alerts.size(), alertsBefore) << c.email;
        } else {
            ASSERT_EQ(alerts.size(), alertsBefore + 1) << c.email;
            EXPECT_EQ(alerts.last().message, QStringLiteral("电子邮箱输入错误")) << c.email;
        }
    }
    waitFor([&] { return succeeded.has_value(); });
    EXPECT_EQ(cloud->requestCount(kUpdatePath), 1);
}

TEST_F(StoreInformationTest, RegionWithoutAnyLevelIsRefused)
{
    fillAll();
    form->setProvince(QString(), QString(), QString());
    EXPECT_FALSE(form->okButton->isEnabled());
    form->ok();
    ASSERT_FALSE(prompts->requests(Kind::Alert).isEmpty());
    EXPECT_EQ(prompts->requests(Kind::Alert).last().message, QStringLiteral("请选择所在省市"));
    EXPECT_EQ(cloud->requestCount(kDispatchPath), 0);
}

TEST_F(StoreInformationTest, SentIndustryAndAddressAreTheCloudsForms)
{
    struct Case {
        std::int64_t type;
        const char* title;
        const char* province;
        const char* city;
        const char* industry;
        const char* address;
    };
    const Case cases[] = {
        {1, "餐饮行业", "广东", "深圳", "餐饮行业", "广东省深圳市南山区科技路1号"},
        {10, "艺培行业", "广东省", "深圳市", "艺术行业", "广东省深圳市南山区科技路1号"},
    };
    for (const Case& c : cases) {
        succeeded.reset();
        fillAll();
        form->setIndustryVersion(industry(c.type, c.title));
        form->setProvince(QString::fromUtf8(c.province), QString::fromUtf8(c.city), QStringLiteral("南山区"));
        form->ok();
        waitFor([&] { return succeeded.has_value(); });
        const QJsonObject body = cloud->requests(kUpdatePath).last().json();
        EXPECT_EQ(body.value(QStringLiteral("industry")).toString(), QString::fromUtf8(c.industry));
        EXPECT_EQ(body.value(QStringLiteral("address")).toString(), QString::fromUtf8(c.address));
        EXPECT_EQ(body.value(QStringLiteral("company")).toString(), QStringLiteral("小店"));
        EXPECT_EQ(form->industryLabel->text(), QString::fromUtf8(c.industry));
        EXPECT_EQ(*succeeded, (QStringList{QStringLiteral("newshop"), QStringLiteral("pw1")}));
    }
}

TEST_F(StoreInformationTest, FailingAreaConfigurationSendsNoUpdateAndOkRepeatsBoth)
{
    fillAll();
    cloud->injectFault(kDispatchPath, testsupport::StandinCloud::Fault::error(5000, QStringLiteral("区域配置失败")));
    form->ok();
    waitFor([&] { return !prompts->requests(Kind::Alert).isEmpty(); });
    EXPECT_EQ(prompts->requests(Kind::Alert).last().message, QStringLiteral("区域配置失败"));
    EXPECT_EQ(cloud->requestCount(kUpdatePath), 0);
    EXPECT_FALSE(succeeded);

    form->ok();
    waitFor([&] { return succeeded.has_value(); });
    EXPECT_EQ(cloud->requestCount(kDispatchPath), 2);
    EXPECT_EQ(cloud->requestCount(kUpdatePath), 1);
}

// ---- The whole sequence from the login screen -----------------------------------

TEST_F(RegistrationScreensTest, NewStoreRegistersCompletesAndIsSignedIn)
{
    std::optional<QStringList> signedIn;
    VQNFreeRegisterFlow flow(host, [&](const QString& account, const QString& password) {
        VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(
            account, password, [&signedIn, account, password](const QJsonObject&) { signedIn = QStringList{account, password}; },
            [&signedIn](const VQError&) { signedIn = QStringList(); });
    });
    flow.logon();
    testsupport::processEvents();
    ASSERT_TRUE(flow.registerController);
    VQNRegisterController* form = flow.registerController;
    type(form->accountNameTextField, QStringLiteral("freshshop"));
    type(form->passwordTextField, QStringLiteral("fresh1"));
    type(form->confirmPasswordTextField, QStringLiteral("fresh1"));
    type(form->telTextField, QStringLiteral("13800138000"));
    QTest::mouseClick(form->okButton, Qt::LeftButton);
    waitFor([&] { return !flow.registerController && flow.userUpdateInfoController; });

    VQNUserUpdateInfoController* info = flow.userUpdateInfoController;
    QTest::mouseClick(info->industryView, Qt::LeftButton);
    ASSERT_TRUE(flow.chooseIndustryController);
    VQNChooseIndustryController* chooser = flow.chooseIndustryController;
    EXPECT_EQ(chooser->view()->geometry().bottom(), host->view()->rect().bottom()) << "on the bottom edge";
    QTest::mouseClick(info->industryView, Qt::LeftButton);
    EXPECT_EQ(flow.chooseIndustryController, chooser) << "a second request is ignored";
    chooser->didSelectRowWithIndexPath(5);
    QTest::mouseClick(chooser->okButton, Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_FALSE(flow.chooseIndustryController);
    EXPECT_EQ(info->industryLabel->text(), QStringLiteral("烘焙行业"));

    QTest::mouseClick(info->provincesView, Qt::LeftButton);
    ASSERT_TRUE(flow.regionPickerView());
    flow.regionPickerView()->completion(QStringLiteral("广东省"), QStringLiteral("深圳市"), QStringLiteral("南山区"));
    type(info->companyTextField, QStringLiteral("新店"));
    type(info->emailTextField, QStringLiteral("new@shop.cn"));
    type(info->addressTextField, QStringLiteral("科技路1号"));
    QTest::mouseClick(info->okButton, Qt::LeftButton);
    waitFor([&] { return signedIn.has_value(); });
    EXPECT_EQ(*signedIn, (QStringList{QStringLiteral("freshshop"), QStringLiteral("fresh1")}));
    EXPECT_FALSE(flow.userUpdateInfoController);
    EXPECT_EQ(VQTokenAccesser::accessToken(), cloud->accessToken()) << "signed in against the stand-in";
}

TEST_F(RegistrationScreensTest, DismissingAPopupClosesTheIndustryList)
{
    VQNFreeRegisterFlow flow(host, {});
    flow.popupUserUpdateInfoControllerWithAccount(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    flow.popupChooseIndustryControllerWithIndustryVersion(std::nullopt);
    ASSERT_TRUE(flow.chooseIndustryController);
    QTest::mouseClick(flow.userUpdateInfoController->closeButton, Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_FALSE(flow.chooseIndustryController);
    EXPECT_FALSE(flow.userUpdateInfoController);
}

TEST_F(RegistrationScreensTest, TheLoginScreensOwnPopupMechanismIsUsedWhenGiven)
{
    QList<VQViewController*> presented;
    QList<VQViewController*> dismissed;
    VQNFreeRegisterFlow flow(host, {});
    flow.presentPopupBlock = [&](VQViewController* popup) { presented << popup; };
    flow.dismissPopupBlock = [&](VQViewController* popup) { dismissed << popup; };
    flow.logon();
    ASSERT_EQ(presented.size(), 1);
    EXPECT_EQ(presented.first(), flow.registerController.data());
    flow.registerController->close();
    EXPECT_EQ(dismissed, presented);
    EXPECT_FALSE(flow.registerController);
    delete presented.first();
}

// What the application installs: the store login screen's own button opens the
// registration over that screen, once however often it is tapped.
TEST_F(RegistrationScreensTest, TheStoreLoginButtonOpensTheRegistrationOverTheScreen)
{
    VQNFreeRegisterFlow::installOnStoreLogin();
    VQNUserLoginController screen;
    screen.view()->resize(1024, 768);
    screen.view()->show();
    testsupport::processEvents();
    QTest::mouseClick(screen.logonButton, Qt::LeftButton);
    testsupport::processEvents();
    auto* flow = screen.findChild<VQNFreeRegisterFlow*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(flow);
    ASSERT_TRUE(flow->registerController);
    EXPECT_TRUE(flow->registerController->view()->isVisibleTo(screen.view()));
    flow->registerController->close();
    testsupport::processEvents();
    EXPECT_FALSE(flow->registerController);
    QTest::mouseClick(screen.logonButton, Qt::LeftButton);
    EXPECT_EQ(screen.findChildren<VQNFreeRegisterFlow*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_TRUE(flow->registerController);
    VQNFreeRegisterFlow::installOnStoreLogin(false);
}

} // namespace registrationscreenstest
