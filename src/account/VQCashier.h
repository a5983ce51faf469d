#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One cashier of the store, as the cloud delivers it into the table `cashier`.
// A plain value: copies are independent. The application context holds the
// signed-in one (as a shared, immutable copy).
class VQCashier : public VQObject {
public:
    VQCashier() = default;
    // A row of `cashier`: uid read from its text, flags true when non-zero.
    VQCashier(DBResultSet& rs, DBConnection& db);

    // The JSON form without the password: records are logged and shown, and
    // the password must appear in neither.
    QJsonObject toJsonObject() const override;

    // Whether the typed text is exactly the stored password (case-sensitive,
    // nothing trimmed), compared in constant time so the time taken tells
    // nothing about how much of a guess was right.
    bool passwordMatches(const QString& typed) const;

    std::int64_t uid = 0;
    QString name;
    QString code; // job number
    QString password;
    bool authFrontend = false;
    bool authBackend = false;
    bool enabled = false; // stored 1 in use, 0 disabled by the cloud, -1 deleted here
};
