// What the product detail popup confirms: a new line or a changed one.
#include "sale/main/VQNMainViewModel.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductAttribute.h"
#include "promotion/VQComboControl.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/order/VQDiscountDetail.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QList<QJsonObject> attributeDicts(const VQNItem& item)
{
    QList<QJsonObject> dicts;
    if (item.productAttributes)
        for (const QJsonValue& dict : VQProductAttribute::productAttributeDictsFromProductAttributes(*item.productAttributes))
            dicts.append(dict.toObject());
    return dicts;
}

// Remarks, attributes and guiders of the working copy go into the line.
void carryOver(VQItem& line, const VQNItem& item, bool withCommissions)
{
    line.guiderUids = item.guiderUids.value_or(QList<std::int64_t>());
    line.remark = item.remarks;
    line.existingRemark = attributeDicts(item);
    if (withCommissions)
        line.guidersCommissionData = item.guidersCommissionData.value_or(QList<std::shared_ptr<VQGuiderCommission>>());
}

} // namespace

void VQNMainViewModel::addItemFromNItem(const VQNItem& item)
{
    pendingWeight_.reset();
    if (!item.product)
        return;
    VQSummaryItem request;
    request.productUid = item.product->uid;
    request.product = item.product;
    request.quantity = item.quantity;
    request.discount = item.discount;
    request.sellPrice = item.unitPrice;
    request.remark = item.remarks;
    request.guiderUids = item.guiderUids;
    request.existingRemarks = attributeDicts(item);
    request.guidersCommissionData = item.guidersCommissionData.value_or(QList<std::shared_ptr<VQGuiderCommission>>());
    addItemForProduct(request);
}

void VQNMainViewModel::modifyItemFromProductDetailView(const VQNItem& item, bool isManualDiscount)
{
    const auto engine = orderManager.get();
    if (!engine)
        return;
    if (VQComboControl::hasUseNewUI() && item.groupBatchUId > 0) {
        // A line of a locked combo keeps its quantity, price and discount.
        const std::shared_ptr<VQItem> line = engine->itemFromLockPromotionComboGroupsWithItemUid(item.itemUid);
        if (!line || line->uid != item.itemUid)
            return;
        carryOver(*line, item, false);
        engine->traverseItemForLockPromitionComboGroupWithItem(line);
        refreshCart();
        return;
    }
    const std::shared_ptr<VQItem> line = engine->findItemWithNItem(item);
    if (!line)
        return;
    platform::Decimal price = item.unitPrice;
    const std::shared_ptr<VQProduct> product = line->product();
    if (line->customerPassProductCost && !line->customerPassProductCost->isEmpty() && product)
        price = product->sellingPrice;
    if (isManualDiscount) {
        const QString manual = QStringLiteral("ITEM_MANUAL_DISCOUNT");
        const QString member = QStringLiteral("CUSTOMER_DISCOUNT");
        // The manual discount replaces the member discount and an earlier manual one.
        VQNItemAssist::removeDiscountType(member, line->discountTypes);
        VQNItemAssist::removeDiscountType(manual, line->discountTypes);
        line->discountTypes.append(manual);
        line->discount = item.discount;
        VQNItemAssist::removeDiscountType(member, line->discountDetails);
        VQNItemAssist::removeDiscountType(manual, line->discountDetails);
        auto detail = std::make_shared<VQDiscountDetail>();
        detail->discountType = manual;
        detail->discountRate = item.discount;
        // Computed on the price the line is sold at from now on.
        detail->discountAmount = price * (platform::Decimal(100) - item.discount) / platform::Decimal(100);
        line->discountDetails.append(detail);
    }
    carryOver(*line, item, true);
    line->productSellingPrice = price;
    engine->traverseItem(line, item.quantity - item.originalQuantity);
    refreshCart();
}
