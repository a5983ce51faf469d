#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

#include <memory>

class VQMember;
class VQOrder;

// What the reversal needs of its neighbours that are not built yet: the
// kitchen slip, the reversal receipt and the member's point figures. Their
// subsystems install an implementation at start; without one no slip or
// receipt is printed and no points move.
class OrderReverseServices {
public:
    virtual ~OrderReverseServices() = default;
    virtual void printKitchenSlip(const std::shared_ptr<VQOrder>& order) = 0;
    virtual void printReversalReceipt(const std::shared_ptr<VQOrder>& order) = 0;
    // Points the order spent and earned (0 when the point rule says none).
    virtual platform::Decimal pointsSpent(const VQOrder& order) = 0;
    virtual platform::Decimal pointsEarned(const VQOrder& order) = 0;

    static void install(std::shared_ptr<OrderReverseServices> services);
    static std::shared_ptr<OrderReverseServices> current();
};

// Reverses a paid sale order whose online order the customer cancelled: the
// cloud is told, the order is marked reversed (with its online order) in one
// transaction, the kitchen slip and the reversal receipt are printed. A
// refused or lost request still reverses the order locally; the upload pump
// resends it until the cloud accepts.
class VQOrderReverseControl {
public:
    static inline const QString kPendingText = QStringLiteral("服务端数据异常，反结账单据会在下次自动提交");
    static inline const QString kDoneText = QStringLiteral("反结账成功");

    static void orderRequestReverseByOrder(const std::shared_ptr<VQOrder>& order);
    static void requestReverseApiByOrder(const std::shared_ptr<VQOrder>& order);
    // Marks the order (and its online order) in one transaction, prints the
    // kitchen slip and tells the person: done, or pending resend.
    static bool orderDidReversed(const std::shared_ptr<VQOrder>& order, bool reversedSent);
    static void reverseResponseByOrder(const std::shared_ptr<VQOrder>& order);
    // The member on the receipt after the reversal: the stored-value payment
    // and the spent points go back, the earned points come off (the other
    // way round for a refund).
    static void applyMemberFiguresAfterReversal(const VQOrder& order, VQMember& member,
                                                const platform::Decimal& pointsSpent,
                                                const platform::Decimal& pointsEarned);
};
