#include "api/VQAPIErrorDispose.h"

#include "account/VQUserLoginControl.h"
#include "api/VQAPIClient.h"
#include "api/VQAPITokenOperation.h"
#include "core/options/VQAppContext.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"

#include <QJsonObject>
#include <QLoggingCategory>

#include <any>
#include <utility>

Q_LOGGING_CATEGORY(lcErrorDispose, "ledrix.api.errors")

namespace vqapierrordispose_detail {

constexpr std::int32_t kTokenExpired = 1028;
constexpr std::int32_t kLoginExpired = 1027;
constexpr std::int32_t kSignInAgain = 1032;

QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

struct StoredLogin {
    QString account;
    QString password;
    QString jobNumber;
    QString jobPassword;

    static StoredLogin read()
    {
        return {VQAppContext::getUsername(), VQAppContext::getPassword(), VQAppContext::getJobNumber(),
                VQAppContext::getJobPassword()};
    }
    bool hasAccountPassword() const { return !account.isEmpty() && !password.isEmpty(); }
    bool hasJobLogin() const
    {
        return !account.isEmpty() && password.isEmpty() && !jobNumber.isEmpty() && !jobPassword.isEmpty();
    }
};

void failLater(const VQAPIFailureBlock& failureBlock, const VQError& error)
{
    platform::dispatchMain([failureBlock, error] {
        if (failureBlock)
            failureBlock(error);
    });
}

// The blocks of a refresh or sign-in made for a request: whatever it brings
// back is judged by the policy as operation `operationType` of that request.
struct JudgingBlocks {
    VQAPITokenOperation::AnswerBlock success;
    VQAPIFailureBlock failure;
};

JudgingBlocks judgedAs(VQAPIClient& client, const VQAPIRequest& request, std::int64_t operationType,
                       VQAPISuccessBlock successBlock, VQAPIFailureBlock failureBlock)
{
    VQAPIClient* requestClient = &client;
    return {[requestClient, request, operationType, successBlock, failureBlock](const QJsonObject& answer) {
                VQAPIErrorDispose::successWithAPIClient(*requestClient, answer, std::any(), request, operationType,
                                                        successBlock, failureBlock);
            },
            [requestClient, request, operationType, successBlock, failureBlock](const VQError& error) {
                VQAPIErrorDispose::failureWithAPIClient(*requestClient, error, request, operationType,
                                                        successBlock, failureBlock);
            }};
}

} // namespace vqapierrordispose_detail

bool VQAPIErrorDispose::isFailedAnswer(const QJsonValue& response)
{
    const QJsonObject object = response.toObject();
    const QJsonValue status = object.value(QStringLiteral("status"));
    if (status.isUndefined())
        return false;
    return foundation::textValue(status).compare(QLatin1String("success"), Qt::CaseInsensitive) != 0;
}

std::int32_t VQAPIErrorDispose::errorCodeOfAnswer(const QJsonValue& response)
{
    return foundation::intValue(response.toObject().value(QStringLiteral("errorCode")));
}

VQError VQAPIErrorDispose::errorByResponse(const QJsonValue& response)
{
    return errorByResponse(response, errorCodeOfAnswer(response));
}

VQError VQAPIErrorDispose::errorByResponse(const QJsonValue& response, std::int32_t errorCode)
{
    VQError error = VQError::errorResultModelWithErrorCode(200, response);
    error.fromServer = true;
    error.responseObject = response;
    error.serverErrorCode = errorCode;
    return error;
}

void VQAPIErrorDispose::successWithAPIClient(VQAPIClient& client, const QJsonValue& response, const std::any& object,
                                             const VQAPIRequest& request, std::int64_t operationType,
                                             VQAPISuccessBlock successBlock, VQAPIFailureBlock failureBlock)
{
    using namespace vqapierrordispose_detail;
    if (isFailedAnswer(response)) {
        const std::int32_t code = errorCodeOfAnswer(response);
        if (code == kTokenExpired && operationType == 0) {
            refreshAccessTokeWithAPIClient(client, request, 1, std::move(successBlock), std::move(failureBlock));
        } else if (code == kLoginExpired) {
            userLoginControlWithClient(client, request, response, 1, std::move(successBlock),
                                       std::move(failureBlock));
        } else if (code == kSignInAgain) {
            const StoredLogin stored = StoredLogin::read();
            if (stored.hasAccountPassword())
                requestUserLoginWithAccount(stored.account, stored.password, client, request, 1,
                                            std::move(successBlock), std::move(failureBlock));
            else if (stored.hasJobLogin())
                requestUserLoginWithAccount(stored.account, stored.jobNumber, stored.jobPassword, client, request, 1,
                                            std::move(successBlock), std::move(failureBlock));
            else if (failureBlock)
                failureBlock(errorByResponse(response));
        } else {
            // Any other code, and a refresh whose own answer says the token
            // expired: one refresh per request is all it gets.
            if (failureBlock)
                failureBlock(errorByResponse(response));
        }
        return;
    }
    if (operationType == 0) {
        if (successBlock)
            successBlock(object);
        return;
    }
    // A refresh or sign-in made for the request succeeded: send it once more.
    // Its answer is final, whatever it says.
    client.callPathWithUrl(
        request,
        [successBlock, failureBlock](const QJsonValue& answer, const std::any& repeated) {
            if (isFailedAnswer(answer)) {
                if (failureBlock)
                    failureBlock(errorByResponse(answer));
            } else if (successBlock) {
                successBlock(repeated);
            }
        },
        [failureBlock](const VQError& error) {
            if (failureBlock)
                failureBlock(error);
        });
}

