#include "promotion/VQPromotionUtil.h"

#include "promotion/PromotionDaoSupport.h"
#include "promotion/VQPromotionOptionPackageDao.h"
#include "promotion/VQPromotionProductRedemptionNewDao.h"
#include "promotion/VQPromotionRule.h"

#include <QHash>

#include <mutex>

namespace {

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

} // namespace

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
        item->quantity = platform::Decimal(static_cast<long long>(leadingInteger(parts.at(1))));
        items.append(item);
    }
    return items;
}

QList<std::shared_ptr<VQItem>> VQPromotionUtil::groupItems(const QList<std::shared_ptr<VQItem>>& items)
{
    QList<std::int64_t> order;
    QHash<std::int64_t, platform::Decimal> sums;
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
        const QStringList codes = rule->paymethods.split(QLatin1Char(','));
        qsizetype matching = 0;
        for (const QString& code : codes) {
            if (current.contains(code))
                ++matching;
        }
        if (matching == current.size())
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
