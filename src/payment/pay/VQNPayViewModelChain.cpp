// The pay button and the checkout chain: the button's checks and the order
// data, then password, change into balance, the actual payment (bank-card
// lines, member balance and credit, the online shop's cash order, the online
// wallet, Tyro, the card terminal), the final lines and coupons, and the
// hand-over to the pay completion.
//
// A step either calls its continuation, hands it to a popup or an outside
// call that resumes the chain later, or stops. Every stop goes through
// stopChain, so the screen checks later edits again. Lines settled by an
// outside step keep payStatus, and a later press does not charge them again.
#include "payment/pay/VQNPayViewModel.h"

#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserOption.h"
#include "fees/VQNUniversalPayMethod.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "members/VQCustomerExt.h"
#include "members/VQMember.h"
#include "orders/VQProductOrder.h"
#include "orders/VQProductOrderDao.h"
#include "passes/VQPassProductPromotionControl.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQTicketPayment.h"
#include "payment/complete/VQNPayCompleteManager.h"
#include "payment/complete/VQPayCompleteInfo.h"
#include "payment/pay/PayViewModelText.h"
#include "payment/pay/VQNThirdPartyPay.h"
#include "payment/pay/VQThirdCardCouponRequest.h"
#include "payment/pay/VQThirdPayRequest.h"
#include "platform/prompts/Prompts.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionResult.h"
#include "reservations/VQNReservationDeposit.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "staff/VQGuider.h"
#include "staff/VQGuiderControl.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

#include <utility>

using platform::Decimal;
using payviewmodel::orZero;
using payviewmodel::tr;

namespace {

Q_LOGGING_CATEGORY(lcCheckout, "ledrix.payment.checkout")

const QString kUnionPay = QStringLiteral("银联卡");

void alertOK(const QString& message)
{
    platform::Prompts::shared().alert({QString(), message, {{tr("OK")}}}, [](int) {});
}

// Two fixed places from the decimal itself: 300 -> "300.00".
QString fixedTwo(const Decimal& value)
{
    QString text = VQDecimalPlaceControl::notRounding(orZero(value), Decimal::RoundingMode::Plain, 2).stringValue();
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return text + QStringLiteral(".00");
    while (text.size() - dot - 1 < 2)
        text += QLatin1Char('0');
    return text;
}

bool isMemberCode(std::int32_t code)
{
    return code == 2 || code == 4 || code == 19;
}

std::shared_ptr<VQTicketPayment> newLine(const QString& name, const QString& payMethod, std::int32_t code,
                                         const Decimal& amount)
{
    auto line = std::make_shared<VQTicketPayment>();
    line->name = name;
    line->payMethod = payMethod;
    line->payMethodCode = code;
    line->amount = amount;
    return line;
}

} // namespace

void VQNPayViewModel::stopChain(const QString& message)
{
    isPaying = false;
    if (!message.isEmpty())
        alertOK(message);
}

// ---- Pay button ----

void VQNPayViewModel::ok()
{
    if (!isPay()) {
        isPaying = false;
        return;
    }
    if (orderManager && VQPassProductPromotionControl::needChooseMemberWithOrderManager(*orderManager)) {
        if (!debitPaymentIsAvailable) {
            stopChain(tr("次卡促销商品只限会员购买"));
            return;
        }
        // Choosing stored value without a member opens the member search;
        // the cashier presses the button again with a member.
        isPaying = false;
        const qsizetype row = VQPayMethodHelper::getDebitIndexFromAvailablePayMethods(totalVariablePayMethodList());
        if (selectPaymentCollectionViewAtIndexPathBlock)
            selectPaymentCollectionViewAtIndexPathBlock(IndexPath::forRow(static_cast<int>(row), 0));
        return;
    }
    processOrderData();
    checkoutPay();
}