void VQAPIErrorDispose::failureWithAPIClient(VQAPIClient& client, const VQError& response,
                                             const VQAPIRequest& request, std::int64_t operationType,
                                             VQAPISuccessBlock successBlock, VQAPIFailureBlock failureBlock)
{
    using namespace vqapierrordispose_detail;
    Q_UNUSED(operationType);
    if (response.code == kTokenExpired) {
        refreshAccessTokeWithAPIClient(client, request, 1, std::move(successBlock), std::move(failureBlock));
    } else if (response.code == kLoginExpired || response.isFailedAnswer()) {
        // A sign-in the cloud refused: ask again. Local errors and failed
        // exchanges go to the caller as they are.
        userLoginControlWithClient(client, request, response, 1, std::move(successBlock), std::move(failureBlock));
    } else if (failureBlock) {
        failureBlock(response);
    }
}

void VQAPIErrorDispose::refreshAccessTokeWithAPIClient(VQAPIClient& client, const VQAPIRequest& request,
                                                       std::int64_t operationType,
                                                       VQAPISuccessBlock afSuccessBlockInMainThread,
                                                       VQAPIFailureBlock failureBlock)
{
    auto [success, failure] = vqapierrordispose_detail::judgedAs(client, request, operationType,
                                                                 std::move(afSuccessBlockInMainThread),
                                                                 std::move(failureBlock));
    VQAPITokenOperation::sharedInstance().requestRefreshAccessTokenWithSuccessBlock(std::move(success),
                                                                                    std::move(failure));
}

void VQAPIErrorDispose::requestUserLoginWithAccount(const QString& account, const QString& password,
                                                    VQAPIClient& client, const VQAPIRequest& request,
                                                    std::int64_t operationType,
                                                    VQAPISuccessBlock afSuccessBlockInMainThread,
                                                    VQAPIFailureBlock failureBlock)
{
    auto [success, failure] = vqapierrordispose_detail::judgedAs(client, request, operationType,
                                                                 std::move(afSuccessBlockInMainThread),
                                                                 std::move(failureBlock));
    VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(account, password, std::move(success),
                                                                      std::move(failure));
}

void VQAPIErrorDispose::requestUserLoginWithAccount(const QString& account, const QString& jobNumber,
                                                    const QString& jobPassword, VQAPIClient& client,
                                                    const VQAPIRequest& request, std::int64_t operationType,
                                                    VQAPISuccessBlock afSuccessBlockInMainThread,
                                                    VQAPIFailureBlock failureBlock)
{
    auto [success, failure] = vqapierrordispose_detail::judgedAs(client, request, operationType,
                                                                 std::move(afSuccessBlockInMainThread),
                                                                 std::move(failureBlock));
    VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(account, jobNumber, jobPassword,
                                                                      std::move(success), std::move(failure));
}

void VQAPIErrorDispose::userLoginControlWithClient(VQAPIClient& client, const VQAPIRequest& request,
                                                   const std::variant<VQError, QJsonValue>& response,
                                                   std::int64_t operationType,
                                                   VQAPISuccessBlock afSuccessBlockInMainThread,
                                                   VQAPIFailureBlock failureBlock)
{
    using namespace vqapierrordispose_detail;
    const StoredLogin stored = StoredLogin::read();
    const QString message = text("账户登录失效，请重新登录");
    VQAPIClient* requestClient = &client;
    auto cancelled = [failureBlock] { failLater(failureBlock, VQError::localErrorWithErrorMessage(text("用户取消重新登录"))); };
    // An empty answer is no answer: the prompt comes back.
    auto askAgain = [requestClient, request, response, operationType, afSuccessBlockInMainThread, failureBlock] {
        userLoginControlWithClient(*requestClient, request, response, operationType, afSuccessBlockInMainThread,
                                   failureBlock);
    };

    // The prompts of the store login: the account is typed again, so a
    // different store account can take over the expired session.
    if (stored.hasAccountPassword()) {
        VQUserLoginControl::popupInputAccountInfoAlertViewWithMessage(
            message,
            [requestClient, request, operationType, afSuccessBlockInMainThread, failureBlock,
             askAgain](const QString& account, const QString& password) {
                if (account.isEmpty() || password.isEmpty())
                    askAgain();
                else
                    requestUserLoginWithAccount(account, password, *requestClient, request, operationType,
                                                afSuccessBlockInMainThread, failureBlock);
            },
            cancelled);
        return;
    }
    if (stored.hasJobLogin()) {
        VQUserLoginControl::popupInputAccountAndJobAccountAlertViewWithMessage(
            message,
            [requestClient, request, operationType, afSuccessBlockInMainThread, failureBlock,
             askAgain](const QString& account, const QString& jobNumber, const QString& password) {
                if (account.isEmpty() || jobNumber.isEmpty() || password.isEmpty())
                    askAgain();
                else
                    requestUserLoginWithAccount(account, jobNumber, password, *requestClient, request,
                                                operationType, afSuccessBlockInMainThread, failureBlock);
            },
            cancelled);
        return;
    }
    const VQError error = std::holds_alternative<VQError>(response) ? std::get<VQError>(response)
                                                                     : errorByResponse(std::get<QJsonValue>(response));
    failLater(failureBlock, error);
}
