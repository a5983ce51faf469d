#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// The tax of a product tag, a row of `producttagext`.
class VQProductTagExt : public VQObject {
public:
    VQProductTagExt() = default;
    VQProductTagExt(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int32_t _id = 0;
    std::int64_t productTagUid = 0;
    platform::Decimal taxPercent; // 6 means 6 %; zero when the text is no number
};
