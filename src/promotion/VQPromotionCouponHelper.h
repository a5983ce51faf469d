#pragma once

#include <QList>

#include <memory>
#include <mutex>

class VQNLocalCoupon;

// The promotion coupons selected for the sale being paid, process-wide.
class VQPromotionCouponHelper {
public:
    using Coupons = QList<std::shared_ptr<VQNLocalCoupon>>;

    static Coupons getPromotionCouponList();
    static void setPromotionCouponList(const Coupons& coupons);
    static bool isSelectPromotionCoupons();
    static void clearPromotionCoupons();

    VQPromotionCouponHelper() = delete;

private:
    static std::mutex& mutex();
    static Coupons& list();
};
