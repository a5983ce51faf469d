#include "sale/order/VQOrderReverseControl.h"

#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQMember.h"
#include "payment/VQTicketPayment.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"

#include <QLoggingCategory>

#include <mutex>

Q_DECLARE_LOGGING_CATEGORY(lcSaleOrder)

namespace vqorderreversecontrol_detail {

std::mutex mutex;
std::shared_ptr<OrderReverseServices> installed;

platform::Decimal orZero(const platform::Decimal& value)
{
    return value.isNaN() ? platform::Decimal::zero() : value;
}

// The online order this sale came from: state 3 (reversed) and refund status 1.
bool markOnlineOrderReversed(const QString& orderNO, DBConnection& db)
{
    if (orderNO.isEmpty())
        return true;
    return db.executeUpdate(QStringLiteral("update `product_order` set `state`=3, `refund_status`=1 where `order_no`=?"),
                            orderNO);
}

} // namespace vqorderreversecontrol_detail

void OrderReverseServices::install(std::shared_ptr<OrderReverseServices> services)
{
    std::lock_guard lock(vqorderreversecontrol_detail::mutex);
    vqorderreversecontrol_detail::installed = std::move(services);
}

std::shared_ptr<OrderReverseServices> OrderReverseServices::current()
{
    std::lock_guard lock(vqorderreversecontrol_detail::mutex);
    return vqorderreversecontrol_detail::installed;
}

void VQOrderReverseControl::orderRequestReverseByOrder(const std::shared_ptr<VQOrder>& order)
{
    if (!order)
        return;
    if (!order->member) {
        requestReverseApiByOrder(order);
        return;
    }
    VQNMainHttpManager::getMemberInfoWithCode(order->member->number, [order](const std::shared_ptr<VQMember>& member) {
        order->member = member; // none when disabled or not found: the reversal goes on without
        requestReverseApiByOrder(order);
    });
}

void VQOrderReverseControl::requestReverseApiByOrder(const std::shared_ptr<VQOrder>& order)
{
    if (!order)
        return;
    VQNMainHttpManager::requestReverse(
        {order}, VQInternationalControl::localizedText(QStringLiteral("顾客作废网单")),
        [order] {
            reverseResponseByOrder(order);
            (void)orderDidReversed(order, true);
        },
        [order](const VQError&) { (void)orderDidReversed(order, false); });
}

bool VQOrderReverseControl::orderDidReversed(const std::shared_ptr<VQOrder>& order, bool reversedSent)
{
    const bool marked = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        if (!vqorderreversecontrol_detail::markOnlineOrderReversed(order->orderNO, db)
            || !VQOrderDao::markOrderReversed(order->uid, reversedSent, db))
            rollback = true;
    });
    if (!marked)
        qCWarning(lcSaleOrder) << "order" << order->uid << order->sn << "could not be marked reversed";
    if (const auto services = OrderReverseServices::current())
        services->printKitchenSlip(order);
    if (reversedSent) {
        platform::Prompts::Alert alert;
        alert.message = VQInternationalControl::localizedText(kDoneText);
        alert.buttons = {{VQInternationalControl::localizedText(QStringLiteral("确定"))}};
        platform::Prompts::shared().alert(alert, [](int) {});
    } else {
        // Not "done": the cloud has not taken it yet, the pump will resend it.
        platform::Prompts::shared().toast(QString(), VQInternationalControl::localizedText(kPendingText),
                                          platform::Prompts::ToastStyle::Warning, 2.0);
    }
    return marked;
}

void VQOrderReverseControl::applyMemberFiguresAfterReversal(const VQOrder& order, VQMember& member,
                                                            const platform::Decimal& pointsSpent,
                                                            const platform::Decimal& pointsEarned)
{
    using vqorderreversecontrol_detail::orZero;
    platform::Decimal balancePaid = platform::Decimal::zero();
    if (order.ticketpayments) {
        for (const auto& payment : *order.ticketpayments) {
            if (payment && payment->payMethod == QStringLiteral("储值卡")) {
                balancePaid = orZero(payment->amount);
                break;
            }
        }
    }
    const platform::Decimal point = orZero(member.point);
    const platform::Decimal money = orZero(member.money);
    if (order.refund) {
        member.point = point - orZero(pointsSpent) + orZero(pointsEarned);
        member.money = money - balancePaid;
    } else {
        member.point = point + orZero(pointsSpent) - orZero(pointsEarned);
        member.money = money + balancePaid;
    }
}

void VQOrderReverseControl::reverseResponseByOrder(const std::shared_ptr<VQOrder>& order)
{
    auto copy = order->copy();
    copy->reversed = true;
    platform::DispatchQueue::global()->async([copy] {
        if (copy->items.isEmpty()) {
            platform::DispatchQueue::main()->async([] {
                platform::Prompts::Alert alert;
                alert.message = VQInternationalControl::localizedText(QStringLiteral("旧版本数据，无法打印单据"));
                alert.buttons = {{VQInternationalControl::localizedText(QStringLiteral("OK"))}};
                platform::Prompts::shared().alert(alert, [](int) {});
            });
            return;
        }
        const auto services = OrderReverseServices::current();
        if (copy->member && services)
            applyMemberFiguresAfterReversal(*copy, *copy->member, services->pointsSpent(*copy),
                                            services->pointsEarned(*copy));
        if (services)
            services->printReversalReceipt(copy);
    });
}
