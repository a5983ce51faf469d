#pragma once

#include "promotion/PromotionDaoSupport.h"
#include "promotion/VQNPromotionRedemption.h"
#include "promotion/VQPromotionCashBack.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionCombos.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionDiscount.h"
#include "promotion/VQPromotionGift.h"
#include "promotion/VQPromotionGradientDiscount.h"
#include "promotion/VQPromotionGradientDiscountItem.h"
#include "promotion/VQPromotionGroup.h"
#include "promotion/VQPromotionProductRedemptionGroup.h"
#include "promotion/VQPromotionProductSelectionRule.h"
#include "promotion/VQPromotionProductSelectionRuleItem.h"
#include "promotion/VQPromotionRedemption.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleCustomerCategory.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace platform {
class DispatchQueue;
}

// The store behind the promotion data cache: the rules valid for its date and
// everything derived from them, each list loaded at its first read and kept
// until it is dropped; selection rules, their entries and the products of
// product tags, per uid. Every operation runs on the facade's serial queue
// (VQPromotionCacheOper); nothing here locks.
//
// It follows the date it is given: a new date on another day, before the time
// the rules were loaded for, or at or past the next start or end of a rule,
// drops the rule-derived lists, which load again for the new date. A failed
// read is not remembered: the next read asks again.
class VQPromotionDBCacheOper : public std::enable_shared_from_this<VQPromotionDBCacheOper> {
public:
    // Made on the queue; follows the memory warning and the sync notice for
    // as long as it lives, dropping its lists on that queue.
    static std::shared_ptr<VQPromotionDBCacheOper> create(std::shared_ptr<platform::DispatchQueue> queue);
    ~VQPromotionDBCacheOper();
    VQPromotionDBCacheOper(const VQPromotionDBCacheOper&) = delete;
    VQPromotionDBCacheOper& operator=(const VQPromotionDBCacheOper&) = delete;

    void setCurrentData(const QDateTime& date);
    QDateTime date() const { return date_; }
    // Drops every list and map; the date stays.
    void clearMemory();
    // Handles the cloud entities of a burst of sync notices together: any
    // promotion entity drops everything; a category, product or tag-mapping
    // change drops the selection and tag maps; others change nothing.
    void refreshDBCache(const QStringList& cloudTableNames);

    RowList<VQPromotionRule> promotionRules();
    RowList<VQPromotionRule> promotionRulesWithType(const QString& type);
    RowList<VQPromotionCoupon> promotionCouponsWithType(const QString& type);
    RowList<VQPromotionRuleCustomerCategory> promotionRuleCustomerCategoriesWithType(const QString& type);

    // The detail list of exactly that row class; nothing for any other class.
    template <class T>
    std::optional<RowList<T>> promotionsByClass();

    std::shared_ptr<VQPromotionProductSelectionRule> productSelectionRuleWithSelectionRuleUid(const QString& uid);
    // A new list on every call.
    RowList<VQPromotionProductSelectionRuleItem> productSelectionRuleItemsWithSelectionRuleUid(const QString& uid);
    QStringList productUidsWithProductTagUid(const QString& productTagUid);

    RowList<VQPromotionComboGroup> comboGroups();
    RowList<VQPromotionCombos> combosList();
    RowList<VQPromotionDiscount> discounts();
    RowList<VQPromotionProductRedemptionGroup> productRedemptionGroups();
    // Largest required total first.
    RowList<VQNPromotionRedemption> redemptions();
    RowList<VQPromotionRedemption> oldRedemptions();
    RowList<VQPromotionGift> gifts();
    RowList<VQPromotionGradientDiscount> gradientDiscounts();
    RowList<VQPromotionGradientDiscountItem> gradientDiscountItems();
    RowList<VQPromotionCashBack> cashBacks();
    RowList<VQPromotionGroup> secondDiscountGroups();

