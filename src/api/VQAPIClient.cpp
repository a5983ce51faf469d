#include "api/VQAPIClient.h"

#include "api/CloudAnswerDecoding.h"
#include "api/VQAPIDispatcher.h"
#include "api/VQAPISettings.h"
#include "api/VQTokenAccesser.h"
#include "core/options/DeviceModelName.h"
#include "core/options/VQDeviceInfo.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/crypto/StringDigests.h"
#include "foundation/text/VQBundle.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QUrl>

#include <exception>
#include <limits>

Q_LOGGING_CATEGORY(lcApiClient, "ledrix.api.client")

namespace vqapiclient_detail {

QString normalisedPath(const QString& path)
{
    QString p = path;
    const qsizetype query = p.indexOf(QLatin1Char('?'));
    if (query >= 0)
        p.truncate(query);
    qsizetype begin = 0;
    qsizetype end = p.size();
    while (begin < end && p.at(begin) == QLatin1Char('/'))
        ++begin;
    while (end > begin && p.at(end - 1) == QLatin1Char('/'))
        --end;
    return p.mid(begin, end - begin);
}

// Whether the path is the operation, or ends with it at a "/" boundary.
bool isOperation(const QString& normalised, const char* operation)
{
    const QLatin1String op(operation);
    if (!normalised.endsWith(op))
        return false;
    return normalised.size() == op.size() || normalised.at(normalised.size() - op.size() - 1) == QLatin1Char('/');
}

QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

} // namespace vqapiclient_detail

VQAPIClient::VQAPIClient() : clientVersion_(VQClientVersion::current())
{
    const QByteArray json = QJsonDocument(clientVersion_.toJsonObject()).toJson(QJsonDocument::Compact);
    // A query component as RFC 3986 has it, with the delimiters escaped too.
    clientVersionHeader_ = QUrl::toPercentEncoding(QString::fromUtf8(json), "?/");
}

VQAPIRequest VQAPIClient::withDeadline(const VQAPIRequest& request) const
{
    if (request.deadline)
        return request;
    VQAPIRequest timed = request;
    timed.deadline = VQHTTPSession::deadlineIn(timeout());
    return timed;
}

VQHTTPSession::Headers VQAPIClient::fixedHeaders() const
{
    return {{"apiKey", VQAPISettings::apiKey().toUtf8()},
            {"Accept", "application/json"},
            {"Content-Type", "application/json;charset=utf-8"},
            {"Accept-Content", "gzip"},
            {"clientVersion", clientVersionHeader_}};
}

VQHTTPSession::Headers VQAPIClient::httpRequestHeaders() const
{
    VQHTTPSession::Headers headers = fixedHeaders();
    std::lock_guard lock(headersMutex_);
    headers += lastRequestHeaders_;
    return headers;
}

void VQAPIClient::callPathWithUrl(const VQAPIRequest& request, VQAPIAnswerBlock successBlockInMainThread,
                                  VQAPIFailureBlock failureBlock)
{
    VQAPIRequest timed = request;
    timed.deadline = VQHTTPSession::deadlineIn(timeout());
    VQAPIAnswerBlock success = [block = std::move(successBlockInMainThread)](const QJsonValue& answer,
                                                                           const std::any& object) {
        platform::dispatchMain([block, answer, object]() mutable {
            if (block)
                block(answer, object);
            // A large answer (a whole store's stock) is freed off the main thread.
            platform::dispatchGlobal([answer = std::move(answer)] {});
        });
    };
    VQAPIFailureBlock failure = [block = std::move(failureBlock)](const VQError& error) {
        platform::dispatchMain([block, error] {
            if (block)
                block(error);
        });
    };
    verifyCallPathWithUrl(timed, std::move(success), std::move(failure));
}

void VQAPIClient::verifyCallPathWithUrl(const VQAPIRequest& request, VQAPIAnswerBlock afSuccessBlockInMainThread,
                                        VQAPIFailureBlock failureBlock)
{
    platform::dispatchGlobal([this, request = withDeadline(request), success = std::move(afSuccessBlockInMainThread),
                              failure = std::move(failureBlock)] {
        const QString fullUrl = getRequestUrl(request.url, request.context);
        if (fullUrl.isEmpty()) {
            qCWarning(lcApiClient) << "no base URL for context" << request.context;
            failure(VQError::localErrorWithErrorMessage(vqapiclient_detail::text("网络不稳定")));
            return;
        }
        flushCallFullPathWithUrl(fullUrl, request, success, failure);
    });
}

