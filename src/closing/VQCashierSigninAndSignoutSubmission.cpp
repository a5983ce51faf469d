#include "closing/VQCashierSigninAndSignoutSubmission.h"

#include "account/VQCashierDao.h"
#include "account/VQNCashierLoginRequestViewModel.h"
#include "api/ReachabilitySource.h"
#include "api/VQAPIService.h"
#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQNetworkDetection.h"
#include "catalog/unpack/VQPackAndUnpackControl.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "foundation/time/DateFormats.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"
#include "sale/upload/VQOrderService.h"

#include <QJsonObject>
#include <QString>
#include <QVariantList>

#include <utility>

namespace vqcashiersigninandsignoutsubmission_detail {

const QString kListKey = QStringLiteral("CashierInfoListForNoSignin");
const QString kJobNumber = QStringLiteral("cashierJobNumber");
const QString kPassword = QStringLiteral("cashierPassword");
const QString kLoginDateTime = QStringLiteral("loginDateTime");
const QString kQueueLabel = QStringLiteral("cashierSignoutSyncQueue");

// The keychain item of one pending sign-in's password.
QString passwordKey(const QVariantMap& signin)
{
    return QStringLiteral("%1.%2.%3")
        .arg(kListKey, signin.value(kJobNumber).toString().toLower(), signin.value(kLoginDateTime).toString());
}

bool sameSignin(const QVariantMap& a, const QVariantMap& b)
{
    return a.value(kJobNumber).toString().compare(b.value(kJobNumber).toString(), Qt::CaseInsensitive) == 0
        && a.value(kLoginDateTime).toString() == b.value(kLoginDateTime).toString();
}

// The stored entries, without passwords.
QVariantList storedList()
{
    return platform::UserDefaults::standard().object(kListKey).toList();
}

QVariantMap withPassword(QVariantMap entry)
{
    entry.insert(kPassword, platform::Keychain::getString(passwordKey(entry)).value_or(QString()));
    return entry;
}

void removeStored(const QVariantMap& signin)
{
    QVariantList list = storedList();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (sameSignin(list.at(i).toMap(), signin)) {
            platform::Keychain::remove(passwordKey(list.at(i).toMap()));
            list.removeAt(i);
            platform::UserDefaults::standard().set(kListKey, list);
            return;
        }
    }
}

void onMain(std::function<void()> block)
{
    if (block)
        platform::DispatchQueue::main()->async(std::move(block));
}

} // namespace vqcashiersigninandsignoutsubmission_detail

namespace submission = vqcashiersigninandsignoutsubmission_detail;

VQCashierSigninAndSignoutSubmission::VQCashierSigninAndSignoutSubmission()
    : signinQueue_(platform::DispatchQueue::serial(submission::kQueueLabel)),
      signoutQueue_(platform::DispatchQueue::serial(submission::kQueueLabel))
{
}

VQCashierSigninAndSignoutSubmission& VQCashierSigninAndSignoutSubmission::sharedInstance()
{
    static VQCashierSigninAndSignoutSubmission instance;
    return instance;
}

// ---- Pending sign-ins -------------------------------------------------------

void VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignin(const QVariantMap& signin, bool insert)
{
    if (signin.isEmpty())
        return;
    auto& self = sharedInstance();
    self.signinQueue_->async([&self, signin, insert] { self.updateSignins(signin, insert, true); });
}

void VQCashierSigninAndSignoutSubmission::updateSignins(const QVariantMap& signin, bool insert,
                                                        bool passWhenReachable)
{
    using namespace submission;
    QVariantList list = storedList();
    qsizetype found = -1;
    for (qsizetype i = 0; i < list.size() && found < 0; ++i) {
        if (sameSignin(list.at(i).toMap(), signin))
            found = i;
    }
    if (!insert && found >= 0) {
        platform::Keychain::remove(passwordKey(list.at(found).toMap()));
        list.removeAt(found);
        platform::UserDefaults::standard().set(kListKey, list);
    } else if (insert && found < 0) {
        QVariantMap entry = signin;
        platform::Keychain::setString(passwordKey(entry), entry.take(kPassword).toString());
        list.append(entry);
        platform::UserDefaults::standard().set(kListKey, list);
    }
    if (passWhenReachable) {
        // Reachability is known on the main thread only.
        platform::DispatchQueue::main()->async([] {
            if (VQNetworkDetection::isNetworkConnected())
                requestCashierSigninListWithCompleteBlock({}, {});
        });
    }
}

