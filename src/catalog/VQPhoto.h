#pragma once

#include "core/database/VQObject.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A picture of a product, a row of `photo`.
class VQPhoto : public VQObject {
public:
    VQPhoto() = default;
    VQPhoto(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    QString path;
    std::int64_t productUid = 0;
    QString productName;
    QString barcode;
    bool isCover = false; // the product's small picture; off for NULL
};
