#include "promotion/VQPromotionDBCacheOper.h"

#include "catalog/VQProductTagMapping.h"
#include "catalog/VQProductTagMappingDao.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/MemoryWarning.h"
#include "platform/foundation/NotificationCenter.h"
#include "promotion/PromotionCacheNotices.h"
#include "promotion/VQPromotionCashBackDao.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionCombosDao.h"
#include "promotion/VQPromotionCouponDao.h"
#include "promotion/VQPromotionDiscountDao.h"
#include "promotion/VQPromotionGiftDao.h"
#include "promotion/VQPromotionGradientDiscountDao.h"
#include "promotion/VQPromotionGradientDiscountItemDao.h"
#include "promotion/VQPromotionGroupDao.h"
#include "promotion/VQPromotionProductRedemptionGroupDao.h"
#include "promotion/VQPromotionProductRedemptionNewDao.h"
#include "promotion/VQPromotionProductSelectionRuleDao.h"
#include "promotion/VQPromotionProductSelectionRuleItemDao.h"
#include "promotion/VQPromotionRedemptionDao.h"
#include "promotion/VQPromotionRuleCustomerCategoryDao.h"
#include "promotion/VQPromotionRuleDao.h"
#include "promotion/VQPromotionTypes.h"

#include <algorithm>

namespace vqpromotiondbcacheoper_detail {

// Sync notices closer together than this are handled as one burst.
constexpr double kRefreshDebounceSeconds = 1.0;

QDateTime wholeSecond(const QDateTime& date)
{
    return QDateTime::fromSecsSinceEpoch(date.toSecsSinceEpoch());
}

} // namespace vqpromotiondbcacheoper_detail

namespace detail = vqpromotiondbcacheoper_detail;

VQPromotionDBCacheOper::VQPromotionDBCacheOper(std::shared_ptr<platform::DispatchQueue> queue)
    : queue_(queue)
{
}

std::shared_ptr<VQPromotionDBCacheOper> VQPromotionDBCacheOper::create(std::shared_ptr<platform::DispatchQueue> queue)
{
    std::shared_ptr<VQPromotionDBCacheOper> store(new VQPromotionDBCacheOper(std::move(queue)));
    store->subscribe();
    return store;
}

VQPromotionDBCacheOper::~VQPromotionDBCacheOper()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    center.removeObserver(memoryWarningToken_);
    center.removeObserver(refreshToken_);
}

void VQPromotionDBCacheOper::subscribe()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    const std::weak_ptr<VQPromotionDBCacheOper> weak = weak_from_this();
    memoryWarningToken_ = center.addObserver(
        platform::UIApplicationDidReceiveMemoryWarningNotification, nullptr, [weak](const platform::Notification&) {
            const auto self = weak.lock();
            if (!self)
                return;
            if (const auto queue = self->queue_.lock()) {
                queue->async([weak] {
                    if (const auto store = weak.lock())
                        store->clearMemory();
                });
            }
        });
    refreshToken_ = center.addObserver(RefreshDBCacheNotification, nullptr, [weak](const platform::Notification& notice) {
        if (const auto self = weak.lock())
            self->noteSyncNotice(notice.userInfo.value(CloudTableNameDBCacheKey).toString());
    });
}

void VQPromotionDBCacheOper::noteSyncNotice(const QString& cloudTableName)
{
    const auto queue = queue_.lock();
    if (!queue)
        return;
    quint64 generation = 0;
    {
        std::lock_guard lock(pendingMutex_);
        if (!cloudTableName.isEmpty())
            pendingTableNames_.append(cloudTableName);
        generation = ++noticeGeneration_;
    }
    const std::weak_ptr<VQPromotionDBCacheOper> weak = weak_from_this();
    queue->after(detail::kRefreshDebounceSeconds, [weak, generation] {
        const auto self = weak.lock();
        if (!self)
            return;
        QStringList names;
        {
            std::lock_guard lock(self->pendingMutex_);
            // A later notice of the burst handles the names.
            if (generation != self->noticeGeneration_)
                return;
            names.swap(self->pendingTableNames_);
        }
        self->refreshDBCache(names);
    });
}

