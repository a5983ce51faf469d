#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A member tag of the local table `customer_tag`. Equal by uid.
class VQCustomerTag : public VQObject {
public:
    VQCustomerTag() = default;
    VQCustomerTag(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t groupUid = 0;
    QString name;
    int orderIndex = 0;
    bool isSelected = false;

    bool operator==(const VQCustomerTag& other) const { return uid == other.uid; }
};
