#include "fees/VQTaxFeeAndServiceFeeControl.h"

#include "catalog/VQProductTagExtDao.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserOption.h"
#include "core/options/VQUserOptionDao.h"
#include "foundation/money/DecimalHelpers.h"
#include "orders/VQNRefundData.h"
#include "sale/cart/VQItem.h"

#include <QSet>
#include <QVariantList>

#include <algorithm>
#include <functional>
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

// Uids bound per statement; far below SQLite's limit of arguments.
constexpr qsizetype kUidsPerStatement = 500;

// Runs the query (its "%1" standing for the placeholders) over the uids, as
// texts, a slice at a time, and hands each row to `row`. A failed read gives
// no rows, as the finders do.
void queryByUids(DBConnection& db, const QString& sql, const QList<std::int64_t>& uids,
                 const std::function<void(const DBResultSet&)>& row)
{
    for (qsizetype from = 0; from < uids.size(); from += kUidsPerStatement) {
        const qsizetype count = std::min<qsizetype>(kUidsPerStatement, uids.size() - from);
        QVariantList args;
        args.reserve(count);
        QString marks;
        for (qsizetype i = 0; i < count; ++i) {
            args.append(QString::number(uids.at(from + i)));
            marks += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
        }
        const auto rs = db.executeQuery(sql.arg(marks), args);
        if (!rs)
            continue;
        while (rs->next())
            row(*rs);
    }
}

} // namespace vqtaxfeeandservicefeecontrol_detail

namespace taxfees = vqtaxfeeandservicefeecontrol_detail;

void VQTaxFeeAndServiceFeeControl::computeTaxFeeAndServiceFeeWithoObjs(const Items& items,
                                                                        const platform::Decimal& netAmount)
{
    takeItems(items);
    computeLines(netAmount, nullptr);
}

void VQTaxFeeAndServiceFeeControl::computeTaxFeeAndServiceFeeWithoObjs(const Items& items,
                                                                        const platform::Decimal& netAmount,
                                                                        const std::shared_ptr<VQUserOption>& userOption)
{
    takeItems(items);
    computeLines(netAmount, &userOption);
}

void VQTaxFeeAndServiceFeeControl::takeItems(const Items& items)
{
    objs.clear();
    readOnlyItems_.clear();
    for (const auto& item : items) {
        if (!item)
            continue;
        if (makeWorkingCopies)
            objs.append(item->copy());
        else
            readOnlyItems_.append(item);
    }
}

void VQTaxFeeAndServiceFeeControl::computeTaxFeeAndServiceFeeWithoObjs(const RefundDatas& refundDatas,
                                                                        const platform::Decimal& netAmount)
{
    objs.clear();
    readOnlyItems_.clear();
    for (const auto& data : refundDatas)
        if (data)
            objs.append(data->copy());
    computeLines(netAmount, nullptr);
}

void VQTaxFeeAndServiceFeeControl::collectLines()
{
    lines_.clear();
    lines_.reserve(objs.size() + readOnlyItems_.size());
    for (const auto& obj : std::as_const(objs)) {
        if (VQItem* sold = taxfees::soldLineOf(obj.get()))
            lines_.append({sold, taxfees::baseAmountOf(obj.get()), sold});
    }
    for (const auto& item : std::as_const(readOnlyItems_))
        lines_.append({item.get(), taxfees::orZero(item->netAmount), nullptr});
}

void VQTaxFeeAndServiceFeeControl::computeLines(const platform::Decimal& netAmount,
                                                const std::shared_ptr<VQUserOption>* userOption)
{
    taxFee = platform::Decimal::zero();
    serviceFee = platform::Decimal::zero();
    productUidAndTaxFeeRateMap.clear();
    collectLines();
    if (objs.isEmpty() && readOnlyItems_.isEmpty()) {
        resNetAmount = netAmount;
        return;
    }
    originalNetAmount = netAmount;
    const auto option = userOption ? *userOption : VQUserOptionDao::getUserOption();
    taxFeeRate = option ? taxfees::fractionOf(option->taxFeeRate) : platform::Decimal::zero();
    serviceFeeRate = option ? taxfees::fractionOf(option->serviceFeeRate) : platform::Decimal::zero();
    fillProductTaxFeeRates(taxFeeRate);
    isSLSalePriceTaxInclusive = VQUserConfigAssist::isSLSalePriceTaxInclusive();
    isServiceFeeTaxInclusive = VQUserConfigAssist::isServiceFeeTaxInclusive();
    platform::Decimal resulting = taxfees::orZero(originalNetAmount);
    computeItemTaxFeesAndServiceFeeToNetAmount(resulting);
    resNetAmount = resulting + serviceFee + taxFee;
}

void VQTaxFeeAndServiceFeeControl::fillProductTaxFeeRates(const platform::Decimal& defaultTaxFeeRate)
{
    QList<std::int64_t> uids;
    uids.reserve(lines_.size());
    for (const WorkLine& line : std::as_const(lines_))
        uids.append(line.sold->productUid);
    const auto rates = taxFeeRatesWithProductUids(uids, defaultTaxFeeRate);
    for (auto it = rates.cbegin(); it != rates.cend(); ++it)
        productUidAndTaxFeeRateMap.insert(taxfees::uidKey(it.key()), it.value());
}

