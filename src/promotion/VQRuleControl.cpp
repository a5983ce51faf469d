#include "promotion/VQRuleControl.h"

#include "platform/dispatch/Clock.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleDao.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <utility>

bool VQRuleControl::ruleValidateWithRule(const VQPromotionRule& rule)
{
    const QDateTime now = platform::Clock::now();
    const bool begun = !rule.startDate.isValid() || rule.startDate <= now;
    const bool notEnded = !rule.endDate.isValid() || rule.endDate >= now;
    return begun && notEnded;
}

bool VQRuleControl::ruleValidateWithoutIncludStartTimeWithRule(const VQPromotionRule& rule)
{
    const QDateTime now = platform::Clock::now();
    return !rule.endDate.isValid() || rule.endDate >= now;
}

QList<std::shared_ptr<VQPromotionComboGroup>> VQRuleControl::sortComboGroupProductWithCombos(
    const QList<std::shared_ptr<VQPromotionComboGroup>>& combos)
{
    // Each rule once, with its groups in input order; each group once.
    QList<std::pair<std::shared_ptr<VQPromotionRule>, QList<std::shared_ptr<VQPromotionComboGroup>>>> byRule;
    QSet<std::int64_t> taken;
    for (const auto& group : combos) {
        if (!group || taken.contains(group->uid))
            continue;
        taken.insert(group->uid);
        const auto at = std::find_if(byRule.begin(), byRule.end(),
                                     [&](const auto& entry) { return entry.first->uid == group->ruleUid; });
        if (at != byRule.end()) {
            at->second.append(group);
            continue;
        }
        auto rule = VQPromotionRuleDao::findByRuleUid(group->ruleUid);
        if (!rule)
            continue;
        byRule.append({rule, {group}});
    }
    std::stable_sort(byRule.begin(), byRule.end(),
                     [](const auto& a, const auto& b) { return a.first->sortValue < b.first->sortValue; });
    QList<std::shared_ptr<VQPromotionComboGroup>> sorted;
    for (const auto& entry : byRule)
        sorted.append(entry.second);
    return sorted;
}
