#include "SignInScreensFixture.h"

#include "account/VQCashierDao.h"
#include "account/VQNTradeVersionControl.h"
#include "account/screens/SignInScreens.h"
#include "account/screens/VQAppletsCodeViewController.h"
#include "account/screens/VQNCashierLoginController.h"
#include "sale/main/screens/VQNMainController.h"
#include "sale/retail/screens/VQNRetailMainController.h"
#include "account/screens/VQNSelectVersionCell.h"
#include "account/screens/VQNSelectVersionController.h"
#include "core/options/VQAppContext.h"
#include "core/screens/VQViewController.h"
#include "core/support/ApplicationInfo.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/uikit/ViewTag.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace editionchoicescreentest {

using signinscreens::SignInScreensTest;

// The demo store signed in; the edition choice shown on a navigation whose
// bottom is an empty screen.
class EditionChoiceTest : public SignInScreensTest {
protected:
    void SetUp() override
    {
        SignInScreensTest::SetUp();
        ASSERT_TRUE(loginModelOne(demo.account, demo.password).succeeded);
        viewModel.reset();
        VQNTradeVersionControl::clearVerison();
        navigation = new VQNavigationController;
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->setViewControllers({new VQViewController}, false);
        settle();
    }
    void TearDown() override
    {
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        SignInScreensTest::TearDown();
    }

    VQNSelectVersionController* showChoice(bool skip)
    {
        auto* choice = new VQNSelectVersionController;
        choice->isSkipCashierLoginUI = skip;
        return push(choice);
    }

    VQNSelectVersionCell* tile(std::int64_t versionType) const
    {
        for (VQNSelectVersionCell* cell : window->findChildren<VQNSelectVersionCell*>()) {
            if (cell->model && cell->model->versionType == versionType && cell->isVisible())
                return cell;
        }
        return nullptr;
    }
};

TEST_F(EditionChoiceTest, WithTheCashierSignedInWithTheStoreEachTileLeadsToItsDisplayTypesMainScreen)
{
    VQAppContext::setCashier(VQCashierDao::findByCode(demo.cashiers.first().jobNumber));
    const QSet<std::int64_t> dining{1, 3, 5, 6, 10};
    const QList<VQNSelectVersionModel> models = VQNTradeVersionControl::selectVersionModels();
    ASSERT_FALSE(models.isEmpty());
    for (const VQNSelectVersionModel& model : models) {
        showChoice(true);
        if (model.versionType == 0)
            screenshot(QStringLiteral("edition_choice"));
        VQNSelectVersionCell* cell = tile(model.versionType);
        ASSERT_TRUE(cell) << model.versionType;
        QTest::mouseClick(cell, Qt::LeftButton);
        if (dining.contains(model.versionType))
            EXPECT_TRUE(waitForTop<VQNMainController>()) << model.versionType;
        else
            EXPECT_TRUE(waitForTop<VQNRetailMainController>()) << model.versionType;
        EXPECT_EQ(VQNTradeVersionControl::version(), model.versionType);
        navigation->setViewControllers({navigation->viewControllers().first()}, false);
        settle();
    }
}

TEST_F(EditionChoiceTest, WithoutASignedInCashierOrAfterAResumeTheTileLeadsToTheCashierLogin)
{
    struct Case {
        bool skip;
        bool cashierSignedIn;
        bool hasReLogin;
    };
    for (const Case& c : {Case{true, false, false}, Case{false, true, true}}) {
        VQAppContext::setCashier(c.cashierSignedIn ? VQCashierDao::findByCode(demo.cashiers.first().jobNumber) : nullptr);
        showChoice(c.skip);
        QTest::mouseClick(tile(0), Qt::LeftButton);
        auto* cashierLogin = waitForTop<VQNCashierLoginController>();
        ASSERT_TRUE(cashierLogin);
        EXPECT_EQ(cashierLogin->hasReLogin, c.hasReLogin);
        EXPECT_FALSE(cashierLogin->isSynchronizingCloudData);
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        navigation->setViewControllers({navigation->viewControllers().first()}, false);
        settle();
    }
}

