#include "promotion/VQPromotionResult.h"

#include "core/options/VQUserOption.h"
#include "core/options/VQUserOptionDao.h"
#include "fees/VQExtraChargeControl.h"
#include "fees/VQNUniversalPayMethod.h"
#include "fees/VQTaxFeeAndServiceFeeControl.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/money/DecimalHelpers.h"
#include "members/VQLocalShoppingCard.h"
#include "orders/VQOrderNotice.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQCustomerPriceExt.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QJsonValue>
#include <QStringLiteral>

#include <algorithm>

namespace {

const platform::Decimal kResultHundred(100);

platform::Decimal resultQuantityOf(const VQItem& item)
{
    return foundation::toDecimalNumber(item.quantity);
}

platform::Decimal resultDecimalOf(const QJsonValue& value)
{
    if (value.isString())
        return platform::Decimal::fromString(value.toString());
    if (value.isDouble())
        return platform::Decimal::fromDouble(value.toDouble());
    return platform::Decimal::notANumber();
}

platform::Decimal resultRateOf(const VQItem& item)
{
    return item.discount.isNaN() ? kResultHundred : item.discount;
}

} // namespace

VQPromotionResult::VQPromotionResult()
{
    initTaxFeeRateAndServiceFeeRate();
}

void VQPromotionResult::initTaxFeeRateAndServiceFeeRate()
{
    userOption_ = VQUserOptionDao::getUserOption();
    const auto& option = userOption_;
    if (!option)
        return;
    if (!option->taxFeeRate.isNaN())
        taxFeeRate = option->taxFeeRate / kResultHundred;
    if (!option->serviceFeeRate.isNaN())
        serviceFeeRate = option->serviceFeeRate / kResultHundred;
}

void VQPromotionResult::setOrder(const VQOrder& value)
{
    originalOrder = value.deepcopy();
    Items merged;
    for (const auto& line : value.items) {
        bool folded = false;
        for (const auto& kept : merged) {
            if (kept->isEqualToItem(*line)) {
                kept->quantity += line->quantity;
                folded = true;
                break;
            }
        }
        if (!folded)
            merged.append(line->copy());
    }
    order = value.deepcopy();
    order->items = merged;
}

void VQPromotionResult::apply()
{
    appliedItems.clear();
    applyManualDiscountBundles(manualBundles);
    applyGiftBundles(giftBundles);
    applyCombosBundles(comboBundles);
    applySecondDiscountsBundles(secondDiscountsBundles);
    applyDiscountBundles(discountBundles);
    applyRedemptionBundles(redemptionBundles);
    applyCashBackBundle();
    applyMemberBundles(memberBundles);
    applyGradientDiscountBundles();
    processPassProduct();
    processPointExchangeItems();
    processResItems();
    processItemsUidUnique();
    applyFilterItems();
    sortResultItems();
    mergeItems();
    summaryAmount();
}

void VQPromotionResult::applyManualDiscountBundles(const QList<std::shared_ptr<VQPromotionManualBundle>>& bundles)
{
    if (bundles.isEmpty())
        return;
    Items lines;
    for (const auto& bundle : bundles) {
        auto line = bundle->item->copy();
        line->discount = bundle->discount;
        line->promotionRuleUid = 0;
        line->promotionUid = 0;
        line->isDiscount = true;
        line->netAmount = calcItemAmount(*line);
        lines.append(line);
    }
    if (VQPromotionUtil::isMergeProduct()) {
        appliedItems.append(lines);
        return;
    }
    Items pieces;
    for (const auto& line : lines) {
        if (line->groupBatchUId > 0) {
            appliedItems.append(line);
            continue;
        }
        while (line->quantity > 1) {
            auto unit = line->copy();
            unit->quantity = 1;
            unit->netAmount = calcItemAmount(*unit);
            pieces.append(unit);
            line->quantity -= 1;
        }
        if (line->quantity > 0) {
            auto rest = line->copy();
            rest->netAmount = calcItemAmount(*rest);
            pieces.append(rest);
        }
    }
    appliedItems.append(pieces);
}

