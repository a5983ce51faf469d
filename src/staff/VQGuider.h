#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class DBResultSet;

// A guider: a member of staff credited with a sale, a row of `guider`.
class VQGuider : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(QString jobNumber MEMBER jobNumber)
    Q_PROPERTY(QString tel MEMBER tel)
    Q_PROPERTY(QString photoPath MEMBER photoPath)
    Q_PROPERTY(QString remarks MEMBER remarks)
    Q_PROPERTY(platform::Decimal passProductCommissionPercent MEMBER passProductCommissionPercent)
    Q_PROPERTY(platform::Decimal shoppingCardCommissionPercent MEMBER shoppingCardCommissionPercent)
    Q_PROPERTY(std::int32_t limitGuideProduct MEMBER limitGuideProduct)
public:
    VQGuider() = default;
    VQGuider(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }

    std::int64_t uid = 0;
    QString name;
    bool enabled = false; // only rows holding 1 are read; a soft delete writes -1
    QString jobNumber;
    QString tel;
    QString photoPath;
    QString remarks;
    platform::Decimal passProductCommissionPercent;
    platform::Decimal shoppingCardCommissionPercent;
    std::int32_t limitGuideProduct = 0; // 1: serves only the products of its rules
    bool isWorking = false;             // busy on a parked line; never stored

    // A copy that is not marked busy.
    std::shared_ptr<VQGuider> copy() const;
};
