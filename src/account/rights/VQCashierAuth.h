#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One right of one cashier, as the back office set it (a row of `cashier_auth`).
class VQCashierAuth : public VQObject {
public:
    VQCashierAuth() = default;
    // Uids from their text (no number gives 0); granted when `auth_enable` is
    // non-zero. Removing cart lines was granted before the cloud sent the flag,
    // so for that right a NULL or empty flag still grants it.
    VQCashierAuth(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t cashierUid = 0;
    std::int64_t authUid = 0;
    QString authName; // as the cloud sent it; the checks name rights themselves
    bool authEnable = false;
};