void VQPromotionResult::processResItems()
{
    if (order)
        applyLeftItems(order->items);
    applyLeftItems(remainingItems);
}

void VQPromotionResult::applyLeftItems(const Items& items)
{
    if (items.isEmpty())
        return;
    Items collected;
    collected.reserve(items.size());
    for (const auto& line : items) {
        auto copy = line->copy();
        VQPromotionUtil::resetPromotionByItem(*copy);
        copy->netAmount = VQPromotionUtil::lineAmount(*copy);
        collected.append(copy);
    }
    const Items pieces = VQPromotionUtil::filterItems(collected, originalItems);
    for (const auto& piece : pieces) {
        if (piece->promotionUid != 0 || piece->comboGroupUid != 0)
            piece->discount = kResultHundred;
        piece->netAmount = VQPromotionUtil::lineAmount(*piece) * resultRateOf(*piece) / kResultHundred;
        VQPromotionUtil::resetPromotionByItem(*piece);
    }
    appliedItems.append(pieces);
}

void VQPromotionResult::processItemsUidUnique()
{
    for (qsizetype i = 0; i < appliedItems.size(); ++i)
        appliedItems[i]->uid = VQNRandomDigitManager::randomDigitWithAdditionalDigit(i);
}

void VQPromotionResult::applyFilterItems()
{
    if (!VQPromotionUtil::isMergeProduct())
        return;
    Items collected;
    for (const auto& line : appliedItems) {
        bool folded = false;
        for (const auto& kept : collected) {
            if (kept->isEqualToItem(*line)) {
                kept->quantity += line->quantity;
                kept->netAmount = kept->netAmount + line->netAmount;
                folded = true;
                break;
            }
        }
        if (!folded)
            collected.append(line->copy());
    }
    appliedItems = collected;
}

