#include "AppFixture.h"

#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "core/screens/VQNavigationController.h"

namespace {

const QStringList kBackground{"PushChannelService stop", "LanServerService stop", "LanClientService stop"};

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
        {0, {"PushChannelService serve", "LanServerService start", "MessageCentreService queryNotifiCations"}},
        {1, {"PushChannelService serve", "MessageCentreService queryNotifiCations"}},
        {2, {"PushChannelService serve", "MessageCentreService queryNotifiCations"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clientMode);
        VQAppContext::setClientMode(c.clientMode);
        services->clear();
        app.willEnterForeground();
        EXPECT_EQ(services->calls(), c.foreground);
        EXPECT_TRUE(navigation->isCheckingOrderNoticeNoDelivery());

        // The LAN server stops on every device.
        services->clear();
        app.didEnterBackground();
        EXPECT_EQ(services->calls(), kBackground);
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
    services->clear();

    app->window()->hide();
    ASSERT_TRUE(testsupport::waitUntil([] { return application().isInBackground(); }));
    EXPECT_EQ(services->calls(), kBackground);

    services->clear();
    app->window()->show();
    ASSERT_TRUE(testsupport::waitUntil([] { return !application().isInBackground(); }));
    EXPECT_TRUE(services->calls().contains(QStringLiteral("LanServerService start")));
    EXPECT_TRUE(services->calls().contains(QStringLiteral("PushChannelService serve")));

    application().setDelegate(nullptr);
}

} // namespace