void VQPromotionDBCacheOper::refreshDBCache(const QStringList& cloudTableNames)
{
    bool dropProducts = false;
    for (const QString& name : cloudTableNames) {
        if (name.startsWith(QLatin1String("SyncPromotion"))) {
            clearMemory();
            return;
        }
        if (name == QLatin1String("SyncCategory") || name == QLatin1String("SyncProduct")
            || name == QLatin1String("SyncProductTagMapping"))
            dropProducts = true;
    }
    if (dropProducts)
        dropProductMaps();
}

void VQPromotionDBCacheOper::setCurrentData(const QDateTime& date)
{
    date_ = date;
    if (!promotionRules_ || !date.isValid())
        return;
    const QDateTime when = detail::wholeSecond(date);
    const bool otherDay = when.date() != rulesLoadedFor_.date();
    const bool earlier = when < rulesLoadedFor_;
    const bool crossed = rulesChangeAt_.isValid() && when >= rulesChangeAt_;
    if (otherDay || earlier || crossed)
        dropRuleLists();
}

void VQPromotionDBCacheOper::clearMemory()
{
    dropRuleLists();
    dropProductMaps();
}

void VQPromotionDBCacheOper::dropRuleLists()
{
    promotionRules_.reset();
    rulesLoadedFor_ = QDateTime();
    rulesChangeAt_ = QDateTime();
    typeAndRulesDict_.reset();
    typeAndCouponsDict_.reset();
    typeAndRuleCustomerCategoriesDict_.reset();
    comboGroups_.reset();
    combosList_.reset();
    discounts_.reset();
    productRedemptionGroups_.reset();
    redemptions_.reset();
    oldRedemptions_.reset();
    gifts_.reset();
    gradientDiscounts_.reset();
    gradientDiscountItems_.reset();
    cashBacks_.reset();
    secondDiscountGroups_.reset();
}

void VQPromotionDBCacheOper::dropProductMaps()
{
    selectionRuleUidAndSelectionRuleDict_.reset();
    selectionRuleUidAndSelectionRuleItemsDict_.reset();
    productTagUidAndProductUidsDict_.reset();
}

template <class T, class Find>
RowList<T> VQPromotionDBCacheOper::load(std::optional<RowList<T>>& slot, Find find)
{
    if (slot)
        return *slot;
    const FoundRows<T> found = find();
    if (!found) {
        slot = RowList<T>();
        return *slot;
    }
    if (found->failed)
        return *found;
    slot = static_cast<const RowList<T>&>(*found);
    return *slot;
}

RowList<VQPromotionRule> VQPromotionDBCacheOper::promotionRules()
{
    if (promotionRules_)
        return *promotionRules_;
    const QDateTime when = detail::wholeSecond(date_.isValid() ? date_ : platform::Clock::now());
    const auto rules = VQPromotionRuleDao::findByDate(when);
    if (rules.failed)
        return rules;
    bool failed = false;
    QDateTime changeAt = VQPromotionRuleDao::nextStartDateAfter(when, &failed);
    if (failed)
        return rules;
    for (const auto& rule : rules) {
        // A rule ending at a second still applies during that second.
        if (!rule->endDate.isValid())
            continue;
        const QDateTime over = detail::wholeSecond(rule->endDate).addSecs(1);
        if (!changeAt.isValid() || over < changeAt)
            changeAt = over;
    }
    promotionRules_ = static_cast<const RowList<VQPromotionRule>&>(rules);
    rulesLoadedFor_ = when;
    rulesChangeAt_ = changeAt;
    return *promotionRules_;
}

RowList<VQPromotionRule> VQPromotionDBCacheOper::promotionRulesWithType(const QString& type)
{
    if (typeAndRulesDict_ && typeAndRulesDict_->contains(type))
        return typeAndRulesDict_->value(type);
    const RowList<VQPromotionRule> all = promotionRules();
    RowList<VQPromotionRule> ofType;
    for (const auto& rule : all) {
        if (rule->type == type)
            ofType.append(rule);
    }
    // A rule list that failed to load is not remembered, nor what derives from it.
    if (!promotionRules_)
        return ofType;
    if (!typeAndRulesDict_)
        typeAndRulesDict_.emplace();
    typeAndRulesDict_->insert(type, ofType);
    return ofType;
}