bool VQNPayViewModel::isPay()
{
    if (!info)
        return false;
    const Decimal paid = VQPayMethodHelper::getInfoPayWithTicketpayments(ticketpayments);
    std::shared_ptr<VQTicketPayment> debit;
    for (const auto& line : ticketpayments)
        if (line && line->payMethod == payviewmodel::kDebit && !line->payStatus) {
            debit = line;
            break;
        }
    if (debit && ticketpayments.size() == 1) {
        // The balance step checks the member's balance against the whole due.
        debit->amount = orZero(info->amount);
        return true;
    }
    if (orZero(paid) < orZero(info->amount)) {
        alertOK(tr("收款不足"));
        return false;
    }
    return true;
}

void VQNPayViewModel::processOrderData()
{
    const auto order = orderManager ? orderManager->getOrder() : nullptr;
    if (!order)
        return;
    if (guider) {
        if (guider->uid > 0 && guider->uid != order->guiderUid) {
            VQGuiderControl::removeOrderGuiderFromItemGuidersWithOrderGuiderUid(order->guiderUid, order->items);
            VQGuiderControl::addOrderGuiderForItemGuidersWithOrderGuiderUid(guider->uid, order->items);
        } else if (guider->uid == 0 && order->guiderUid > 0) {
            VQGuiderControl::removeOrderGuiderFromItemGuidersWithOrderGuiderUid(order->guiderUid, order->items);
        }
        order->guiderUid = guider->uid;
    }
    if (!mark.get().isEmpty())
        order->tabletNO = mark.get();
    if (remarks)
        order->orderRemark = *remarks;
    if (pointSendType)
        order->foodType = *pointSendType;
    order->spendOutStore = spendOutStore;
    order->ticketDeliveryTypeId = ticketDeliveryTypeId;
    order->taxFeeRate = orderManager->fetchTaxFee();
    order->serviceFeeRate = orderManager->fetchServiceFee();
    order->extraCharge = orderManager->extraCharge();
    order->extraChargeRate = orderManager->extraChargeRate();
}

void VQNPayViewModel::checkoutPay()
{
    isPaying = true;
    if (isRefundMode) {
        if (info)
            info->refund = true;
        processTicketpayments();
        payComplete();
        return;
    }
    hasPopupMemberInputPasswordController = false;
    processMemberPasswordPay();
}

// ---- Steps 1 and 2: member password, change into balance ----

bool VQNPayViewModel::isDebitOrPassProductOrShoppingCard() const
{
    for (const auto& line : ticketpayments)
        if (line && isMemberCode(line->payMethodCode))
            return true;
    return false;
}

bool VQNPayViewModel::isCashOrThirdPayment() const
{
    for (const auto& line : ticketpayments)
        if (line && !isMemberCode(line->payMethodCode))
            return true;
    return false;
}

void VQNPayViewModel::processMemberPasswordPay()
{
    const auto member = orderManager ? orderManager->getMember() : nullptr;
    const QString password = member ? foundation::textValue(member->jsonData.value(QStringLiteral("password"))) : QString();
    if (password.isEmpty()) {
        processChangeAndUnloading();
        return;
    }
    const auto option = VQAppContext::getUserOption();
    const bool everyPress = option && option->customerPayAuth != 0 && isDebitOrPassProductOrShoppingCard()
                            && !hasPopupMemberInputPasswordController;
    const bool oncePerScreen = isCashOrThirdPayment() && VQUserConfigAssist::isMoneyPayAuth()
                               && !isConfirmMoneyPayPassword && !hasPopupMemberInputPasswordController;
    if (everyPress || oncePerScreen) {
        // The screen calls processMemberPasswordPay again once the member confirmed.
        if (popupPasswordControllerBlock)
            popupPasswordControllerBlock(member);
        else
            stopChain();
        return;
    }
    processChangeAndUnloading();
}

bool VQNPayViewModel::isChangeAndUnloading() const
{
    return orderManager && orderManager->getMember() && VQUserConfigAssist::isChangeAndUnloading()
           && payviewmodel::amountOf(changeLabelText.get()).sign() > 0;
}

