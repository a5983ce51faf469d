// The amount check of a paid order and the rewrite of a line's discount details.

#include "sale/order/VQOrder.h"

#include "core/options/VQUserConfigAssist.h"
#include "foundation/money/DecimalHelpers.h"
#include "payment/VQTicketPayment.h"
#include "promotion/VQPromotion.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"

#include <QStringList>

namespace vqorderamountcheck_detail {

using platform::Decimal;

const Decimal kHundred(100);

// A number taken as a double, written with six decimals and read back.
Decimal sixPlaces(const Decimal& value)
{
    return foundation::toDecimalNumber(value.isNaN() ? 0.0 : value.doubleValue());
}

Decimal orZero(const Decimal& value)
{
    return value.isNaN() ? Decimal::zero() : value;
}

Decimal roundedPlain(const Decimal& value)
{
    return orZero(value).rounded(2, Decimal::RoundingMode::Plain);
}

} // namespace vqorderamountcheck_detail

void VQOrder::resetItemDiscountDetail(VQItem& item, bool isLastItem)
{
    using namespace vqorderamountcheck_detail;
    const QStringList codes = VQPromotionHelp::sharedInstance().promtionList();
    // Before any promotion run there is no order to sort by: the details
    // stay as they are rather than all being dropped.
    if (!codes.isEmpty()) {
        QList<std::shared_ptr<VQDiscountDetail>> ordered;
        for (const QString& code : codes) {
            for (const auto& detail : item.discountDetails) {
                if (detail && detail->discountType == code)
                    ordered.append(detail);
            }
        }
        item.discountDetails = ordered;
    }

    const Decimal quantity = foundation::toDecimalNumber(item.quantity);
    const Decimal price = orZero(item.productSellingPrice);
    const Decimal gross = price * quantity;
    if (!isLastItem)
        item.netAmount = gross * sixPlaces(orZero(item.discount) / kHundred);
    if (item.discountDetails.isEmpty() || quantity.isZero())
        return; // nothing to agree with, or no unit to spread over
    const Decimal net = orZero(item.netAmount);

    if (item.discountDetails.size() == 1) {
        const auto& detail = item.discountDetails.first();
        const Decimal grossSix = sixPlaces(gross);
        // Nothing to reduce from a free line: it pays all of nothing.
        detail->discountRate = grossSix.isZero() ? kHundred : net / grossSix * kHundred;
        detail->discountAmount = (gross - net) / quantity;
        return;
    }

    const Decimal priceSix = sixPlaces(price);
    Decimal running = price;
    Decimal ratio = priceSix.isZero() ? Decimal(1) : net / quantity / priceSix;
    for (qsizetype i = 0; i + 1 < item.discountDetails.size(); ++i) {
        const auto& detail = item.discountDetails.at(i);
        const Decimal amount = foundation::toDecimalNumber(orZero(detail->discountAmount).doubleValue());
        const Decimal rate = sixPlaces(orZero(detail->discountRate) / kHundred);
        if (!orZero(detail->discountRate).isZero() && !rate.isZero())
            ratio = ratio / rate;
        running = running - amount;
    }
    const auto& last = item.discountDetails.last();
    last->discountRate = ratio * kHundred;
    if (last->discountType == QLatin1String("PROMOTION_CASH_BACK"))
        last->discountAmount = running * sixPlaces((kHundred - last->discountRate) / kHundred);
}

void VQOrder::checkItemAmountWithNetAmount()
{
    using namespace vqorderamountcheck_detail;
    if (refund)
        realReceiveAmount = foundation::roundDown(orZero(realReceiveAmount));
    Decimal target = orZero(realReceiveAmount);
    if (!VQUserConfigAssist::isSLSalePriceTaxInclusive()) {
        for (const Decimal* fee : {&taxFeeRate, &serviceFeeRate, &extraCharge, &shippingFee, &packageFee}) {
            if (!fee->isNaN())
                target = target - *fee;
        }
    }
    for (const auto& item : items) {
        if (item && item->comboGroupUid > 0)
            resetItemDiscountDetail(*item, false);
    }
    Decimal sum = Decimal::zero();
    for (const auto& item : items) {
        if (item)
            sum = sum + roundedPlain(item->netAmount);
    }
    const Decimal difference = foundation::roundDown(target - sum);
    if (!difference.isZero()) {
        if (refund && ticketpayments) {
            for (const auto& payment : *ticketpayments) {
                if (payment)
                    payment->amount = foundation::roundDown(orZero(payment->amount));
            }
        }
        if (!items.isEmpty() && items.last()) {
            VQItem& last = *items.last();
            last.netAmount = orZero(last.netAmount) + difference;
            if (!last.discountDetails.isEmpty())
                resetItemDiscountDetail(last, true);
        }
    }
    for (const auto& item : items) {
        if (!item)
            continue;
        for (qsizetype i = 0; i < item->discountDetails.size(); ++i) {
            const auto& detail = item->discountDetails.at(i);
            if (detail && detail->discountType == QLatin1String("CUSTOMER_DISCOUNT")
                && orZero(detail->discountRate) <= kHundred && orZero(detail->discountAmount) <= Decimal::zero()) {
                item->discountDetails.removeAt(i);
                break;
            }
        }
    }
}
