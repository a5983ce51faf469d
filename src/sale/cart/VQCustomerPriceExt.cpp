#include "sale/cart/VQCustomerPriceExt.h"

#include <QString>

QJsonObject VQCustomerPriceExt::toJsonObject() const
{
    return {{QStringLiteral("productUid"), QString::number(productUid)},
            {QStringLiteral("price"), price.stringValue()},
            {QStringLiteral("minQuantity"), minQuantity.stringValue()},
            {QStringLiteral("baseQuantity"), baseQuantity.stringValue()}};
}
