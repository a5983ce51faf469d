#pragma once

#include "core/database/VQObject.h"

#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

class DBConnection;
class DBResultSet;

// A sync message kept on the device, a row of `sync`: the stock-flow notices
// between stores (types 12, 13, 14) until the cashier handles them, and older
// record types that could not be applied yet. The two account names keep the
// triple c the rest of the system knows them by.
class VQSync : public VQObject {
public:
    VQSync() = default;
    VQSync(DBResultSet& rs, DBConnection& db);

    // The list title: what kind of stock flow, and with which store.
    QString newTitleForAllocation() const;
    // The parsed `json` (an object or an array), parsed once and then kept;
    // nothing for an empty or unreadable text.
    std::optional<QJsonValue> jsonData() const;

    std::int64_t rid = 0;
    std::int64_t uid = 0;
    int syncType = 0;
    QString json;
    int fromUserId = 0;
    QString fromUserAcccount;
    QString fromUserCompany;
    int toUserId = 0;
    QString toUserAcccount;
    QString toUserCompany;
    QString syncJson;
    QString datetime;
    std::uint64_t allocationProcessType = 0; // 0 new, 1 confirmed, 2 refused
    QString syncentitykey;
    QString printFlag;

private:
    mutable bool parsed_ = false;
    mutable std::optional<QJsonValue> jsonData_;
};
