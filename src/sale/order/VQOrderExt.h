#pragma once

#include "core/database/VQObject.h"

#include <QVariantMap>

#include <cstdint>
#include <optional>

class DBConnection;
class DBResultSet;

// How many times each combo of an order was taken: a row of `OrderExt`.
// Keys are the decimal texts of combo group uids, values whole numbers.
class VQOrderExt : public VQObject {
public:
    VQOrderExt() = default;
    // A blob that is empty or no JSON object leaves the map absent.
    VQOrderExt(DBResultSet& rs, DBConnection& db);

    std::int64_t orderUid = 0;
    std::optional<QVariantMap> comboGroupUidAndMultipleMap;
};
