#include "api/VQAPITokenOperation.h"

#include "account/VQCashier.h"
#include "api/VQAPIDispatcher.h"
#include "api/VQAPIErrorDispose.h"
#include "api/VQAPISettings.h"
#include "api/VQTokenAccesser.h"
#include "core/options/VQAppContext.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"

#include <QLocale>

namespace vqapitokenoperation_detail {

VQAPIRequest tokenRequest(const QString& path, const QVariantMap& body)
{
    VQAPIRequest request;
    request.context = 1;
    request.url = path;
    request.requestObject = body;
    request.workerBlock = [](const QJsonValue& answer) { return std::any(answer); };
    return request;
}

bool isSuccessStatus(const QJsonObject& answer)
{
    return answer.value(QStringLiteral("status")).toString().compare(QLatin1String("success"), Qt::CaseInsensitive) == 0;
}

} // namespace vqapitokenoperation_detail

VQAPITokenOperation& VQAPITokenOperation::sharedInstance()
{
    static VQAPITokenOperation instance;
    return instance;
}

void VQAPITokenOperation::filterResponse(const QJsonObject& answer, const AnswerBlock& successBlock,
                                         const VQAPIFailureBlock& failureBlock)
{
    // The client has already refused answers without "status".
    if (!vqapitokenoperation_detail::isSuccessStatus(answer)) {
        if (failureBlock)
            failureBlock(VQAPIErrorDispose::errorByResponse(answer));
        return;
    }
    const QJsonObject token = answer.value(QStringLiteral("token")).toObject();
    if (token.contains(QStringLiteral("accessToken")))
        VQTokenAccesser::setAccessToken(token.value(QStringLiteral("accessToken")).toString());
    if (token.contains(QStringLiteral("refreshToken")))
        VQTokenAccesser::setRefreshToken(token.value(QStringLiteral("refreshToken")).toString());
    if (successBlock)
        successBlock(answer);
}

void VQAPITokenOperation::signIn(const QString& path, const QVariantMap& body, AnswerBlock successBlock,
                                 VQAPIFailureBlock failureBlock)
{
    auto toMain = [](std::function<void()> block) { platform::dispatchMain(std::move(block)); };
    syncSemaphore_.enter([this, path, body, successBlock, failureBlock, toMain](VQAPIRequestGate::Leave leave) {
        client_.callPathWithUrl(
            vqapitokenoperation_detail::tokenRequest(path, body),
            [successBlock, failureBlock, leave, toMain](const QJsonValue& answer, const std::any&) {
                platform::dispatchGlobal([answer, successBlock, failureBlock, leave, toMain] {
                    filterResponse(
                        answer.toObject(),
                        [&](const QJsonObject& accepted) {
                            leave();
                            toMain([successBlock, accepted] {
                                if (successBlock)
                                    successBlock(accepted);
                            });
                        },
                        [&](const VQError& error) {
                            leave();
                            toMain([failureBlock, error] {
                                if (failureBlock)
                                    failureBlock(error);
                            });
                        });
                });
            },
            [failureBlock, leave, toMain](const VQError& error) {
                platform::dispatchGlobal([error, failureBlock, leave, toMain] {
                    leave();
                    toMain([failureBlock, error] {
                        if (failureBlock)
                            failureBlock(error);
                    });
                });
            });
    });
}

void VQAPITokenOperation::requestUserLoginWithAccount(const QString& account, const QString& password,
                                                      AnswerBlock successBlock, VQAPIFailureBlock failureBlock)
{
    if (account.isEmpty() || password.isEmpty()) {
        const VQError error = VQError::localErrorWithErrorMessage(
            VQInternationalControl::localizedText(QStringLiteral("账号或者密码为空")));
        platform::dispatchMain([failureBlock, error] {
            if (failureBlock)
                failureBlock(error);
        });
        return;
    }
    const QVariantMap body{{QStringLiteral("account"), account},
                           {QStringLiteral("password"), password},
                           {QStringLiteral("terminalType"), 200},
                           {QStringLiteral("clientDeviceUid"), VQAPISettings::clientDeviceUid()}};
    signIn(QStringLiteral("auth/user/signin/"), body, std::move(successBlock), std::move(failureBlock));
}

void VQAPITokenOperation::requestUserLoginWithAccount(const QString& account, const QString& jobNumber,
                                                      const QString& jobPassword, AnswerBlock successBlock,
                                                      VQAPIFailureBlock failureBlock)
{
    if (account.isEmpty() || jobNumber.isEmpty() || jobPassword.isEmpty()) {
        const VQError error = VQError::localErrorWithErrorMessage(
            VQInternationalControl::localizedText(QStringLiteral("账号、收银员工号、收银员密码为空")));
        platform::dispatchMain([failureBlock, error] {
            if (failureBlock)
                failureBlock(error);
        });
        return;
    }
    const QVariantMap body{
        {QStringLiteral("account"), account},
        {QStringLiteral("cashierJobNumber"), jobNumber},
        {QStringLiteral("cashierPassword"), jobPassword},
        {QStringLiteral("terminalType"), QStringLiteral("200")},
        {QStringLiteral("edition"), VQAPISettings::edition()},
        {QStringLiteral("loginDatetime"),
         QLocale::c().toString(platform::Clock::now(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {QStringLiteral("clientDeviceUid"), VQAPISettings::clientDeviceUid()}};
    signIn(QStringLiteral("cashier/quick/signin"), body, std::move(successBlock), std::move(failureBlock));
}

void VQAPITokenOperation::requestRefreshAccessTokenWithSuccessBlock(AnswerBlock successBlock,
                                                                    VQAPIFailureBlock failureBlock)
{
    QVariantMap body{{QStringLiteral("account"), VQAppContext::getUsername()}};
    if (const std::shared_ptr<const VQCashier> cashier = VQAppContext::getCashier())
        body.insert(QStringLiteral("cashierUid"), static_cast<qlonglong>(cashier->uid));
    syncSemaphore_.enter([this, body, successBlock, failureBlock](VQAPIRequestGate::Leave leave) {
        client_.callPathWithUrl(
            vqapitokenoperation_detail::tokenRequest(QStringLiteral("auth/user/refreshAccessToken/"), body),
            [successBlock, leave](const QJsonValue& answer, const std::any&) {
                platform::dispatchGlobal([answer, successBlock, leave] {
                    const QJsonObject object = answer.toObject();
                    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
                    if (data.contains(QStringLiteral("accessToken")))
                        VQTokenAccesser::setAccessToken(data.value(QStringLiteral("accessToken")).toString());
                    leave();
                    if (successBlock)
                        successBlock(object);
                });
            },
            [failureBlock, leave](const VQError& error) {
                platform::dispatchGlobal([error, failureBlock, leave] {
                    leave();
                    if (failureBlock)
                        failureBlock(error);
                });
            });
    });
}

void VQAPITokenOperation::logOffWithAccount(const QString& account)
{
    VQTokenAccesser::removeTokens();
    VQAPIDispatcher::clearCache(account);
}
