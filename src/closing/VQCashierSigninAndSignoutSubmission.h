#pragma once

#include <QVariantMap>

// The cashier sign-ins the cloud has not received yet (user default
// "CashierInfoListForNoSignin"). An entry keeps "cashierJobNumber" and
// "loginDateTime"; its "cashierPassword" lives in the keychain, never in the
// user defaults.
class VQCashierSigninAndSignoutSubmission {
public:
    // On the submission's own queue: finds the entry with the same job number
    // (letter case ignored) and login time; with `insert` false removes it,
    // with `insert` true adds the sign-in when there is none. Nothing for an
    // empty sign-in. Returns at once.
    static void processCashierInfoNoSignin(const QVariantMap& signin, bool insert);
    // Forgets every pending sign-in and its password (a log-off); waits for
    // queued changes.
    static void clearPendingSignins();
    // The pending entries as kept, without passwords (waits for queued changes).
    static QList<QVariantMap> pendingSignins();
    // The same, each with its "cashierPassword" from the keychain again, for
    // sending (waits for queued changes).
    static QList<QVariantMap> pendingSigninsWithPasswords();

    VQCashierSigninAndSignoutSubmission() = delete;
};
