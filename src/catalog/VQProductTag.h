#pragma once

#include "core/database/VQObject.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A product tag, a row of `producttag`. `isSelected` marks the tags chosen in
// a tag picker; it is not stored.
class VQProductTag : public VQObject {
public:
    VQProductTag() = default;
    VQProductTag(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int32_t _id = 0;
    std::int64_t uid = 0;
    std::int64_t groupUid = 0; // 0: no group
    QString name;
    std::int32_t orderIndex = 0;
    bool isSelected = false;
};
