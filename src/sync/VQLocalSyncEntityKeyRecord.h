#pragma once

#include "sync/VQSyncEntityKey.h"

#include <QDateTime>

#include <cstdint>

class DBConnection;
class DBResultSet;

// How far the change named by one sync entity key has got on this device, a
// row of `localsyncentitykeyrecord`. The numbers are fixed by the cloud's
// protocol: 3 (applied here) comes before 2 (confirmed to the cloud).
class VQLocalSyncEntityKeyRecord : public VQSyncEntityKey {
    Q_GADGET
    Q_PROPERTY(std::int64_t state MEMBER state)
    Q_PROPERTY(QDateTime createdate MEMBER createdate)
public:
    enum State : std::int64_t { New = 0, Requested = 1, Confirmed = 2, AppliedLocally = 3 };

    VQLocalSyncEntityKeyRecord() = default;
    VQLocalSyncEntityKeyRecord(DBResultSet& rs, DBConnection& db);

    std::int64_t state = New;
    QDateTime createdate;
};
