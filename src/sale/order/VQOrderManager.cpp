#include "sale/order/VQOrderManager.h"

#include <utility>

VQOrderManager& VQOrderManager::sharedInstance()
{
    static VQOrderManager instance;
    return instance;
}

VQOrderManager::VQOrderManager()
    : order_(std::make_shared<VQOrder>())
{ }

std::shared_ptr<VQOrder> VQOrderManager::getOrder() const
{
    std::lock_guard lock(mutex_);
    return order_;
}

void VQOrderManager::setOrder(std::shared_ptr<VQOrder> order)
{
    std::lock_guard lock(mutex_);
    order_ = order ? std::move(order) : std::make_shared<VQOrder>();
}

VQOrder::Items VQOrderManager::resItems() const
{
    std::lock_guard lock(mutex_);
    return resItems_;
}

void VQOrderManager::setResItems(VQOrder::Items items)
{
    std::lock_guard lock(mutex_);
    resItems_ = std::move(items);
}
