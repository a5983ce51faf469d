#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"

#include <QHash>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A picture of a product, a row of `photo`.
class VQPhoto : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(std::int64_t productUid MEMBER productUid)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString barcode MEMBER barcode)
    Q_PROPERTY(bool isCover MEMBER isCover)
public:
    VQPhoto() = default;
    VQPhoto(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }
    static QHash<QString, QString> columnsForProperties()
    {
        return {{QStringLiteral("productUid"), QStringLiteral("product_uid")}};
    }

    std::int64_t uid = 0;
    QString path;
    std::int64_t productUid = 0;
    QString productName;
    QString barcode;
    bool isCover = false; // the product's small picture; off for NULL
};
