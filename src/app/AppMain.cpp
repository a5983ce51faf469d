#include "app/AppMain.h"

#include "core/support/ApplicationLog.h"
#include "ui/fields/TextFieldMoney.h"

#include "account/registration/screens/VQNFreeRegisterFlow.h"
#include "api/VQNUploadDB.h"
#include "app/ADSupportApplication.h"
#include "app/ShutdownProbe.h"
#include "app/VQAppDelegate.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "core/database/DatabaseAlerts.h"
#include "core/screens/ViewHelpers.h"
#include "platform/foundation/Folders.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/WidgetPrompts.h"
#include "platform/uikit/Window.h"
#include "push/screens/RootNavigationReminders.h"
#include "restaurant/VQNHangOrderControl.h"
#include "sale/order/UnreversedOrderSource.h"
#include "sale/order/VQOrderManager.h"
#include "sync/CloudSyncService.h"
#include "sync/VQSyncHandler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace appmain_detail {

// Reports and quits once the window has been drawn for the first time: the
// launch puts the login screen on it before the event loop paints anything.
class LaunchProbe : public QObject {
public:
    // Any widget of the window counts: the screen on it may cover the window
    // itself entirely, so that the window paints nothing of its own.
    void watch(QWidget* window)
    {
        window_ = window;
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            reported_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // After the paint has finished.
            QMetaObject::invokeMethod(
                this,
                [] {
                    // The local schema's own share of the launch, for the launch benchmark.
                    std::printf("ledrix: local schema created in %.1f ms\n",
                                VQSyncHandler::sharedInstance().createTablesMilliseconds());
                    std::fputs("ledrix: login screen shown\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    bool reported_ = false;
};

} // namespace appmain_detail

namespace app {

std::optional<int> quitAfterMs(const QStringList& arguments)
{
    const QString prefix = QStringLiteral("--quit-after-ms=");
    for (const QString& argument : arguments) {
        if (!argument.startsWith(prefix))
            continue;
        bool ok = false;
        const int ms = argument.mid(prefix.size()).toInt(&ok);
        if (ok && ms >= 0)
            return ms;
    }
    return std::nullopt;
}

bool launchProbe(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("--launch-probe"));
}

int run(int& argc, char** argv, const Options& options)
{
    platform::Folders::restrictNewFiles();
    if (options.beforeApplication)
        options.beforeApplication();
    ADSupportApplication application(argc, argv);
    if (options.afterApplication)
        options.afterApplication();
    ADSupportApplication::setOrganizationName(QStringLiteral("LedRix"));
    ADSupportApplication::setApplicationName(QStringLiteral("LedRix"));
    ADSupportApplication::setApplicationDisplayName(QStringLiteral("LedRix"));
    ADSupportApplication::setQuitOnLastWindowClosed(true);
    // The diagnostic log that support uploads: from here on every message lands in it.
    ApplicationLog::install();
    foundation::installControlConveniences();
    ui::installTextFieldTint();
    platform::Prompts::install(std::make_shared<platform::ui::WidgetPrompts>());
    installRootNavigationReminders();
    VQNFreeRegisterFlow::installOnStoreLogin();
    NoHandoverOrderSource::install(std::make_shared<UnreversedOrderSource>());
    // Parked orders are priced by the order engine.
    VQNHangOrderControl::setComputation(&VQOrderManager::computeHangOrder);
    // The first download and the stored sync records go to the cloud.
    SyncService::install(std::make_shared<CloudSyncService>());
    DatabaseAlerts::setSendToSupportHook([] { VQNUploadDB::uploadDB(); });
    // The network coming back sends what was recorded while it was away.
    VQCashierSigninAndSignoutSubmission::installNetworkResend(true);

    auto owned = std::make_unique<VQAppDelegate>();
    VQAppDelegate* delegate = owned.get();
    application.setDelegate(std::move(owned));

    const QStringList arguments = ADSupportApplication::arguments();
    ShutdownProbe shutdownProbe(arguments);
    if (const auto ms = quitAfterMs(arguments)) {
        QTimer::singleShot(*ms, delegate->window(), [delegate, &shutdownProbe] {
            shutdownProbe.loadQueues();
            delegate->window()->close();
        });
    }
    appmain_detail::LaunchProbe probe;
    if (launchProbe(arguments))
        probe.watch(delegate->window());

    const int result = application.run();
    shutdownProbe.report();
    // Windows and screens go while the application object still works.
    application.setDelegate(nullptr);
    DatabaseAlerts::setSendToSupportHook(nullptr);
    VQCashierSigninAndSignoutSubmission::installNetworkResend(false);
    SyncService::install(nullptr);
    VQNFreeRegisterFlow::installOnStoreLogin(false);
    NoHandoverOrderSource::install(nullptr);
    VQNHangOrderControl::setComputation(nullptr);
    platform::Prompts::install(nullptr);
    ApplicationLog::uninstall();
    return result;
}

} // namespace app
