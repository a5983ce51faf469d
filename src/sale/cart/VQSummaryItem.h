#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class VQGuiderCommission;
class VQItemPackage;
class VQProduct;

// A request to add a product to the cart, filled by every path that sells a
// product (tap, scan, attribute chooser, combo, no-code product, parked and
// online orders) and turned into a cart line by the order engine. Absent
// values: NaN decimals, null texts, empty optionals, null pointers.
class VQSummaryItem : public VQObject {
public:
    std::int64_t productUid = 0;
    std::shared_ptr<VQProduct> product;
    // The price of this sale; absent: the product's selling price.
    platform::Decimal sellPrice = platform::Decimal::notANumber();
    double quantity = 0;
    QString remark; // carried onto the line only when not empty
    // Chosen attributes {id, packageUid, group, name, price}.
    std::optional<QList<QJsonObject>> existingRemarks;
    platform::Decimal discount = platform::Decimal::notANumber(); // percentage, 100 = none
    std::int64_t comboGroupUid = 0;
    std::int64_t groupBatchUId = 0;
    std::optional<QList<std::int64_t>> guiderUids;
    QList<std::shared_ptr<VQGuiderCommission>> guidersCommissionData;
    std::optional<QJsonObject> customerPassProductCost;
    std::shared_ptr<VQItemPackage> package;
    bool isNoCodeProudct = false; // a product without code at a typed price

    QJsonObject toJsonObject() const override;
};
