#pragma once

class VQItem;
class VQOrderManager;

// Pass-product promotions in a sale.
class VQPassProductPromotionControl {
public:
    // The line carries a promotion pass product.
    static bool isPassProductPromotionItem(const VQItem& item);
    // The sale must get a member first: no member, sale mode, and a priced
    // line of a pass-product promotion.
    static bool needChooseMemberWithOrderManager(const VQOrderManager& orderManager);

    VQPassProductPromotionControl() = delete;
};
