#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>

#include <cstdint>
#include <memory>

// The amount one shopping card pays for a sale document.
class VQShoppingCardCost : public VQObject {
public:
    std::int64_t uid = 0; // the card
    platform::Decimal amount;

    // {"uid": the card uid as an integer, "amount": a number}.
    QJsonObject toJsonData() const;
    QJsonObject toJsonObject() const override { return toJsonData(); }
    // The amount goes through its "%lf" text, so a binary neighbour of a
    // cent amount reads back as that amount.
    static std::shared_ptr<VQShoppingCardCost> fromJsonData(const QJsonObject& json);
    std::shared_ptr<VQShoppingCardCost> copy() const { return std::make_shared<VQShoppingCardCost>(*this); }
};
