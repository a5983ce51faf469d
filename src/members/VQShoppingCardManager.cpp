#include "members/VQShoppingCardManager.h"

#include "api/VQRecordMapping.h"
#include "foundation/time/DateFormats.h"
#include "members/VQShoppingCardRuleDao.h"
#include "platform/dispatch/Clock.h"

#include <algorithm>
#include <tuple>

namespace vqshoppingcardmanager_detail {

// 0 usable with an expiry time, 1 usable without, 2 no balance left, 3 not valid now.
int groupOf(const VQShoppingCard& card, const QString& now)
{
    const bool started = card.startUseDateTime.isEmpty() || card.startUseDateTime <= now;
    const bool notExpired = card.expireDateTime.isEmpty() || card.expireDateTime >= now;
    if (!started || !notExpired)
        return 3;
    if (!(card.balance > platform::Decimal()))
        return 2;
    return card.expireDateTime.isEmpty() ? 1 : 0;
}

} // namespace vqshoppingcardmanager_detail

QList<std::shared_ptr<VQLocalShoppingCard>> VQShoppingCardManager::localShoppingCards(const QJsonValue& cards)
{
    QList<std::shared_ptr<VQLocalShoppingCard>> result;
    for (const std::shared_ptr<VQShoppingCard>& card : recordmapping::records<VQShoppingCard>(cards)) {
        const std::shared_ptr<VQShoppingCardRule> rule = VQShoppingCardRuleDao::findByUid(card->ShoppingCardRuleUid);
        if (!rule)
            continue;
        auto local = std::make_shared<VQLocalShoppingCard>();
        static_cast<VQShoppingCard&>(*local) = *card;
        local->shoppingCardRuleName = rule->name;
        local->shoppingCardRuleDurationInDays = rule->durationInDays;
        result.append(local);
    }
    const QString now = DateFormats::string(platform::Clock::now());
    std::stable_sort(result.begin(), result.end(), [&now](const auto& a, const auto& b) {
        using vqshoppingcardmanager_detail::groupOf;
        const int ga = groupOf(*a, now);
        const int gb = groupOf(*b, now);
        if (ga != gb)
            return ga < gb;
        if (a->expireDateTime != b->expireDateTime)
            return a->expireDateTime < b->expireDateTime;
        if (!(a->balance == b->balance))
            return a->balance < b->balance;
        return a->uid < b->uid;
    });
    return result;
}