void VQCashierSigninAndSignoutSubmission::requestCashierSigninListWithCompleteBlock(CompleteBlock complete,
                                                                                   FailureBlock failure)
{
    auto& self = sharedInstance();
    self.signinQueue_->async([&self, complete = std::move(complete), failure = std::move(failure)]() mutable {
        self.signinPass(std::move(complete), std::move(failure));
    });
}

void VQCashierSigninAndSignoutSubmission::signinPass(CompleteBlock complete, FailureBlock failure)
{
    using namespace submission;
    const QVariantList list = storedList();
    if (list.isEmpty()) {
        onMain(std::move(complete));
        return;
    }
    const QVariantMap first = withPassword(list.first().toMap());
    const QString jobNumber = first.value(kJobNumber).toString();
    if (jobNumber.isEmpty() || !VQCashierDao::findByCode(jobNumber)) {
        // Nobody could sign in with it any more; the next entry waits for the next pass.
        removeStored(first);
        onMain(std::move(complete));
        return;
    }
    cashierInfoNoSignin_ = first;
    requestCashierSignin(first, std::move(complete), std::move(failure));
}

void VQCashierSigninAndSignoutSubmission::requestCashierSignin(const QVariantMap& signin, CompleteBlock complete,
                                                               FailureBlock failure)
{
    platform::DispatchQueue::main()->async([signin, complete = std::move(complete),
                                            failure = std::move(failure)]() mutable {
        if (!VQNetworkDetection::isNetworkConnected()) {
            if (complete)
                complete(); // the entry stays pending
            return;
        }
        vqfacade::call(
            VQAPIService::sharedInstance(), QStringLiteral("auth/pad/cashier/signin/"),
            VQNCashierLoginRequestViewModel::signinBody(signin),
            [signin, complete = std::move(complete)](const QJsonObject&) {
                // Removed first, so the pass this starts sees the next entry.
                processCashierInfoNoSignin(signin, false);
                if (complete)
                    complete();
            },
            // The entry stays where it was; no new pass, so a refusal is not
            // sent again until the next trigger.
            [failure = std::move(failure)](const VQError& error) {
                if (failure)
                    failure(error);
            });
    });
}

void VQCashierSigninAndSignoutSubmission::clearPendingSignins()
{
    using namespace submission;
    sharedInstance().signinQueue_->sync([] {
        for (const QVariant& entry : storedList())
            platform::Keychain::remove(passwordKey(entry.toMap()));
        platform::UserDefaults::standard().remove(kListKey);
    });
}

QList<QVariantMap> VQCashierSigninAndSignoutSubmission::pendingSignins()
{
    QList<QVariantMap> entries;
    sharedInstance().signinQueue_->sync([&entries] {
        for (const QVariant& entry : submission::storedList())
            entries.append(entry.toMap());
    });
    return entries;
}

QList<QVariantMap> VQCashierSigninAndSignoutSubmission::pendingSigninsWithPasswords()
{
    QList<QVariantMap> entries;
    sharedInstance().signinQueue_->sync([&entries] {
        for (const QVariant& entry : submission::storedList())
            entries.append(submission::withPassword(entry.toMap()));
    });
    return entries;
}

// ---- Orders, reversals and handovers -----------------------------------------

std::shared_ptr<platform::DispatchQueue> VQCashierSigninAndSignoutSubmission::getCashierSignoutSyncQueue()
{
    return sharedInstance().signoutQueue_;
}

void VQCashierSigninAndSignoutSubmission::requestCashierSignoutList()
{
    auto& self = sharedInstance();
    self.signoutQueue_->async([&self] { self.resendPass(); });
}

void VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignout(const QVariantMap&, bool)
{
    platform::DispatchQueue::main()->async([] {
        if (VQNetworkDetection::isNetworkConnected())
            requestCashierSignoutList();
    });
}

void VQCashierSigninAndSignoutSubmission::resendPass()
{
    // The upload sends one batch per request; its success asks for the next pass.
    const VQOrderDao::Orders unsent = VQOrderDao::findUnsentOrder(VQOrderService::kBatchSize);
    if (!unsent.isEmpty()) {
        sendOfflineOrder(unsent);
        return;
    }
    const VQOrderDao::Orders reversed = VQOrderDao::findReversedOrder();
    if (!reversed.isEmpty()) {
        processReverseOrder(reversed.last()); // newest first: the last is the oldest
        return;
    }
    checkCashierSignoutList();
    VQPackAndUnpackControl::checkOfflineUnPackDatas();
}

