#pragma once

#include <QString>

#include <memory>

namespace platform {
class SerialDispatchQueue;
}

// The daily order number: the number of the next document of the business
// day, starting again at 1 when a new business day begins (at the store's
// start time, `BusinessStartTimeKey`, "00:00" by default), kept in the option
// table so that it survives restarts (`vq_last_sn_number`, and the minute of
// its last change, `vq_last_sn_date`). It also gives the four-digit suffix of
// the serial number (optional one-digit prefix `PrefixOrderSNSuffix`, optional
// maximum `MaxOrderSNSuffix` above which the number starts again).
//
// The number is read and changed only on the serial queue
// "OrderNumberControl", which enters the database queue from there: asking
// for a number from inside a database block stops the process, since it
// would wait for itself.
class VQOrderNumberControl {
public:
    static VQOrderNumberControl& sharedInstance();

    // The current number, after the business-day check.
    static int getOrderNumber();
    // The serial-number suffix for a number; may start the daily number
    // again when the number is above the maximum.
    static int getOrderNumberForOrderSNSuffix(int number);
    static void incrOrderNumber();
    static void incrOrderNumberByStep(int step);
    // Today's table-card counter folded into the configured range when the
    // range is on (`vq_display_tablet_no_setting`), else the counter.
    static int getMarkNo();
    // Forgets the stored number; the next read starts at 1.
    static void clearOrderNumber();

    static QString getBusinessStartTime();
    static void setBusinessStartTime(const QString& value);
    static QString getPrefixOrderSNSuffix();
    static void setPrefixOrderSNSuffix(const QString& value);
    static QString getMaxOrderSNSuffix();
    static void setMaxOrderSNSuffix(const QString& value);

    // Loads the stored number (as at start; tests call it to restart).
    void initOrderNumber();

    VQOrderNumberControl(const VQOrderNumberControl&) = delete;
    VQOrderNumberControl& operator=(const VQOrderNumberControl&) = delete;

private:
    VQOrderNumberControl();
    int orderNumberChecked();
    int suffixFor(int number);
    void resetOrderNumber();
    void incrementBy(int step);
    static void requireOutsideDatabaseBlock(const char* operation);

    std::shared_ptr<platform::SerialDispatchQueue> queue_;
    int orderNumber_ = 1; // touched only on queue_
};
