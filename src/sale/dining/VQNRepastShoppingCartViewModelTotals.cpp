// The dining cart view model: totals of the sale modes and the captions of the no-sale modes.
#include "sale/dining/VQNRepastShoppingCartViewModel.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnitExchange.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserOption.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/cartpanel/CartPanelTexts.h"
#include "sale/dining/VQNRepastCartPendingServices.h"
#include "stock/VQBookingItem.h"
#include "stock/VQDiscardInventory.h"

#include <variant>

namespace repastcarttotals_detail {

QString tr(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

QString sign()
{
    return VQCurrentLocaleControl::getMoneySign();
}

platform::Decimal orZero(const platform::Decimal& value)
{
    return value.isNaN() ? platform::Decimal(0) : value;
}

// "共%ld款%@件" with the number of entries and the quantity in 2 places.
QString entriesText(qsizetype entries, double quantity)
{
    QString text = tr("共%ld款%@件");
    text.replace(QStringLiteral("%ld"), QString::number(entries));
    text.replace(QStringLiteral("%@"), cartpanel::quantityText(quantity));
    return text;
}

// "label ¥figure" for one fee: "¥0" when the fee is zero.
QString feeText(const char* label, const platform::Decimal& fee)
{
    const QString figure = fee.isZero() || fee.isNaN() ? QStringLiteral("0") : cartpanel::decimalText(fee);
    return tr(label) + QLatin1Char(' ') + sign() + figure;
}

} // namespace repastcarttotals_detail


void VQNRepastShoppingCartViewModel::refreshSale()
{
    saleViewHidden.set(false);
    totalQuantity.set(repastcarttotals_detail::tr("共 %@ 件").replace(QStringLiteral("%@"), QStringLiteral("0")));
    totalAmount.set(repastcarttotals_detail::tr("总额") + QLatin1Char(' ') + repastcarttotals_detail::sign() + QLatin1Char('0'));
    totalDiscount.set(repastcarttotals_detail::tr("折扣") + QStringLiteral(" 100%"));
    totalAmountForReceiptView.set(repastcarttotals_detail::sign() + QLatin1Char('0'));
    displayTaxFeeAndServiceFee();
}

void VQNRepastShoppingCartViewModel::updateBottomUI()
{
    switch (mode()) {
    case 1:
    case 2:
    case 9:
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

void VQNRepastShoppingCartViewModel::updateBottomUIForSale()
{
    const auto engine = orderManager.get();
    if (!engine) {
        refreshSale();
        return;
    }
    // Written from the decimal itself: at most 2 places, never cut short.
    const platform::Decimal net = repastcarttotals_detail::orZero(engine->orderNetAmount());
    const QString pay = repastcarttotals_detail::sign() + cartpanel::decimalText(net);
    totalAmountForReceiptView.set(pay);
    totalAmount.set(repastcarttotals_detail::tr("总额") + QLatin1Char(' ') + pay);

    platform::Decimal listTotal(0);
    for (const auto& line : engine->resItems()) {
        if (!line)
            continue;
        listTotal = listTotal + repastcarttotals_detail::orZero(line->productSellingPrice) * cartpanel::quantityDecimal(line->quantity);
        listTotal = listTotal + repastcarttotals_detail::orZero(VQNOrderAssist::computeRemarksPrice(*line));
    }
    totalQuantity.set(repastcarttotals_detail::tr("共 %@ 件").replace(QStringLiteral("%@"), cartpanel::quantityText(totalQuantityForCartList())));

    platform::Decimal rate(100);
    if (!listTotal.isZero()) {
        platform::Decimal amount = net;
        const platform::Decimal tax = repastcarttotals_detail::orZero(engine->fetchTaxFee());
        const platform::Decimal service = repastcarttotals_detail::orZero(engine->fetchServiceFee());
        const bool taxInclusive = VQUserConfigAssist::isSLSalePriceTaxInclusive();
        if (!taxInclusive)
            amount = amount - tax;
        amount = amount - service;
        if (VQUserConfigAssist::isServiceFeeTaxInclusive()) {
            platform::Decimal taxRate(0);
            if (const auto option = VQAppContext::getUserOption(); option && !option->taxFeeRate.isNaN())
                taxRate = option->taxFeeRate / platform::Decimal(100);
            if (taxInclusive)
                amount = amount - service * taxRate;
        }
        rate = amount / listTotal * platform::Decimal(100);
    }
    totalDiscount.set(repastcarttotals_detail::tr("折扣") + QLatin1Char(' ') + cartpanel::decimalText(rate) + QLatin1Char('%'));
    displayTaxFeeAndServiceFee();
}

double VQNRepastShoppingCartViewModel::totalQuantityForCartList() const
{
    const auto engine = orderManager.get();
    if (!engine)
        return 0;
    double total = 0;
    for (const auto& entry : engine->datasFromResult()) {
        if (const auto* line = std::get_if<std::shared_ptr<VQItem>>(&entry); line && *line)
            total += (*line)->quantity;
        else if (const auto* group = std::get_if<std::shared_ptr<VQNLockPromotionComboGroup>>(&entry); group && *group)
            total += static_cast<double>((*group)->multiple);
    }
    return total;
}

void VQNRepastShoppingCartViewModel::displayTaxFeeAndServiceFee()
{
    const auto engine = orderManager.get();
    const platform::Decimal tax = engine ? engine->fetchTaxFee() : platform::Decimal(0);
    const platform::Decimal service = engine ? engine->fetchServiceFee() : platform::Decimal(0);
    taxFeeAndServiceFee.set(repastcarttotals_detail::feeText("税费", tax) + QLatin1Char(' ') + repastcarttotals_detail::feeText("服务费", service));
}

// ---- No-sale captions ----

namespace repastcarttotals_detail {

QString catalogueCount(qsizetype entries)
{
    return QStringLiteral("%1/%2").arg(entries).arg(VQProductDao::findCount());
}

} // namespace repastcarttotals_detail

void VQNRepastShoppingCartViewModel::refreshCountStock()
{
    refreshNOSaleMode();
    countStockViewHidden.set(false);
    refreshClearButtonTitleForNOSaleMode();
    okTitleForNOSaleMode.set(repastcarttotals_detail::tr("下一步"));
    okForNOSaleMode.set(repastcarttotals_detail::catalogueCount(0));
}

void VQNRepastShoppingCartViewModel::refreshAuditStock()
{
    refreshNOSaleMode();
    auditStockViewHidden.set(false);
    refreshClearButtonTitleForNOSaleMode();
    okTitleForNOSaleMode.set(repastcarttotals_detail::tr("下一步"));
    okForNOSaleMode.set(repastcarttotals_detail::catalogueCount(0));
}

void VQNRepastShoppingCartViewModel::refreshFlowIn()
{
    refreshNOSaleMode();
    flowInViewHidden.set(false);
    refreshClearButtonTitleForNOSaleMode();
    okTitleForNOSaleMode.set(repastcarttotals_detail::tr("下一步"));
    okForNOSaleMode.set(repastcarttotals_detail::entriesText(0, 0));
}

void VQNRepastShoppingCartViewModel::refreshPurchasing()
{
    refreshNOSaleMode();
    purchasingViewHidden.set(false);
    refreshClearButtonTitleForNOSaleMode();
    okTitleForNOSaleMode.set(repastcarttotals_detail::tr("下一步"));
    okForNOSaleMode.set(repastcarttotals_detail::entriesText(0, 0));
}

void VQNRepastShoppingCartViewModel::refreshBooking()
{
    refreshNOSaleMode();
    bookingViewHidden.set(false);
    refreshClearButtonTitleForNOSaleMode();
    okTitleForNOSaleMode.set(repastcarttotals_detail::tr("下一步"));
    okForNOSaleMode.set(repastcarttotals_detail::entriesText(0, 0));
}

void VQNRepastShoppingCartViewModel::refreshDiscard()
{
    refreshNOSaleMode();
    discardViewHidden.set(false);
    refreshClearButtonTitleForNOSaleMode();
    okTitleForNOSaleMode.set(repastcarttotals_detail::tr("下一步"));
    okForNOSaleMode.set(repastcarttotals_detail::entriesText(0, 0));
}

void VQNRepastShoppingCartViewModel::refreshClearButtonTitleForNOSaleMode()
{
    const bool empty = !modeDataList || modeDataList->isEmpty();
    clearButtonForCountStockTitle.set(empty ? repastcarttotals_detail::tr("暂无盘点商品") : repastcarttotals_detail::tr("清空"));
    clearButtonForAuditStockTitle.set(empty ? repastcarttotals_detail::tr("暂无估清商品") : repastcarttotals_detail::tr("清空"));
    clearButtonForFlowInViewTitle.set(empty ? repastcarttotals_detail::tr("暂无货流商品") : repastcarttotals_detail::tr("清空"));
    clearButtonForPurchasingViewTitle.set(empty ? repastcarttotals_detail::tr("暂无货流商品") : repastcarttotals_detail::tr("清空"));
    clearButtonForBookingViewTitle.set(empty ? repastcarttotals_detail::tr("暂无货流商品") : repastcarttotals_detail::tr("清空"));
    clearButtonForDiscardTitle.set(empty ? repastcarttotals_detail::tr("暂无报损商品") : repastcarttotals_detail::tr("清空"));
}

void VQNRepastShoppingCartViewModel::updateBottomUIForCount()
{
    refreshClearButtonTitleForNOSaleMode();
    okForNOSaleMode.set(repastcarttotals_detail::catalogueCount(modeDataList ? modeDataList->size() : 0));
}

void VQNRepastShoppingCartViewModel::updateBottomUIForAuditStock()
{
    updateBottomUIForCount();
}

void VQNRepastShoppingCartViewModel::updateBottomUIForFlowIn()
{
    refreshClearButtonTitleForNOSaleMode();
    okForNOSaleMode.set(pendingServices->totalInfoStringWithFlowIns(modeDataList ? *modeDataList : VQModeDataList()));
}

void VQNRepastShoppingCartViewModel::updateBottomUIForPurchasing()
{
    updateBottomUIForFlowIn();
}

void VQNRepastShoppingCartViewModel::updateBottomUIForBooking()
{
    refreshClearButtonTitleForNOSaleMode();
    double quantity = 0;
    platform::Decimal sum(0);
    const qsizetype entries = modeDataList ? modeDataList->size() : 0;
    if (modeDataList) {
        for (const auto& entry : *modeDataList) {
            const auto* held = std::get_if<std::shared_ptr<VQBookingItem>>(&entry);
            if (!held || !*held)
                continue;
            const auto& line = *held;
            if (!line->product)
                line->product = VQProductDao::findByUid(line->productUid);
            const platform::Decimal q = repastcarttotals_detail::orZero(line->quantity);
            quantity += q.doubleValue();
            platform::Decimal factor(1);
            if (const auto exchange = VQProductUnitExchangeDao::findByProductUnitUid(line->productUnitUid, line->productUid);
                exchange && !exchange->exchangeQuantity.isNaN())
                factor = exchange->exchangeQuantity;
            if (line->product)
                sum = sum + factor * repastcarttotals_detail::orZero(line->product->sellingPrice) * q;
        }
    }
    okForNOSaleMode.set(repastcarttotals_detail::entriesText(entries, quantity));
    totalAmountForBookingView.set(repastcarttotals_detail::tr("总额") + QLatin1Char(' ') + repastcarttotals_detail::sign()
                                  + cartpanel::decimalText(sum));
}

void VQNRepastShoppingCartViewModel::updateBottomUIForDiscard()
{
    refreshClearButtonTitleForNOSaleMode();
    double quantity = 0;
    const qsizetype entries = modeDataList ? modeDataList->size() : 0;
    if (modeDataList) {
        for (const auto& entry : *modeDataList) {
            const auto* held = std::get_if<std::shared_ptr<VQDiscardInventory>>(&entry);
            if (held && *held && !(*held)->quantity.isNaN())
                quantity += (*held)->quantity.doubleValue();
        }
    }
    okForNOSaleMode.set(repastcarttotals_detail::entriesText(entries, quantity));
}
