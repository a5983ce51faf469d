#include "api/VQError.h"

#include "api/VQHTTPSession.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/text/VQInternationalControl.h"

#include <QJsonArray>

const QString VQError::kCocoaErrorDomain = QStringLiteral("NSCocoaErrorDomain");

VQError VQError::errorResultModelWithErrorCode(std::int64_t code, const QJsonValue& responseObject)
{
    VQError error;
    error.domain = kCocoaErrorDomain;
    error.code = code;
    error.errorCode = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(code)));
    if (responseObject.isString()) {
        error.errorMessage = responseObject.toString();
    } else {
        const QJsonObject object = responseObject.toObject();
        const QJsonValue message = object.value(QStringLiteral("message"));
        if (!message.isUndefined() && !message.isNull()) {
            error.errorMessage = foundation::textValue(message);
        } else {
            QString text;
            for (const QJsonValue& line : object.value(QStringLiteral("messages")).toArray())
                text += foundation::textValue(line) + QLatin1Char('\n');
            error.errorMessage = text;
        }
    }
    if (error.errorMessage.isNull())
        error.errorMessage = QStringLiteral("");
    return error;
}

VQError VQError::errorWithError(const VQHTTPError& platformError)
{
    VQError error;
    error.domain = platformError.domain;
    error.code = platformError.code;
    error.userInfo = platformError.userInfo;
    error.errorCode = static_cast<std::int32_t>(platformError.code);
    error.errorMessage = platformError.localizedDescription;
    error.fromServer = true;
    error.serverErrorCode = static_cast<std::int32_t>(platformError.code);
    error.responseObject = platformError.userInfo;
    return error;
}

VQError VQError::localError()
{
    return localErrorWithErrorMessage(VQInternationalControl::localizedText(QStringLiteral("数据错误")));
}

VQError VQError::localErrorWithErrorMessage(const QString& message)
{
    VQError error;
    error.domain = kCocoaErrorDomain;
    error.code = 200;
    error.errorCode = 200;
    error.errorMessage = message;
    return error;
}
