#pragma once

#include "core/database/VQObject.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A product's garment data from the cloud, a row of `productattributeforclothing`.
class VQProductAttributeForClothing : public VQObject {
public:
    VQProductAttributeForClothing() = default;
    VQProductAttributeForClothing(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int32_t _id = 0;
    std::int64_t userId = 0;
    std::int64_t productUid = 0;
    QString material;        // fabric composition
    QString STC;             // safety technology category
    QString performStandard; // executive standard
    QString originalPlace;
    QString tagPrice;        // as the cloud sent it
};
