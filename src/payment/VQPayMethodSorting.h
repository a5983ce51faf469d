#pragma once

#include "core/database/VQObject.h"

#include <cstddef>
#include <cstdint>

class DBConnection;
class DBResultSet;

// The local order and visibility of one pay method, a row of
// `VQPayMethodSorting`. Equal by code.
class VQPayMethodSorting : public VQObject {
public:
    VQPayMethodSorting() = default;
    VQPayMethodSorting(DBResultSet& rs, DBConnection& db);

    bool operator==(const VQPayMethodSorting& other) const { return payMethodCode == other.payMethodCode; }
    std::size_t hash() const { return static_cast<std::size_t>(payMethodCode); }

    std::int32_t payMethodCode = 0;
    std::int32_t payMethodOrder = 0;
    std::int32_t hidden = 0;
};