void VQNPayViewModel::processChangeAndUnloading()
{
    if (!changeStoredInBalance_ && isChangeAndUnloading() && popupChangeAndUnloadingBlock) {
        // The popup resumes the chain with actualPay.
        popupChangeAndUnloadingBlock(payviewmodel::amountOf(changeLabelText.get()));
        return;
    }
    actualPay();
}

// ---- Step 3: the actual payment ----

void VQNPayViewModel::actualPay()
{
    const auto order = orderManager ? orderManager->getOrder() : nullptr;
    if (!order || !info) {
        stopChain();
        return;
    }
    VQNOrderAssist::createOrderDatetimeAndSN(*order);
    if (thirdPayRequest)
        thirdPayRequest->rsOrderNo = order->sn;
    if (zqvCardCouponPayRequest)
        zqvCardCouponPayRequest->rsOrderNo = order->sn;
    if (isMultiselect && !isOpenMultiselect()) {
        stopChain();
        return;
    }
    for (const auto& line : ticketpayments)
        if (line && line->payMethod == kUnionPay && !line->payStatus) {
            unionPay(line);
            return;
        }
    (void)preFinalizeOrder();
    const Payments lines = processCustomerShoppingCard();
    QPointer<VQNPayViewModel> self(this);
    nextStepMemberTicketPayments(lines, [self, lines](bool) {
        if (!self)
            return;
        self->ticketpayments = lines;
        self->nextStepOnlineShopTicketPayments([self](bool) {
            if (!self)
                return;
            self->nextStepThirdPartyTicketPayments([self](bool) {
                if (!self)
                    return;
                if (self->info)
                    self->processOrderRemarkForQiguoThirdPaymentWithCardNo(self->info->zqvCardNo,
                                                                           self->info->zqvTransAmount);
                self->tyroPay([self](bool) {
                    if (!self)
                        return;
                    // The terminal is asked for its own open lines only, never
                    // for what cash, cards or earlier steps already cover.
                    Decimal terminal(0);
                    for (const auto& line : self->ticketpayments)
                        if (line && line->payMethodCode == -1094 && !line->payStatus)
                            terminal = terminal + orZero(line->amount);
                    self->nextStepJDPOSPayTicketPaymentsWithAmount(
                        terminal, [self](bool paid, const Payments& payments) {
                            if (!self)
                                return;
                            if (paid)
                                self->processJDPOSPaymentWithTicketPayments(payments);
                            self->payComplete();
                        });
                });
            });
        });
    });
}

Decimal VQNPayViewModel::getPayAmount() const
{
    Decimal sum(0);
    for (const auto& line : ticketpayments)
        if (line)
            sum = sum + orZero(line->amount);
    return sum;
}

VQNPayViewModel::Payments VQNPayViewModel::processCustomerShoppingCard()
{
    if (orderManager && orderManager->getMember() && hasDebitPayment())
        return orderManager->processCustomerShoppingCardWithTicketpayments(ticketpayments);
    return ticketpayments;
}

void VQNPayViewModel::unionPay(const std::shared_ptr<VQTicketPayment>& line)
{
    line->payStatus = true;
    processMemberPasswordPay();
}

void VQNPayViewModel::nextStepMemberTicketPayments(const Payments& payments, StepCompletion completionBlock)
{
    Decimal sum(0);
    bool any = false;
    for (const auto& line : payments)
        if (line && line->payMethod == payviewmodel::kDebit && !line->payStatus) {
            sum = sum + orZero(line->amount);
            any = true;
        }
    if (!any) {
        completionBlock(false);
        return;
    }
    const auto member = orderManager ? orderManager->getMember() : nullptr;
    if (!member) {
        stopChain(tr("请进入会员中心选择为会员"));
        return;
    }
    if (orZero(member->money) < sum && !sum.isZero()) {
        processLackOfBalance(payments, sum, std::move(completionBlock));
        return;
    }
    completionBlock(false);
}

