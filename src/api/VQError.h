#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>

struct VQHTTPError;

// The error of every cloud failure. `code` and `domain` are the base error's
// (what decides how a failure is handled); the rest is what screens show and
// what callers branch on.
class VQError {
public:
    // Base error.
    QString domain;
    std::int64_t code = 0;
    QJsonObject userInfo;

    // 200 for failed answers and local errors; the platform's code for a
    // failed HTTP exchange (all negative).
    std::int32_t errorCode = 0;
    QString errorMessage;
    QString errorTitle;
    // True when the failure came back from the exchange: a failed answer or a
    // failed HTTP exchange. False when raised before sending or by the user.
    bool fromServer = false;
    // The answer's "errorCode", or the platform error's code.
    std::int32_t serverErrorCode = 0;
    // The failed answer, or the platform error's user info.
    QJsonValue responseObject;

    // Domain "NSCocoaErrorDomain" and the code; errorCode is the code's low 32
    // bits; the message is the object when it is a text, else its "message",
    // else each of its "messages" followed by a line feed, else empty.
    static VQError errorResultModelWithErrorCode(std::int64_t code, const QJsonValue& responseObject);
    // A failed HTTP exchange.
    static VQError errorWithError(const VQHTTPError& error);
    // Local errors: code 200, not from the server.
    static VQError localError();
    static VQError localErrorWithErrorMessage(const QString& message);

    // Whether this is a failed answer of the cloud (as opposed to a local
    // error or a failed exchange): only these can mean "sign in again".
    bool isFailedAnswer() const { return fromServer && code == 200 && responseObject.isObject(); }

    static const QString kCocoaErrorDomain;
};
