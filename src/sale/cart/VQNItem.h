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
class VQProduct;
class VQProductAttribute;

// The editable working copy of one cart line (itemUid its uid) or of a
// product not yet in the cart (itemUid 0). The line-detail screens edit the
// copy, never the line; on confirmation it becomes a new add request or its
// differences go into the line, the quantity changing by
// `quantity` - `originalQuantity`. A plain new copy holds zeros and nothing
// else (NaN decimals, empty optionals).
class VQNItem : public VQObject {
public:
    std::int64_t itemUid = 0;
    double originalQuantity = 0;
    double quantity = 0;
    platform::Decimal unitPrice = platform::Decimal::notANumber();
    platform::Decimal netAmount = platform::Decimal::notANumber();
    platform::Decimal discount = platform::Decimal::notANumber(); // percentage, 100 = none
    std::int64_t promotionRuleUid = 0;
    std::int64_t promotionUid = 0;
    std::int64_t groupBatchUId = 0;
    std::shared_ptr<VQProduct> product;
    std::optional<QList<std::shared_ptr<VQProductAttribute>>> productAttributes;
    QString remarks;
    std::optional<QList<std::int64_t>> guiderUids;
    std::optional<QList<std::shared_ptr<VQGuiderCommission>>> guidersCommissionData;
    std::int64_t order = 0;

    // A copy of a copy: the same product object, attribute records copied;
    // it starts again without original quantity, unit price, combo batch or
    // commissions.
    std::shared_ptr<VQNItem> copyWithZone() const;

    QJsonObject toJsonObject() const override;
};
