#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHash>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A product's price for one member or one member category, a row of
// `product_customer_price`.
class VQProductCustomerPrice : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t _id MEMBER _id)
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(std::int64_t productUid MEMBER productUid)
    Q_PROPERTY(std::int64_t categoryUid MEMBER categoryUid)
    Q_PROPERTY(std::int64_t customerUid MEMBER customerUid)
    Q_PROPERTY(platform::Decimal price MEMBER price)
    Q_PROPERTY(std::int32_t salable MEMBER salable)
    Q_PROPERTY(platform::Decimal minQuantity MEMBER minQuantity)
    Q_PROPERTY(platform::Decimal baseQuantity MEMBER baseQuantity)
public:
    VQProductCustomerPrice() = default;
    VQProductCustomerPrice(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }
    static QHash<QString, QString> columnsForProperties() { return {{QStringLiteral("_id"), QStringLiteral("id")}}; }

    std::int64_t _id = 0;
    std::int64_t uid = 0;
    std::int64_t productUid = 0;
    std::int64_t categoryUid = 0;
    std::int64_t customerUid = 0;
    platform::Decimal price;
    std::int32_t salable = 0; // non-zero: the entry applies
    platform::Decimal minQuantity;
    platform::Decimal baseQuantity;
};
