// What changes the payment from outside the pay-method grid: a member chosen
// on the screen with their shopping cards, prepaid cards, orders that arrive
// already paid (online-shop or parked with a pay flag), an online-shop order
// taken in cash, and a reservation whose deposit covers everything.
#include "payment/pay/VQNPayViewModel.h"

#include "core/options/VQUserConfigAssist.h"
#include "fees/VQNUniversalPayMethod.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "members/VQCustomerPassProduct.h"
#include "members/VQMember.h"
#include "members/VQPrepaidCard.h"
#include "orders/VQProductOrder.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQTicketPayment.h"
#include "payment/pay/OCPayMethodHelper.h"
#include "payment/pay/PayViewModelText.h"
#include "platform/dispatch/DispatchQueue.h"
#include "reservations/VQNReservationDeposit.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QPointer>

using platform::Decimal;
using payviewmodel::orZero;
using payviewmodel::tr;

namespace {

constexpr std::int32_t kPrepaidCardCode = 48;

} // namespace

// ---- Member and shopping cards ----

void VQNPayViewModel::refreshMemberDataWithMember(const std::shared_ptr<VQMember>& member, const Cards& shoppingCards,
                                                  const QList<QJsonObject>& promotionCoupons,
                                                  const QList<std::shared_ptr<VQCustomerPassProduct>>& customerPassProducts)
{
    Q_UNUSED(promotionCoupons)
    VQNItemAssist::refreshPassProductWithMember(member.get(), customerPassProducts);
    refreshShoppingCardsWithMember(member, shoppingCards);
    if (info)
        changeAmountWithDiscountRate(info->orderDiscount ? info->orderDiscount->stringValue() : QStringLiteral("100"));
    if (member && !hasDebitPayment()) {
        const qsizetype row = VQPayMethodHelper::getDebitIndexFromAvailablePayMethods(totalVariablePayMethodList());
        if (selectPaymentCollectionViewAtIndexPathBlock)
            selectPaymentCollectionViewAtIndexPathBlock(IndexPath::forRow(static_cast<int>(row), 0));
    }
    if (selectedPaymentRows.size() == 1)
        processPaymentExtraChargeWithUniversalPayMethod(methodAtRow(selectedPaymentRows.first()).get());
    computeAmountDeduct();
    refreshUI();
}

void VQNPayViewModel::refreshShoppingCardsWithMember(const std::shared_ptr<VQMember>& member, const Cards& shoppingCards)
{
    if (!orderManager)
        return;
    orderManager->setMember(member);
    // With the cashier choosing cards at checkout, they wait for that choice.
    if (!VQUserConfigAssist::isSelectShoppingCard())
        orderManager->setCustomerShoppingCardList(shoppingCards);
    (void)preFinalizeOrder();
}

void VQNPayViewModel::refreshShoppingCards(const Cards& shoppingCards)
{
    const double delay = resetPointExchangeAndRefreshPaymentWithHiddenPointExchange(!shoppingCards.isEmpty());
    effectShoppingCards(shoppingCards, delay);
}

double VQNPayViewModel::resetPointExchangeAndRefreshPaymentWithHiddenPointExchange(bool hide)
{
    pointExchangeMoney.set(VQCurrentLocaleControl::getMoneySign() + QStringLiteral("0"));
    const double delay = orderManager && orderManager->getMember() && !hasDebitPayment() ? 0.5 : 0;
    cancelUsePointExchangeMoneyWithUsePointButtonHidden(hide);
    return delay;
}

void VQNPayViewModel::effectShoppingCards(const Cards& shoppingCards, double delay)
{
    QPointer<VQNPayViewModel> self(this);
    platform::dispatchMainAfter(delay, [self, shoppingCards] {
        if (!self)
            return;
        self->setDebitPayment();
        self->effectShoppingCards(shoppingCards);
    });
}

void VQNPayViewModel::setDebitPayment()
{
    const qsizetype row = VQPayMethodHelper::getDebitIndexFromAvailablePayMethods(totalVariablePayMethodList());
    if (row < 0)
        return;
    selectAtIndexPath(IndexPath::forRow(static_cast<int>(row), 0));
}

void VQNPayViewModel::effectShoppingCards(const Cards& shoppingCards)
{
    if (!orderManager || !info)
        return;
    orderManager->setCustomerShoppingCardList(shoppingCards);
    refreshPayInfo(*info, tmpOrderDiscount);
    (void)preFinalizeOrder();
    couponDetail();
    processUsePointButtonHidden(!shoppingCards.isEmpty());
}

void VQNPayViewModel::clearShoppingCards()
{
    if (!orderManager || !info)
        return;
    orderManager->setCustomerShoppingCardList(Cards());
    refreshPayInfo(*info, tmpOrderDiscount);
}

// ---- Prepaid cards ----

bool VQNPayViewModel::hasPrepaidCard() const
{
    const auto& list = OCPayMethodHelper::sharedInstance().getCurrentPayMethodList();
    if (!list)
        return false;
    for (const auto& line : *list)
        if (line && line->payMethodCode == kPrepaidCardCode)
            return true;
    return false;
}

void VQNPayViewModel::removePrepaidPayMethod()
{
    if (!prepaidCardList.isEmpty())
        return;
    Payments kept = OCPayMethodHelper::sharedInstance().getCurrentPayMethodList().value_or(Payments());
    kept.removeIf([](const std::shared_ptr<VQTicketPayment>& line) {
        return line && line->payMethodCode == kPrepaidCardCode;
    });
    OCPayMethodHelper::sharedInstance().setCurrentPayMethodList(kept);
    refreshComputePromotion();
}

