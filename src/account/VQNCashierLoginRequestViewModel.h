#pragma once

#include "api/VQError.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// The cloud requests of the cashier login: the cashier sign-in, which never
// holds the login up (one that cannot be delivered waits in the handover's
// pending list and is sent again after a later sign-in gets through), and the
// version query with its update offer. Call on the main thread; the blocks run
// on the main thread.
class VQNCashierLoginRequestViewModel {
public:
    using AnswerBlock = std::function<void(const QJsonObject& answer)>;
    using FailureBlock = std::function<void(const VQError& error)>;
    // The outcome of one sign-in: true delivered, false kept for later.
    using SigninDone = std::function<void(bool delivered)>;

    // Sends the sign-in at once ({"cashierJobNumber", "cashierPassword",
    // "loginDateTime"}) and returns; after a success the access token is
    // renewed for the new cashier. `done`, when given, hears the outcome.
    void requestCashierSignin(const QVariantMap& signin, SigninDone done = {});
    // The sign-in itself: a success takes an equal sign-in out of the pending
    // list and sends what remains there; a failure puts it in the list.
    void requestCashierSignin(const QVariantMap& signin, AnswerBlock successBlock, FailureBlock failureBlock);

    // Asks the cloud for the latest version and, when it is higher than this
    // client's, offers the update. A failed query is silent.
    void requestLastVersion();
    // The update alert: "升级" opens the address (https only), "取消" (not
    // offered for a forced update) closes it.
    void popupAlertView(const QString& version, const QString& appDownloadURL, bool isForceUpdate);

    // The body sent for a sign-in: the caller's keys plus "edition", "account"
    // and "terminalDeviceInfo".
    static QVariantMap signinBody(const QVariantMap& signin);
    // Whether `number` is a higher dotted version than `running`: the parts
    // both have are compared from the left as integers, the first that
    // differs decides.
    static bool isHigherVersion(const QString& number, const QString& running);
    // The address used when the version answer names none.
    static QString defaultDownloadPageUrl();
};
