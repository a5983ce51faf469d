#pragma once

#include "core/database/VQObject.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A group of product tags, a row of `producttaggroup`. Equal (and hashed) by
// uid, so that groups serve as keys of the pickers' group-to-tags maps.
class VQProductTagGroup : public VQObject {
public:
    VQProductTagGroup() = default;
    VQProductTagGroup(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    // The built-in group of the tags without a group, shown first in pickers.
    static VQProductTagGroup defaultGroup()
    {
        VQProductTagGroup group;
        group._id = -1;
        group.uid = 0;
        group.name = QStringLiteral("默认分组");
        group.groupType = 0;
        group.orderIndex = -1;
        return group;
    }

    bool operator==(const VQProductTagGroup& other) const { return uid == other.uid; }

    std::int32_t _id = 0;
    std::int64_t uid = 0;
    QString name;
    std::int32_t groupType = 0; // stored and copied only
    std::int32_t orderIndex = 0;
};

inline size_t qHash(const VQProductTagGroup& group, size_t seed = 0)
{
    return qHash(group.uid, seed);
}