void VQTaxFeeAndServiceFeeControl::initProductTaxFeeRateWithObjs(const QList<std::shared_ptr<VQObject>>& lines,
                                                                 const platform::Decimal& defaultTaxFeeRate)
{
    QList<std::int64_t> uids;
    for (const auto& obj : lines) {
        if (const VQItem* sold = taxfees::soldLineOf(obj.get()))
            uids.append(sold->productUid);
    }
    const auto rates = taxFeeRatesWithProductUids(uids, defaultTaxFeeRate);
    for (auto it = rates.cbegin(); it != rates.cend(); ++it)
        productUidAndTaxFeeRateMap.insert(taxfees::uidKey(it.key()), it.value());
}

platform::Decimal VQTaxFeeAndServiceFeeControl::taxFeeRateWithProductUid(std::int64_t productUid,
                                                                         const platform::Decimal& defaultTaxFeeRate)
{
    return VQProductTagExtDao::taxRateWithProductUid(productUid, defaultTaxFeeRate);
}

QHash<std::int64_t, platform::Decimal>
VQTaxFeeAndServiceFeeControl::taxFeeRatesWithProductUids(const QList<std::int64_t>& productUids,
                                                         const platform::Decimal& defaultTaxFeeRate)
{
    QList<std::int64_t> distinct;
    {
        QSet<std::int64_t> seen;
        for (const std::int64_t uid : productUids) {
            if (!seen.contains(uid)) {
                seen.insert(uid);
                distinct.append(uid);
            }
        }
    }
    // The highest tax percent per product among its tags that have a tax row
    // (compared as decimals: "13" is above "6"); a tax text that is no
    // number counts as 0, as the rows read it. The tax rows are asked only
    // when some product has a tag.
    QHash<std::int64_t, platform::Decimal> highest;
    if (!distinct.isEmpty()) {
        VQDatabase::inDatabase([&](DBConnection& db) {
            QHash<std::int64_t, QList<std::int64_t>> tagsOfProduct;
            QList<std::int64_t> tags;
            QSet<std::int64_t> seenTags;
            taxfees::queryByUids(db, QStringLiteral("select `productUid`, `productTagUid` from `producttagmapping` "
                                                    "where `productUid` in (%1)"),
                                 distinct, [&](const DBResultSet& rs) {
                                     const std::int64_t tag = uidForColumnIndex(rs, 1);
                                     tagsOfProduct[uidForColumnIndex(rs, 0)].append(tag);
                                     if (!seenTags.contains(tag)) {
                                         seenTags.insert(tag);
                                         tags.append(tag);
                                     }
                                 });
            if (tags.isEmpty())
                return;
            QHash<std::int64_t, platform::Decimal> percentOfTag;
            taxfees::queryByUids(db, QStringLiteral("select `productTagUid`, `taxPercent` from `producttagext` "
                                                    "where `productTagUid` in (%1)"),
                                 tags, [&](const DBResultSet& rs) {
                                     const std::int64_t tag = uidForColumnIndex(rs, 0);
                                     if (!percentOfTag.contains(tag))
                                         percentOfTag.insert(tag, decimalForColumnIndex(rs, 1));
                                 });
            for (auto product = tagsOfProduct.cbegin(); product != tagsOfProduct.cend(); ++product) {
                for (const std::int64_t tag : product.value()) {
                    const auto percent = percentOfTag.constFind(tag);
                    if (percent == percentOfTag.cend())
                        continue;
                    const auto found = highest.find(product.key());
                    if (found == highest.end())
                        highest.insert(product.key(), *percent);
                    else if (*found < *percent)
                        *found = *percent;
                }
            }
        });
    }
    QHash<std::int64_t, platform::Decimal> rates;
    rates.reserve(distinct.size());
    for (const std::int64_t uid : std::as_const(distinct)) {
        const auto found = highest.constFind(uid);
        rates.insert(uid, found == highest.cend() ? defaultTaxFeeRate : found->multiplyByPowerOf10(-2));
    }
    return rates;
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
    for (const WorkLine& line : std::as_const(lines_)) {
        const platform::Decimal& base = line.base;
        platform::Decimal rate;
        platform::Decimal fee;
        computeItemTaxFeeByNOSLSalePriceTaxInclusiveWithProductUid(line.sold->productUid, base, rate, fee);
        // The pass product has paid the line, tax included.
        if (taxfees::paidByPassProduct(*line.sold))
            fee = platform::Decimal::zero();
        if (line.target) {
            line.target->taxFeeRate = rate;
            line.target->taxFee = fee;
        }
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
    for (const WorkLine& line : std::as_const(lines_)) {
        const platform::Decimal& base = line.base;
        platform::Decimal rate;
        platform::Decimal fee;
        platform::Decimal preTax;
        computeItemTaxFeeBySLSalePriceTaxInclusiveWithProductUid(line.sold->productUid, base, rate, fee, preTax);
        // The line shows no tax, but its pre-tax part still counts below.
        if (taxfees::paidByPassProduct(*line.sold))
            fee = platform::Decimal::zero();
        if (line.target) {
            line.target->taxFeeRate = rate;
            line.target->taxFee = fee;
        }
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
