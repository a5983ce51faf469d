#pragma once

#include <QJsonObject>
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
    // One more use of the coupon the cloud's dictionary describes, keyed by
    // "couponNumber" (else "code"): a known code's entry counts up and takes
    // the newer fields, an unknown one is appended. The uses never exceed the
    // coupon's available quantity when that is known (above 0). The stackable
    // quantity comes from the cash back of the coupon's rule, -1 without one.
    static void addPromotionCouponDic(const QJsonObject& dictionary);
    // Removes every entry with the entry's code; an entry without a code matches nothing.
    static void delPromotionCoupon(const VQNLocalCoupon& coupon);

    VQPromotionCouponHelper() = delete;

private:
    static std::mutex& mutex();
    static Coupons& list();
};
