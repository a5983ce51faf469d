#include "promotion/VQPromotionCouponHelper.h"

#include "members/VQNLocalCoupon.h"

std::mutex& VQPromotionCouponHelper::mutex()
{
    static std::mutex instance;
    return instance;
}

VQPromotionCouponHelper::Coupons& VQPromotionCouponHelper::list()
{
    static Coupons instance;
    return instance;
}

VQPromotionCouponHelper::Coupons VQPromotionCouponHelper::getPromotionCouponList()
{
    const std::lock_guard lock(mutex());
    return list();
}

void VQPromotionCouponHelper::setPromotionCouponList(const Coupons& coupons)
{
    const std::lock_guard lock(mutex());
    list() = coupons;
}

bool VQPromotionCouponHelper::isSelectPromotionCoupons()
{
    const std::lock_guard lock(mutex());
    return !list().isEmpty();
}

void VQPromotionCouponHelper::clearPromotionCoupons()
{
    const std::lock_guard lock(mutex());
    list().clear();
}
