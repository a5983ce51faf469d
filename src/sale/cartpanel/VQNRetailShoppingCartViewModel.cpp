#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"

#include "account/VQCashier.h"
#include "api/VQWebReportRequest.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnitExchange.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQNConfigControl.h"
#include "core/options/VQUserOption.h"
#include "core/support/VQWebReportOper.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "orders/VQOrderNotice.h"
#include "orders/VQOrderNoticeDao.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/prompts/Prompts.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/cartpanel/CartPanelTexts.h"
#include "sale/cartpanel/CartReceiptCheck.h"
#include "sale/cartpanel/VQNRetailCartPendingServices.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "stock/VQBookingItem.h"
#include "stock/VQDiscardInventory.h"

#include <QLoggingCategory>

#include <variant>

Q_LOGGING_CATEGORY(lcRetailCart, "ledrix.sale.cartpanel")

namespace retailcartviewmodel_detail {

QString tr(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

// "共%ld款%@件" with the number of entries and the quantity in 2 places.
QString entriesText(qsizetype entries, double quantity)
{
    QString text = tr("共%ld款%@件");
    text.replace(QStringLiteral("%ld"), QString::number(entries));
    text.replace(QStringLiteral("%@"), cartpanel::quantityText(quantity));
    return text;
}

bool isZeroRate(const platform::Decimal& rate)
{
    return rate.isNaN() || rate.isZero();
}

} // namespace retailcartviewmodel_detail

using retailcartviewmodel_detail::tr;

VQNRetailShoppingCartViewModel::VQNRetailShoppingCartViewModel(QObject* parent)
    : QObject(parent)
    , pendingServices(std::make_shared<VQNRetailCartPendingServices>())
{
}

VQNRetailShoppingCartViewModel::~VQNRetailShoppingCartViewModel() = default;

QString VQNRetailShoppingCartViewModel::money(const QString& figure)
{
    return VQCurrentLocaleControl::getMoneySign() + figure;
}

bool VQNRetailShoppingCartViewModel::isSaleOrRefund() const
{
    return mode() == 1 || mode() == 2;
}

// ---- Wiring ----

void VQNRetailShoppingCartViewModel::initBind()
{
    if (bound_)
        return;
    bound_ = true;
    modeDataList = std::make_shared<VQModeDataList>();
    bindShoppingCartManager();

    // A new mode: its display at once, then a reload; the same mode again runs nothing.
    modeStatus.observeDistinct(
        [this](const std::int64_t&) {
            refreshModeData();
            refreshTableStatus.set(true);
        },
        this);
    // The list follows every pulse; the totals follow a burst once.
    refreshTableStatus.observeThrottled(0.1, [this](const bool&) { updateBottomUI(); }, this);
    intiData();
}

void VQNRetailShoppingCartViewModel::intiData()
{
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr,
        [this](const platform::Notification&) {
            localization();
            refreshSale();
        },
        this);
    localization();
    couponButtonImage.set(QStringLiteral("n_coupon_gray"));
    couponQuantity.set(QStringLiteral("0"));
    clearViewHidden.set(true);
    refreshSale();
}

// ---- Display and totals ----

void VQNRetailShoppingCartViewModel::localization()
{
    quantityTitle.set(tr("件数"));
    amountTitle.set(tr("总额"));
    promotionTitle.set(tr("优惠"));
    amountTitleForNoSale.set(tr("总额"));
    taxFeeTitle.set(tr("税费"));
    serviceFeeTitle.set(tr("服务费"));
    printLabelText.set(tr("打印标签"));
}

void VQNRetailShoppingCartViewModel::refreshModeData()
{
    using retailcartviewmodel_detail::isZeroRate;
    refreshClearView();
    const auto option = VQAppContext::getUserOption();
    const bool feesShown =
        option && !(isZeroRate(option->taxFeeRate) && isZeroRate(option->serviceFeeRate));
    switch (mode()) {
    case 1:
        refreshSale();
        taxFeeViewHidden.set(!feesShown);
        serviceFeeViewHidden.set(!feesShown);
        totalViewWidth.set(feesShown ? 540 : 380);
        totalViewXPos.set(feesShown ? 20 : 90);
        break;
    case 2:
        refreshRefund();
        taxFeeViewHidden.set(!feesShown);
        serviceFeeViewHidden.set(!feesShown);
        totalViewWidth.set(feesShown ? 540 : 380);
        break;
    case 3:
        refreshCountStock();
        break;
    case 4:
        refreshFlowIn();
        break;
    case 5:
        refreshSale();
        break;
    case 6:
        refreshAuditStock();
        break;
    case 7:
        refreshBooking();
        break;
    case 8:
        refreshDiscard();
        break;
    case 10:
        refreshPurchasing();
        break;
    default:
        break;
    }
}

