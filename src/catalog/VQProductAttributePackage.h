#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// An attribute package (a row of `product_attribute_package`): groups
// options and says how they are chosen. Types: 1 several, 2 one, 3 several
// and required, 4 one and required.
class VQProductAttributePackage : public VQObject {
public:
    VQProductAttributePackage() = default;
    VQProductAttributePackage(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    // Types 3 and 4; any other value is optional.
    bool isRequired() const { return packageType == 3 || packageType == 4; }

    std::int64_t uid = 0;
    QString packageName;
    std::int32_t packageType = 0;
    std::int32_t sortValue = 0; // 0: unordered, after the others
};
