// Set-up, fixed texts and display outputs of the pay screen view model.
#include "payment/pay/VQNPayViewModel.h"

#include "account/VQCashier.h"
#include "account/VQNCashierExt.h"
#include "account/VQNCashierExtDao.h"
#include "account/rights/CMCashierAuth.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "fees/VQNUniversalPayMethod.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "members/VQCustomerPointExchangeAmount.h"
#include "members/VQMember.h"
#include "members/VQPrepaidCard.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQTicketPayment.h"
#include "payment/pay/PayViewModelText.h"
#include "payment/pay/VQThirdCardCouponRequest.h"
#include "payment/pay/VQThirdPayRequest.h"
#include "reservations/VQNReservationDeposit.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "staff/VQGuider.h"

#include <QPointer>

using platform::Decimal;
using payviewmodel::tr;
using payviewmodel::twoPlaces;

VQNPayViewModel::VQNPayViewModel(QObject* parent)
    : QObject(parent)
{
}

VQNPayViewModel::~VQNPayViewModel() = default;

std::shared_ptr<platform::ValueStream<int>> VQNPayViewModel::limitPaymentsSubject()
{
    if (!limitPaymentsSubject_)
        limitPaymentsSubject_ = platform::ValueStream<int>::create();
    return limitPaymentsSubject_;
}

void VQNPayViewModel::initViewModel()
{
    localizationString();
    memberPointExchangeAmount = Decimal(0);
    memberPointExchange = Decimal(0);
    initBind();
}

void VQNPayViewModel::initBind()
{
    currCashier.observe(
        [this](const std::shared_ptr<const VQCashier>& cashier) { fetchCashierLowestDiscountWithCashier(cashier); },
        this);
}

void VQNPayViewModel::initData()
{
    // One subscriber for the life of the view model: the handler is
    // repeatable, so a second one would only run it twice per event.
    if (!limitPaymentsSubscribed_) {
        limitPaymentsSubscribed_ = true;
        QPointer<VQNPayViewModel> self(this);
        limitPaymentsSubject()->subscribe(
            [self](const int&) {
                if (self)
                    self->processLimitPayments();
            },
            this);
    }
    initTopViewLeftTitle();

    posScanClientOnSelpHelp = VQAppContext::getIsSelfHelp()
        && !VQOptionDao::statusForKey(QStringLiteral("OptionClientScanPosOnSelpHelp"), true);
    processMultipleSelectPaymentControlHidden();

    ticketDeliveryTypeId = 3;
    canPay = true;
    currCashier.set(VQAppContext::getCashier());
    notRequiredVerifyCashierLowestDiscount = false;
    isPaying = false;
    isConfirmMoneyPayPassword = false;

    debitPaymentIsAvailable = VQPayMethodHelper::debitPaymentIsAvailable(totalVariablePayMethodList());

    getCashierAuth();
    canModifyPrice = modifyFullItemPriceAuth;
    initMark();
    remarks = orderManager && orderManager->order ? orderManager->order->orderRemark : QString();
    initGuider();

    additionalTextFieldEnable.set(true);
    enableReceiveAmountTextField(true);
    multiplePaymentViewHidden.set(true);

    computePassProduct();
    info = getPayInfo();
    info->originalAmount = Decimal::fromString(twoPlaces(info->originalAmount));

    const bool reduced = posScanClientOnSelpHelp || isReservationDepositReceiptPrepayAount() || onlineOrder;
    if (reduced) {
        couponButtonHidden.set(true);
        discountButtonHidden.set(true);
        prepaidCardButtonHidden.set(true);
        shoppingCardButtonHidden.set(true);
    } else {
        couponButtonHidden.set(false);
        discountButtonHidden.set(false);
        prepaidCardButtonHidden.set(false);
        shoppingCardButtonHidden.set(!(VQUserConfigAssist::isSelectShoppingCard() || VQUserConfigAssist::isZQVVIPCard()));
    }

    discountedAmountTextFieldText.set(twoPlaces(info->amount));
    refreshTotalAmount();
    totalAmountTextColor.set(QColor(Qt::black));
    totalAmountLineViewHidden.set(true);
    discountRateTextFieldText.set(QStringLiteral("100"));
    tmpOrderDiscount = Decimal(100);
    selectedPaymentRows.clear();

    fullFixPriceStatus = fullFixPrice();
    if (fullFixPriceStatus)
        discountButtonHidden.set(true);

    (void)preFinalizeOrder();
    selectedPaymentRows.clear();

    int row = 0;
    const auto member = orderManager ? orderManager->member : nullptr;
    if (member && debitPaymentIsAvailable
        && (payviewmodel::orZero(member->money) >= info->amount || isRefundMode
            || isShoppingCardAndMemberBalanceEnoughPay(info->amount))) {
        row = static_cast<int>(VQPayMethodHelper::getDebitIndexFromAvailablePayMethods(totalVariablePayMethodList()));
        info->pay = info->amount;
        info->change = Decimal(0);
    }
    const IndexPath first = IndexPath::forRow(row, 0);
    didSelectAtIndexPath(first);
    if (reloadPaymentCollectionViewAtIndexPathsBlock)
        reloadPaymentCollectionViewAtIndexPathsBlock({first});

    cashPaymentUseManualStatus = VQOptionDao::statusForKey(QStringLiteral("vq_cash_payment_use_manual"), false);
    processCashPaymentUseManual();

    refreshCustomerPointExchangeUI();
    memberPointExchange = Decimal(0);
    memberPointExchangeAmount = Decimal(0);

    maxMemberPay(info->pay);
}

