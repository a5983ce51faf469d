#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `customer_tag_group` as the cloud entity "SyncCustomerTagGroup" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQCustomerTagGroup : public VQObject {
public:
    VQCustomerTagGroup() = default;
    VQCustomerTagGroup(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t uid = 0;
    QString name;
    std::int32_t orderIndex = 0;
};
