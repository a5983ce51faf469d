#include "fees/VQExtraChargeControl.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductTagMapping.h"
#include "catalog/VQProductTagMappingDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "fees/VQNUniversalPayMethod.h"
#include "foundation/text/TextNumberScan.h"
#include "payment/VQNExtraChargeExcludeProductCategoryDao.h"
#include "payment/VQNExtraChargeExcludeProductLabelDao.h"
#include "sale/cart/VQItem.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QHash>
#include <QSet>
#include <QString>

namespace {

platform::Decimal decimalOf(const QJsonValue& value)
{
    if (value.isString())
        return platform::Decimal::fromString(value.toString());
    if (value.isDouble())
        return platform::Decimal::fromDouble(value.toDouble());
    return platform::Decimal::notANumber();
}

platform::Decimal orZero(const platform::Decimal& value)
{
    return value.isNaN() ? platform::Decimal::zero() : value;
}

bool paidByPassProduct(const VQItem& item)
{
    return item.customerPassProductCost && !item.customerPassProductCost->isEmpty();
}

} // namespace

bool VQExtraChargeControl::paymentHasExtraChargeWithUniversalPayMethod(const VQNUniversalPayMethod* payMethod,
                                                                       platform::Decimal* extraChargeRate)
{
    if (!payMethod || payMethod->surcharge.isNaN() || payMethod->surcharge.isZero())
        return false;
    if (extraChargeRate)
        *extraChargeRate = payMethod->surcharge;
    return true;
}

platform::Decimal VQExtraChargeControl::computeExtraCharge(const platform::Decimal& rate,
                                                           const platform::Decimal& netAmount,
                                                           std::int32_t payMethodCode,
                                                           const QList<std::shared_ptr<VQItem>>& items,
                                                           const platform::Decimal& taxFee,
                                                           const platform::Decimal& serviceFee)
{
    const QString code = QString::number(payMethodCode);
    QSet<std::int64_t> categories;
    for (const auto& row : VQNExtraChargeExcludeProductCategoryDao::findAll()) {
        if (row.paymentCode == code)
            categories.insert(foundation::leadingLongLong(row.productCategoryUid));
    }
    QSet<std::int64_t> labels;
    for (const auto& row : VQNExtraChargeExcludeProductLabelDao::findAll()) {
        if (row.paymentCode == code)
            labels.insert(foundation::leadingLongLong(row.productLabelUid));
    }

    // The tags of all the cart's products in one read, not one per line.
    QHash<std::int64_t, QList<std::int64_t>> tagsOfProduct;
    if (!labels.isEmpty()) {
        QList<std::int64_t> productUids;
        for (const auto& item : items) {
            if (item)
                productUids.append(item->productUid);
        }
        tagsOfProduct = VQProductTagMappingDao::tagUidsByProductUids(productUids);
    }

    // A line counts once, however many rules exclude it.
    QSet<std::int64_t> counted;
    platform::Decimal excluded = platform::Decimal::zero();
    for (const auto& item : items) {
        if (!item || counted.contains(item->uid))
            continue;
        bool exclude = paidByPassProduct(*item);
        if (!exclude && !categories.isEmpty()) {
            const auto product = item->product();
            exclude = product && categories.contains(product->typeUid);
        }
        if (!exclude && !labels.isEmpty()) {
            for (const std::int64_t tag : tagsOfProduct.value(item->productUid)) {
                if (labels.contains(tag)) {
                    exclude = true;
                    break;
                }
            }
        }
        if (!exclude)
            continue;
        counted.insert(item->uid);
        excluded = excluded
            + (paidByPassProduct(*item)
                   ? orZero(decimalOf(item->customerPassProductCost->value(QStringLiteral("totalAmount"))))
                   : orZero(item->netAmount));
    }

    platform::Decimal goods = orZero(netAmount);
    if (!VQUserConfigAssist::isSLSalePriceTaxInclusive())
        goods = goods - orZero(taxFee);
    goods = goods - orZero(serviceFee);
    if (goods.isZero())
        return platform::Decimal::zero();
    const platform::Decimal share = (goods - excluded) / goods;
    return rate / platform::Decimal(100) * orZero(netAmount) * share;
}
