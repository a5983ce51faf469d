#include "passes/VQPassProductManager.h"

#include "members/VQCustomerPassProduct.h"
#include "passes/VQPassProduct.h"

VQPassProductManager& VQPassProductManager::sharedInstance()
{
    static VQPassProductManager instance;
    return instance;
}

QList<std::shared_ptr<VQCustomerPassProduct>> VQPassProductManager::availableCustomerPassProductList()
{
    auto& manager = sharedInstance();
    const std::lock_guard lock(manager.mutex_);
    return manager.cards_;
}

void VQPassProductManager::setAvailableCustomerPassProductList(const QList<std::shared_ptr<VQCustomerPassProduct>>& cards)
{
    auto& manager = sharedInstance();
    const std::lock_guard lock(manager.mutex_);
    manager.cards_ = cards;
}

QMap<std::int64_t, std::shared_ptr<VQPassProduct>> VQPassProductManager::getBuyPassProductMap()
{
    auto& manager = sharedInstance();
    const std::lock_guard lock(manager.mutex_);
    return manager.definitions_;
}

void VQPassProductManager::setBuyPassProductMap(const QMap<std::int64_t, std::shared_ptr<VQPassProduct>>& map)
{
    auto& manager = sharedInstance();
    const std::lock_guard lock(manager.mutex_);
    manager.definitions_ = map;
}

void VQPassProductManager::setCustomerPassproductUsage(std::int64_t customerPassProductUid, const Usage& usage)
{
    const std::lock_guard lock(mutex_);
    usage_.insert(customerPassProductUid, usage);
}

VQPassProductManager::Usage VQPassProductManager::usageOf(std::int64_t customerPassProductUid) const
{
    const std::lock_guard lock(mutex_);
    return usage_.value(customerPassProductUid);
}

bool VQPassProductManager::hasCustomerPassproductLimitOn(std::int64_t customerPassProductUid) const
{
    return usageOf(customerPassProductUid).limitOn;
}

int VQPassProductManager::getCustomerPassproductLimitAvailableTimes(std::int64_t customerPassProductUid) const
{
    return usageOf(customerPassProductUid).limitAvailableTimes;
}

bool VQPassProductManager::hasCustomerPassproductCanUse(std::int64_t customerPassProductUid) const
{
    return usageOf(customerPassProductUid).canUse;
}

void VQPassProductManager::clear()
{
    const std::lock_guard lock(mutex_);
    cards_.clear();
    definitions_.clear();
    usage_.clear();
}
