#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class DBResultSet;

// One row of `user_config`: a cloud configuration value of the store account,
// identified by its configuration type number.
class VQUserConfig : public VQObject {
public:
    VQUserConfig() = default;
    VQUserConfig(DBResultSet& rs, DBConnection& db);

    // A new row with the same values; callers of the cached reader get one of
    // these so that they never change the cached row.
    std::shared_ptr<VQUserConfig> copyWithZone() const;

    QJsonObject toJsonObject() const override;

    std::int64_t rid = 0;
    std::int64_t configTypeNumber = 0;
    QString configValue; // null for NULL
};
