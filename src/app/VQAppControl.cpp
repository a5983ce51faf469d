#include "app/VQAppControl.h"

#include "core/options/VQAppContext.h"
#include "core/database/VQDBManager.h"
#include "devices/BlueToothManager.h"
#include "devices/VQSocketClient.h"
#include "devices/VQSocketService.h"
#include "devices/VQSoundService.h"
#include "foundation/images/ImageCache.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQGlobalVariableManager.h"
#include "payment/VQJDPOSControl.h"
#include "payment/VQJDPayService.h"
#include "platform/dispatch/ThreadChecks.h"
#include "printing/VQBluetoothHelper.h"
#include "push/VQNNotifiCationsManager.h"
#include "push/VQNewNotificationService.h"
#include "sync/VQSyncHandler.h"
#include "ui/fields/TextFieldMoney.h"

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>

#include <utility>

static void loadStyleResource()
{
    Q_INIT_RESOURCE(style);
    Q_INIT_RESOURCE(appimages);
}

namespace vqappcontrol_detail {

Q_LOGGING_CATEGORY(lcLaunch, "ledrix.launch")

struct Step {
    const char* name;
    void (*run)();
};

const Step steps[] = {
    {"VQAppControl imageLoadingSettings", &VQAppControl::imageLoadingSettings},
    {"VQDBManager initDB", &VQDBManager::initDB},
    {"VQDBManager compatibleWithOldVersion", &VQDBManager::compatibleWithOldVersion},
    {"VQInternationalControl initUserLanguage", &VQInternationalControl::initUserLanguage},
    {"VQDBManager deleteAllocationByBeforeOneMonth", &VQDBManager::deleteAllocationByBeforeOneMonth},
    {"VQJDPOSControl deleteJDPOSAmountBeforeThreeDaysInfo", &VQJDPOSControl::deleteJDPOSAmountBeforeThreeDaysInfo},
    {"VQSyncHandler sharedInstance", [] { VQSyncHandler::sharedInstance(); }},
    {"BlueToothManager checkBlueTooth", &BlueToothManager::checkBlueTooth},
    {"VQSoundService sharedInstance", [] { VQSoundService::sharedInstance(); }},
    {"VQBluetoothHelper scanBluetoothServices", &VQBluetoothHelper::scanBluetoothServices},
    {"VQGlobalVariableManager sharedInstance", [] { VQGlobalVariableManager::sharedInstance(); }},
    {"VQJDPayService sharedInstance", [] { VQJDPayService::sharedInstance(); }},
    {"VQAppControl initStyleSheet", &VQAppControl::initStyleSheet},
};

std::function<void(const QString&)>& observer()
{
    static std::function<void(const QString&)> f;
    return f;
}

} // namespace vqappcontrol_detail

void VQAppControl::initApp()
{
    platform::assertMainThread();
    for (const auto& step : vqappcontrol_detail::steps) {
        if (auto& observer = vqappcontrol_detail::observer())
            observer(QString::fromLatin1(step.name));
        step.run();
    }
}

QStringList VQAppControl::launchSteps()
{
    platform::assertMainThread();
    QStringList names;
    for (const auto& step : vqappcontrol_detail::steps)
        names.append(QString::fromLatin1(step.name));
    return names;
}

void VQAppControl::imageLoadingSettings()
{
    platform::assertMainThread();
    ImageCache& cache = ImageCache::shared();
    cache.setMaxCacheAge(static_cast<std::int64_t>(ImageMaxCacheAge));
    cache.setMaxMemoryCost(static_cast<std::int64_t>(ImageMaxMemoryCost));
}

void VQAppControl::applicationDidBecomeActive()
{
    platform::assertMainThread();
    VQNewNotificationService::serve();
    if (VQAppContext::getIsHost())
        VQSocketService::start();
    VQNNotifiCationsManager::queryNotifiCationsWithCompletionBlock(nullptr);
}

void VQAppControl::applicationWillResignActive()
{
    platform::assertMainThread();
    VQNewNotificationService::stop();
    VQSocketService::stop();
    VQSocketClient::stop();
}

void VQAppControl::initStyleSheet()
{
    platform::assertMainThread();
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    loadStyleResource();
    QFile file(QStringLiteral(":/style/VQUIStyle.qss"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(vqappcontrol_detail::lcLaunch, "the style sheet VQUIStyle is missing");
        return;
    }
    application->setStyleSheet(QString::fromUtf8(file.readAll()));
    // The shared text fields bring their own classes; they go on top of the sheet just set.
    ui::loadFieldsStyleSheet();
}

void VQAppControl::setLaunchStepObserverForTesting(std::function<void(const QString&)> observer)
{
    platform::assertMainThread();
    vqappcontrol_detail::observer() = std::move(observer);
}