    static std::shared_ptr<VQNPromotionRedemption> createByPromotionProductRedemptionGroup(
        const VQPromotionProductRedemptionGroup& group);

private:
    explicit VQPromotionDBCacheOper(std::shared_ptr<platform::DispatchQueue> queue);
    void subscribe();
    void noteSyncNotice(const QString& cloudTableName);
    void dropRuleLists();
    void dropProductMaps();
    // Loads the list when absent through `find`; a nil result is stored as an
    // empty list, a failed one is handed out but not stored.
    template <class T, class Find>
    RowList<T> load(std::optional<RowList<T>>& slot, Find find);

    std::weak_ptr<platform::DispatchQueue> queue_;
    std::shared_ptr<void> memoryWarningToken_;
    std::shared_ptr<void> refreshToken_;

    QDateTime date_;
    // What the rule list was loaded for: the time, and the first later time at
    // which a rule starts or ends (none when nothing changes later).
    QDateTime rulesLoadedFor_;
    QDateTime rulesChangeAt_;

    std::optional<RowList<VQPromotionRule>> promotionRules_;
    std::optional<QHash<QString, RowList<VQPromotionRule>>> typeAndRulesDict_;
    std::optional<QHash<QString, RowList<VQPromotionCoupon>>> typeAndCouponsDict_;
    std::optional<QHash<QString, RowList<VQPromotionRuleCustomerCategory>>> typeAndRuleCustomerCategoriesDict_;
    std::optional<RowList<VQPromotionComboGroup>> comboGroups_;
    std::optional<RowList<VQPromotionCombos>> combosList_;
    std::optional<RowList<VQPromotionDiscount>> discounts_;
    std::optional<RowList<VQPromotionProductRedemptionGroup>> productRedemptionGroups_;
    std::optional<RowList<VQNPromotionRedemption>> redemptions_;
    std::optional<RowList<VQPromotionRedemption>> oldRedemptions_;
    std::optional<RowList<VQPromotionGift>> gifts_;
    std::optional<RowList<VQPromotionGradientDiscount>> gradientDiscounts_;
    std::optional<RowList<VQPromotionGradientDiscountItem>> gradientDiscountItems_;
    std::optional<RowList<VQPromotionCashBack>> cashBacks_;
    std::optional<RowList<VQPromotionGroup>> secondDiscountGroups_;
    // A uid without a rule maps to nullptr (the miss is remembered).
    std::optional<QHash<QString, std::shared_ptr<VQPromotionProductSelectionRule>>> selectionRuleUidAndSelectionRuleDict_;
    std::optional<QHash<QString, RowList<VQPromotionProductSelectionRuleItem>>> selectionRuleUidAndSelectionRuleItemsDict_;
    std::optional<QHash<QString, QStringList>> productTagUidAndProductUidsDict_;

    // Sync notices of the current burst (guarded: they arrive on the posting thread).
    std::mutex pendingMutex_;
    QStringList pendingTableNames_;
    quint64 noticeGeneration_ = 0;
};

template <class T>
std::optional<RowList<T>> VQPromotionDBCacheOper::promotionsByClass()
{
    if constexpr (std::is_same_v<T, VQPromotionComboGroup>)
        return comboGroups();
    else if constexpr (std::is_same_v<T, VQPromotionCombos>)
        return combosList();
    else if constexpr (std::is_same_v<T, VQPromotionDiscount>)
        return discounts();
    else if constexpr (std::is_same_v<T, VQPromotionProductRedemptionGroup>)
        return productRedemptionGroups();
    else if constexpr (std::is_same_v<T, VQNPromotionRedemption>)
        return redemptions();
    else if constexpr (std::is_same_v<T, VQPromotionRedemption>)
        return oldRedemptions();
    else if constexpr (std::is_same_v<T, VQPromotionGift>)
        return gifts();
    else if constexpr (std::is_same_v<T, VQPromotionGradientDiscount>)
        return gradientDiscounts();
    else if constexpr (std::is_same_v<T, VQPromotionGradientDiscountItem>)
        return gradientDiscountItems();
    else if constexpr (std::is_same_v<T, VQPromotionCashBack>)
        return cashBacks();
    else if constexpr (std::is_same_v<T, VQPromotionGroup>)
        return secondDiscountGroups();
    else
        return std::nullopt;
}
