#include "sale/upload/VQOrderService.h"

#include "api/VQAPIService2.h"
#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "catalog/unpack/VQPackAndUnpackControl.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/text/VQInternationalControl.h"
#include "orders/VQNetWorkOrderTool.h"
#include "payment/VQTicketPayment.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/prompts/Prompts.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"
#include "sale/upload/OrderUploadReservations.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "sale/upload/VQOrderAndDictConverter.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QVariantMap>

#include <any>
#include <chrono>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcOrderUpload)

namespace vqorderservice_detail {

using Orders = QList<std::shared_ptr<VQOrder>>;

std::shared_ptr<VQTicketPayment> zeroPayment()
{
    auto payment = std::make_shared<VQTicketPayment>();
    payment->name = VQInternationalControl::localizedText(QStringLiteral("储值卡"));
    payment->payMethod = QStringLiteral("储值卡");
    payment->amount = platform::Decimal::zero();
    payment->payMethodCode = 2;
    return payment;
}

void postState(bool accepted)
{
    platform::DispatchQueue::main()->async([accepted] {
        platform::NotificationCenter::defaultCenter().post(VQOrderService::kNotification, nullptr,
                                                           {{VQOrderService::kStateKey, accepted}});
    });
}

// The orders among these that are still unsent in the table: a batch that
// waited behind another never sends what that one already delivered.
Orders stillUnsent(const Orders& orders)
{
    Orders result;
    VQDatabase::inDatabase([&](DBConnection& db) {
        for (const auto& order : orders) {
            auto rs = db.executeQuery(QStringLiteral("select `sent` from 'order' where `uid`=?"),
                                      QString::number(order->uid));
            // An order not stored (yet) is sent as given.
            if (!rs || !rs->next() || rs->longLongIntForColumnIndex(0) == VQOrderDao::kSentNot)
                result.append(order);
        }
    });
    return result;
}

} // namespace vqorderservice_detail

VQOrderService& VQOrderService::sharedInstance()
{
    static VQOrderService instance;
    return instance;
}

void VQOrderService::sendOrder(const std::shared_ptr<VQOrder>& order)
{
    if (!order)
        return;
    sharedInstance().actualSendOrderWithOrderList({order->copy()});
}

void VQOrderService::sendOrderList(const QList<std::shared_ptr<VQOrder>>& orders)
{
    using namespace vqorderservice_detail;
    Orders batch;
    for (const auto& order : orders) {
        if (batch.size() == kBatchSize)
            break;
        if (order)
            batch.append(order->copy());
    }
    platform::DispatchQueue::global()->async([batch] {
        Orders paymentLess;
        for (const auto& order : batch) {
            if (!order->ticketpayments || order->ticketpayments->isEmpty()) {
                order->ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{zeroPayment()};
                paymentLess.append(order);
            }
        }
        if (!paymentLess.isEmpty()) {
            (void)VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
                for (const auto& order : paymentLess) {
                    if (!VQOrderDao::updateTicketpayments(*order, db))
                        rollback = true;
                }
            });
        }
        sendOrderCompleteAppointment(batch, [batch] { sharedInstance().actualSendOrderWithOrderList(batch); });
    });
}

void VQOrderService::sendOrderCompleteAppointment(const QList<std::shared_ptr<VQOrder>>& orders,
                                                  std::function<void()> completion)
{
    using Row = OrderUploadReservations::PendingRow;
    const auto store = OrderUploadReservations::current();
    auto rows = std::make_shared<QList<Row>>();
    if (store) {
        for (const auto& order : orders) {
            const std::int64_t link = order ? order->appointmentTicketUId.toLongLong() : 0;
            if (link > 0)
                rows->append(store->pendingRows(link));
        }
    }
    auto next = std::make_shared<std::function<void()>>();
    *next = [rows, store, completion, next] {
        if (rows->isEmpty() || VQAppContext::getUsername().isEmpty()) {
            if (completion)
                completion();
            *next = nullptr; // breaks the cycle
            return;
        }
        const Row row = rows->first();
        const QVariantMap body{
            {QStringLiteral("account"), VQAppContext::getUsername()},
            {QStringLiteral("condition"),
             QVariantMap{{QStringLiteral("uid"), row.reservationUid},
                         {QStringLiteral("ticketUid"), QVariant::fromValue<qint64>(row.appointmentTicketUID)}}}};
        VQAPIService2::sharedInstance().callPathWithUrl(
            QStringLiteral("pos/v1/appointment/completeAppointment"), body,
            [](const QJsonValue& answer) { return std::any(answer); },
            [rows, store, row, next](const std::any&) {
                store->deleteWithReservationUid(row.reservationUid);
                rows->removeFirst();
                (*next)();
            },
            [completion, next](const VQError&) {
                if (completion)
                    completion();
                *next = nullptr;
            });
    };
    (*next)();
}

void VQOrderService::runExclusive(std::function<void()> work)
{
    {
        std::lock_guard lock(mutex_);
        if (busy_) {
            waiting_.push_back(std::move(work));
            return;
        }
        busy_ = true;
    }
    work();
}

void VQOrderService::release()
{
    std::function<void()> next;
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty()) {
            busy_ = false;
        } else {
            // The slot passes straight to the next batch.
            next = std::move(waiting_.front());
            waiting_.pop_front();
        }
    }
    if (next)
        platform::DispatchQueue::global()->async(std::move(next));
    else
        changed_.notify_all();
}