TEST_F(EditionChoiceTest, TheVersionButtonNamesTheVersionAndATileWithoutPictureMovesItsTitleUp)
{
    VQNSelectVersionController* choice = showChoice(true);
    EXPECT_EQ(choice->versionButton->text(), QStringLiteral("版本号: V") + ApplicationInfo::shortVersion());
    EXPECT_EQ(choice->titleLabel->text(), QStringLiteral("选择所属行业"));
    VQNSelectVersionCell* cell = tile(0);
    ASSERT_TRUE(cell);
    // Every edition has its picture; a tile whose picture is missing moves its title up.
    EXPECT_TRUE(cell->versionImageButton->isVisible());
    EXPECT_EQ(cell->versionTitleLabel->y(), VQNSelectVersionCell::TitleOffsetWithImage);
    auto missing = std::make_shared<VQNSelectVersionModel>(*cell->model);
    missing->versionImageName = QStringLiteral("no_such_picture.png");
    cell->refreshUI(missing, 0);
    EXPECT_FALSE(cell->versionImageButton->isVisible());
    EXPECT_EQ(cell->titleLayoutConstraint, VQNSelectVersionCell::TitleOffsetWithoutImage);
    EXPECT_EQ(cell->versionTitleLabel->y(), 75);
}

// ---- The customer-service popup -------------------------------------------------

class ServicePopupTest : public SignInScreensTest {};

TEST_F(ServicePopupTest, ClosingWithoutACancelBlockLeavesThePopupAndTheStoreLoginsCloseRemovesIt)
{
    VQNUserLoginController* login = showStoreLogin();
    QPointer<VQAppletsCodeViewController> bare = new VQAppletsCodeViewController;
    login->presentPopup(bare);
    QTest::mouseClick(bare->closeButton, Qt::LeftButton);
    settle();
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->view()->isVisible());
    EXPECT_EQ(bare->parentViewController(), login);
    login->dismissPopupViewController(bare);
    settle();
    EXPECT_FALSE(bare);

    QTest::mouseClick(login->contactCustomerServiceButton, Qt::LeftButton);
    settle();
    QPointer<VQAppletsCodeViewController> popup;
    for (platform::ui::ViewController* child : login->childViewControllers())
        popup = qobject_cast<VQAppletsCodeViewController*>(child);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->view()->isVisible());
    EXPECT_TRUE(platform::ui::viewWithTag(login->view(), VQBlurViewControl::RealTimeBlurTag));
    EXPECT_EQ(popup->titleLabel->text(), QStringLiteral("咨询澜鲸客服小程序"));
    QTest::mouseClick(popup->closeButton, Qt::LeftButton);
    settle();
    EXPECT_FALSE(popup);
    EXPECT_FALSE(platform::ui::viewWithTag(login->view(), VQBlurViewControl::RealTimeBlurTag));
}

TEST_F(ServicePopupTest, TheTextsFollowTheSecondLanguageAndTheSettings)
{
    SignInSettings::setOverride(QStringLiteral("LEDRIX_SERVICE_HOTLINE"), QStringLiteral("400-123-4567"));
    VQInternationalControl::setUserlanguage(QStringLiteral("en"));
    platform::UserDefaults::standard().set(QStringLiteral("vq_local_language"), QStringLiteral("1"));
    VQAppletsCodeViewController popup;
    popup.loadViewIfNeeded();
    EXPECT_EQ(popup.titleLabel->text(), QStringLiteral("Scan for our customer-service mini program"));
    EXPECT_EQ(popup.phoneNumberLabel->text(), QStringLiteral("Service hotline 400-123-4567"));
    VQInternationalControl::setUserlanguage(QStringLiteral("zh-Hans"));
    platform::UserDefaults::standard().set(QStringLiteral("vq_local_language"), QStringLiteral("0"));
}

} // namespace editionchoicescreentest
