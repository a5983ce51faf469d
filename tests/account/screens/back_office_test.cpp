#include "SignInScreensFixture.h"

#include "account/SignInSettings.h"
#include "account/VQNTradeVersionControl.h"
#include "account/screens/VQNCashierLoginController.h"

#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace backofficetest {

using signinscreens::SignInScreensTest;

// The back-office button of the sign-in screens opens the store's back office
// in the browser: the configured address, and only a safe one.
TEST_F(SignInScreensTest, TheBackOfficeButtonOpensTheConfiguredSafeAddressOnly)
{
    ASSERT_TRUE(loginModelOne(demo.account, demo.password).succeeded);
    VQNTradeVersionControl::setVersion(0);
    viewModel.reset();
    showStoreLogin();
    VQNCashierLoginController* screen = waitForTop<VQNCashierLoginController>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->managementBackButton);
    ASSERT_TRUE(screen->managementBackButton->isVisible());

    const struct {
        const char* setting; // nullptr: not configured
        const char* opened;  // nullptr: nothing opens
    } cases[] = {
        {nullptr, "https://www.ledrix.example/backoffice"},
        {"https://office.example.com/store?id=1", "https://office.example.com/store?id=1"},
        {"http://office.example.com/", nullptr},
        {"file:///etc/passwd", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SignInSettings::clearOverrides();
        if (c.setting)
            SignInSettings::setOverride(QStringLiteral("LEDRIX_BACK_OFFICE_URL"), QString::fromUtf8(c.setting));
        urls->opened.clear();
        QTest::mouseClick(screen->managementBackButton, Qt::LeftButton);
        settle();
        const QList<QUrl> expected = c.opened ? QList<QUrl>{QUrl(QString::fromUtf8(c.opened))} : QList<QUrl>{};
        EXPECT_EQ(urls->opened, expected) << (c.setting ? c.setting : "(default)");
    }
    // The screen stays where it was.
    EXPECT_EQ(navigation->topViewController(), screen);
}

} // namespace backofficetest