void VQNRetailShoppingCartViewModel::refreshMainColor()
{
    const QColor color = VQNConfigControl::mainColor();
    receiptButtonBackgroundColor.set(color);
    memberBalanceLabelTextColor.set(color);
    couponQuantityLabelTextColor.set(color);
}

void VQNRetailShoppingCartViewModel::totalViewAndMemberViewHidden(bool hidden)
{
    totalViewHidden.set(hidden);
    memberBgViewHidden.set(hidden);
}

void VQNRetailShoppingCartViewModel::processNoSaleViewHieedn(bool hidden)
{
    noSaleBgViewHidden.set(mode() == 10 ? hidden : true);
}

void VQNRetailShoppingCartViewModel::refreshSaleOrRefund()
{
    totalViewAndMemberViewHidden(false);
    processNoSaleViewHieedn(true);
    quantity.set(QStringLiteral("0"));
    amount.set(money(QStringLiteral("0")));
    promotion.set(money(QStringLiteral("0")));
    clearViewHidden.set(true);
    receiptText.set(money(QStringLiteral("0")));
}

void VQNRetailShoppingCartViewModel::refreshSale()
{
    refreshSaleOrRefund();
    switch (VQAppContext::getClientMode()) {
    case 0:
        receiptTitle.set(tr("收银"));
        break;
    case 1:
        receiptTitle.set(tr("挂单"));
        break;
    default:
        receiptTitle.set(tr("下单"));
        break;
    }
    displayTaxFeeAndServiceFee();
}

void VQNRetailShoppingCartViewModel::refreshRefund()
{
    refreshSaleOrRefund();
    receiptTitle.set(tr("退货"));
}

void VQNRetailShoppingCartViewModel::refreshFlowIn()
{
    totalViewAndMemberViewHidden(true);
    processNoSaleViewHieedn(false);
    amountForNoSale.set(money(QStringLiteral("0")));
    receiptTitle.set(tr("下一步"));
    receiptText.set(retailcartviewmodel_detail::entriesText(0, 0));
}

void VQNRetailShoppingCartViewModel::refreshPurchasing()
{
    refreshFlowIn();
}

void VQNRetailShoppingCartViewModel::refreshBooking()
{
    refreshFlowIn();
}

void VQNRetailShoppingCartViewModel::refreshCountStock()
{
    totalViewAndMemberViewHidden(true);
    processNoSaleViewHieedn(false);
    receiptTitle.set(tr("下一步"));
    receiptText.set(QStringLiteral("0/%1").arg(VQProductDao::findCount()));
}

void VQNRetailShoppingCartViewModel::refreshAuditStock()
{
    refreshCountStock();
}

void VQNRetailShoppingCartViewModel::refreshDiscard()
{
    totalViewAndMemberViewHidden(true);
    processNoSaleViewHieedn(false);
    receiptTitle.set(tr("下一步"));
    receiptText.set(retailcartviewmodel_detail::entriesText(0, 0));
}

void VQNRetailShoppingCartViewModel::displayTaxFeeAndServiceFee()
{
    const auto engine = orderManager.get();
    taxFee.set(money(QStringLiteral("0")));
    serviceFee.set(money(QStringLiteral("0")));
    if (!engine)
        return;
    const platform::Decimal tax = engine->fetchTaxFee();
    if (!tax.isZero())
        taxFee.set(money(cartpanel::decimalText(tax)));
    const platform::Decimal service = engine->fetchServiceFee();
    if (!service.isZero())
        serviceFee.set(money(cartpanel::decimalText(service)));
}

