// Product selection of VQPromotionUtil: the lines a selection rule covers and
// the gift rule's tests of its required and gift selections against the sale.
#include "promotion/VQPromotionUtil.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionGift.h"
#include "promotion/VQPromotionProductSelectionRule.h"
#include "promotion/VQPromotionProductSelectionRuleItem.h"
#include "sale/order/VQOrder.h"

#include <QLatin1String>

#include <optional>

namespace {

using Items = VQPromotionUtil::Items;
using selRuleItems = QList<std::shared_ptr<VQPromotionProductSelectionRuleItem>>;

QString selUidText(std::int64_t uid)
{
    return QString::number(static_cast<long long>(uid));
}

// The category of the line's product; no product, no category.
std::optional<QString> selCategoryText(VQItem& line)
{
    const auto product = VQPromotionUtil::productOfItem(line);
    if (!product)
        return std::nullopt;
    return selUidText(product->typeUid);
}

double selQuantitySum(const Items& items)
{
    double sum = 0;
    for (const auto& item : items)
        sum += item->quantity;
    return sum;
}

} // namespace

std::shared_ptr<VQProduct> VQPromotionUtil::productOfItem(VQItem& item)
{
    if (auto own = item.product())
        return own;
    auto found = VQProductDao::findByUid(item.productUid);
    if (found)
        item.setProduct(found);
    return found;
}

void VQPromotionUtil::addObject(Items& items, std::int64_t productUid, std::int32_t quantity)
{
    for (const auto& item : items) {
        if (item->productUid == productUid)
            return;
    }
    auto line = std::make_shared<VQItem>();
    line->productUid = productUid;
    line->quantity = static_cast<double>(quantity);
    items.append(line);
}

QStringList VQPromotionUtil::productUidsWithPromotionProductSelectionRuleItems(const selRuleItems& items)
{
    QStringList uids;
    for (const auto& item : items) {
        if (item->entityType == QLatin1String("product"))
            uids.append(selUidText(item->entityKey));
        else if (item->entityType == QLatin1String("productTag"))
            uids.append(VQPromotionCacheOper::productUidsWithProductTagUid(selUidText(item->entityKey)));
    }
    return uids;
}

QStringList VQPromotionUtil::typeUidsWithPromotionProductSelectionRuleItems(const selRuleItems& items)
{
    QStringList uids;
    for (const auto& item : items) {
        if (item->entityType == QLatin1String("category"))
            uids.append(selUidText(item->entityKey));
    }
    return uids;
}

Items VQPromotionUtil::meetPromotionItemsInItems(const Items& items, const VQPromotionProductSelectionRule* selectionRule,
                                                 const selRuleItems& ruleItems)
{
    if (!selectionRule)
        return items;
    if (selectionRule->isIncludeAll && ruleItems.isEmpty())
        return items;
    selRuleItems includes;
    selRuleItems excludes;
    for (const auto& item : ruleItems) {
        if (item->includeType == 1)
            includes.append(item);
        else if (item->includeType == 2)
            excludes.append(item);
    }
    const QStringList includedProducts = productUidsWithPromotionProductSelectionRuleItems(includes);
    const QStringList includedTypes = typeUidsWithPromotionProductSelectionRuleItems(includes);
    const QStringList excludedProducts = productUidsWithPromotionProductSelectionRuleItems(excludes);
    const QStringList excludedTypes = typeUidsWithPromotionProductSelectionRuleItems(excludes);

    // A line named by several includes is still one line: it must never count
    // twice towards a threshold or a bundle.
    Items result;
    const auto addOnce = [&](const std::shared_ptr<VQItem>& line) {
        if (!result.contains(line))
            result.append(line);
    };
    if (selectionRule->isIncludeAll) {
        for (const auto& line : items)
            addOnce(line);
    }
    for (const auto& line : items) {
        if (includedProducts.contains(selUidText(line->productUid)))
            addOnce(line);
    }
    if (!includedTypes.isEmpty()) {
        for (const auto& line : items) {
            const auto type = selCategoryText(*line);
            if (type && includedTypes.contains(*type))
                addOnce(line);
        }
    }
    Items kept;
    for (const auto& line : result) {
        if (excludedProducts.contains(selUidText(line->productUid)))
            continue;
        if (!excludedTypes.isEmpty()) {
            const auto type = selCategoryText(*line);
            if (type && excludedTypes.contains(*type))
                continue;
        }
        kept.append(line);
    }
    return kept;
}

bool VQPromotionUtil::isRequireSelectionItems(const Items& requireItems, const Items& giftItems,
                                              const VQPromotionGift& promotion, std::int64_t basketProductOptionQuantity,
                                              std::int64_t giftProductOptionQuantity)
{
    if (requireItems.isEmpty() || giftItems.isEmpty())
        return false;
    Items unionItems = requireItems;
    for (const auto& gift : giftItems) {
        if (!itemWithProductUid(gift->productUid, unionItems))
            unionItems.append(gift);
    }
    const double u = selQuantitySum(unionItems);
    double r = selQuantitySum(requireItems);
    if (r == 0)
        r = static_cast<double>(promotion.basketProductOptionQuantity);
    const double g = selQuantitySum(giftItems);
    return u >= static_cast<double>(basketProductOptionQuantity + giftProductOptionQuantity)
        && r >= static_cast<double>(basketProductOptionQuantity) && g >= static_cast<double>(giftProductOptionQuantity);
}

bool VQPromotionUtil::isSelectionItems(const Items& selectionItems, const VQOrder& order,
                                       std::int64_t basketProductOptionQuantity)
{
    double total = 0;
    if (selectionItems.isEmpty()) {
        total = selQuantitySum(order.items);
    } else {
        for (const auto& selection : selectionItems) {
            if (const auto line = itemWithProductUid(selection->productUid, order.items))
                total += line->quantity;
        }
    }
    return total >= static_cast<double>(basketProductOptionQuantity);
}

bool VQPromotionUtil::isRequiredItems(const Items& requiredItems, const VQOrder& order)
{
    for (const auto& required : requiredItems) {
        const auto line = itemWithProductUid(required->productUid, order.items);
        if (!line || line->quantity < required->quantity)
            return false;
    }
    return true;
}