void VQNPayViewModel::localizationString()
{
    guiderTitleButtonTitle.set(tr("导购员"));
    markTitleButtonTitle.set(tr("牌号"));
    pointExchangeMoneyTitle.set(tr("积分抵现"));
    usePointButtonText.set(tr("使用积分"));
    const bool partner = VQUserConfigAssist::isZQVVIPCard();
    prepaidCardButtonTitle.set(partner ? tr("会员码") : tr("预付卡"));
    shoppingCardButtonTitle.set(partner ? tr("墨川卡") : tr("购物卡"));
    couponButtonTitle.set(tr("优惠券码"));
    discountButtonTitle.set(tr("整单折扣"));
    totalAmountTitle.set(tr("总额"));
    discountedAmountTitle.set(tr("折后总额"));
    couponTitle.set(tr("优惠券码"));
    discountRateTitle.set(tr("折扣率"));
    receiveAmountTitle.set(tr("实收"));
    changeTitle.set(tr("找零"));
}

void VQNPayViewModel::initTopViewLeftTitle()
{
    if (!reservationDeposit)
        topViewLeftTitle.set(tr("收款"));
    else if (reservationDepositOperType == 0)
        topViewLeftTitle.set(tr("收定金"));
    else
        topViewLeftTitle.set(tr("收尾款"));
}

bool VQNPayViewModel::isReservationDepositReceiptPrepayAount() const
{
    return reservationDeposit && reservationDepositOperType == 0;
}

bool VQNPayViewModel::isReservationDepositReceiptFinalPayment() const
{
    return reservationDeposit && reservationDepositOperType == 1;
}

void VQNPayViewModel::processMultipleSelectPaymentControlHidden()
{
    if (posScanClientOnSelpHelp || isReservationDepositReceiptPrepayAount())
        isMultiselect = false;
}

void VQNPayViewModel::refreshTotalAmount()
{
    totalAmountText.set(twoPlaces(info ? info->amount : Decimal(0)));
}

void VQNPayViewModel::processTotalAmountTextFieldEnable()
{
    totalAmountTextFieldEnable.set(false);
}

namespace {

// The points-to-money offer the member's points allow: the newest stored
// exchange rule whose points the member has.
std::shared_ptr<VQCustomerPointExchangeAmount> usablePointExchange(const std::shared_ptr<VQMember>& member)
{
    if (!member || member->point.isNaN() || member->point.sign() <= 0)
        return nullptr;
    std::shared_ptr<VQCustomerPointExchangeAmount> offer;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select * from `customerpointexchangeamount` order by `id` desc"));
        while (rs && rs->next()) {
            auto row = std::make_shared<VQCustomerPointExchangeAmount>(*rs, db);
            if (!row->pointExchangeAmount.isNaN() && row->pointExchangeAmount.sign() > 0
                && row->pointExchangeAmount <= member->point) {
                offer = row;
                break;
            }
        }
        if (rs)
            rs->close();
    });
    return offer;
}

} // namespace

void VQNPayViewModel::refreshCustomerPointExchangeUI()
{
    if (isReservationDepositReceiptPrepayAount() || onlineOrder) {
        processUsePointButtonHidden(true);
        processPointExchangeMoneyBgViewHidden(true);
        return;
    }
    processUsePointButtonHidden(true);
    processPointExchangeMoneyBgViewHidden(true);
    localCustomerPointExchangeAmount = usablePointExchange(orderManager ? orderManager->member : nullptr);
    if (localCustomerPointExchangeAmount)
        processUsePointButtonHidden(false);
}

void VQNPayViewModel::processUsePointButtonHidden(bool hidden)
{
    usePointButtonHidden.set(hidden);
}

void VQNPayViewModel::processPointExchangeMoneyBgViewHidden(bool hidden)
{
    pointExchangeMoneyBgViewHidden.set(hidden);
}

