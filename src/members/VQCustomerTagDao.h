#pragma once

#include "members/VQCustomerTag.h"

#include <memory>

// Reads the local member tags.
class VQCustomerTagDao {
public:
    // The tag of that uid, or nullptr.
    static std::shared_ptr<VQCustomerTag> findByUid(std::int64_t uid);
};
