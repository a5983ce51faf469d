// The line toolbox of VQPromotionUtil: grouping, remark restoration, the
// filters that cut promoted lines into pieces, lookups, copies and totals.
#include "promotion/VQPromotionUtil.h"

#include "core/database/VQOptionDao.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "foundation/money/DecimalHelpers.h"
#include "promotion/VQComboControl.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/order/VQDiscountDetail.h"

#include <QLatin1String>

#include <algorithm>

namespace {

using Items = VQPromotionUtil::Items;

// Quantities are doubles: a rest below this is what subtraction leaves of nothing.
constexpr double kQuantityEpsilon = 1e-9;

QList<std::shared_ptr<VQGuiderCommission>> copyCommissions(const QList<std::shared_ptr<VQGuiderCommission>>& list)
{
    QList<std::shared_ptr<VQGuiderCommission>> copies;
    copies.reserve(list.size());
    for (const auto& commission : list)
        copies.append(commission ? commission->copy() : nullptr);
    return copies;
}

void setNetAmounts(Items& items, qsizetype from)
{
    for (qsizetype i = from; i < items.size(); ++i)
        items[i]->netAmount = VQPromotionUtil::lineAmount(*items[i]);
}

// The part of a line that no entered line covered: no remark, attributes or guiders.
std::shared_ptr<VQItem> piecewithoutRemarks(const VQItem& line, double quantity)
{
    auto piece = line.copy();
    piece->quantity = quantity;
    piece->remark = QString();
    piece->existingRemark.clear();
    piece->guidersCommissionData.clear();
    return piece;
}

enum class FilterKind { Promotion, Manual, Left };

Items filterPieces(const Items& items, Items& originalItems, FilterKind kind)
{
    Items resItems;
    if (items.isEmpty())
        return resItems;
    const bool merge = VQPromotionUtil::isMergeProduct();
    const bool autoMatch = VQComboControl::hasComboShallAutoMatch();
    const auto layBack = [&](const std::shared_ptr<VQItem>& piece) {
        if (kind == FilterKind::Manual)
            VQPromotionUtil::processRemarkForManual(piece, originalItems, resItems, autoMatch);
        else
            VQPromotionUtil::newProcessRemarkForPromotion(*piece, originalItems, resItems, autoMatch);
    };
    for (const auto& line : items) {
        if (!line)
            continue;
        if (merge || (kind != FilterKind::Left && line->groupBatchUId > 0)) {
            layBack(line);
        } else if (line->quantity > 1) {
            while (line->quantity > 1) {
                auto unit = line->copy();
                unit->quantity = 1;
                layBack(unit);
                line->quantity -= 1;
            }
            if (line->quantity > 0)
                layBack(line->copy());
        } else {
            layBack(line->copy());
        }
    }
    return resItems;
}

} // namespace

bool VQPromotionUtil::isMergeProduct()
{
    return VQOptionDao::statusForKey(QStringLiteral("vq_merge_product"), true);
}

platform::Decimal VQPromotionUtil::lineAmount(const VQItem& item)
{
    if (item.productSellingPrice.isNaN())
        return platform::Decimal::zero();
    return item.productSellingPrice * foundation::toDecimalNumber(item.quantity);
}

std::shared_ptr<VQItem> VQPromotionUtil::aggregateItem(const Items& items)
{
    if (items.isEmpty())
        return nullptr;
    double sum = 0;
    for (const auto& item : items)
        sum += item->quantity;
    auto aggregated = items.last()->copy();
    aggregated->quantity = sum;
    return aggregated;
}

Items VQPromotionUtil::processItems(const Items& items)
{
    Items result;
    result.reserve(items.size());
    for (const auto& item : items)
        result.append(item);
    return result;
}

void VQPromotionUtil::addItem(const std::shared_ptr<VQItem>& item, Items& items)
{
    for (const auto& existing : items) {
        if (existing->productUid == item->productUid) {
            existing->quantity += item->quantity;
            return;
        }
    }
    items.append(item);
}

Items VQPromotionUtil::mergeQuantityWithItems(const Items& items)
{
    Items result;
    for (const auto& item : items) {
        bool merged = false;
        for (const auto& kept : result) {
            if (item->isEqualToItem(*kept)) {
                kept->quantity += item->quantity;
                merged = true;
            }
        }
        if (!merged)
            result.append(item);
    }
    return result;
}

bool VQPromotionUtil::hasItem(const VQItem& item, const Items& originalItems)
{
    return std::any_of(originalItems.begin(), originalItems.end(),
                       [&](const auto& original) { return original->productUid == item.productUid; });
}

void VQPromotionUtil::newProcessRemarkForPromotion(const VQItem& item, Items& originalItems, Items& resItems,
                                                   bool autoMatch)
{
    const qsizetype firstNew = resItems.size();
    const auto working = item.copy();
    double left = working->quantity;
    double uncovered = 0;
    while (left > 0 && !originalItems.isEmpty() && hasItem(*working, originalItems)) {
        qsizetype found = -1;
        for (qsizetype i = 0; i < originalItems.size(); ++i) {
            const auto& original = originalItems[i];
            if (original->productUid == working->productUid
                && (autoMatch || original->groupBatchUId == working->groupBatchUId)) {
                found = i;
                break;
            }
        }
        if (found < 0) {
            // The product is in the pool under other combo picks only.
            const double step = std::min(1.0, left);
            uncovered += step;
            left -= step;
            continue;
        }
        const auto original = originalItems[found];
        const double taken = std::min(left, original->quantity);
        auto piece = working->copy();
        piece->quantity = taken;
        piece->remark = original->remark;
        piece->existingRemark = original->existingRemark;
        piece->guidersCommissionData = copyCommissions(original->guidersCommissionData);
        resItems.append(piece);
        left -= taken;
        original->quantity -= taken;
        if (original->quantity <= 0)
            originalItems.removeAt(found);
    }
    uncovered += std::max(left, 0.0);
    if (uncovered > kQuantityEpsilon)
        resItems.append(piecewithoutRemarks(*working, uncovered));
    setNetAmounts(resItems, firstNew);
}