void VQAPIClient::flushCallFullPathWithUrl(const QString& fullUrl, const VQAPIRequest& request,
                                           VQAPIAnswerBlock afSuccessBlockInMainThread,
                                           VQAPIFailureBlock failureBlock)
{
    platform::dispatchGlobal([this, fullUrl, request = withDeadline(request), success = std::move(afSuccessBlockInMainThread),
                              failure = std::move(failureBlock)] {
        const QUrl url(fullUrl);
        if (!isAllowedUrl(url)) {
            qCWarning(lcApiClient) << "refused a request that is not https:" << url.scheme() << url.host();
            failure(VQError::localErrorWithErrorMessage(vqapiclient_detail::text("服务器地址不安全，已拒绝连接")));
            return;
        }
        bool failed = false;
        const std::optional<QVariantMap> parameters =
            getParametersFromRequestObject(request.requestObject, failure, &failed);
        if (failed)
            return;

        const QString path = operationPath(request);
        std::optional<SignedRequest> signedRequest;
        if (request.partnerService) {
            // Another party: the body as given, nothing of the cloud's.
            if (const std::optional<QByteArray> body = foundation::writeJson(QVariant(parameters.value_or(QVariantMap()))))
                signedRequest = SignedRequest{*body, {}};
        } else {
            signedRequest = signHttpHeadersWithURL(path, parameters);
        }
        if (!signedRequest) {
            failure(VQError::errorWithError(VQHTTPError::withCode(VQURLErrorCode::Unknown,
                                                                  QStringLiteral("body has no JSON form"))));
            return;
        }
        VQHTTPSession::Headers headers;
        if (request.partnerService) {
            headers = {{"Accept", "application/json"}, {"Content-Type", "application/json;charset=utf-8"}};
        } else {
            {
                std::lock_guard lock(headersMutex_);
                lastRequestHeaders_ = signedRequest->headers;
            }
            headers = fixedHeaders() + signedRequest->headers;
        }
        qCDebug(lcApiClient) << "POST" << url.path();
        std::shared_ptr<VQHTTPTask> task = VQHTTPSession::shared().post(
            url, headers, signedRequest->body, *request.deadline,
            [this, request, success, failure](const VQHTTPResult& result) {
                platform::dispatchGlobal([this, result, request, success, failure] {
                    handleResult(result, request, success, failure);
                });
            });
        if (request.requestObject.isParameters()) {
            std::shared_ptr<VQParametersCoding> parameterObject = request.requestObject.parameters();
            platform::dispatchMain([parameterObject, task] { parameterObject->setRequestOperation(task); });
        }
    });
}

void VQAPIClient::handleResult(const VQHTTPResult& result, const VQAPIRequest& request,
                               const VQAPIAnswerBlock& success, const VQAPIFailureBlock& failure)
{
    const QString path = QUrl(request.url).path();
    if (result.error) {
        qCInfo(lcApiClient) << "request failed:" << path << result.error->code;
        failure(VQError::errorWithError(*result.error));
        return;
    }
    const CloudAnswerDecoding decoding = CloudAnswerDecoding::decode(result.httpStatus, result.contentType,
                                                                     result.body, request.expectsCloudEnvelope);
    if (!decoding.answer) {
        qCInfo(lcApiClient) << "bad answer:" << path << decoding.errorCode << decoding.detail;
        VQHTTPError error = VQHTTPError::withCode(decoding.errorCode, decoding.detail);
        error.userInfo.insert(QStringLiteral("statusCode"), result.httpStatus);
        failure(VQError::errorWithError(error));
        return;
    }
    const QJsonValue& answer = *decoding.answer;
    std::any object = answer;
    if (request.workerBlock) {
        // A throwing block must not leave the request unanswered.
        try {
            object = request.workerBlock(answer);
        } catch (const std::exception& e) {
            qCWarning(lcApiClient) << "answer block failed:" << path << e.what();
            failure(VQError::localErrorWithErrorMessage(vqapiclient_detail::text("异常错误原因，请重新操作.")));
            return;
        } catch (...) {
            qCWarning(lcApiClient) << "answer block failed:" << path;
            failure(VQError::localErrorWithErrorMessage(vqapiclient_detail::text("异常错误原因，请重新操作.")));
            return;
        }
    }
    success(answer, object);
}

std::optional<QVariantMap> VQAPIClient::getParametersFromRequestObject(const VQAPIRequestObject& requestObject,
                                                                       const VQAPIFailureBlock& failureBlock,
                                                                       bool* failed)
{
    if (failed)
        *failed = false;
    if (requestObject.isNothing())
        return std::nullopt;
    if (requestObject.isDictionary())
        return requestObject.dictionary();
    try {
        return requestObject.parameters()->requestParameters();
    } catch (...) {
        VQError error = VQError::errorResultModelWithErrorCode(
            std::numeric_limits<std::int64_t>::max(), vqapiclient_detail::text("异常错误原因，请重新操作."));
        error.fromServer = false;
        if (failed)
            *failed = true;
        if (failureBlock)
            failureBlock(error);
        return std::nullopt;
    }
}

