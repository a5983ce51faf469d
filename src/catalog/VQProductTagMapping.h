#pragma once

#include "core/database/VQObject.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A tag given to a product, a row of `producttagmapping`.
class VQProductTagMapping : public VQObject {
public:
    VQProductTagMapping() = default;
    VQProductTagMapping(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int32_t _id = 0;
    std::int64_t productUid = 0;
    std::int64_t productTagUid = 0;
    QDateTime createdDateTime; // no reader depends on it
};
