#pragma once

#include <QDateTime>

#include <cstdint>

// What the handover keeps between shifts in the user defaults.
class VQHandOverHelper {
public:
    // The login time of each cashier who has not handed over yet (user default
    // "CashierLoginTimeForNOHandover", cashier uid text to "yyyy-MM-dd HH:mm:ss"):
    // a date adds the cashier's entry unless one is there (the earlier time
    // stays); a null date removes it.
    static void setCashierLoginTimeForNOHandover(const QDateTime& date, std::int64_t cashierUid);
    // The kept login time of the cashier; a null date when none is kept.
    static QDateTime cashierLoginTimeForNOHandover(std::int64_t cashierUid);
    // Forgets every kept login time.
    static void clearCashierLoginTimeForNOHandover();

    VQHandOverHelper() = delete;
};