QString VQAPIClient::getRequestUrl(const QString& url, std::int32_t context)
{
    if (context >= 1 && context <= 7)
        return VQAPIDispatcher::dispatcher().requestUrlForContext(context, url);
    return url;
}

QString VQAPIClient::operationPath(const VQAPIRequest& request)
{
    if (request.context >= 1 && request.context <= 7)
        return request.url;
    return QUrl(request.url).path();
}

VQAPIClient::SigningKind VQAPIClient::signingKindOfPath(const QString& operationPath)
{
    using vqapiclient_detail::isOperation;
    const QString path = vqapiclient_detail::normalisedPath(operationPath);
    if (isOperation(path, "userRegister/userRegisterForClient") || isOperation(path, "myshop/v1/account/SignIn"))
        return SigningKind::Unsigned;
    if (isOperation(path, "auth/user/signin") || isOperation(path, "auth/user/update/info"))
        return SigningKind::Password;
    if (isOperation(path, "cashier/quick/signin"))
        return SigningKind::CashierPassword;
    if (isOperation(path, "auth/user/refreshAccessToken"))
        return SigningKind::Refresh;
    if (isOperation(path, "ledrix-dispatch/dispatch/queryAreaDomainConfig.do"))
        return SigningKind::Dispatch;
    return SigningKind::Token;
}

std::optional<VQAPIClient::SignedRequest> VQAPIClient::signHttpHeadersWithURL(
    const QString& operationPath, const std::optional<QVariantMap>& parameters)
{
    using vqapiclient_detail::isOperation;
    const SigningKind kind = signingKindOfPath(operationPath);
    SignedRequest signedRequest;

    const QString deviceNumber = VQDeviceInfo::deviceNumber() + QLatin1Char('.') + VQBundle::bundleID()
        + QLatin1Char('.') + VQDeviceInfo::systemModel();
    const QByteArray time = QByteArray::number(static_cast<qlonglong>(platform::Clock::nowMSecsSinceEpoch()));
    const QString deviceName = DeviceModelName::getDeviceName() + QLatin1Char('-') + VQAPISettings::deviceName();

    if (kind == SigningKind::Unsigned) {
        if (parameters) {
            const std::optional<QByteArray> body = foundation::writeJson(QVariant(*parameters));
            if (!body)
                return std::nullopt;
            signedRequest.body = *body;
        }
        signedRequest.headers = {{"deviceNumber", deviceNumber.toUtf8()},
                                 {"time-stamp", time},
                                 {"clientDeviceName", deviceName.toUtf8()}};
        return signedRequest;
    }

    QVariantMap copy = parameters.value_or(QVariantMap());
    const QString password = copy.value(QStringLiteral("password")).toString();
    copy.remove(QStringLiteral("password"));
    QString cashierPassword = QStringLiteral("");
    if (copy.contains(QStringLiteral("cashierPassword"))) {
        cashierPassword = copy.value(QStringLiteral("cashierPassword")).toString();
        const QString path = vqapiclient_detail::normalisedPath(operationPath);
        if (!isOperation(path, "auth/pad/cashier/signin") && !isOperation(path, "pos/v1_02/StoreSso/OauthToken"))
            copy.remove(QStringLiteral("cashierPassword"));
    }
    const std::optional<QByteArray> body = foundation::writeJson(QVariant(copy));
    if (!body)
        return std::nullopt;
    signedRequest.body = *body;
    const QString bodyText = QString::fromUtf8(*body);
    const QString timeText = QString::fromLatin1(time);

    switch (kind) {
    case SigningKind::Password:
        signedRequest.headers.append({"data-signature", stringFromMD5(password + bodyText).toLatin1()});
        break;
    case SigningKind::CashierPassword:
        signedRequest.headers.append({"data-signature", stringFromMD5(cashierPassword + bodyText).toLatin1()});
        break;
    case SigningKind::Refresh:
        signedRequest.headers.append(
            {"data-token-signature", stringFromMD5(bodyText + timeText + VQTokenAccesser::refreshToken()).toLatin1()});
        break;
    case SigningKind::Token:
        signedRequest.headers.append(
            {"data-token-signature", stringFromMD5(bodyText + timeText + VQTokenAccesser::accessToken()).toLatin1()});
        break;
    case SigningKind::Dispatch:
    case SigningKind::Unsigned:
        break;
    }
    signedRequest.headers.append({"deviceNumber", deviceNumber.toUtf8()});
    signedRequest.headers.append({"time-stamp", time});
    signedRequest.headers.append({"clientDeviceName", deviceName.toUtf8()});
    return signedRequest;
}

bool VQAPIClient::isAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}
