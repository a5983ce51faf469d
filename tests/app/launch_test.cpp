#include "AppFixture.h"

#include "account/screens/VQNUserLoginController.h"
#include "core/options/CoreTesting.h"
#include "core/options/VQAppContext.h"
#include "core/database/VQDatabase.h"
#include "core/screens/VQNavigationController.h"
#include "foundation/images/IconFont.h"
#include "foundation/images/ImageCache.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/GestureRecognizer.h"
#include "platform/uikit/NavigationBar.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>

#include <mutex>
#include <utility>

namespace {

// The messages of the services' logging category while it lives.
class ServiceMessages {
public:
    ServiceMessages() { previous_ = qInstallMessageHandler(&ServiceMessages::capture); }
    ~ServiceMessages() { qInstallMessageHandler(previous_); }

    static QStringList take()
    {
        std::lock_guard lock(mutex_);
        return std::exchange(messages_, {});
    }

private:
    static void capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (qstrcmp(context.category, "ledrix.services") != 0)
            return;
        std::lock_guard lock(mutex_);
        messages_ << (type == QtInfoMsg ? QStringLiteral("info: ") : QStringLiteral("other: ")) + message;
    }

    QtMessageHandler previous_ = nullptr;
    static inline std::mutex mutex_;
    static inline QStringList messages_;
};

using Launch = AppTest;

TEST_F(Launch, RunsTheStepsInOrderAndLeavesOnlyTheLoginScreen)
{
    QStringList steps;
    VQAppControl::setLaunchStepObserverForTesting([&](const QString& step) { steps << step; });
    VQAppDelegate& app = launch();

    const QStringList expected{
        "VQAppControl imageLoadingSettings",
        "VQDBManager initDB",
        "VQDBManager compatibleWithOldVersion",
        "VQInternationalControl initUserLanguage",
        "VQDBManager deleteAllocationByBeforeOneMonth",
        "VQJDPOSControl deleteJDPOSAmountBeforeThreeDaysInfo",
        "VQSyncHandler sharedInstance",
        "BlueToothManager checkBlueTooth",
        "VQSoundService sharedInstance",
        "VQBluetoothHelper scanBluetoothServices",
        "VQGlobalVariableManager sharedInstance",
        "VQJDPayService sharedInstance",
        "VQAppControl initStyleSheet",
    };
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(VQAppControl::launchSteps(), expected);
    // The installed services saw the same order, and launch did not pass
    // through the foreground: no push channel, no LAN server.
    EXPECT_EQ(services->calls(),
              (QStringList{"SyncService prepare", "BluetoothScaleService checkBlueTooth", "SoundPlayer prepare",
                           "BluetoothPrinterService scanBluetoothServices", "CardTerminalService prepare"}));

    // What the real steps leave behind.
    EXPECT_EQ(ImageCache::shared().maxCacheAge(), 604800);
    EXPECT_EQ(ImageCache::shared().maxMemoryCost(), 20971520);
    EXPECT_TRUE(QFileInfo::exists(VQDatabase::getEncryptDBPath()));
    EXPECT_NE(VQInternationalControl::bundle(), nullptr);
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("QPushButton")));
    EXPECT_EQ(IconFont::fontName(), QStringLiteral("iconfont"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("iconfont"))).family(), IconFont::family());
    EXPECT_FALSE(IconFont::family().isEmpty());

    // The window: no title of its own, shown, key, with the root navigation.
    platform::ui::Window* window = app.window();
    EXPECT_TRUE(window->windowTitle().isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(platform::ui::Window::keyWindow(), window);
    EXPECT_EQ(app.supportedInterfaceOrientationsForWindow(window), 30u);
    auto* navigation = qobject_cast<VQNavigationController*>(window->rootViewController());
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation, app.navigationContorller());
    ASSERT_EQ(navigation->viewControllers().size(), 1);
    auto* login = qobject_cast<VQNUserLoginController*>(navigation->topViewController());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(app.rootController(), login);
    EXPECT_TRUE(login->isViewInWindow());
    EXPECT_TRUE(navigation->interactivePopGestureRecognizer()->isEnabled());
    EXPECT_FALSE(navigation->navigationBar()->isTranslucent());
    EXPECT_FALSE(navigation->isCheckingOrderNoticeNoDelivery());

    const QString shot = saveArtifact(window, QStringLiteral("launch-login.png"));
    std::printf("launched window: %s\n", qPrintable(shot));
}

TEST_F(Launch, ASecondLaunchFindsItsDatabaseAndStartsAgain)
{
    launch();
    const QString path = VQDatabase::getEncryptDBPath();
    delegate.reset();
    core::resetForTesting(); // a restart: same files, nothing in memory
    services->clear();
    VQAppDelegate& again = launch();
    EXPECT_EQ(VQDatabase::getEncryptDBPath(), path);
    EXPECT_EQ(qobject_cast<VQNavigationController*>(again.window()->rootViewController())->viewControllers().size(), 1);
    EXPECT_EQ(services->calls().size(), 5);
}

TEST_F(Launch, WithNoServiceInstalledEachSaysOnceThatItIsAbsentAndNothingFails)
{
    // As production runs until the subsystems providing the services land.
    services.reset();
    ServiceMessages messages;
    VQAppContext::setClientMode(0);
    VQAppDelegate& app = launch();
    for (int i = 0; i < 2; ++i) {
        app.willEnterForeground();
        app.didEnterBackground();
    }
    settle();

    QStringList said = ServiceMessages::take();
    said.sort();
    const QString ignored = QStringLiteral(" is not part of this build; its calls are ignored");
    QStringList expected;
    for (const char* service : {"Data synchronisation", "Sound", "The Bluetooth scale",
                                "The LAN client", "The LAN server", "The card terminal", "The message centre",
                                "The push channel"})
        expected << QStringLiteral("info: ") + QLatin1String(service) + ignored;
    EXPECT_EQ(said.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(app.navigationContorller()->viewControllers().size(), 1);
}

} // namespace
