#include "promotion/VQPromotionUtil.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "promotion/PromotionDaoSupport.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboPackage.h"
#include "promotion/VQPromotionCombosDao.h"
#include "promotion/VQPromotionOptionPackageDao.h"
#include "promotion/VQPromotionProductRedemptionNewDao.h"
#include "promotion/VQPromotionRule.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <mutex>

namespace vqpromotionutil_detail {

std::mutex& payMethodMutex()
{
    static std::mutex mutex;
    return mutex;
}

QStringList& payMethodCodes()
{
    static QStringList codes;
    return codes;
}

} // namespace vqpromotionutil_detail

using namespace vqpromotionutil_detail;

QString VQPromotionUtil::sqlPlaceholder(const QStringList& elements)
{
    return promotiondao::placeholders(elements.size());
}

QStringList VQPromotionUtil::promotionRuleUidsByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules,
                                                                const QString& type)
{
    QStringList uids;
    for (const auto& rule : rules) {
        if (rule && rule->type == type)
            uids.append(QString::number(rule->uid));
    }
    return uids;
}

QList<std::shared_ptr<VQItem>> VQPromotionUtil::parseProductSetToItems(const QString& productSet)
{
    QList<std::shared_ptr<VQItem>> items;
    if (productSet.isEmpty())
        return items;
    const QStringList entries = productSet.split(QLatin1Char('|'));
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() != 2)
            continue;
        auto item = std::make_shared<VQItem>();
        item->productUid = leadingInteger(parts.at(0));
        item->quantity = static_cast<double>(leadingInteger(parts.at(1)));
        items.append(item);
    }
    return items;
}

QList<std::shared_ptr<VQItem>> VQPromotionUtil::groupItems(const QList<std::shared_ptr<VQItem>>& items)
{
    QList<std::int64_t> order;
    QHash<std::int64_t, double> sums;
    QHash<std::int64_t, std::shared_ptr<VQItem>> last;
    for (const auto& item : items) {
        if (!item)
            continue;
        if (!sums.contains(item->productUid)) {
            order.append(item->productUid);
            sums.insert(item->productUid, item->quantity);
        } else {
            sums[item->productUid] = sums.value(item->productUid) + item->quantity;
        }
        last.insert(item->productUid, item);
    }
    QList<std::shared_ptr<VQItem>> grouped;
    for (const std::int64_t uid : order) {
        auto copy = std::make_shared<VQItem>(*last.value(uid));
        copy->quantity = sums.value(uid);
        grouped.append(copy);
    }
    return grouped;
}

int VQPromotionUtil::getSelectionRuleItemQuantity(const QString& selectionSet)
{
    const QStringList entries = selectionSet.split(QLatin1Char('|'));
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() == 2)
            return static_cast<int>(leadingInteger(parts.at(1)));
    }
    return 0;
}

int VQPromotionUtil::getOptionalQuantityWithRedemptionGroupUid(std::int64_t redemptionGroupUid)
{
    const std::int64_t packageUid =
        VQPromotionProductRedemptionNewDao::findPromotionOptionPackageUidByRedemptionGroupUid(redemptionGroupUid);
    const auto package = VQPromotionOptionPackageDao::findByUid(packageUid);
    return package ? package->optionQuantity : 0;
}

QList<std::shared_ptr<VQPromotionRule>> VQPromotionUtil::filterPromotionRules(
    const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    const QStringList current = currentPayMethodCodes();
    QList<std::shared_ptr<VQPromotionRule>> kept;
    for (const auto& rule : rules) {
        if (!rule)
            continue;
        if (rule->paymethods.isEmpty()) {
            kept.append(rule);
            continue;
        }
        // Every chosen payment must be admitted; a code listed twice or two
        // payments of one method change nothing.
        QStringList codes = rule->paymethods.split(QLatin1Char(','));
        for (QString& code : codes)
            code = code.trimmed();
        const bool admitted = std::all_of(current.begin(), current.end(),
                                          [&](const QString& chosen) { return codes.contains(chosen.trimmed()); });
        if (admitted)
            kept.append(rule);
    }
    return kept;
}

