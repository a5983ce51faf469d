#pragma once

#include "platform/dispatch/DispatchQueue.h"
#include "promotion/VQPromotionDBCacheOper.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The promotion data cache as the engine and its processors reach it: one
// instance for the process whose private serial queue runs every access to
// the store (VQPromotionDBCacheOper), so that a list is loaded once and never
// dropped while it is read. Reads wait for the queue; the date and drops are
// queued behind them in call order.
//
// Reading from inside a database block or from the cache's own queue stops the
// process with a message: the read would wait for itself.
class VQPromotionCacheOper {
public:
    static VQPromotionCacheOper& sharedInstance();

    // The time the engine's next run is for (queued).
    static void setCurrentData(const QDateTime& date);
    // The store's rules valid at the time last set, before any filter.
    static RowList<VQPromotionRule> promotionRules();
    // The rules of the type that suit the current pay methods (a new list).
    static RowList<VQPromotionRule> promotionRulesWithType(const QString& type);
    // The store's rules of the type, before the pay-method filter.
    static RowList<VQPromotionRule> unfilteredPromotionRulesWithType(const QString& type);
    static RowList<VQPromotionCoupon> promotionCouponsWithType(const QString& type);
    static RowList<VQPromotionRuleCustomerCategory> promotionRuleCustomerCategoriesWithType(const QString& type);
    // The detail rows of exactly that row class; nothing for any other class.
    template <class T>
    static std::optional<RowList<T>> promotionsByClass();
    static std::shared_ptr<VQPromotionProductSelectionRule> productSelectionRuleWithSelectionRuleUid(const QString& uid);
    // A new list on every call.
    static RowList<VQPromotionProductSelectionRuleItem> productSelectionRuleItemsWithSelectionRuleUid(const QString& uid);
    static QStringList productUidsWithProductTagUid(const QString& productTagUid);
    // Drops every list (queued).
    static void clearMemory();

    // The date last given; absent before the first.
    QDateTime date() const;
    // The store, made on first use with the current date.
    std::shared_ptr<VQPromotionDBCacheOper> dbCacheOper();

    // Tests: waits for the queued work, then forgets the store and the date.
    static void resetForTesting();
    // Tests: waits until the work queued so far has run.
    static void waitForQueue();

    VQPromotionCacheOper(const VQPromotionCacheOper&) = delete;
    VQPromotionCacheOper& operator=(const VQPromotionCacheOper&) = delete;

private:
    VQPromotionCacheOper();
    // Runs the block on the queue and waits, with the store in hand.
    template <class Result, class Read>
    Result read(Read read);
    std::shared_ptr<VQPromotionDBCacheOper> storeOnQueue();
    static void checkCaller();

    std::shared_ptr<platform::DispatchQueue> queue_;
    // Touched on the queue only.
    QDateTime date_;
    std::shared_ptr<VQPromotionDBCacheOper> store_;
};

template <class Result, class Read>
Result VQPromotionCacheOper::read(Read read)
{
    checkCaller();
    Result result;
    queue_->sync([&] { result = read(*storeOnQueue()); });
    return result;
}

template <class T>
std::optional<RowList<T>> VQPromotionCacheOper::promotionsByClass()
{
    return sharedInstance().read<std::optional<RowList<T>>>(
        [](VQPromotionDBCacheOper& store) { return store.promotionsByClass<T>(); });
}
