#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

// The partner platform's member-code payment chosen on the pay screen: the
// least the pay screen reads of it (the partner subsystem completes it).
class VQThirdPayRequest {
public:
    bool isPay = false;
    bool isAutomaticPay = false;
    QString rsOrderNo;
    // What the member code pays in all.
    platform::Decimal amount;
    // Its parts as the partner sends them (yuan texts): coupon, member card,
    // stored-value card, gift card.
    QString useCouponAmount;
    QString vipCardPayAmount;
    QString storedValueCardPayAmount;
    QString giftCardPayAmount;
    // The member's pay code read on the screen, and the coupon it carries
    // (empty: no coupon is used).
    QString memberCode;
    QString couponCode;
};
