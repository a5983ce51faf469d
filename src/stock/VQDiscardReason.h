#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A reason for writing goods off, a row of `discard_reason` (filled by the
// data synchronisation).
class VQDiscardReason : public VQObject {
public:
    VQDiscardReason() = default;
    VQDiscardReason(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    QString detail;
    std::int32_t enable = 0; // 1: may be used
};