void VQPromotionUtil::processRemarkForManual(const std::shared_ptr<VQItem>& item, Items& originalItems,
                                             Items& resItems, bool autoMatch)
{
    const qsizetype firstNew = resItems.size();
    QList<qsizetype> leaving;
    bool covered = false;
    for (qsizetype i = 0; i < originalItems.size(); ++i) {
        const auto& original = originalItems[i];
        if (original->productUid != item->productUid || (!autoMatch && original->groupBatchUId > 0))
            continue;
        if (original->quantity >= item->quantity) {
            item->remark = original->remark;
            item->existingRemark = original->existingRemark;
            original->quantity -= item->quantity;
            if (original->quantity <= 0)
                leaving.append(i);
            resItems.append(item->copy());
            covered = true;
            break;
        }
        auto piece = item->copy();
        piece->quantity = original->quantity;
        piece->remark = original->remark;
        piece->existingRemark = original->existingRemark;
        resItems.append(piece);
        item->quantity -= original->quantity;
        leaving.append(i);
    }
    for (auto it = leaving.crbegin(); it != leaving.crend(); ++it)
        originalItems.removeAt(*it);
    if (!covered && item->quantity > kQuantityEpsilon)
        resItems.append(piecewithoutRemarks(*item, item->quantity));
    setNetAmounts(resItems, firstNew);
}

Items VQPromotionUtil::filterItemsForPromotion(const Items& items, Items& originalItems)
{
    return filterPieces(items, originalItems, FilterKind::Promotion);
}

Items VQPromotionUtil::filterItemsForManual(const Items& items, Items& originalItems)
{
    return filterPieces(items, originalItems, FilterKind::Manual);
}

Items VQPromotionUtil::filterItems(const Items& items, Items& originalItems)
{
    return filterPieces(items, originalItems, FilterKind::Left);
}

std::shared_ptr<VQItem> VQPromotionUtil::itemWithProductUid(std::int64_t productUid, const Items& items)
{
    for (const auto& item : items) {
        if (item->productUid == productUid)
            return item;
    }
    return nullptr;
}

Items VQPromotionUtil::itemsWithProductUid(std::int64_t productUid, const Items& items)
{
    Items result;
    for (const auto& item : items) {
        if (item->productUid == productUid)
            result.append(item->copy());
    }
    return result;
}

Items VQPromotionUtil::itemsCopyFromSelectionItems(const Items& selectionItems, const Items& originalItems)
{
    Items result;
    for (const auto& selection : selectionItems) {
        if (const auto original = itemWithProductUid(selection->productUid, originalItems))
            result.append(original->copy());
    }
    return result;
}

std::optional<Items> VQPromotionUtil::itemsCopyFromMatch(const Items& matchItems, const Items& originalItems)
{
    Items result;
    result.reserve(matchItems.size());
    for (const auto& match : matchItems) {
        const auto original = itemWithProductUid(match->productUid, originalItems);
        if (!original)
            return std::nullopt;
        auto copy = original->copy();
        copy->quantity = match->quantity;
        result.append(copy);
    }
    return result;
}

Items VQPromotionUtil::newItemsCopyFromMatch(const QSet<QString>& productUids, const Items& items)
{
    Items result;
    for (const auto& item : items) {
        if (productUids.contains(QString::number(item->productUid)))
            result.append(item);
    }
    return result;
}

platform::Decimal VQPromotionUtil::totalAmountWithItems(const Items& items)
{
    static const platform::Decimal hundred(100);
    platform::Decimal total;
    for (const auto& item : items) {
        if (item->productSellingPrice.isNaN())
            continue;
        platform::Decimal rate = item->discount;
        if (item->comboGroupUid != 0) {
            for (auto it = item->discountDetails.crbegin(); it != item->discountDetails.crend(); ++it) {
                if (*it && (*it)->discountType == QLatin1String("PROMOTION_COMBO")) {
                    rate = (*it)->discountRate;
                    break;
                }
            }
        }
        if (rate.isNaN())
            rate = hundred;
        total = total + lineAmount(*item) * rate / hundred;
    }
    return platform::Decimal::fromString(foundation::decimalCurrencyStringValue(total.doubleValue()));
}

void VQPromotionUtil::resetPromotionByItem(VQItem& item)
{
    item.isDiscount = false;
    item.discount = platform::Decimal(100);
    item.promotionRuleUid = 0;
    item.promotionUid = 0;
    item.discountType = 0;
    item.discountTypes.clear();
    item.discountDetails.clear();
    item.comboGroupUid = 0;
    item.groupBatchUId = 0;
    item.package.reset();
    item.customerPassProductCost.reset();
}
