#include "promotion/VQPromotionCacheOper.h"

#include "core/database/VQDatabase.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "promotion/VQPromotionUtil.h"

VQPromotionCacheOper::VQPromotionCacheOper()
    : queue_(platform::DispatchQueue::serial(QStringLiteral("VQPromotionCacheOper"),
                                             platform::DispatchQueue::AtQuit::Drop))
{
    // Made first so that it outlives the store, which leaves it when destroyed.
    (void)platform::NotificationCenter::defaultCenter();
}

VQPromotionCacheOper& VQPromotionCacheOper::sharedInstance()
{
    static VQPromotionCacheOper instance;
    return instance;
}

void VQPromotionCacheOper::checkCaller()
{
    if (VQDatabase::currentQueueConnection())
        qFatal("VQPromotionCacheOper read from inside a database block: the cache may have to read the database");
    if (sharedInstance().queue_->isCurrent())
        qFatal("VQPromotionCacheOper read from its own queue: the read would wait for itself");
}

std::shared_ptr<VQPromotionDBCacheOper> VQPromotionCacheOper::storeOnQueue()
{
    if (!store_) {
        store_ = VQPromotionDBCacheOper::create(queue_);
        store_->setCurrentData(date_);
    }
    return store_;
}

void VQPromotionCacheOper::setCurrentData(const QDateTime& date)
{
    VQPromotionCacheOper& self = sharedInstance();
    self.queue_->async([&self, date] {
        self.date_ = date;
        if (self.store_)
            self.store_->setCurrentData(date);
    });
}

RowList<VQPromotionRule> VQPromotionCacheOper::promotionRules()
{
    return sharedInstance().read<RowList<VQPromotionRule>>(
        [](VQPromotionDBCacheOper& store) { return store.promotionRules(); });
}

RowList<VQPromotionRule> VQPromotionCacheOper::promotionRulesWithType(const QString& type)
{
    return VQPromotionUtil::filterPromotionRules(unfilteredPromotionRulesWithType(type));
}

RowList<VQPromotionRule> VQPromotionCacheOper::unfilteredPromotionRulesWithType(const QString& type)
{
    return sharedInstance().read<RowList<VQPromotionRule>>(
        [&](VQPromotionDBCacheOper& store) { return store.promotionRulesWithType(type); });
}

RowList<VQPromotionCoupon> VQPromotionCacheOper::promotionCouponsWithType(const QString& type)
{
    return sharedInstance().read<RowList<VQPromotionCoupon>>(
        [&](VQPromotionDBCacheOper& store) { return store.promotionCouponsWithType(type); });
}

RowList<VQPromotionRuleCustomerCategory> VQPromotionCacheOper::promotionRuleCustomerCategoriesWithType(
    const QString& type)
{
    return sharedInstance().read<RowList<VQPromotionRuleCustomerCategory>>(
        [&](VQPromotionDBCacheOper& store) { return store.promotionRuleCustomerCategoriesWithType(type); });
}

std::shared_ptr<VQPromotionProductSelectionRule> VQPromotionCacheOper::productSelectionRuleWithSelectionRuleUid(
    const QString& uid)
{
    return sharedInstance().read<std::shared_ptr<VQPromotionProductSelectionRule>>(
        [&](VQPromotionDBCacheOper& store) { return store.productSelectionRuleWithSelectionRuleUid(uid); });
}

RowList<VQPromotionProductSelectionRuleItem> VQPromotionCacheOper::productSelectionRuleItemsWithSelectionRuleUid(
    const QString& uid)
{
    return sharedInstance().read<RowList<VQPromotionProductSelectionRuleItem>>(
        [&](VQPromotionDBCacheOper& store) { return store.productSelectionRuleItemsWithSelectionRuleUid(uid); });
}

QStringList VQPromotionCacheOper::productUidsWithProductTagUid(const QString& productTagUid)
{
    return sharedInstance().read<QStringList>(
        [&](VQPromotionDBCacheOper& store) { return store.productUidsWithProductTagUid(productTagUid); });
}

void VQPromotionCacheOper::clearMemory()
{
    VQPromotionCacheOper& self = sharedInstance();
    self.queue_->async([&self] { self.storeOnQueue()->clearMemory(); });
}

QDateTime VQPromotionCacheOper::date() const
{
    QDateTime date;
    queue_->sync([&] { date = date_; });
    return date;
}

std::shared_ptr<VQPromotionDBCacheOper> VQPromotionCacheOper::dbCacheOper()
{
    return read<std::shared_ptr<VQPromotionDBCacheOper>>(
        [](VQPromotionDBCacheOper& store) { return store.shared_from_this(); });
}

void VQPromotionCacheOper::resetForTesting()
{
    VQPromotionCacheOper& self = sharedInstance();
    self.queue_->sync([&self] {
        self.store_.reset();
        self.date_ = QDateTime();
    });
}

void VQPromotionCacheOper::waitForQueue()
{
    sharedInstance().queue_->sync([] {});
}
