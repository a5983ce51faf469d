#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <memory>

class DBConnection;
class DBResultSet;

// The commission of one guider on one sale line, a row of `VQGuiderCommission`
// (columns carry a leading "_"). The owning subsystem adds the scheme
// commissions.
class VQGuiderCommission : public VQObject {
public:
    VQGuiderCommission() = default;
    VQGuiderCommission(DBResultSet& rs, DBConnection& db);

    QString uid;
    QString itemUid;
    QString guiderUid;
    QString guiderName;
    QString guiderJobNumber;
    QString guiderType;
    int appendMode = 0;

    std::shared_ptr<VQGuiderCommission> copy() const { return std::make_shared<VQGuiderCommission>(*this); }
};
