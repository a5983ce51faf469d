#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

// One discount applied to a sale line: its discount-type code, the rate that
// remains to be paid (100 = no reduction), the reduction per unit, and the
// promotion rule that gave it (0 = none).
class VQDiscountDetail : public VQObject {
public:
    platform::Decimal discountAmount;
    platform::Decimal discountRate;
    std::int64_t discountRuleUid = 0;
    QString discountType = QStringLiteral("");

    // "discountType" always, rate and amount as numbers when they are numbers,
    // "discountRuleUid" only when it is not 0.
    QJsonObject toJsonData() const;
    QJsonObject toJsonObject() const override { return toJsonData(); }
    // Absent, JSON null and the text "null" read as the defaults; the rule
    // uid may come as a number or as a text of digits.
    static std::shared_ptr<VQDiscountDetail> fromJsonData(const QJsonObject& json);
    std::shared_ptr<VQDiscountDetail> copy() const { return std::make_shared<VQDiscountDetail>(*this); }

    bool operator==(const VQDiscountDetail& other) const
    {
        return discountAmount == other.discountAmount && discountRate == other.discountRate
            && discountRuleUid == other.discountRuleUid && discountType == other.discountType;
    }
};
