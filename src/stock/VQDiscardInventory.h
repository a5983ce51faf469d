#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>
#include <QVariantMap>

#include <cstdint>

// One product written off, with its reason.
class VQDiscardInventory : public VQObject {
public:
    std::int64_t productUid = 0;
    platform::Decimal quantity;
    platform::Decimal buyPrice;
    platform::Decimal sellPrice;
    std::int64_t reasonUid = 0;
    QString productBarcode;
    QString productName; // full display name
    QString productCategoryName;
    QString reasonDetail; // null when the reason is missing or disabled

    // The line as the cloud's discard document lists it: "productUid",
    // "quantity", "buyPrice", "sellPrice" (exact decimals), "reasonUid".
    QVariantMap toJsonData() const
    {
        return {{QStringLiteral("productUid"), QVariant::fromValue<qint64>(productUid)},
                {QStringLiteral("quantity"), QVariant::fromValue(quantity)},
                {QStringLiteral("buyPrice"), QVariant::fromValue(buyPrice)},
                {QStringLiteral("sellPrice"), QVariant::fromValue(sellPrice)},
                {QStringLiteral("reasonUid"), QVariant::fromValue<qint64>(reasonUid)}};
    }
};