void VQPromotionUtil::setCurrentPayMethodCodes(const QStringList& codes)
{
    std::lock_guard lock(payMethodMutex());
    payMethodCodes() = codes;
}

QStringList VQPromotionUtil::currentPayMethodCodes()
{
    std::lock_guard lock(payMethodMutex());
    QStringList copy = payMethodCodes();
    copy.detach();
    return copy;
}

QList<std::shared_ptr<VQItem>> VQPromotionUtil::parseRequireSelectionSetToRuleItem(const QString& selectionSet)
{
    QList<std::shared_ptr<VQItem>> items;
    if (selectionSet.isEmpty())
        return items;
    QSet<std::int64_t> listed;
    const auto add = [&](std::int64_t productUid, std::int64_t quantity) {
        if (listed.contains(productUid))
            return;
        listed.insert(productUid);
        auto item = std::make_shared<VQItem>();
        item->productUid = productUid;
        item->quantity = static_cast<double>(quantity);
        items.append(item);
    };
    for (const QString& entry : selectionSet.split(QLatin1Char('|'))) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() != 2)
            continue;
        const QString ruleUid = QString::number(leadingInteger(parts.at(0)));
        const std::int64_t quantity = leadingInteger(parts.at(1));
        if (!VQPromotionCacheOper::productSelectionRuleWithSelectionRuleUid(ruleUid))
            continue;
        for (const auto& ruleItem : VQPromotionCacheOper::productSelectionRuleItemsWithSelectionRuleUid(ruleUid)) {
            // An excluded product is no requirement: only includes name lines.
            if (ruleItem->includeType != 1)
                continue;
            if (ruleItem->entityType == QLatin1String("product")) {
                add(ruleItem->entityKey, quantity);
            } else if (ruleItem->entityType == QLatin1String("category")) {
                for (const auto& product : VQProductDao::findByTypeUid(ruleItem->entityKey))
                    add(product->uid, quantity);
            } else if (ruleItem->entityType == QLatin1String("productTag")) {
                const QStringList uids =
                    VQPromotionCacheOper::productUidsWithProductTagUid(QString::number(ruleItem->entityKey));
                for (const QString& uid : uids)
                    add(leadingInteger(uid), quantity);
            }
        }
    }
    return items;
}

QList<std::shared_ptr<VQPromotionComboPackage>> VQPromotionUtil::getComboPackageList(const VQPromotionComboGroup& group,
                                                                                      bool isCheckProduct)
{
    auto rows = VQPromotionCombosDao::findByComboGroupUid(group.uid);
    // Sort texts compare as texts: "10" comes before "2".
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->sortValue < b->sortValue; });
    QList<std::shared_ptr<VQPromotionComboPackage>> packages;
    QHash<std::int64_t, std::shared_ptr<VQPromotionComboPackage>> byUid;
    QSet<std::int64_t> missingPackages;
    for (const auto& row : rows) {
        if (isCheckProduct && !VQProductDao::findByUid(row->productUid))
            continue;
        const std::int64_t packageUid = row->promotionOptionPackageUid;
        auto package = byUid.value(packageUid);
        if (!package) {
            if (missingPackages.contains(packageUid))
                continue;
            package = std::make_shared<VQPromotionComboPackage>();
            package->packageUid = packageUid;
            const auto whole = static_cast<std::int32_t>(row->productQuantity);
            if (packageUid != 0) {
                const auto stored = VQPromotionOptionPackageDao::findByUid(packageUid);
                if (!stored) {
                    missingPackages.insert(packageUid);
                    continue;
                }
                package->packageName = stored->packageName;
                package->optionQuantity = stored->optionQuantity;
                package->requiredQuantity = stored->optionQuantity != 0 ? stored->optionQuantity : whole;
            } else {
                package->packageName = QStringLiteral("");
                package->optionQuantity = whole;
                package->requiredQuantity = whole;
            }
            byUid.insert(packageUid, package);
            packages.append(package);
        }
        package->promotionComboList.append(row);
    }
    return packages;
}
