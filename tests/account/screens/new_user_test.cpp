#include "SignInScreensFixture.h"

#include "account/VQCashier.h"
#include "account/screens/VQNCashierLoginController.h"
#include "core/options/VQAppContext.h"
#include "sale/retail/screens/VQNRetailMainController.h"
#include "account/screens/VQNSelectVersionCell.h"
#include "account/screens/VQNSelectVersionController.h"
#include "ui/fields/VQTextField.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace newusertest {

using signinscreens::SignInScreensTest;

// Someone trying the application with the demo store: the credentials are
// the README's ("Trying it with the demo store"), typed into the real screens.
TEST_F(SignInScreensTest, TheReadmesDemoCredentialsLeadFromTheStoreLoginToTheMainScreen)
{
    VQNUserLoginController* login = showStoreLogin();
    login->userTextField->becomeFirstResponder();
    QTest::keyClicks(login->userTextField, QStringLiteral("demostore"));
    QTest::keyClick(login->userTextField, Qt::Key_Return);
    QTest::keyClicks(login->passwordTextField, QStringLiteral("888888"));
    QTest::keyClick(login->passwordTextField, Qt::Key_Return);

    // A new device has no edition: the retail tile.
    waitForTop<VQNSelectVersionController>();
    VQNSelectVersionCell* retail = nullptr;
    for (VQNSelectVersionCell* cell : window->findChildren<VQNSelectVersionCell*>()) {
        if (cell->model && cell->model->versionType == 0 && cell->isVisible())
            retail = cell;
    }
    ASSERT_TRUE(retail);
    QTest::mouseClick(retail, Qt::LeftButton);

    auto* cashierLogin = waitForTop<VQNCashierLoginController>();
    ASSERT_TRUE(cashierLogin);
    EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                       15000));
    cashierLogin->jobNumberTextField->becomeFirstResponder();
    QTest::keyClicks(cashierLogin->jobNumberTextField, QStringLiteral("1001"));
    QTest::keyClick(cashierLogin->jobNumberTextField, Qt::Key_Return);
    QTest::keyClicks(cashierLogin->passwordTextField, QStringLiteral("1234"));
    QTest::mouseClick(cashierLogin->loginButton, Qt::LeftButton);

    auto* main = waitForTop<VQNRetailMainController>();
    ASSERT_TRUE(main) << alerts().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(main->currentCashierView);
    auto* name = main->currentCashierView->findChild<QLabel*>(QStringLiteral("cashierNameLabel"));
    ASSERT_TRUE(name);
    ASSERT_TRUE(VQAppContext::getCashier());
    EXPECT_EQ(name->text(), VQAppContext::getCashier()->name);
}

} // namespace newusertest
