#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"

#include <QHash>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A product tag, a row of `producttag`. `isSelected` marks the tags chosen in
// a tag picker; it is not stored.
class VQProductTag : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int32_t _id MEMBER _id)
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(std::int64_t groupUid MEMBER groupUid)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(std::int32_t orderIndex MEMBER orderIndex)
public:
    VQProductTag() = default;
    VQProductTag(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }
    static QHash<QString, QString> columnsForProperties() { return {{QStringLiteral("_id"), QStringLiteral("id")}}; }

    std::int32_t _id = 0;
    std::int64_t uid = 0;
    std::int64_t groupUid = 0; // 0: no group
    QString name;
    std::int32_t orderIndex = 0;
    bool isSelected = false;
};
