#pragma once

#include <cstdint>
#include <memory>

class VQPromotionComboGroup;

// Combo groups from the promotion cache, for screens outside the engine.
class VQPromotionDataManager {
public:
    // The first cached combo group of the uid, or none.
    static std::shared_ptr<VQPromotionComboGroup> promotionComboGroupByUid(std::int64_t uid);

    VQPromotionDataManager() = delete;
};