void VQNRetailShoppingCartViewModel::refreshClearView()
{
    if (isSaleOrRefund()) {
        const auto engine = orderManager.get();
        if (engine && engine->hasItem()) {
            clearViewHidden.set(false);
            clear.set(QStringLiteral("%1(%2)").arg(tr("清空")).arg(engine->itemCount()));
        } else {
            clearViewHidden.set(true);
        }
        return;
    }
    if (modeDataList && !modeDataList->isEmpty()) {
        clearViewHidden.set(false);
        clear.set(tr("清空"));
    } else {
        clearViewHidden.set(true);
    }
}

void VQNRetailShoppingCartViewModel::updateBottomUI()
{
    switch (mode()) {
    case 1:
    case 2:
        updateBottomUIForSale();
        break;
    case 3:
        updateBottomUIForCount();
        break;
    case 4:
        updateBottomUIForFlowIn();
        break;
    case 6:
        updateBottomUIForAuditStock();
        break;
    case 7:
        updateBottomUIForBooking();
        break;
    case 8:
        updateBottomUIForDiscard();
        break;
    case 10:
        updateBottomUIForPurchasing();
        break;
    default:
        break;
    }
}

void VQNRetailShoppingCartViewModel::updateBottomUIForSale()
{
    refreshClearView();
    const auto engine = orderManager.get();
    if (!engine) {
        refreshSaleOrRefund();
        displayTaxFeeAndServiceFee();
        return;
    }
    platform::Decimal gross = platform::Decimal(0);
    for (const auto& line : engine->resItems()) {
        if (!line)
            continue;
        const platform::Decimal price =
            line->productSellingPrice.isNaN() ? platform::Decimal(0) : line->productSellingPrice;
        gross = gross + price * cartpanel::quantityDecimal(line->quantity);
        const platform::Decimal surcharge = VQNOrderAssist::computeRemarksPrice(*line);
        if (!surcharge.isNaN())
            gross = gross + surcharge;
    }
    const platform::Decimal due = engine->orderNetAmount();
    platform::Decimal net = due.isNaN() ? platform::Decimal(0) : due;
    const platform::Decimal tax = engine->fetchTaxFee();
    if (!tax.isNaN())
        net = net - tax;
    const platform::Decimal service = engine->fetchServiceFee();
    if (!service.isNaN())
        net = net - service;
    promotion.set(money(cartpanel::decimalText(gross - net)));
    const QString dueText = money(cartpanel::decimalText(due));
    amount.set(dueText);
    receiptText.set(dueText);
    double total = 0;
    if (const auto order = engine->getOrder()) {
        for (const auto& line : order->items) {
            if (line)
                total += line->quantity;
        }
    }
    quantity.set(cartpanel::quantityText(total));
    displayTaxFeeAndServiceFee();
}

void VQNRetailShoppingCartViewModel::updateBottomUIForCount()
{
    refreshClearView();
    receiptText.set(QStringLiteral("%1/%2").arg(modeDataList ? modeDataList->size() : 0).arg(VQProductDao::findCount()));
}

void VQNRetailShoppingCartViewModel::updateBottomUIForAuditStock()
{
    updateBottomUIForCount();
}

void VQNRetailShoppingCartViewModel::updateBottomUIForFlowIn()
{
    refreshClearView();
    receiptText.set(pendingServices->totalInfoStringWithFlowIns(modeDataList ? *modeDataList : VQModeDataList()));
}

void VQNRetailShoppingCartViewModel::updateBottomUIForPurchasing()
{
    updateBottomUIForFlowIn();
}

void VQNRetailShoppingCartViewModel::updateBottomUIForBooking()
{
    refreshClearView();
    double total = 0;
    platform::Decimal sum = platform::Decimal(0);
    const qsizetype entries = modeDataList ? modeDataList->size() : 0;
    if (modeDataList) {
        for (const auto& entry : *modeDataList) {
            const auto* held = std::get_if<std::shared_ptr<VQBookingItem>>(&entry);
            if (!held || !*held)
                continue;
            const auto& booking = *held;
            const platform::Decimal q = booking->quantity.isNaN() ? platform::Decimal(0) : booking->quantity;
            total += q.doubleValue();
            platform::Decimal factor = platform::Decimal(1);
            if (const auto exchange =
                    VQProductUnitExchangeDao::findByProductUnitUid(booking->productUnitUid, booking->productUid)) {
                if (!exchange->exchangeQuantity.isNaN())
                    factor = exchange->exchangeQuantity;
            }
            if (booking->product && !booking->product->sellingPrice.isNaN())
                sum = sum + factor * booking->product->sellingPrice * q;
        }
    }
    amountForNoSale.set(money(cartpanel::decimalText(sum)));
    receiptText.set(retailcartviewmodel_detail::entriesText(entries, total));
}

