#include "api/VQNMainHttpManager.h"

#include "api/VQAPIDispatcher.h"
#include "api/VQAPIService.h"
#include "api/VQAPIService2.h"
#include "api/VQAPITokenOperation.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQRecordMapping.h"
#include "api/VQStoreAPIService.h"
#include "core/support/ApplicationInfo.h"
#include "core/options/VQAppContext.h"
#include "foundation/time/DateFormats.h"
#include "foundation/json/JsonHelpers.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/prompts/Prompts.h"
#include "sync/VQSyncEntityKey.h"

#include <QJsonArray>

#include <limits>

namespace vqnmainhttpmanager_detail {

// The component's leading integer; 0 when it does not begin with a digit.
qint64 leadingInteger(const QString& component)
{
    qint64 value = 0;
    for (const QChar c : component) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            break; // more digits than any version has: keep what was read
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// The poll sync's local input errors: not from the server, not shown.
VQError syncInputError(const char* message)
{
    VQError error = VQError::errorResultModelWithErrorCode(std::numeric_limits<std::int64_t>::max(), vqfacade::text(message));
    error.fromServer = false;
    return error;
}

} // namespace vqnmainhttpmanager_detail

// ---- Login, shop sign-in and version check --------------------------------

void VQNMainHttpManager::requestUserLoginWithAccount(const QString& account, const QString& jobNumber,
                                                     const QString& jobPassword, AnswerBlock successBlock,
                                                     FailureBlock failureBlock)
{
    platform::assertMainThread();
    VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(
        account, jobNumber, jobPassword,
        vqfacade::orNothing(std::move(successBlock)),
        vqfacade::orNothing(std::move(failureBlock)));
}

void VQNMainHttpManager::requestUserLoginWithAccount(const QString& account, const QString& password,
                                                     AnswerBlock successBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(
        account, password,
        vqfacade::orNothing(std::move(successBlock)),
        vqfacade::orNothing(std::move(failureBlock)));
}

void VQNMainHttpManager::requestMyShopSignIn(const QString& account, const QString& jobNumber,
                                             const QString& jobPassword, AnswerBlock successBlock,
                                             FailureBlock failureBlock)
{
    platform::assertMainThread();
    // This path goes out unsigned with the job password in its body: the
    // shop's sign-in checks it itself.
    const QVariantMap body{{QStringLiteral("account"), QStringLiteral("%1:%2").arg(account, jobNumber)},
                           {QStringLiteral("password"), jobPassword},
                           {QStringLiteral("terminalType"), QStringLiteral("200")}};
    vqfacade::call(VQStoreAPIService::sharedInstance(), QStringLiteral("myshop/v1/account/SignIn"), body,
         vqfacade::orNothing(std::move(successBlock)),
         vqfacade::orNothing(std::move(failureBlock)));
}

void VQNMainHttpManager::requestUserInfoWithAccount(const QString& account, const QString& password,
                                                    AnswerBlock successBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    vqfacade::call(VQAPIService::sharedInstance(), QStringLiteral("auth/user/get/info/"),
                   {{QStringLiteral("account"), account}, {QStringLiteral("password"), password}},
                   vqfacade::orNothing(std::move(successBlock)), vqfacade::orNothing(std::move(failureBlock)));
}

void VQNMainHttpManager::requestQuerySystemTimeWithCompletionBlock(AnswerBlock completionBlock,
                                                                   FailureBlock failureBlock)
{
    platform::assertMainThread();
    QVariantMap body;
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    // The dots are added after the lookup, so they are never part of its key.
    platform::Prompts::shared().showProgress(vqfacade::text("系统正在验证本地时间，请稍后") + QStringLiteral("..."));
    vqfacade::call(
        VQAPIService::sharedInstance(), QStringLiteral("system/querySystemTime/"), body,
        [completionBlock = std::move(completionBlock)](const QJsonObject& answer) {
            vqfacade::hideProgress();
            if (completionBlock)
                completionBlock(answer);
        },
        [failureBlock = std::move(failureBlock)](const VQError& error) {
            vqfacade::hideProgress();
            vqfacade::showAlert(error.errorMessage);
            if (failureBlock)
                failureBlock(error);
        });
}

bool VQNMainHttpManager::isNewerVersion(const QString& edition, const QString& localVersion)
{
    const QStringList server = edition.split(QLatin1Char('.'));
    const QStringList local = localVersion.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < server.size(); ++i) {
        if (i >= local.size())
            continue;
        const qint64 s = vqnmainhttpmanager_detail::leadingInteger(server.at(i));
        const qint64 l = vqnmainhttpmanager_detail::leadingInteger(local.at(i));
        if (s > l)
            return true;
        if (s < l)
            return false;
    }
    return false;
}

QString VQNMainHttpManager::localVersion()
{
    return QStringLiteral("%1.%2").arg(ApplicationInfo::shortVersion(), ApplicationInfo::buildNumber());
}

