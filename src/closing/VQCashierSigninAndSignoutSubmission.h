#pragma once

#include "closing/VQNHandoverLocalHistoryDao.h"

#include <QList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>

class VQError;
class VQOrder;
namespace platform {
class DispatchQueue;
}

// Brings to the cloud what the device recorded while it could not reach it:
// cashier sign-ins that failed (user default "CashierInfoListForNoSignin"),
// and, behind the unsent orders and unreported reversals, the handovers stored
// as not sent. An entry keeps "cashierJobNumber" and "loginDateTime"; its
// "cashierPassword" lives in the keychain, never in the user defaults.
//
// One process-wide object with two serial queues: sign-ins on one, orders,
// reversals and handovers on the other, so the two proceed side by side.
// Blocks handed in run on the main thread.
class VQCashierSigninAndSignoutSubmission {
public:
    using CompleteBlock = std::function<void()>;
    using FailureBlock = std::function<void(const VQError& error)>;

    static VQCashierSigninAndSignoutSubmission& sharedInstance();

    // On the sign-in queue: finds the entry with the same job number (letter
    // case ignored) and login time; with `insert` false removes it, with
    // `insert` true adds the sign-in when there is none. Nothing for an empty
    // sign-in. Then, when the network is reachable, a sign-in pass. Returns
    // at once.
    static void processCashierInfoNoSignin(const QVariantMap& signin, bool insert);
    // Sign-in pass, without waiting: sends the oldest pending entry; one whose
    // job number belongs to no enabled cashier is dropped unsent. `complete`
    // runs when nothing was sent or the cloud took it, `failure` when the
    // cloud refused it (the entry stays for the next trigger).
    static void requestCashierSigninListWithCompleteBlock(CompleteBlock complete, FailureBlock failure);
    // Resend pass, without waiting: the unsent orders go to the order upload;
    // when there are none, the oldest unreported reversal; when there is none
    // either, the handovers stored as not sent (newest first) and the case
    // unpacking stored while offline.
    static void requestCashierSignoutList();
    // A handover was stored as not sent: a resend pass when the network is
    // reachable (the stored record is what is sent; the arguments are not).
    static void processCashierInfoNoSignout(const QVariantMap& handover, bool insert);
    static std::shared_ptr<platform::DispatchQueue> getCashierSignoutSyncQueue();

    // Forgets every pending sign-in and its password (a log-off); waits for
    // queued changes.
    static void clearPendingSignins();
    // The pending entries as kept, without passwords (waits for queued changes).
    static QList<QVariantMap> pendingSignins();
    // The same, each with its "cashierPassword" from the keychain again, for
    // sending (waits for queued changes).
    static QList<QVariantMap> pendingSigninsWithPasswords();

    // Makes the network coming back run a sign-in pass, then a resend pass
    // (false removes that). Main thread.
    static void installNetworkResend(bool install);

    // Waits until the sign-out queue has run what it was given (tests).
    static void waitForPump();

    // The body a stored handover is resent with.
    static QVariantMap handoverBody(const VQNHandoverLocalHistoryDao::UnsentHandover& record);

    VQCashierSigninAndSignoutSubmission(const VQCashierSigninAndSignoutSubmission&) = delete;
    VQCashierSigninAndSignoutSubmission& operator=(const VQCashierSigninAndSignoutSubmission&) = delete;

private:
    using Handover = VQNHandoverLocalHistoryDao::UnsentHandover;

    VQCashierSigninAndSignoutSubmission();

    // Sign-in queue.
    void updateSignins(const QVariantMap& signin, bool insert, bool passWhenReachable);
    void signinPass(CompleteBlock complete, FailureBlock failure);
    void requestCashierSignin(const QVariantMap& signin, CompleteBlock complete, FailureBlock failure);
    // Sign-out queue.
    void resendPass();
    void sendOfflineOrder(const QList<std::shared_ptr<VQOrder>>& orders);
    void processReverseOrder(const std::shared_ptr<VQOrder>& order);
    void checkCashierSignoutList();
    void requestSuccessiont();
    void requestCashierSuccessiont(const Handover& record, std::function<void(bool)> completion);

    std::shared_ptr<platform::DispatchQueue> signinQueue_;
    std::shared_ptr<platform::DispatchQueue> signoutQueue_;
    QVariantMap cashierInfoNoSignin_;   // sign-in queue only
    QList<Handover> cashierInfoList_;   // sign-out queue only
    bool handoverInFlight_ = false;     // sign-out queue only
};
