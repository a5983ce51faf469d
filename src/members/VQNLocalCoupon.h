#pragma once

#include "promotion/VQPromotionCoupon.h"

#include <QString>

// A coupon of a member, ready for checkout: its template with the code's own
// fields and the scopes of the template's promotion rule.
class VQNLocalCoupon : public VQPromotionCoupon {
public:
    QString code;
    QString createdDateTime;
    bool forEShop = false;
    bool forRShop = false;
    bool forCustomer = false;
};