void VQNPayViewModel::processLackOfBalance(const Payments& payments, const Decimal& memberAmount, StepCompletion next)
{
    const auto member = orderManager->getMember();
    QPointer<VQNPayViewModel> self(this);
    VQNMainHttpManager::getMemberWithCustomerUid(
        member->uid, true,
        [self, payments, memberAmount, next](const std::shared_ptr<VQMember>& fresh,
                                             const std::shared_ptr<VQCustomerExt>& ext) {
            if (!self)
                return;
            // Credit fails closed: only a fresh, enabled member with its
            // extension and credit 1 may buy on credit.
            const bool isCredit =
                fresh && ext && foundation::intValue(fresh->jsonData.value(QStringLiteral("credit"))) == 1;
            self->processActionSheeWithTicketpayments(payments, isCredit, memberAmount, fresh, ext, next);
        });
}

void VQNPayViewModel::processActionSheeWithTicketpayments(const Payments& payments, bool isCredit,
                                                          const Decimal& memberAmount,
                                                          const std::shared_ptr<VQMember>& freshMember,
                                                          const std::shared_ptr<VQCustomerExt>& customerExt,
                                                          StepCompletion next)
{
    QPointer<VQNPayViewModel> self(this);
    auto credit = [self, payments, memberAmount, freshMember, customerExt, next] {
        if (!self)
            return;
        if (customerExt && !customerExt->creditLimit.isNaN()) {
            const Decimal limit = customerExt->creditLimit;
            // Checked against the balance the cloud just sent.
            const Decimal balance = freshMember ? orZero(freshMember->money) : Decimal(0);
            const bool granted = balance + limit >= memberAmount || limit.isZero();
            if (!granted) {
                const Decimal available = balance.sign() <= 0 ? balance + limit : limit;
                QString notice = tr("赊账失败：赊账总额度%.2f，当前可赊账余额%.2f");
                const QString values[] = {fixedTwo(limit), fixedTwo(available)};
                for (const QString& value : values) {
                    const qsizetype at = notice.indexOf(QStringLiteral("%.2f"));
                    if (at >= 0)
                        notice.replace(at, 4, value);
                }
                platform::Prompts::shared().toast(QString(), notice, platform::Prompts::ToastStyle::Info, 2);
                self->stopChain();
                return;
            }
        }
        self->ticketpayments = payments;
        next(true);
    };
    presentActionSheetWithIsCredit(isCredit, std::move(credit), nullptr);
}

void VQNPayViewModel::presentActionSheetWithIsCredit(bool isCredit, std::function<void()> creditBlock,
                                                     std::function<void()> cancelBlock)
{
    platform::Prompts::Alert sheet;
    sheet.title = tr("余额不足");
    sheet.style = platform::Prompts::AlertStyle::ActionSheet;
    sheet.buttons << platform::Prompts::Button{tr("充值")};
    if (isCredit)
        sheet.buttons << platform::Prompts::Button{tr("赊账")};
    sheet.buttons << platform::Prompts::Button{tr("取消"), platform::Prompts::ButtonStyle::Cancel};
    QPointer<VQNPayViewModel> self(this);
    platform::Prompts::shared().alert(sheet, [self, isCredit, creditBlock, cancelBlock](int index) {
        if (!self)
            return;
        if (index == 0) {
            self->stopChain();
            if (self->pushIntoMemberControllerBlock && self->orderManager)
                self->pushIntoMemberControllerBlock(self->orderManager->getMember());
            return;
        }
        if (isCredit && index == 1) {
            if (creditBlock)
                creditBlock();
            return;
        }
        self->stopChain();
        if (cancelBlock)
            cancelBlock();
    });
}

void VQNPayViewModel::nextStepOnlineShopTicketPayments(StepCompletion completion)
{
    if (isCashPaymentForOnlineShop()) {
        processOnlineShopCashPaymentOrder(std::move(completion));
        return;
    }
    if (completion)
        completion(false);
}

