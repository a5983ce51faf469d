#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <condition_variable>
#include <deque>
#include <functional>

class VQError;
class VQOrder;

// The one place that sends finished orders to the cloud: batches of at most
// 10 to "pos/v1/ticket/add", one batch at a time, each order marked uploaded
// only after the cloud accepted its batch. A batch whose answer was lost is
// simply sent again by the next pump run: same uids, same serial numbers.
//
// After every answer but error 1021 it posts `OrderUploadStateNotification`
// (user info `OrderUploadState`, a bool) on the main queue, and after a pause
// of 1 second asks the upload pump to go on (failures only while fewer than
// 10 requests failed in a row).
class VQOrderService {
public:
    static inline const QString kNotification = QStringLiteral("OrderUploadStateNotification");
    static inline const QString kStateKey = QStringLiteral("OrderUploadState");
    static constexpr int kBatchSize = 10;
    static constexpr int kRetryLimit = 10;

    static VQOrderService& sharedInstance();

    // One order at once: no zero payment, no reservation report.
    static void sendOrder(const std::shared_ptr<VQOrder>& order);
    // The first 10 of the list (the pump hands the newest first): payment-less
    // ones get a zero payment, completed reservations are reported, then the
    // batch goes.
    static void sendOrderList(const QList<std::shared_ptr<VQOrder>>& orders);
    static void sendOrderCompleteAppointment(const QList<std::shared_ptr<VQOrder>>& orders,
                                             std::function<void()> completion = {});
    static void resetRetryTimes();
    static int retryTimes();
    // Asks for the store password after error 1021; a correct one is kept
    // in the keychain and the pump runs again.
    static void processErrorPassword();

    // Waits until no batch is between conversion and answer (tests, exit).
    bool waitUntilIdle(int timeoutMs);

private:
    VQOrderService() = default;
    void actualSendOrderWithOrderList(QList<std::shared_ptr<VQOrder>> orders);
    void sendBatch(const QList<std::shared_ptr<VQOrder>>& orders);
    void accepted(const QList<std::shared_ptr<VQOrder>>& orders);
    void failed(const VQError& error);
    static void disposeFaiOrders(const VQError& error);
    static void processUseCouponFeeConfig();
    // One batch at a time between conversion and answer. A batch that finds
    // another under way waits in `waiting_`, not on a pool thread: blocked
    // pool threads would starve the answer that frees the slot.
    void runExclusive(std::function<void()> work);
    void release();

    std::mutex mutex_;
    std::condition_variable changed_;
    bool busy_ = false;
    std::deque<std::function<void()>> waiting_;
    std::atomic<int> retryTimes_{0};
};
