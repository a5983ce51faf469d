#pragma once

#include <QJsonObject>
#include <QList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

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

    // Reports the uses of the coupons the priced sale used (`isUseCoupon`),
    // then calls the completion once; at once when none is selected.
    static void usePromotionCouponsWithTicketUid(std::int64_t ticketUid, std::optional<std::int64_t> customerUid,
                                                 std::function<void()> completionBlock);
    // One report per selected use, strictly one after another in entry order;
    // an entry counts down as its uses are sent and leaves the list with its
    // last. Uses kept from earlier failures go first. A report that never
    // reached the cloud (no connection, refused) is kept to be sent again; one
    // that got an answer, or timed out on the way, is not (it may have
    // counted). Main thread only.
    static void usePromotionCouponsWithPromotionCoupons(const Coupons& coupons, std::int64_t ticketUid,
                                                        std::optional<std::int64_t> customerUid,
                                                        std::function<void()> completionBlock);
    // Sends the kept uses, oldest first, until one fails to reach the cloud
    // again; then calls the completion. For the upload pump as well.
    static void resendPendingPromotionCouponUses(std::function<void()> completionBlock);

    VQPromotionCouponHelper() = delete;

private:
    static std::mutex& mutex();
    static Coupons& list();
};
