#include "fees/VQTaxFeeAndServiceFeeControl.h"

#include "catalog/VQProductTagExtDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserOption.h"
#include "core/options/VQUserOptionDao.h"
#include "foundation/money/DecimalHelpers.h"
#include "orders/VQNRefundData.h"
#include "sale/cart/VQItem.h"

#include <utility>

namespace vqtaxfeeandservicefeecontrol_detail {

platform::Decimal orZero(const platform::Decimal& value)
{
    return value.isNaN() ? platform::Decimal::zero() : value;
}

// A percentage of the option row as a fraction; 0 when missing or no number.
platform::Decimal fractionOf(const platform::Decimal& percent)
{
    return orZero(percent).multiplyByPowerOf10(-2);
}

bool paidByPassProduct(const VQItem& item)
{
    return item.customerPassProductCost && !item.customerPassProductCost->isEmpty();
}

// The sale line a working copy stands for (a refund line's sold line).
VQItem* soldLineOf(VQObject* obj)
{
    if (auto* refund = dynamic_cast<VQNRefundData*>(obj))
        return refund->item.get();
    return dynamic_cast<VQItem*>(obj);
}

// What a working copy adds to the sums: a sale line its net amount, a refund
// line the refunded share of its sold line. A sold line of quantity 0 has no
// share to give back, rather than an amount that is no number.
platform::Decimal baseAmountOf(VQObject* obj)
{
    if (auto* refund = dynamic_cast<VQNRefundData*>(obj)) {
        if (!refund->item)
            return platform::Decimal::zero();
        const platform::Decimal lineQuantity = foundation::toDecimalNumber(refund->item->quantity);
        if (lineQuantity.isZero() || lineQuantity.isNaN())
            return platform::Decimal::zero();
        return orZero(orZero(refund->item->netAmount) * orZero(refund->quantity) / lineQuantity);
    }
    if (auto* item = dynamic_cast<VQItem*>(obj))
        return orZero(item->netAmount);
    return platform::Decimal::zero();
}

QString uidKey(std::int64_t uid)
{
    return QString::number(uid);
}

} // namespace vqtaxfeeandservicefeecontrol_detail

namespace taxfees = vqtaxfeeandservicefeecontrol_detail;

void VQTaxFeeAndServiceFeeControl::computeTaxFeeAndServiceFeeWithoObjs(const Items& items,
                                                                        const platform::Decimal& netAmount)
{
    objs.clear();
    for (const auto& item : items)
        if (item)
            objs.append(item->copy());
    computeCopies(netAmount);
}

void VQTaxFeeAndServiceFeeControl::computeTaxFeeAndServiceFeeWithoObjs(const RefundDatas& refundDatas,
                                                                        const platform::Decimal& netAmount)
{
    objs.clear();
    for (const auto& data : refundDatas)
        if (data)
            objs.append(data->copy());
    computeCopies(netAmount);
}

void VQTaxFeeAndServiceFeeControl::computeCopies(const platform::Decimal& netAmount)
{
    taxFee = platform::Decimal::zero();
    serviceFee = platform::Decimal::zero();
    productUidAndTaxFeeRateMap.clear();
    if (objs.isEmpty()) {
        resNetAmount = netAmount;
        return;
    }
    originalNetAmount = netAmount;
    const auto option = VQUserOptionDao::getUserOption();
    taxFeeRate = option ? taxfees::fractionOf(option->taxFeeRate) : platform::Decimal::zero();
    serviceFeeRate = option ? taxfees::fractionOf(option->serviceFeeRate) : platform::Decimal::zero();
    initProductTaxFeeRateWithObjs(objs, taxFeeRate);
    isSLSalePriceTaxInclusive = VQUserConfigAssist::isSLSalePriceTaxInclusive();
    isServiceFeeTaxInclusive = VQUserConfigAssist::isServiceFeeTaxInclusive();
    platform::Decimal resulting = taxfees::orZero(originalNetAmount);
    computeItemTaxFeesAndServiceFeeToNetAmount(resulting);
    resNetAmount = resulting + serviceFee + taxFee;
}

void VQTaxFeeAndServiceFeeControl::initProductTaxFeeRateWithObjs(const QList<std::shared_ptr<VQObject>>& lines,
                                                                 const platform::Decimal& defaultTaxFeeRate)
{
    for (const auto& obj : lines) {
        const VQItem* sold = taxfees::soldLineOf(obj.get());
        if (!sold)
            continue;
        productUidAndTaxFeeRateMap.insert(taxfees::uidKey(sold->productUid),
                                          taxFeeRateWithProductUid(sold->productUid, defaultTaxFeeRate));
    }
}

platform::Decimal VQTaxFeeAndServiceFeeControl::taxFeeRateWithProductUid(std::int64_t productUid,
                                                                         const platform::Decimal& defaultTaxFeeRate)
{
    return VQProductTagExtDao::taxRateWithProductUid(productUid, defaultTaxFeeRate);
}