bool VQNPayViewModel::isShoppingCardAndMemberBalanceEnoughPay(const Decimal& amount) const
{
    if (!orderManager || !orderManager->member)
        return false;
    return payviewmodel::orZero(orderManager->maxTotalAmountForShoppingCardList())
               + payviewmodel::orZero(orderManager->member->money)
        >= amount;
}

QStringList VQNPayViewModel::pointSendTypes()
{
    return {tr("堂食"), tr("外送"), tr("外带")};
}

void VQNPayViewModel::selectGuider(std::shared_ptr<VQGuider> value)
{
    guider = std::move(value);
    guiderName.set(guider ? guider->name : QString());
}

void VQNPayViewModel::processTicketTagsWithTagUids(const QList<std::int64_t>& tagUids)
{
    if (orderManager && orderManager->order)
        orderManager->order->userTicketTagUidList = tagUids;
}

Decimal VQNPayViewModel::memberCodeAmount()
{
    if (!thirdPayRequest)
        return Decimal(0);
    prepaidCardLabelTitle.set(QStringLiteral("(%1:%2%3)").arg(tr("会员码"), VQCurrentLocaleControl::getMoneySign(),
                                                              twoPlaces(thirdPayRequest->amount)));
    prepaidCardInfoLabelHidden.set(false);
    return payviewmodel::orZero(thirdPayRequest->amount);
}

Decimal VQNPayViewModel::zqvCardCouponPayAmount()
{
    if (!zqvCardCouponPayRequest)
        return Decimal(0);
    const QString caption =
        zqvCardCouponPayRequest->requestCardList.isEmpty() ? tr("墨川卡") : tr("墨川卡-付款码");
    prepaidCardLabelTitle.set(QStringLiteral("(%1:%2%3)").arg(caption, VQCurrentLocaleControl::getMoneySign(),
                                                              twoPlaces(zqvCardCouponPayRequest->amount)));
    prepaidCardInfoLabelHidden.set(false);
    return payviewmodel::orZero(zqvCardCouponPayRequest->amount);
}

Decimal VQNPayViewModel::prepaidCardAmount()
{
    Decimal sum(0);
    for (const auto& card : prepaidCardList)
        if (card)
            sum = sum + payviewmodel::orZero(card->amount);
    prepaidCardLabelTitle.set(
        QStringLiteral("(%1:%2%3)").arg(tr("预付卡"), VQCurrentLocaleControl::getMoneySign(), sum.stringValue()));
    prepaidCardInfoLabelHidden.set(!(sum.sign() > 0));
    return sum;
}

void VQNPayViewModel::enableReceiveAmountTextField(bool enable)
{
    receiveAmountTextFieldEnable.set(enable);
    if (enableReceiveAmountTextFieldBlock)
        enableReceiveAmountTextFieldBlock(enable);
}

void VQNPayViewModel::clearChange()
{
    changeLabelText.set(QStringLiteral("0"));
    if (info)
        info->change = Decimal(0);
}

// ---- Cashier rights and limits ----

void VQNPayViewModel::getCashierAuth()
{
    const auto cashier = VQAppContext::getCashier();
    modifyFullItemPriceAuth = cashier && CMCashierAuth::hasCashierAuth(cashierauth::kChangeOrderPrice, cashier->uid);
}

void VQNPayViewModel::fetchCashierLowestDiscountWithCashier(const std::shared_ptr<const VQCashier>& cashier)
{
    cashierLowestDiscount.reset();
    cashierLowestPriceDiscount.reset();
    hasCashierForLimits_ = cashier != nullptr;
    if (!cashier)
        return;
    const auto ext = VQNCashierExtDao::findByCashierUid(cashier->uid);
    if (!ext)
        return;
    // A limit that is not a number is no limit, for every reader alike.
    if (ext->lowestDiscount && !ext->lowestDiscount->isNaN())
        cashierLowestDiscount = ext->lowestDiscount;
    if (ext->lowestDiscountPrice && !ext->lowestDiscountPrice->isNaN())
        cashierLowestPriceDiscount = ext->lowestDiscountPrice;
}

bool VQNPayViewModel::canModifyDiscount(const Decimal& rate) const
{
    if (!hasCashierForLimits_ || rate.isNaN())
        return false;
    return !(cashierLowestDiscount && rate < *cashierLowestDiscount);
}

bool VQNPayViewModel::canModifyDiscountPrice(const Decimal& reduction) const
{
    if (!hasCashierForLimits_ || reduction.isNaN())
        return false;
    return !(cashierLowestPriceDiscount && reduction > *cashierLowestPriceDiscount);
}
