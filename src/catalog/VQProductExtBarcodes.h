#pragma once

#include "core/database/VQObject.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A further barcode of a product, a row of `productExtBarcodes`.
class VQProductExtBarcodes : public VQObject {
public:
    VQProductExtBarcodes() = default;
    VQProductExtBarcodes(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int32_t userId = 0;
    std::int64_t uid = 0;
    std::int64_t productUid = 0;
    QString extBarcode;
    QDateTime createdDatetime; // none when the text fits neither date form
};