void VQCashierSigninAndSignoutSubmission::sendOfflineOrder(const QList<std::shared_ptr<VQOrder>>& orders)
{
    // Only a network known to be down holds the orders back; before the
    // monitor has reported, the upload is tried (its failure is retried).
    platform::DispatchQueue::main()->async([orders] {
        if (ReachabilitySource::current()->currentStatus() != 0)
            VQOrderService::sendOrderList(orders);
    });
}

void VQCashierSigninAndSignoutSubmission::installNetworkResend(bool install)
{
    if (!install) {
        VQNetworkDetection::setResendQueuedSignins(nullptr);
        return;
    }
    VQNetworkDetection::setResendQueuedSignins([] {
        requestCashierSigninListWithCompleteBlock({}, {});
        requestCashierSignoutList();
    });
}

void VQCashierSigninAndSignoutSubmission::waitForPump()
{
    sharedInstance().signoutQueue_->sync([] {});
}

void VQCashierSigninAndSignoutSubmission::processReverseOrder(const std::shared_ptr<VQOrder>& order)
{
    const std::int64_t rid = order->rid;
    VQNMainHttpManager::requestReverse(
        {order}, QString(),
        [rid] {
            bool marked = false;
            VQDatabase::inDatabase(
                [&marked, rid](DBConnection& db) { marked = VQOrderDao::markOrderReversedByRID(rid, true, db); });
            // An order left unmarked would be reported again at every pass.
            if (marked)
                requestCashierSignoutList();
        },
        [](const VQError&) {}); // waits for the next trigger, the handovers behind it
}

void VQCashierSigninAndSignoutSubmission::checkCashierSignoutList()
{
    // A pass waiting for the cloud holds back a new one, so that the record
    // in flight is not sent twice.
    if (handoverInFlight_)
        return;
    cashierInfoList_ = VQNHandoverLocalHistoryDao::findAllUnsent();
    requestSuccessiont();
}

void VQCashierSigninAndSignoutSubmission::requestSuccessiont()
{
    if (cashierInfoList_.isEmpty())
        return;
    handoverInFlight_ = true;
    const Handover record = cashierInfoList_.first();
    requestCashierSuccessiont(record, [this, record](bool sent) {
        signoutQueue_->async([this, record, sent] {
            handoverInFlight_ = false;
            if (!sent)
                return; // the rest stays unsent until the next trigger
            bool marked = false;
            VQDatabase::inDatabase([&marked, &record](DBConnection& db) {
                marked = VQNHandoverLocalHistoryDao::markSentByCashierUid(record.cashierUid,
                                                                          record.cashierLoginDateTime, db);
            });
            if (!marked)
                return;
            cashierInfoList_.removeFirst();
            requestSuccessiont();
        });
    });
}

QVariantMap VQCashierSigninAndSignoutSubmission::handoverBody(const Handover& record)
{
    QVariantMap body{{QStringLiteral("account"), VQAppContext::getUsername()},
                     // The client signs with it and takes it out of the body.
                     {QStringLiteral("password"), VQAppContext::getPassword()},
                     {QStringLiteral("startDatetime"), DateFormats::string(record.cashierLoginDateTime)},
                     {QStringLiteral("endDatetime"), DateFormats::string(record.cashierLogoutDateTime)},
                     {QStringLiteral("cashierUid"), record.cashierUid}};
    if (!record.revolvingAmount.isNull())
        body.insert(QStringLiteral("revolvingAmount"), record.revolvingAmount);
    return body;
}

void VQCashierSigninAndSignoutSubmission::requestCashierSuccessiont(const Handover& record,
                                                                    std::function<void(bool)> completion)
{
    platform::DispatchQueue::main()->async([body = handoverBody(record), completion = std::move(completion)] {
        vqfacade::call(
            VQAPIService::sharedInstance(), QStringLiteral("auth/pad/cashier/handover/"), body,
            [completion](const QJsonObject&) { completion(true); },
            // Only ends the pass; nothing is marked.
            [completion](const VQError&) { completion(false); });
    });
}