void VQNPayViewModel::processOnlineShopCashPaymentOrder(StepCompletion completion)
{
    if (!onlineOrder) {
        stopChain(tr("数据错误"));
        return;
    }
    const QVariantMap body{{QStringLiteral("account"), VQAppContext::getUsername()},
                           {QStringLiteral("orderNo"), onlineOrder->orderNo}};
    QPointer<VQNPayViewModel> self(this);
    const auto order = onlineOrder;
    VQNMainHttpManager::requestOrderComplete(
        body,
        [self, completion] {
            if (self && completion)
                completion(true);
        },
        [self, order](const VQError& error) {
            if (!self)
                return;
            if (!error.isFailedAnswer()) {
                // The cloud may not have heard of it: the order stays for another try.
                self->stopChain(tr("网络异常，请稍后重试"));
                return;
            }
            self->stopChain(error.errorMessage.isEmpty() ? tr("数据错误") : error.errorMessage);
            bool deleted = false;
            VQDatabase::inDatabase([&](DBConnection& db) { deleted = VQProductOrderDao::deleteWithOrder(*order, db); });
            if (!deleted)
                qCWarning(lcCheckout) << "refused online order not removed";
        });
}

bool VQNPayViewModel::isThirdPartyPayMethod()
{
    for (const auto& line : ticketpayments)
        if (line && !line->payStatus && isThirdPaymentWithPayMethodCode(line->payMethodCode)) {
            if (info)
                info->thirdAmount = line->amount;
            return true;
        }
    return false;
}

bool VQNPayViewModel::isTyroPayMethod()
{
    for (const auto& line : ticketpayments)
        if (line && !line->payStatus && isTyroPayWithPayMethodCode(line->payMethodCode)) {
            if (info)
                info->thirdAmount = line->amount;
            return true;
        }
    return false;
}

void VQNPayViewModel::nextStepThirdPartyTicketPayments(StepCompletion completion)
{
    if (!isThirdPartyPayMethod() || !info || orZero(info->thirdAmount).sign() <= 0) {
        if (completion)
            completion(false);
        return;
    }
    const auto request = getThirdPartyPayPlus();
    if (!request) {
        stopChain(tr("数据错误"));
        return;
    }
    if (!thirdPartyPayOperationBlock) {
        stopChain();
        return;
    }
    thirdPartyPayOperationBlock(request, std::move(completion));
}

std::shared_ptr<VQNThirdPartyPayPlus> VQNPayViewModel::getThirdPartyPayPlus()
{
    if (!orderManager || !orderManager->getOrder() || !info)
        return nullptr;
    orderManager->resetOrderUid();
    auto request = std::make_shared<VQNThirdPartyPayPlus>();
    request->thirdPartyPay.ticketUid = orderManager->getOrder()->uid;
    request->thirdPartyPay.totalAmount = info->thirdAmount;
    request->thirdPartyPay.paymethodCode = getPaymethodCode();
    for (const auto& item : orderManager->resItems())
        if (item)
            request->items << item->copy();
    request->businessType = 0;
    return request;
}

std::int32_t VQNPayViewModel::getPaymethodCode()
{
    constexpr std::int32_t kAlipay = 11;
    if (selectedPaymentRows.isEmpty()) {
        alertOK(tr("支付方式选择错误"));
        return kAlipay;
    }
    const PayMethods& methods = totalVariablePayMethodList();
    const int first = selectedPaymentRows.first();
    if (first < 0 || first >= methods.size())
        return kAlipay;
    if (methods.at(first) && methods.at(first)->type == VQNUniversalPayMethod::OnlinePayment)
        return methods.at(first)->payMethodCode;
    const int last = selectedPaymentRows.last();
    if (last >= 0 && last < methods.size() && methods.at(last)
        && methods.at(last)->type == VQNUniversalPayMethod::OnlinePayment)
        return methods.at(last)->payMethodCode;
    return kAlipay;
}