RowList<VQPromotionCoupon> VQPromotionDBCacheOper::promotionCouponsWithType(const QString& type)
{
    if (typeAndCouponsDict_ && typeAndCouponsDict_->contains(type))
        return typeAndCouponsDict_->value(type);
    const auto rules = promotionRulesWithType(type);
    if (!promotionRules_)
        return {};
    const auto found = VQPromotionCouponDao::findByPromotionRules(rules);
    if (found && found->failed)
        return *found;
    const RowList<VQPromotionCoupon> coupons = found ? static_cast<const RowList<VQPromotionCoupon>&>(*found)
                                                     : RowList<VQPromotionCoupon>();
    if (!typeAndCouponsDict_)
        typeAndCouponsDict_.emplace();
    typeAndCouponsDict_->insert(type, coupons);
    return coupons;
}

RowList<VQPromotionRuleCustomerCategory> VQPromotionDBCacheOper::promotionRuleCustomerCategoriesWithType(
    const QString& type)
{
    if (typeAndRuleCustomerCategoriesDict_ && typeAndRuleCustomerCategoriesDict_->contains(type))
        return typeAndRuleCustomerCategoriesDict_->value(type);
    const auto rules = promotionRulesWithType(type);
    if (!promotionRules_)
        return {};
    const auto found = VQPromotionRuleCustomerCategoryDao::findByPromotionRules(rules);
    if (found && found->failed)
        return *found;
    const RowList<VQPromotionRuleCustomerCategory> links =
        found ? static_cast<const RowList<VQPromotionRuleCustomerCategory>&>(*found)
              : RowList<VQPromotionRuleCustomerCategory>();
    if (!typeAndRuleCustomerCategoriesDict_)
        typeAndRuleCustomerCategoriesDict_.emplace();
    typeAndRuleCustomerCategoriesDict_->insert(type, links);
    return links;
}