void VQNPayViewModel::prepaidCardPromotionWithPrepaidCards(const PrepaidCards& cards)
{
    if (cards.isEmpty()) {
        prepaidCardList.clear();
    } else {
        PrepaidCards added;
        for (const auto& card : cards) {
            if (!card)
                continue;
            bool known = false;
            for (const auto& present : prepaidCardList)
                if (present && present->uid == card->uid)
                    known = true;
            for (const auto& present : added)
                if (present->uid == card->uid)
                    known = true;
            if (!known)
                added << card;
        }
        if (added.isEmpty())
            return;
        prepaidCardList << added;
    }
    userPrepaidCardMoney();
    removePrepaidPayMethod();
}

void VQNPayViewModel::processUsePointButton()
{
    processUsePointButtonHidden(hasPrepaidCard());
}

// ---- Online-shop and already paid orders ----

namespace {

bool paidBy(const std::shared_ptr<VQProductOrder>& order, const char* method)
{
    return order && order->paymentMethod.compare(QString::fromUtf8(method), Qt::CaseInsensitive) == 0;
}

} // namespace

bool VQNPayViewModel::isCashPaymentForOnlineShop() const
{
    return onlineOrder && VQPayMethodHelper::isOnlineCashPaymentMethod(onlineOrder->paymentMethod);
}

bool VQNPayViewModel::isCustomerBalancePaymentForOnlineShop() const
{
    return paidBy(onlineOrder, "customerBalance");
}

bool VQNPayViewModel::isAliPaymentForOnlineShop() const
{
    return paidBy(onlineOrder, "Alipay");
}

bool VQNPayViewModel::isWXPaymentForOnlineShop() const
{
    return paidBy(onlineOrder, "Wxpay");
}

bool VQNPayViewModel::isThirdPaymentWithPayMethodCode(std::int32_t code)
{
    for (const auto& method : totalVariablePayMethodList())
        if (method && method->payMethodCode == code && method->type == VQNUniversalPayMethod::OnlinePayment)
            return true;
    return false;
}

bool VQNPayViewModel::isTyroPayWithPayMethodCode(std::int32_t code)
{
    for (const auto& method : totalVariablePayMethodList())
        if (method && method->payMethodCode == code && method->type == VQNUniversalPayMethod::Tyro)
            return true;
    return false;
}

void VQNPayViewModel::processOnlineShop()
{
    if (!info)
        return;
    if (!isCashPaymentForOnlineShop()) {
        if (isCustomerBalancePaymentForOnlineShop() || isAliPaymentForOnlineShop() || isWXPaymentForOnlineShop()
            || (orderManager && orderManager->payFlag > 0))
            processPayedNetworkOrder();
        return;
    }
    const auto member = orderManager ? orderManager->getMember() : nullptr;
    const bool debit = member && (orZero(member->money) >= orZero(info->amount) || isRefundMode)
                       && debitPaymentIsAvailable;
    const PayMethods& methods = totalVariablePayMethodList();
    if (debit) {
        const int row = static_cast<int>(VQPayMethodHelper::getDebitIndexFromAvailablePayMethods(methods));
        selectedPaymentRows = {row};
        if (selectPaymentCollectionViewOnlyRefreshUIAtIndexPathBlock)
            selectPaymentCollectionViewOnlyRefreshUIAtIndexPathBlock(IndexPath::forRow(row, 0));
        setPaymentWithName(tr("储值卡"), payviewmodel::kDebit, 2, true);
        return;
    }
    if (methods.isEmpty() || !methods.first())
        return;
    selectedPaymentRows = {0};
    if (selectPaymentCollectionViewOnlyRefreshUIAtIndexPathBlock)
        selectPaymentCollectionViewOnlyRefreshUIAtIndexPathBlock(IndexPath::forRow(0, 0));
    setPaymentWithName(methods.first()->name, methods.first()->payMethod, methods.first()->payMethodCode, true);
}

void VQNPayViewModel::processPayedNetworkOrder()
{
    if (!info || !orderManager || !orderManager->getOrder())
        return;
    isMultiselect = false;
    if (orderManager->payFlag > 0) {
        const QString method = orderManager->paymentInfo;
        const std::int32_t code = VQPayMethodHelper::getPayMethodCodeByPayMethod(method);
        setPaymentWithName(VQPayMethodHelper::getPayMethodNameByPayMethodCode(code), method, code, true);
    } else if (isCustomerBalancePaymentForOnlineShop()) {
        setPaymentWithName(tr("网店会员储值"), QStringLiteral("网店会员储值"), 7, true);
    } else if (isWXPaymentForOnlineShop()) {
        setPaymentWithName(tr("网店微信支付"), QStringLiteral("网店微信支付"), 17, true);
    } else {
        setPaymentWithName(tr("网店支付宝"), QStringLiteral("网店支付宝"), 8, true);
    }
    info->pay = info->amount;
    info->ticketpayments = ticketpayments;
    info->change = Decimal(0);
    VQNOrderAssist::createOrderDatetimeAndSN(*orderManager->getOrder());
    isPaying = true;
    payComplete();
}

void VQNPayViewModel::processReservationDepositReceiptFinalPayment()
{
    if (!isReservationDepositReceiptFinalPayment() || !info)
        return;
    const Decimal prepaid = Decimal::fromString(reservationDeposit->prepayAount);
    const Decimal whole = Decimal::fromString(reservationDeposit->appointAmount);
    if (prepaid.isNaN() || whole.isNaN() || prepaid != whole)
        return;
    // Paid at once only when nothing is left to pay beyond the deposit.
    if (orZero(info->amount).sign() > 0)
        return;
    ok();
}