void VQTaxFeeAndServiceFeeControl::computeItemTaxFeesAndServiceFeeToNetAmount(platform::Decimal& netAmount)
{
    if (isSLSalePriceTaxInclusive)
        computeTaxFeeAndServiceFeeBySLSalePriceTaxInclusiveToNetAmount(netAmount);
    else
        computeTaxFeeAndServiceFeeByNOSLSalePriceTaxInclusiveToNetAmount(netAmount);
}

void VQTaxFeeAndServiceFeeControl::computeTaxFeeAndServiceFeeByNOSLSalePriceTaxInclusiveToNetAmount(
    platform::Decimal& netAmount)
{
    platform::Decimal baseSum = platform::Decimal::zero();
    platform::Decimal taxSum = platform::Decimal::zero();
    for (const auto& obj : std::as_const(objs)) {
        VQItem* sold = taxfees::soldLineOf(obj.get());
        if (!sold)
            continue;
        const platform::Decimal base = taxfees::baseAmountOf(obj.get());
        platform::Decimal rate;
        platform::Decimal fee;
        computeItemTaxFeeByNOSLSalePriceTaxInclusiveWithProductUid(sold->productUid, base, rate, fee);
        // The pass product has paid the line, tax included.
        if (taxfees::paidByPassProduct(*sold))
            fee = platform::Decimal::zero();
        sold->taxFeeRate = rate;
        sold->taxFee = fee;
        baseSum = baseSum + base;
        taxSum = taxSum + fee;
    }
    serviceFee = baseSum * serviceFeeRate;
    // A taxed service fee is taxed at the store's rate, never a product's.
    if (isServiceFeeTaxInclusive)
        taxSum = taxSum + serviceFee * taxFeeRate;
    taxFee = taxSum;
    netAmount = taxfees::orZero(originalNetAmount);
}

void VQTaxFeeAndServiceFeeControl::computeTaxFeeAndServiceFeeBySLSalePriceTaxInclusiveToNetAmount(
    platform::Decimal& netAmount)
{
    platform::Decimal preTaxSum = platform::Decimal::zero();
    platform::Decimal grossSum = platform::Decimal::zero();
    for (const auto& obj : std::as_const(objs)) {
        VQItem* sold = taxfees::soldLineOf(obj.get());
        if (!sold)
            continue;
        const platform::Decimal base = taxfees::baseAmountOf(obj.get());
        platform::Decimal rate;
        platform::Decimal fee;
        platform::Decimal preTax;
        computeItemTaxFeeBySLSalePriceTaxInclusiveWithProductUid(sold->productUid, base, rate, fee, preTax);
        // The line shows no tax, but its pre-tax part still counts below.
        if (taxfees::paidByPassProduct(*sold))
            fee = platform::Decimal::zero();
        sold->taxFeeRate = rate;
        sold->taxFee = fee;
        preTaxSum = preTaxSum + preTax;
        grossSum = grossSum + base;
    }
    // The service fee is taken on the tax-inclusive amounts.
    serviceFee = grossSum * serviceFeeRate;
    taxFee = taxfees::orZero(originalNetAmount) - preTaxSum;
    if (isServiceFeeTaxInclusive)
        taxFee = taxFee + serviceFee * taxFeeRate;
    netAmount = preTaxSum;
}

void VQTaxFeeAndServiceFeeControl::computeItemTaxFeeBySLSalePriceTaxInclusiveWithProductUid(
    std::int64_t productUid, const platform::Decimal& itemNetAmount, platform::Decimal& itemTaxFeeRate,
    platform::Decimal& itemTaxFee, platform::Decimal& preTaxAmount) const
{
    itemTaxFeeRate = taxfees::orZero(productUidAndTaxFeeRateMap.value(taxfees::uidKey(productUid),
                                                                      platform::Decimal::notANumber()));
    // A rate of -100 % would divide by zero: no tax can be taken out then.
    const platform::Decimal divisor = platform::Decimal::one() + itemTaxFeeRate;
    preTaxAmount = divisor.isZero() ? itemNetAmount : taxfees::orZero(itemNetAmount / divisor);
    itemTaxFee = itemNetAmount - preTaxAmount;
}

void VQTaxFeeAndServiceFeeControl::computeItemTaxFeeByNOSLSalePriceTaxInclusiveWithProductUid(
    std::int64_t productUid, const platform::Decimal& itemNetAmount, platform::Decimal& itemTaxFeeRate,
    platform::Decimal& itemTaxFee) const
{
    itemTaxFeeRate = taxfees::orZero(productUidAndTaxFeeRateMap.value(taxfees::uidKey(productUid),
                                                                      platform::Decimal::notANumber()));
    itemTaxFee = itemNetAmount * itemTaxFeeRate;
}