// The detail lists derive from the rules of their type; while the rule list
// cannot be read they are handed out empty and not remembered.
#define LEDRIX_PROMOTION_DETAIL_LIST(member, Row, Dao, type)                                                         \
    RowList<Row> VQPromotionDBCacheOper::member()                                                                    \
    {                                                                                                                \
        if (member##_)                                                                                               \
            return *member##_;                                                                                       \
        const auto rules = promotionRulesWithType(type);                                                             \
        if (!promotionRules_)                                                                                        \
            return {};                                                                                               \
        return load<Row>(member##_, [&] { return Dao::findByPromotionRules(rules); });                              \
    }

LEDRIX_PROMOTION_DETAIL_LIST(comboGroups, VQPromotionComboGroup, VQPromotionComboGroupDao, promotiontypes::Combo)
LEDRIX_PROMOTION_DETAIL_LIST(combosList, VQPromotionCombos, VQPromotionCombosDao, promotiontypes::Combo)
LEDRIX_PROMOTION_DETAIL_LIST(discounts, VQPromotionDiscount, VQPromotionDiscountDao, promotiontypes::ProductDiscount)
LEDRIX_PROMOTION_DETAIL_LIST(productRedemptionGroups, VQPromotionProductRedemptionGroup,
                             VQPromotionProductRedemptionGroupDao, promotiontypes::ProductRedemption)
LEDRIX_PROMOTION_DETAIL_LIST(oldRedemptions, VQPromotionRedemption, VQPromotionRedemptionDao,
                             promotiontypes::ProductRedemption)
LEDRIX_PROMOTION_DETAIL_LIST(gifts, VQPromotionGift, VQPromotionGiftDao, promotiontypes::Gift)
LEDRIX_PROMOTION_DETAIL_LIST(gradientDiscounts, VQPromotionGradientDiscount, VQPromotionGradientDiscountDao,
                             promotiontypes::GradientDiscount)
LEDRIX_PROMOTION_DETAIL_LIST(cashBacks, VQPromotionCashBack, VQPromotionCashBackDao, promotiontypes::CashBack)
LEDRIX_PROMOTION_DETAIL_LIST(secondDiscountGroups, VQPromotionGroup, VQPromotionGroupDao,
                             promotiontypes::SecondProductHalfPrice)

#undef LEDRIX_PROMOTION_DETAIL_LIST

RowList<VQPromotionGradientDiscountItem> VQPromotionDBCacheOper::gradientDiscountItems()
{
    if (gradientDiscountItems_)
        return *gradientDiscountItems_;
    const auto discountsOfRules = gradientDiscounts();
    if (!gradientDiscounts_)
        return {};
    return load<VQPromotionGradientDiscountItem>(gradientDiscountItems_, [&] {
        return VQPromotionGradientDiscountItemDao::findByGradientDiscounts(discountsOfRules);
    });
}

RowList<VQNPromotionRedemption> VQPromotionDBCacheOper::redemptions()
{
    if (redemptions_)
        return *redemptions_;
    const auto groups = productRedemptionGroups();
    if (!productRedemptionGroups_)
        return {};
    RowList<VQNPromotionRedemption> built;
    for (const auto& group : groups) {
        auto redemption = createByPromotionProductRedemptionGroup(*group);
        if (!redemption)
            return built; // a failed read: asked again next time
        built.append(redemption);
    }
    std::stable_sort(built.begin(), built.end(), [](const auto& a, const auto& b) {
        return a->requireTotalAmount > b->requireTotalAmount;
    });
    redemptions_ = built;
    return built;
}

std::shared_ptr<VQNPromotionRedemption> VQPromotionDBCacheOper::createByPromotionProductRedemptionGroup(
    const VQPromotionProductRedemptionGroup& group)
{
    auto redemption = VQNPromotionRedemption::fromGroup(group);
    const auto uids = VQPromotionProductRedemptionNewDao::findProductUidsByRedemptionGroupUid(group.uid);
    if (uids.failed)
        return nullptr;
    redemption->redemptionProductUids = uids;
    return redemption;
}

std::shared_ptr<VQPromotionProductSelectionRule> VQPromotionDBCacheOper::productSelectionRuleWithSelectionRuleUid(
    const QString& uid)
{
    if (!selectionRuleUidAndSelectionRuleDict_)
        selectionRuleUidAndSelectionRuleDict_.emplace();
    const auto found = selectionRuleUidAndSelectionRuleDict_->constFind(uid);
    if (found != selectionRuleUidAndSelectionRuleDict_->constEnd())
        return found.value();
    const auto rows = promotiondao::findList<VQPromotionProductSelectionRule>(
        QStringLiteral("select * from `promotionproductselectionrule` where `uid` = ? limit 1"), uid);
    if (rows.failed)
        return nullptr;
    const auto rule = rows.isEmpty() ? nullptr : rows.first();
    selectionRuleUidAndSelectionRuleDict_->insert(uid, rule);
    return rule;
}

RowList<VQPromotionProductSelectionRuleItem> VQPromotionDBCacheOper::productSelectionRuleItemsWithSelectionRuleUid(
    const QString& uid)
{
    if (!selectionRuleUidAndSelectionRuleItemsDict_)
        selectionRuleUidAndSelectionRuleItemsDict_.emplace();
    RowList<VQPromotionProductSelectionRuleItem> result;
    const auto found = selectionRuleUidAndSelectionRuleItemsDict_->constFind(uid);
    if (found != selectionRuleUidAndSelectionRuleItemsDict_->constEnd()) {
        result.append(found.value());
        return result;
    }
    const auto items = VQPromotionProductSelectionRuleItemDao::findByProductSelectionRuleUid(uid);
    result.append(items);
    if (!items.failed)
        selectionRuleUidAndSelectionRuleItemsDict_->insert(uid, items);
    return result;
}

QStringList VQPromotionDBCacheOper::productUidsWithProductTagUid(const QString& productTagUid)
{
    if (!productTagUidAndProductUidsDict_)
        productTagUidAndProductUidsDict_.emplace();
    const auto found = productTagUidAndProductUidsDict_->constFind(productTagUid);
    if (found != productTagUidAndProductUidsDict_->constEnd())
        return found.value();
    QStringList uids;
    for (const auto& mapping : VQProductTagMappingDao::findByProductTagUidStr(productTagUid))
        uids.append(QString::number(mapping->productUid));
    productTagUidAndProductUidsDict_->insert(productTagUid, uids);
    return uids;
}
