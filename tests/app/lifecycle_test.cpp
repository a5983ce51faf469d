#include "AppFixture.h"

#include "core/VQAppContext.h"
#include "core/VQUserOption.h"
#include "core/screens/VQNavigationController.h"

namespace {

using core::ServiceCallLog;

const QStringList kBackground{"VQNewNotificationService stop", "VQSocketService stop", "VQSocketClient stop"};

class Lifecycle : public AppTest {
protected:
    static void setWebOrderRewarning(int value)
    {
        auto option = std::make_shared<VQUserOption>();
        option->webOrderRewarning = value;
        VQAppContext::setUserOption(option);
    }
};

TEST_F(Lifecycle, ForegroundServesThePushChannelAndTheHostsServerBackgroundStopsEverything)
{
    setWebOrderRewarning(1);
    VQAppDelegate& app = launch();
    VQNavigationController* navigation = app.navigationContorller();

    struct Case {
        std::int64_t clientMode;
        QStringList foreground;
    };
    const Case cases[] = {
        {0, {"VQNewNotificationService serve", "VQSocketService start", "VQNNotifiCationsManager queryNotifiCationsWithCompletionBlock"}},
        {1, {"VQNewNotificationService serve", "VQNNotifiCationsManager queryNotifiCationsWithCompletionBlock"}},
        {2, {"VQNewNotificationService serve", "VQNNotifiCationsManager queryNotifiCationsWithCompletionBlock"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clientMode);
        VQAppContext::setClientMode(c.clientMode);
        ServiceCallLog::clear();
        app.willEnterForeground();
        EXPECT_EQ(ServiceCallLog::calls(), c.foreground);
        EXPECT_TRUE(navigation->isCheckingOrderNoticeNoDelivery());

        // The LAN server stops on every device.
        ServiceCallLog::clear();
        app.didEnterBackground();
        EXPECT_EQ(ServiceCallLog::calls(), kBackground);
        EXPECT_FALSE(navigation->isCheckingOrderNoticeNoDelivery());
    }

    // Without the store option the order check stays off.
    setWebOrderRewarning(0);
    app.willEnterForeground();
    EXPECT_FALSE(navigation->isCheckingOrderNoticeNoDelivery());
}

TEST_F(Lifecycle, HidingEveryWindowIsTheBackgroundAndShowingOneAgainTheForeground)
{
    VQAppContext::setClientMode(0);
    auto owned = std::make_unique<VQAppDelegate>();
    VQAppDelegate* app = owned.get();
    application().setDelegate(std::move(owned));
    app->didFinishLaunching();
    ASSERT_TRUE(testsupport::waitUntil([] { return !application().isInBackground(); }));
    settle();
    ServiceCallLog::clear();

    app->window()->hide();
    ASSERT_TRUE(testsupport::waitUntil([] { return application().isInBackground(); }));
    EXPECT_EQ(ServiceCallLog::calls(), kBackground);

    ServiceCallLog::clear();
    app->window()->show();
    ASSERT_TRUE(testsupport::waitUntil([] { return !application().isInBackground(); }));
    EXPECT_TRUE(ServiceCallLog::calls().contains(QStringLiteral("VQSocketService start")));
    EXPECT_TRUE(ServiceCallLog::calls().contains(QStringLiteral("VQNewNotificationService serve")));

    application().setDelegate(nullptr);
}

} // namespace