void VQNPayViewModel::thirdPartyPaySuccess(const std::shared_ptr<VQNThirdPartyPayResult>& result,
                                           StepCompletion completionBlock)
{
    // Without a clear "paid" the money may or may not have moved: the
    // cashier checks and confirms again; the line stays open.
    if (!result || !result->payStatus) {
        stopChain(tr("支付结果未知，请核实后再次确认"));
        return;
    }
    if (!*result->payStatus) {
        stopChain(tr("支付失败"));
        return;
    }
    if (orderManager)
        orderManager->resetOrderUidByUid(result->paymentId);
    if (info) {
        info->orderUid = result->paymentId;
        info->externalOrderNo = result->externalOrderNo;
        info->localOrderNo = result->localOrderNo;
        info->couponFee = result->couponFee;
        if (result->additionalInfo) {
            info->zqvCardNo = result->additionalInfo->cardNo;
            info->zqvTransAmount = result->additionalInfo->transAmount;
        }
    }
    for (const auto& line : ticketpayments)
        if (line && !line->payStatus && isThirdPaymentWithPayMethodCode(line->payMethodCode)) {
            line->payStatus = true;
            break;
        }
    if (completionBlock)
        completionBlock(true);
}

void VQNPayViewModel::thirdPartyPayFail()
{
    if (orderManager)
        orderManager->resetOrderUid();
    isPaying = false;
}

// ---- Steps 4 to 6: final lines, coupons, partner, hand-over ----

void VQNPayViewModel::payComplete()
{
    if (thirdPayRequest && thirdPayRequest->isPay && dismissSubViewsBlock)
        dismissSubViewsBlock();
    processTicketpayments();
    if (orderManager && orderManager->isUseCoupon())
        usePromotionCoupon();
    else
        processAddCoupon();
}

void VQNPayViewModel::usePromotionCoupon()
{
    platform::Prompts::shared().showProgress(tr("处理中..."));
    std::optional<std::int64_t> customer;
    if (info && info->member)
        customer = info->member->uid;
    QPointer<VQNPayViewModel> self(this);
    VQPromotionCouponHelper::usePromotionCouponsWithTicketUid(info ? info->orderUid : 0, customer, [self] {
        platform::Prompts::shared().hideProgress();
        if (self)
            self->processAddCoupon();
    });
}

void VQNPayViewModel::complete()
{
    // One sale is handed over once: a second press while the completion
    // runs would save the same order again.
    if (handedOver_)
        return;
    if (reservationDeposit) {
        processReservationDeposit();
        return;
    }
    onlineOrder = nullptr;
    handedOver_ = true;
    payCompleteManager()->payComplete();
    VQPromotionCouponHelper::clearPromotionCoupons();
}

std::shared_ptr<VQNPayCompleteManager> VQNPayViewModel::payCompleteManager()
{
    if (payCompleteManager_)
        return payCompleteManager_;
    VQPayCompleteInfo::Items passProductItems;
    VQPayCompleteInfo::ShoppingCardCosts costs;
    std::shared_ptr<VQMember> member;
    std::shared_ptr<VQOrder> order;
    bool fromHangOrder = false;
    bool pointExchange = false;
    VQPayCompleteInfo::Items items;
    if (orderManager) {
        member = orderManager->getMember();
        order = orderManager->getOrder();
        costs = orderManager->lastShoppingCardCostList.value_or(VQPayCompleteInfo::ShoppingCardCosts());
        fromHangOrder = orderManager->fetchFromHangOrderStatus;
        pointExchange = orderManager->isCustomerPointExchangeProductStatus;
        items = orderManager->resItems();
        if (orderManager->promotion && orderManager->promotion->result)
            passProductItems = orderManager->promotion->result->passProductList;
    }
    // The record copies every object, so later changes here never reach it.
    const VQPayCompleteInfo record(0, isRefundMode, info, onlineOrder, member, order, costs, fromHangOrder,
                                   pointExchange, items, passProductItems, payCompleteBlock);
    payCompleteManager_ = std::make_shared<VQNPayCompleteManager>(record);
    return payCompleteManager_;
}

