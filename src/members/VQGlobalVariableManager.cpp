#include "members/VQGlobalVariableManager.h"

VQGlobalVariableManager& VQGlobalVariableManager::sharedInstance()
{
    static VQGlobalVariableManager instance;
    return instance;
}

std::optional<VQMember> VQGlobalVariableManager::getLastMember()
{
    return sharedInstance().member();
}

void VQGlobalVariableManager::setLastMember(const std::optional<VQMember>& member)
{
    if (member)
        sharedInstance().setMember(member);
}

std::optional<VQMember> VQGlobalVariableManager::member() const
{
    std::lock_guard lock(mutex_);
    return member_;
}

void VQGlobalVariableManager::setMember(const std::optional<VQMember>& member)
{
    std::lock_guard lock(mutex_);
    member_ = member;
}
