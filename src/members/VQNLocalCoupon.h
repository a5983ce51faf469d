#pragma once

#include "promotion/VQPromotionCoupon.h"

#include <QString>

#include <cstdint>

// A coupon of a member, ready for checkout: its template with the code's own
// fields and the scopes of the template's promotion rule.
class VQNLocalCoupon : public VQPromotionCoupon {
public:
    QString code;
    QString createdDateTime;
    bool forEShop = false;
    bool forRShop = false;
    bool forCustomer = false;

    // Checkout: the uses of this code selected for the sale, how many may be
    // selected together (-1: no limit known) and whether the priced sale used it.
    std::int32_t userCount = 1;
    std::int32_t stackableQuantity = -1;
    bool isUseCoupon = false;
};