void VQPromotionResult::sortResultItems()
{
    Items positions;
    positions.reserve(orderOriginalItems.size());
    for (const auto& line : orderOriginalItems)
        positions.append(line->copy());
    appliedItems.append(orderNoticeItems);
    for (const auto& line : appliedItems) {
        const auto it = std::find_if(positions.begin(), positions.end(),
                                     [&](const auto& position) { return position->productUid == line->productUid; });
        if (it == positions.end())
            continue;
        const auto position = *it;
        line->order = position->order;
        if (line->quantity <= position->quantity) {
            position->quantity -= line->quantity;
            if (position->quantity <= 0)
                positions.erase(it);
        }
    }
    std::stable_sort(appliedItems.begin(), appliedItems.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
}

void VQPromotionResult::mergeItems()
{
    const bool merge = VQPromotionUtil::isMergeProduct();
    Items result;
    for (const auto& line : appliedItems) {
        if (!merge && line->groupBatchUId < 1) {
            double rest = line->quantity;
            if (rest <= 1) {
                result.append(line->copy());
                continue;
            }
            const platform::Decimal unitAmount = line->netAmount / resultQuantityOf(*line);
            while (rest > 1) {
                auto unit = line->copy();
                unit->quantity = 1;
                unit->netAmount = unitAmount;
                result.append(unit);
                rest -= 1;
            }
            if (rest > 0) {
                auto piece = line->copy();
                piece->quantity = rest;
                piece->netAmount = unitAmount * resultQuantityOf(*piece);
                result.append(piece);
            }
            continue;
        }
        const auto kept = std::find_if(result.begin(), result.end(),
                                       [&](const auto& candidate) { return candidate->isEqualToItem(*line); });
        if (kept == result.end()) {
            result.append(line);
        } else {
            // The amount travels with the quantity, else the merged units would be free.
            (*kept)->quantity += line->quantity;
            (*kept)->netAmount = (*kept)->netAmount + line->netAmount;
        }
    }
    appliedItems = result;
    flushGroupedItems();
}

void VQPromotionResult::filterZeroQuantityItems()
{
    appliedItems.removeIf([](const auto& line) { return line->quantity <= 0; });
}

const VQPromotionResult::Items& VQPromotionResult::groupedItems()
{
    if (!groupedItems_)
        flushGroupedItems();
    return *groupedItems_;
}

void VQPromotionResult::flushGroupedItems()
{
    Items copies;
    copies.reserve(appliedItems.size());
    for (const auto& line : appliedItems)
        copies.append(line->copy());
    groupedItems_ = VQPromotionUtil::processItems(copies);
}

void VQPromotionResult::removeItem(const VQItem& item)
{
    if (!order)
        return;
    const auto line = VQPromotionUtil::itemWithProductUid(item.productUid, order->items);
    if (!line)
        return;
    line->quantity -= item.quantity;
    if (line->quantity == 0)
        order->items.removeOne(line);
}

void VQPromotionResult::removeItemForGiftPromotion(const Items& items)
{
    for (const auto& item : items)
        removeItem(*item);
}

void VQPromotionResult::removeAllItems()
{
    if (order)
        order->items.clear();
}

void VQPromotionResult::removeOrderNoticeData()
{
    orderNoticeItems.clear();
    orderNoticeAmount = platform::Decimal::zero();
}

void VQPromotionResult::removeDiscountType(const QString& type, VQItem& item)
{
    item.discountTypes.removeAll(type);
}

void VQPromotionResult::removeDiscountDetail(const QString& type, VQItem& item)
{
    item.discountDetails.removeIf([&](const auto& detail) { return detail && detail->discountType == type; });
}

platform::Decimal VQPromotionResult::netAmountExceptItems(const Items& items) const
{
    const auto copy = deepcopy();
    copy->recordComboMultiples = false;
    copy->removeItemForGiftPromotion(items);
    copy->apply();
    return copy->netAmount;
}

namespace {

VQPromotionResult::Items copiedLines(const VQPromotionResult::Items& lines)
{
    VQPromotionResult::Items copies;
    copies.reserve(lines.size());
    for (const auto& line : lines)
        copies.append(line->copy());
    return copies;
}

std::shared_ptr<VQShoppingCard> copiedCard(const std::shared_ptr<VQShoppingCard>& card)
{
    if (!card)
        return nullptr;
    if (const auto local = std::dynamic_pointer_cast<VQLocalShoppingCard>(card))
        return std::make_shared<VQLocalShoppingCard>(*local);
    return std::make_shared<VQShoppingCard>(*card);
}


// Both copies share the bundles (a bundle is not changed once made) and the
// pass products.
void shareBundles(const VQPromotionResult& from, VQPromotionResult& to)
{
    to.manualBundles = from.manualBundles;
    to.giftBundles = from.giftBundles;
    to.comboBundles = from.comboBundles;
    to.secondDiscountsBundles = from.secondDiscountsBundles;
    to.discountBundles = from.discountBundles;
    to.redemptionBundles = from.redemptionBundles;
    to.cashBackBundles = from.cashBackBundles;
    to.memberBundles = from.memberBundles;
    to.gradientDiscountBundles = from.gradientDiscountBundles;
    to.passProductList = from.passProductList;
}

} // namespace

std::shared_ptr<VQPromotionResult> VQPromotionResult::deepcopy() const
{
    auto copy = std::make_shared<VQPromotionResult>();
    if (originalOrder)
        copy->setOrder(*originalOrder);
    copy->netAmount = netAmount;
    copy->totalCost = totalCost;
    copy->appliedItems = copiedLines(appliedItems);
    copy->originalItems = copiedLines(originalItems);
    copy->orderOriginalItems = copiedLines(orderOriginalItems);
    if (pointExchangeItems)
        copy->pointExchangeItems = copiedLines(*pointExchangeItems);
    shareBundles(*this, *copy);
    copy->shoppingCardList = shoppingCardList;
    return copy;
}

std::shared_ptr<VQPromotionResult> VQPromotionResult::copy() const
{
    auto copy = std::make_shared<VQPromotionResult>();
    copy->taxFeeRate = taxFeeRate;
    copy->serviceFeeRate = serviceFeeRate;
    if (order)
        copy->setOrder(*order);
    copy->originalOrder = originalOrder ? originalOrder->deepcopy() : nullptr;
    copy->netAmount = netAmount;
    copy->totalCost = totalCost;
    copy->taxFee = taxFee;
    copy->serviceFee = serviceFee;
    copy->extraCharge = extraCharge;
    copy->extraChargeRate = extraChargeRate;
    copy->orderNoticeAmount = orderNoticeAmount;
    copy->appliedItems = copiedLines(appliedItems);
    copy->originalItems = copiedLines(originalItems);
    copy->orderOriginalItems = copiedLines(orderOriginalItems);
    if (pointExchangeItems)
        copy->pointExchangeItems = copiedLines(*pointExchangeItems);
    for (const auto& card : shoppingCardList)
        copy->shoppingCardList.append(copiedCard(card));
    shareBundles(*this, *copy);
    copy->remainingItems = remainingItems;
    copy->orderNoticeItems = orderNoticeItems;
    copy->lockPromotionComboGroups = lockPromotionComboGroups;
    copy->productUidAndCustomerPriceExtMap_ = productUidAndCustomerPriceExtMap_;
    return copy;
}

platform::Decimal VQPromotionResult::calcItemAmount(const VQItem& item)
{
    if (item.productSellingPrice.isNaN())
        return platform::Decimal::zero();
    const platform::Decimal amount = item.productSellingPrice * resultRateOf(item) / kResultHundred * resultQuantityOf(item);
    return foundation::notRounding(amount, platform::Decimal::RoundingMode::Bankers, 5);
}

platform::Decimal VQPromotionResult::computeRemarkPriceByItem(const VQItem& item)
{
    platform::Decimal sum;
    for (const auto& remark : item.existingRemark) {
        const platform::Decimal price = resultDecimalOf(remark.value(QStringLiteral("price")));
        if (!price.isNaN())
            sum = sum + price;
    }
    return sum * resultQuantityOf(item);
}

bool VQPromotionResult::isOrderNoticeItem(const VQItem& item) const
{
    return std::any_of(orderNoticeItems.begin(), orderNoticeItems.end(),
                       [&](const auto& notice) { return notice->uid == item.uid; });
}

void VQPromotionResult::summaryAmount()
{
    netAmount = platform::Decimal::zero();
    totalCost = platform::Decimal::zero();
    for (const auto& line : appliedItems) {
        if (isOrderNoticeItem(*line))
            continue;
        const platform::Decimal cost = line->productBuyingPrice.isNaN()
            ? platform::Decimal::notANumber()
            : line->productBuyingPrice * resultQuantityOf(*line);
        const platform::Decimal profitCost = cost.isNaN() ? platform::Decimal::zero() : cost;
        if (line->isPointExchange) {
            const platform::Decimal remarks = computeRemarkPriceByItem(*line);
            const platform::Decimal amount = line->netAmount.isNaN() ? platform::Decimal::zero() : line->netAmount;
            line->netProfit = amount - profitCost;
            line->netAmount = amount + remarks;
            netAmount = netAmount + line->netAmount;
            continue;
        }
        if (line->customerPassProductCost && !line->customerPassProductCost->isEmpty()) {
            QJsonObject passCost = *line->customerPassProductCost;
            const platform::Decimal unitPrice = resultDecimalOf(passCost.value(QStringLiteral("unitPrice")));
            passCost.insert(QStringLiteral("useTime"), line->quantity);
            if (!unitPrice.isNaN())
                passCost.insert(QStringLiteral("totalAmount"), (unitPrice * resultQuantityOf(*line)).doubleValue());
            line->customerPassProductCost = passCost;
        }
        if (!line->netAmount.isNaN()) {
            if (line->comboGroupUid == 0) {
                const platform::Decimal remarks = computeRemarkPriceByItem(*line);
                line->netProfit = line->netAmount - profitCost;
                line->netAmount = line->netAmount + remarks;
            }
            netAmount = netAmount + line->netAmount;
        }
        if (!cost.isNaN())
            totalCost = totalCost + cost;
    }
    if (!orderNoticeAmount.isNaN())
        netAmount = netAmount + orderNoticeAmount;
    filterZeroQuantityItems();
    VQTaxFeeAndServiceFeeControl fees;
    fees.makeWorkingCopies = false; // only the three amounts are kept
    fees.computeTaxFeeAndServiceFeeWithoObjs(appliedItems, netAmount, userOption_);
    taxFee = fees.taxFee;
    serviceFee = fees.serviceFee;
    netAmount = fees.resNetAmount;
}

void VQPromotionResult::computeExtraChargeWithUniversalPayMethod(const VQNUniversalPayMethod& payMethod)
{
    removeExtraCharge();
    platform::Decimal rate;
    if (!VQExtraChargeControl::paymentHasExtraChargeWithUniversalPayMethod(&payMethod, &rate))
        return;
    const platform::Decimal charge = VQExtraChargeControl::computeExtraCharge(
        rate, netAmount, payMethod.payMethodCode, groupedItems(), taxFee.isNaN() ? platform::Decimal::zero() : taxFee,
        serviceFee.isNaN() ? platform::Decimal::zero() : serviceFee);
    extraCharge = charge;
    extraChargeRate = rate;
    netAmount = netAmount + charge;
}

void VQPromotionResult::removeExtraCharge()
{
    netAmount = netAmount - extraCharge;
    extraCharge = platform::Decimal::zero();
    extraChargeRate = platform::Decimal::zero();
}

void VQPromotionResult::setProductUidCustomerPriceExt(std::int64_t productUid,
                                                      std::shared_ptr<VQCustomerPriceExt> value)
{
    if (!productUidAndCustomerPriceExtMap_)
        productUidAndCustomerPriceExtMap_.emplace();
    productUidAndCustomerPriceExtMap_->insert(QString::number(productUid), std::move(value));
}

std::shared_ptr<VQCustomerPriceExt> VQPromotionResult::customerPriceExtByProductUid(std::int64_t productUid) const
{
    if (!productUidAndCustomerPriceExtMap_)
        return nullptr;
    return productUidAndCustomerPriceExtMap_->value(QString::number(productUid));
}

void VQPromotionResult::clearProductUidAndCustomerPriceExtMap()
{
    if (productUidAndCustomerPriceExtMap_)
        productUidAndCustomerPriceExtMap_->clear();
}

void VQPromotionResult::applyForOrderNotice(const VQOrderNotice* orderNotice)
{
    appliedItems.clear();
    orderNoticeItems.clear();
    if (order) {
        appliedItems = order->items;
        orderNoticeItems = order->items;
    }
    if (!orderNotice)
        return;
    VQTaxFeeAndServiceFeeControl fees;
    fees.makeWorkingCopies = false;
    fees.computeTaxFeeAndServiceFeeWithoObjs(appliedItems, foundation::toDecimalNumber(orderNotice->totalAmount),
                                             userOption_);
    if (order) {
        // The order's two fee fields carry the amounts here.
        order->taxFeeRate = fees.taxFee;
        order->serviceFeeRate = fees.serviceFee;
        order->netAmount = fees.resNetAmount;
    }
    taxFee = fees.taxFee;
    serviceFee = fees.serviceFee;
    netAmount = fees.resNetAmount;
    orderNoticeAmount = fees.resNetAmount;
}
