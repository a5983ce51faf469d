#pragma once

#include "members/VQShoppingCardRule.h"

#include <memory>

// Reads the local shopping card rules.
class VQShoppingCardRuleDao {
public:
    // The enabled rule of that uid, or nullptr.
    static std::shared_ptr<VQShoppingCardRule> findByUid(std::int64_t uid);
};
