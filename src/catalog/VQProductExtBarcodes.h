#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A further barcode of a product, a row of `productExtBarcodes`.
class VQProductExtBarcodes : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int32_t userId MEMBER userId)
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(std::int64_t productUid MEMBER productUid)
    Q_PROPERTY(QString extBarcode MEMBER extBarcode)
    Q_PROPERTY(QDateTime createdDatetime MEMBER createdDatetime)
public:
    VQProductExtBarcodes() = default;
    VQProductExtBarcodes(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }

    std::int32_t userId = 0;
    std::int64_t uid = 0;
    std::int64_t productUid = 0;
    QString extBarcode;
    QDateTime createdDatetime; // none when the text fits neither date form
};