void VQNMainHttpManager::requestVersionWithNewVersion(VersionBlock block)
{
    platform::assertMainThread();
    QVariantMap body{{QStringLiteral("account"), vqfacade::account()},
                     {QStringLiteral("clientType"), QStringLiteral("dev_ado_zuridid")}};
    const QString password = VQAppContext::getPassword();
    if (!password.isNull())
        body.insert(QStringLiteral("password"), password);
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/version/queryLatestUserUpdateVersion"), body,
        [block](const QJsonObject& answer) {
            if (!block)
                return;
            const QJsonValue dataValue = answer.value(QStringLiteral("data"));
            if (!dataValue.isObject()) {
                block(false, false, QString(), QString(), QString());
                return;
            }
            const QJsonObject data = dataValue.toObject();
            const bool forced = foundation::longLongValue(data.value(QStringLiteral("quiet"))) == 1;
            const QDateTime expiry =
                DateFormats::dateFromString(foundation::textValue(data.value(QStringLiteral("expiredDateTime"))));
            const qint64 expirySeconds = expiry.isValid() ? expiry.toSecsSinceEpoch() : 0;
            const qint64 nowSeconds = platform::Clock::now().toSecsSinceEpoch();
            const QString edition = foundation::textValue(data.value(QStringLiteral("edition")));
            const QString local = localVersion();
            const bool newer = isNewerVersion(edition.isNull() ? QStringLiteral("") : edition, local);
            block(expirySeconds >= nowSeconds && newer, forced, edition, local,
                  foundation::textValue(data.value(QStringLiteral("url"))));
        },
        [block](const VQError&) {
            if (block)
                block(false, false, QString(), QString(), QString());
        });
}

// ---- Poll sync and area configuration -------------------------------------

void VQNMainHttpManager::requestGetSyncPollInitDataWithSuccessBlock(SyncInitBlock successBlock,
                                                                    FailureBlock failureBlock)
{
    platform::assertMainThread();
    vqfacade::call(VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/sync/getSyncPollInitData"),
         {{QStringLiteral("account"), vqfacade::account()}},
         [successBlock](const QJsonObject& answer) {
             const QJsonObject data = answer.value(QStringLiteral("data")).toObject();
             if (successBlock)
                 successBlock(foundation::intValue(data.value(QStringLiteral("maxSizeOfQuerySyncByEntityKeys"))),
                              foundation::textValue(data.value(QStringLiteral("postBackKey"))));
         },
         std::move(failureBlock));
}

void VQNMainHttpManager::requestQuerySyncEntityKeysWithPostBackKey(const QString& postBackKey,
                                                                   SyncKeysBlock successBlock,
                                                                   FailureBlock failureBlock)
{
    platform::assertMainThread();
    if (postBackKey.isEmpty()) {
        if (failureBlock)
            failureBlock(vqnmainhttpmanager_detail::syncInputError("postBackKey is null"));
        return;
    }
    vqfacade::call(VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/sync/querySyncEntityKeys"),
         {{QStringLiteral("account"), vqfacade::account()}, {QStringLiteral("postBackKey"), postBackKey}},
         [successBlock](const QJsonObject& answer) {
             const QJsonObject data = answer.value(QStringLiteral("data")).toObject();
             if (successBlock)
                 successBlock(foundation::intValue(data.value(QStringLiteral("needQueryNextPage"))),
                              recordmapping::records<VQSyncEntityKey>(data.value(QStringLiteral("syncEntityKeys"))),
                              foundation::textValue(data.value(QStringLiteral("postBackKey"))));
         },
         std::move(failureBlock));
}

void VQNMainHttpManager::requestQuerySyncByEntityKeysWithPostBackKey(const QString& postBackKey,
                                                                     const QStringList& entityKeys,
                                                                     SyncDataBlock successBlock,
                                                                     FailureBlock failureBlock)
{
    platform::assertMainThread();
    const char* problem = postBackKey.isEmpty() ? "postBackKey is null"
        : entityKeys.isEmpty()                  ? "entityKeys is null"
                                                : nullptr;
    if (problem) {
        if (failureBlock)
            failureBlock(vqnmainhttpmanager_detail::syncInputError(problem));
        return;
    }
    vqfacade::call(VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/sync/querySyncByEntityKeys"),
         {{QStringLiteral("account"), vqfacade::account()},
          {QStringLiteral("postBackKey"), postBackKey},
          {QStringLiteral("entityKeys"), entityKeys}},
         [successBlock](const QJsonObject& answer) {
             if (successBlock)
                 successBlock(answer.value(QStringLiteral("data")));
         },
         std::move(failureBlock));
}

void VQNMainHttpManager::requestAddSyncConfirmedWithDeviceNumber(const QString& deviceNumber,
                                                                 const QStringList& entityKeys,
                                                                 VoidBlock successBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    if (deviceNumber.isEmpty()) {
        if (failureBlock)
            failureBlock(vqnmainhttpmanager_detail::syncInputError("deviceNumber is null"));
        return;
    }
    vqfacade::call(VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/sync/addSyncConfirmed"),
         {{QStringLiteral("account"), vqfacade::account()},
          {QStringLiteral("deviceNumber"), deviceNumber},
          {QStringLiteral("entityKeys"), entityKeys}},
         [successBlock](const QJsonObject&) {
             if (successBlock)
                 successBlock();
         },
         std::move(failureBlock));
}

void VQNMainHttpManager::requestQueryAreaDomainConfigWithAcount(const QString& account, VoidBlock successBlock,
                                                                FailureBlock failureBlock)
{
    platform::assertMainThread();
    VQAPIDispatcher::dispatcher().requestByAccount(
        account,
        [successBlock = std::move(successBlock)] {
            if (successBlock)
                successBlock();
        },
        vqfacade::orNothing(std::move(failureBlock)));
}