bool VQOrderService::waitUntilIdle(int timeoutMs)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !busy_; });
}

void VQOrderService::processUseCouponFeeConfig()
{
    platform::UserDefaults::standard().set(QStringLiteral("use_coupon_fee"),
                                           VQUserConfigAssist::isUseCouponFee() ? QStringLiteral("1")
                                                                                : QStringLiteral("0"));
}

void VQOrderService::actualSendOrderWithOrderList(QList<std::shared_ptr<VQOrder>> orders)
{
    if (orders.isEmpty())
        return;
    platform::DispatchQueue::global()->async([this, orders] { runExclusive([this, orders] { sendBatch(orders); }); });
}

void VQOrderService::sendBatch(const QList<std::shared_ptr<VQOrder>>& orders)
{
    const auto batch = vqorderservice_detail::stillUnsent(orders);
    processUseCouponFeeConfig();
    // Delivery-platform orders go up with the sum of their lines.
    VQNetWorkOrderTool::processTotalAmountWithOrders(batch);
    const auto body = VQOrderAndDictConverter::sdkDictFromOrder(batch);
    if (!body) {
        release();
        return;
    }
    ++retryTimes_;
    const auto sent = body->sent;
    VQAPIService2::sharedInstance().callPathWithUrl(
        QStringLiteral("pos/v1/ticket/add"), body->body.toVariantMap(),
        [](const QJsonValue& answer) { return std::any(answer); },
        [this, sent](const std::any&) {
            platform::DispatchQueue::global()->async([this, sent] { accepted(sent); });
        },
        [this](const VQError& error) { failed(error); });
}

void VQOrderService::accepted(const QList<std::shared_ptr<VQOrder>>& orders)
{
    retryTimes_ = 0;
    const bool marked = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        for (const auto& order : orders) {
            if (!VQOrderDao::markOrderSentByUid(order->uid, db))
                rollback = true;
        }
    });
    if (!marked)
        qCWarning(lcOrderUpload) << "an accepted batch could not be marked; it goes again";
    release();
    platform::DispatchQueue::global()->after(1.0, [orders] {
        // The unpack requests are sent from the main thread.
        platform::DispatchQueue::main()->async([orders] { VQPackAndUnpackControl::processOfflineUnpackWithOrders(orders); });
        VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
        vqorderservice_detail::postState(true);
    });
}

void VQOrderService::failed(const VQError& error)
{
    if (error.serverErrorCode == 1021) {
        release();
        processErrorPassword();
        return;
    }
    qCInfo(lcOrderUpload) << "batch refused:" << error.serverErrorCode;
    const bool duplicate = error.errorMessage.contains(QLatin1String("idx_ticket_userId_sn"));
    disposeFaiOrders(error);
    if (duplicate)
        --retryTimes_; // a refused serial is settled, not a failure to retry
    release();
    const bool retry = error.fromServer && retryTimes_.load() < kRetryLimit;
    platform::DispatchQueue::global()->after(1.0, [retry] {
        vqorderservice_detail::postState(false);
        if (retry)
            VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    });
}

void VQOrderService::disposeFaiOrders(const VQError& error)
{
    const QString& message = error.errorMessage;
    if (!message.contains(QLatin1String("idx_ticket_userId_sn")))
        return;
    const QString userId = VQAppContext::getUserid();
    if (userId.isEmpty())
        return;
    const qsizetype at = message.indexOf(userId + QLatin1Char('-'));
    if (at < 0)
        return;
    const qsizetype start = at + userId.size() + 1;
    if (start >= message.size())
        return;
    const qsizetype end = message.indexOf(QLatin1Char('\''), start);
    if (end < 0)
        return;
    const QString sn = message.mid(start, end - start);
    qCInfo(lcOrderUpload) << "the cloud already holds serial" << sn;
    VQDatabase::inDatabase([&](DBConnection& db) { (void)VQOrderDao::markOrderSentErrorBySN(sn, db); });
}

void VQOrderService::resetRetryTimes()
{
    sharedInstance().retryTimes_ = 0;
}

int VQOrderService::retryTimes()
{
    return sharedInstance().retryTimes_.load();
}

void VQOrderService::processErrorPassword()
{
    platform::Prompts::TextPrompt prompt;
    prompt.title = VQInternationalControl::localizedText(QStringLiteral("提示"));
    prompt.message = VQInternationalControl::localizedText(QStringLiteral("上传单据过程中账户密码错误，请输入正确的密码"));
    prompt.placeholder = VQInternationalControl::localizedText(QStringLiteral("密码"));
    prompt.secure = true;
    prompt.confirmTitle = VQInternationalControl::localizedText(QStringLiteral("确定"));
    prompt.cancelTitle = VQInternationalControl::localizedText(QStringLiteral("取消"));
    platform::Prompts::shared().textPrompt(prompt, [](std::optional<QString> text) {
        if (!text)
            return; // the unsent orders wait for the next upload
        if (text->isEmpty()) {
            processErrorPassword();
            return;
        }
        const QString password = *text;
        VQNMainHttpManager::requestUserLoginWithAccount(
            VQAppContext::getUsername(), password,
            [password](const QJsonObject&) {
                // The keychain keeps it, never an option row.
                (void)VQAppContext::setPassword(password);
                VQAppContext::syncPassword(password);
                VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
            },
            [](const VQError&) { processErrorPassword(); });
    });
}
