#include "account/VQNCashierLoginRequestViewModel.h"

#include "api/VQAPIService.h"
#include "api/VQAPISettings.h"
#include "api/VQAPITokenOperation.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQUpdateAddressOpener.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQDeviceInfo.h"
#include "core/support/ApplicationInfo.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/prompts/Prompts.h"

#include <QGuiApplication>
#include <QJsonValue>
#include <QList>
#include <QScreen>
#include <QStringList>

#include <memory>

namespace vqncashierloginrequestviewmodel_detail {

const QString kSigninPath = QStringLiteral("auth/pad/cashier/signin/");

QString localized(const char16_t* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf16(chinese));
}

// "分辨率W × H" in device pixels, without decimals.
QString resolutionText()
{
    double width = 0;
    double height = 0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        width = screen->size().width() * screen->devicePixelRatio();
        height = screen->size().height() * screen->devicePixelRatio();
    }
    return QStringLiteral("分辨率%1 × %2").arg(QString::number(width, 'f', 0), QString::number(height, 'f', 0));
}

// Sends one sign-in body; no pending-list bookkeeping.
void send(const QVariantMap& signin, std::function<void(const QJsonObject&)> success,
          std::function<void(const VQError&)> failure)
{
    vqfacade::call(VQAPIService::sharedInstance(), kSigninPath, VQNCashierLoginRequestViewModel::signinBody(signin),
                   std::move(success), std::move(failure));
}

void showUpdateAlert(const QString& version, const QString& appDownloadURL, bool isForceUpdate)
{
    platform::Prompts::Alert alert;
    alert.title = localized(u"提示");
    alert.message = QStringLiteral("%1 V%2,%3").arg(localized(u"发现新版本"), version, localized(u"请升级"));
    alert.buttons.append({localized(u"升级"), platform::Prompts::ButtonStyle::Default});
    if (!isForceUpdate)
        alert.buttons.append({localized(u"取消"), platform::Prompts::ButtonStyle::Cancel});
    platform::Prompts::shared().alert(alert, [appDownloadURL](int index) {
        if (index == 0)
            VQUpdateAddressOpener::openUpdateAddressString(appDownloadURL);
    });
}

} // namespace vqncashierloginrequestviewmodel_detail

QVariantMap VQNCashierLoginRequestViewModel::signinBody(const QVariantMap& signin)
{
    using vqncashierloginrequestviewmodel_detail::resolutionText;
    const QString version = ApplicationInfo::shortVersion();
    const QString model = VQDeviceInfo::systemModel();
    QVariantMap body = signin;
    body.insert(QStringLiteral("edition"), QStringLiteral("%1_V%2").arg(VQAPISettings::edition(), version));
    body.insert(QStringLiteral("account"), VQAppContext::getUsername());
    body.insert(QStringLiteral("terminalDeviceInfo"),
                QVariantMap{{QStringLiteral("deviceUid"), VQDeviceInfo::deviceNumber()},
                            {QStringLiteral("operationSystem"),
                             QStringLiteral("%1 iOS%2").arg(model, ApplicationInfo::systemVersion())},
                            {QStringLiteral("userAgent"), QStringLiteral("Ledrix %1 %2").arg(model, version)},
                            {QStringLiteral("resolutionRatio"), resolutionText()}});
    return body;
}

void VQNCashierLoginRequestViewModel::requestCashierSignin(const QVariantMap& signin, SigninDone done)
{
    platform::assertMainThread();
    requestCashierSignin(
        signin,
        [done](const QJsonObject&) {
            // The token now speaks for the new cashier.
            VQAPITokenOperation::sharedInstance().requestRefreshAccessTokenWithSuccessBlock(
                [](const QJsonObject&) {}, [](const VQError&) {});
            if (done)
                done(true);
        },
        [done](const VQError&) {
            if (done)
                done(false);
        });
}

void VQNCashierLoginRequestViewModel::requestCashierSignin(const QVariantMap& signin, AnswerBlock successBlock,
                                                           FailureBlock failureBlock)
{
    platform::assertMainThread();
    vqncashierloginrequestviewmodel_detail::send(
        signin,
        [signin, successBlock = std::move(successBlock)](const QJsonObject& answer) {
            // Leaving the pending list also sends what still waits in it.
            VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignin(signin, false);
            if (successBlock)
                successBlock(answer);
        },
        [signin, failureBlock = std::move(failureBlock)](const VQError& error) {
            VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignin(signin, true);
            if (failureBlock)
                failureBlock(error);
        });
}

bool VQNCashierLoginRequestViewModel::isHigherVersion(const QString& number, const QString& running)
{
    const QStringList higher = number.split(QLatin1Char('.'));
    const QStringList current = running.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < higher.size() && i < current.size(); ++i) {
        const qint64 a = higher.at(i).trimmed().toLongLong();
        const qint64 b = current.at(i).trimmed().toLongLong();
        if (a != b)
            return a > b;
    }
    return false;
}

QString VQNCashierLoginRequestViewModel::defaultDownloadPageUrl()
{
    return VQAPISettings::downloadPageUrl();
}

void VQNCashierLoginRequestViewModel::requestLastVersion()
{
    platform::assertMainThread();
    const QVariantMap body{{QStringLiteral("edition"), VQAPISettings::edition()},
                           {QStringLiteral("clientVersion"), ApplicationInfo::shortVersion()}};
    vqfacade::call(
        VQAPIService::sharedInstance(), QStringLiteral("version/get/"), body,
        [](const QJsonObject& answer) {
            const QJsonValue sdkVersion = answer.value(QStringLiteral("sdkVersion"));
            if (!sdkVersion.isObject())
                return;
            const QJsonObject version = sdkVersion.toObject();
            const QString number = foundation::textValue(version.value(QStringLiteral("number")));
            if (number.isEmpty())
                return;
            QString url = foundation::textValue(version.value(QStringLiteral("url")));
            if (url.isEmpty())
                url = defaultDownloadPageUrl();
            const bool forced = foundation::longLongValue(version.value(QStringLiteral("quiet"))) == 1;
            if (isHigherVersion(number, ApplicationInfo::shortVersion()))
                vqncashierloginrequestviewmodel_detail::showUpdateAlert(number, url, forced);
        },
        [](const VQError&) {}); // silent: no alert, no retry
}

void VQNCashierLoginRequestViewModel::popupAlertView(const QString& version, const QString& appDownloadURL,
                                                     bool isForceUpdate)
{
    vqncashierloginrequestviewmodel_detail::showUpdateAlert(version, appDownloadURL, isForceUpdate);
}
