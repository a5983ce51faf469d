#pragma once

#include <QDateTime>
#include <QList>
#include <QVariantMap>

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

    // The member-recharge totals older versions kept per cashier (user default
    // "SaveOnlinePayAndMemberRechargeInfoKey"); empty when none.
    static QList<QVariantMap> getOnlinePayAndMemberRechargeInfos();
    // Keeps only these totals (none: the user default is removed).
    static void setOnlinePayAndMemberRechargeInfos(const QList<QVariantMap>& infos);
    static void removeOnlinePayAndMemberRechargeInfo();

    VQHandOverHelper() = delete;
};