void VQNPayViewModel::clearZeroAmountPayment(Payments& payments)
{
    payments.removeIf([](const std::shared_ptr<VQTicketPayment>& line) {
        return line && !line->amount.isNaN() && line->amount.isZero();
    });
}

void VQNPayViewModel::processTicketpayments()
{
    if (!info)
        return;
    const Decimal couponFee = Decimal::fromString(info->couponFee);
    if (!couponFee.isNaN() && couponFee.sign() > 0 && VQUserConfigAssist::isUseCouponFee())
        for (const auto& line : ticketpayments)
            if (line)
                line->couponFee = couponFee;

    if (isMultiselect) {
        clearZeroAmountPayment(ticketpayments);
        const PayMethods& methods = totalVariablePayMethodList();
        if (ticketpayments.isEmpty() && !methods.isEmpty() && methods.first())
            ticketpayments << newLine(methods.first()->name, methods.first()->payMethod,
                                      methods.first()->payMethodCode, Decimal(0));
    }

    Payments finalLines;
    for (const auto& line : ticketpayments)
        if (line)
            finalLines << line->copy();
    info->ticketpayments = finalLines;

    const Decimal prepaid = prepaidCardAmount();
    if (prepaid.sign() > 0) {
        info->ticketpayments << newLine(QStringLiteral("预付卡"), QStringLiteral("预付卡"), 48, prepaid);
        info->prepaidCardList = prepaidCardList;
        if (!isMultiselect)
            for (const auto& line : info->ticketpayments)
                if (line->payMethodCode == 1 && orZero(line->amount) < orZero(info->change))
                    line->amount = info->change;
    }

    if (memberCodeAmount().sign() > 0 && thirdPayRequest) {
        const struct {
            QString amount;
            const char* name;
            std::int32_t code;
        } parts[] = {{thirdPayRequest->useCouponAmount, "栖果岚优惠券", -2097},
                     {thirdPayRequest->vipCardPayAmount, "栖果岚会员卡", -2096},
                     {thirdPayRequest->storedValueCardPayAmount, "栖果岚提货卡", -2095},
                     {thirdPayRequest->giftCardPayAmount, "栖果岚礼品卡", -2094}};
        for (const auto& part : parts) {
            const Decimal amount = Decimal::fromString(part.amount);
            if (!amount.isNaN() && amount.sign() > 0)
                info->ticketpayments << newLine(QString::fromUtf8(part.name), QString::fromUtf8(part.name), part.code,
                                                amount);
        }
    }

    if (zqvCardCouponPayAmount().sign() > 0 && zqvCardCouponPayRequest) {
        Decimal physical(0);
        Decimal electronic(0);
        Decimal voucher(0);
        for (const auto& card : zqvCardCouponPayRequest->getRequestCardList) {
            const Decimal fen = orZero(Decimal::fromString(card.cmoney));
            if (card.ctno.contains(QStringLiteral("ZQV")))
                electronic = electronic + fen;
            else if (card.ctno.contains(QStringLiteral("ZQU")))
                voucher = voucher + fen;
            else
                physical = physical + fen;
        }
        const struct {
            Decimal fen;
            const char* name;
            std::int32_t code;
        } cards[] = {{electronic, "墨川电子卡", -3002}, {voucher, "墨川代金券", -3003}, {physical, "墨川实体卡", -3001}};
        for (const auto& card : cards)
            if (card.fen.sign() > 0)
                info->ticketpayments << newLine(QString::fromUtf8(card.name), QString::fromUtf8(card.name), card.code,
                                                card.fen / Decimal(100));
    }
}