void VQNRetailShoppingCartViewModel::updateBottomUIForDiscard()
{
    refreshClearView();
    double total = 0;
    const qsizetype entries = modeDataList ? modeDataList->size() : 0;
    if (modeDataList) {
        for (const auto& entry : *modeDataList) {
            const auto* discard = std::get_if<std::shared_ptr<VQDiscardInventory>>(&entry);
            if (discard && *discard && !(*discard)->quantity.isNaN())
                total += (*discard)->quantity.doubleValue();
        }
    }
    receiptText.set(retailcartviewmodel_detail::entriesText(entries, total));
}

// ---- The action button ----

namespace retailcartviewmodel_detail {

void plainAlert(const QString& message)
{
    platform::Prompts::shared().alert(
        {QString(), VQInternationalControl::localizedText(message), {{tr("OK")}}}, [](int) {});
}

} // namespace retailcartviewmodel_detail

void VQNRetailShoppingCartViewModel::ok()
{
    if (isSaleOrRefund()) {
        receipt();
        return;
    }
    const bool empty = !modeDataList || modeDataList->isEmpty();
    // Delivery requests go on only for a chosen goods order; nothing is read without one.
    if (empty || (mode() == 5 && !hasSelectedBooking())) {
        retailcartviewmodel_detail::plainAlert(QStringLiteral("数据为空"));
        return;
    }
    switch (mode()) {
    case 3:
        count();
        break;
    case 4:
        flowIn();
        break;
    case 5:
    case 7:
        booking();
        break;
    case 6:
        auditStock();
        break;
    case 8:
        discard();
        break;
    case 10:
        purchasing();
        break;
    default: // 9 and others do nothing
        break;
    }
}

void VQNRetailShoppingCartViewModel::receipt()
{
    const QString refusal = cartpanel::receiptRefusal();
    if (!refusal.isEmpty()) {
        retailcartviewmodel_detail::plainAlert(refusal);
        return;
    }
    actualReceipt();
}

void VQNRetailShoppingCartViewModel::actualReceipt()
{
    const auto engine = orderManager.get();
    if (!engine || !engine->hasItem()) {
        retailcartviewmodel_detail::plainAlert(QStringLiteral("请添加商品进购物车"));
        return;
    }
    webReport();
    if (pushPayControllerBlock)
        pushPayControllerBlock(mode() == 2, engine, orderNotice.get());
}

void VQNRetailShoppingCartViewModel::webReport()
{
    VQWebReportRequest::simpleReportWithKey(kWebReportCheckoutKey, QStringLiteral("1"));
    const std::int32_t scanned = VQWebReportOper::productQuantityByScan();
    if (scanned != 0)
        VQWebReportRequest::simpleReportWithKey(kWebReportScanQuantityKey, QString::number(scanned));
    VQWebReportRequest::simpleReportWithKey(
        kWebReportCheckoutTimeKey, QString::number(VQWebReportOper::timeConsumingSinceFirstProductToShoppingCart()));
    const auto engine = orderManager.get();
    VQWebReportRequest::simpleReportWithKey(kWebReportProductQuantityKey,
                                            cartpanel::sixDecimalsText(engine ? engine->totalProductQuantity() : 0));
}

void VQNRetailShoppingCartViewModel::resetOtherData()
{
    const auto notice = orderNotice.get();
    if (!notice)
        return;
    notice->isSale = true;
    bool marked = false;
    VQDatabase::inDatabase(
        [&](DBConnection& db) { marked = VQOrderNoticeDao::updateSaleWithOrderID(notice->orderID, db); });
    if (!marked)
        qCWarning(lcRetailCart) << "sale mark of web-shop order" << notice->orderID << "was not written";
    orderNotice.set(nullptr);
}
