#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One outside payment service switched on for the store, a row of
// `pay_method_switch` filled by the cloud entity "SyncPayMethodSwitch".
// Its rules (kind, availability, names) are VQPayMethodSwitchManager's.
class VQPayMethodSwitch : public VQObject {
public:
    VQPayMethodSwitch() = default;
    // Rows of code 11 and 13 are named the localised "支付宝" and "微信";
    // every other row has no name.
    VQPayMethodSwitch(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    QString showName;
    // Not stored: the wallet name of codes 11 and 13.
    QString name;
    // Often "prefix.service name.kind" (see VQPayMethodSwitchManager).
    QString payMethod;
    std::int32_t payMethodCode = 0;
    std::int32_t enable = 0;
    // Chosen in a list of pay methods.
    bool isSelected = false;
};
