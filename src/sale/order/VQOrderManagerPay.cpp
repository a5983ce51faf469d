// The order engine at the pay screen: pay-time finalisation, the member's
// shopping cards, stock upkeep and the beauty edition's order guiders.

#include "sale/order/VQOrderManager.h"

#include "catalog/VQProductAttributeDao.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/StoreOptionRecord.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/time/DateFormats.h"
#include "members/VQLocalShoppingCard.h"
#include "members/VQShoppingCard.h"
#include "members/VQShoppingCardCost.h"
#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"
#include "platform/dispatch/Clock.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderPayCommit.h"

#include <QSet>
#include <QStringList>

#include <cstdio>

namespace vqordermanagerpay_detail {

using platform::Decimal;

const Decimal kHundred(100);
const QString kStoredValue = QStringLiteral("储值卡");
const QString kShoppingCard = QStringLiteral("购物卡");
constexpr int kShoppingCardCode = 19;

Decimal orZero(const Decimal& value)
{
    return value.isNaN() ? Decimal::zero() : value;
}

// A double written with six decimals and read back.
Decimal sixPlaces(double value)
{
    return foundation::toDecimalNumber(value);
}

Decimal sixPlaces(const Decimal& value)
{
    return sixPlaces(orZero(value).doubleValue());
}

// Two places from the double value, trailing zeros dropped.
Decimal twoPlaces(const Decimal& value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%0.2lf", orZero(value).doubleValue());
    return Decimal::fromString(QString::fromLatin1(buffer));
}

bool isPassProductLine(const VQItem& item)
{
    return item.customerPassProductCost && !item.customerPassProductCost->isEmpty();
}

std::shared_ptr<VQShoppingCard> copyOf(const std::shared_ptr<VQShoppingCard>& card)
{
    if (const auto local = std::dynamic_pointer_cast<VQLocalShoppingCard>(card))
        return std::make_shared<VQLocalShoppingCard>(*local);
    return std::make_shared<VQShoppingCard>(*card);
}

std::shared_ptr<VQDiscountDetail> detailOf(const char* type, const Decimal& rate, const Decimal& amount)
{
    auto detail = std::make_shared<VQDiscountDetail>();
    detail->discountType = QString::fromLatin1(type);
    detail->discountRate = rate;
    detail->discountAmount = amount;
    return detail;
}

} // namespace vqordermanagerpay_detail

// ---- Pay-time finalisation

std::shared_ptr<VQOrder> VQOrderManager::computeOrderAndOrderItemAmount(const VQPayInfo& payInfo,
                                                                        const platform::Decimal& tmpOrderDiscount)
{
    using namespace vqordermanagerpay_detail;
    Items lines;
    for (const auto& item : resItems()) {
        if (item)
            lines.append(item->copy());
    }
    order->alreadyCalculatePointToMoney = 1;

    const bool pointsAsMoney = member && !orZero(payInfo.customerPointExchange).isZero();
    Decimal pointsRatio = Decimal::zero();
    Decimal pointsRate = kHundred;
    if (pointsAsMoney) {
        order->pointAmountForCustomerPointRule = payInfo.customerPointExchange;
        // Without an amount before payment there is nothing to share the
        // points over: no ratio, nothing reduced.
        if (!orZero(payInfo.originalAmount).isZero()) {
            pointsRatio = payInfo.customerPointExchange / payInfo.originalAmount;
            pointsRate = orZero(payInfo.pay) / payInfo.originalAmount * kHundred;
        }
    }

    Decimal total = Decimal::zero();
    for (const auto& line : lines) {
        const Decimal quantity = sixPlaces(line->quantity);
        if (isPassProductLine(*line)) {
            line->netProfit = orZero(line->netAmount) - orZero(line->productBuyingPrice) * quantity;
            total = total + orZero(line->netAmount);
            continue;
        }
        const bool forbidden = VQProductAttributeDao::isDisableEntireDiscountByProductUid(line->productUid);
        const Decimal rate = forbidden ? kHundred : orZero(tmpOrderDiscount);
        const Decimal surchargePerUnit = orZero(line->existingRemarkWithPrice());
        if (rate != kHundred) {
            line->discountTypes.append(QStringLiteral("ENTIRE_DISCOUNT"));
            const Decimal amount = quantity.isZero()
                ? Decimal::zero()
                : (orZero(line->netAmount) - surchargePerUnit) * (kHundred - rate) / kHundred / quantity;
            line->discountDetails.append(detailOf("ENTIRE_DISCOUNT", rate, amount));
        }
        const Decimal sellingTotal = orZero(line->productSellingPrice) * quantity;
        if (line->isPointExchange && member) {
            line->discount = Decimal::zero();
            line->netAmount = Decimal::zero();
            order->pointAmountForCustomerPointRule = sellingTotal;
            line->discountTypes.append(QStringLiteral("CUSTOMER_POINT_EXCHANGE_PRODUCT_DISCOUNT"));
            line->discountDetails.append(
                detailOf("CUSTOMER_POINT_EXCHANGE_PRODUCT_DISCOUNT", Decimal::zero(), orZero(line->productSellingPrice)));
        } else if (line->hasEShopSellPrice()) {
            line->discount = rate * orZero(line->discount) / kHundred;
            line->netAmount = line->eShopSellPrice * quantity * rate / kHundred;
        } else {
            line->discount = rate * orZero(line->discount) / kHundred;
            line->netAmount = sixPlaces(sellingTotal * line->discount / kHundred);
        }
        line->discountTypes.removeDuplicates();
        if (pointsAsMoney)
            line->discountTypes.append(QStringLiteral("CUSTOMER_POINT_EXCHANGE_MONEY_DISCOUNT"));
        QList<std::shared_ptr<VQDiscountDetail>> unique;
        for (const auto& detail : line->discountDetails) {
            if (!unique.contains(detail))
                unique.append(detail);
        }
        line->discountDetails = unique;
        if (pointsAsMoney) {
            const Decimal amount = quantity.isZero() ? Decimal::zero() : pointsRatio * line->netAmount / quantity;
            line->discountDetails.append(detailOf("CUSTOMER_POINT_EXCHANGE_MONEY_DISCOUNT", pointsRate, amount));
        }
        line->netProfit = line->netAmount - orZero(line->productBuyingPrice) * quantity;
        line->netAmount = line->netAmount + surchargePerUnit * quantity;
        total = total + line->netAmount;
    }
    auto result = order->copy();
    result->netAmount = total;
    result->items = lines;
    return result;
}

std::shared_ptr<VQOrder> VQOrderManager::preFinalizeOrder(const VQPayInfo& payInfo,
                                                          const platform::Decimal& tmpOrderDiscount)
{
    auto result = computeOrderAndOrderItemAmount(payInfo, tmpOrderDiscount);
    processCustomerShoppingCardWithOrderItems(result->items);
    return result;
}

// ---- Shopping cards

VQOrderManager::Cards VQOrderManager::loadShoppingCardList() const
{
    Cards cards;
    if (shoppingCardList) {
        for (const auto& card : *shoppingCardList) {
            if (card)
                cards.append(vqordermanagerpay_detail::copyOf(card));
        }
    }
    return cards;
}

std::optional<VQOrderManager::Cards> VQOrderManager::filterExpireDateTimeWithShoppingCardList(
    const std::optional<Cards>& cards)
{
    if (!cards)
        return std::nullopt;
    const QDateTime now = platform::Clock::now();
    Cards valid;
    for (const auto& card : *cards) {
        const QDateTime expiry = card ? DateFormats::dateFromString(card->expireDateTime) : QDateTime();
        if (card && expiry.isValid() && expiry >= now)
            valid.append(card);
    }
    return valid;
}

void VQOrderManager::filteCategoryrScope(VQShoppingCard& card, VQItem& item, CardCosts& costs)
{
    using namespace vqordermanagerpay_detail;
    if (isPassProductLine(item))
        return;
    const auto* local = dynamic_cast<const VQLocalShoppingCard*>(&card);
    if (!local || !local->productUids.contains(item.productUid))
        return;
    const Decimal net = orZero(item.netAmount);
    const Decimal balance = orZero(card.balance);
    const Decimal taken = balance >= net ? net : balance;
    bool found = false;
    for (const auto& cost : costs) {
        if (cost && cost->uid == card.uid) {
            cost->amount = cost->amount + taken;
            found = true;
            break;
        }
    }
    if (!found && !taken.isZero()) {
        auto cost = std::make_shared<VQShoppingCardCost>();
        cost->uid = card.uid;
        cost->amount = taken;
        costs.append(cost);
    }
    item.netAmount = net - taken;
    card.balance = balance - taken;
}

void VQOrderManager::processCustomerShoppingCardWithOrderItems(const Items& items)
{
    using namespace vqordermanagerpay_detail;
    if (!shoppingCardList || shoppingCardList->isEmpty() || !member) {
        maxShoppingCardCostList.reset();
        return;
    }
    const QString now = DateFormats::string(platform::Clock::now());
    CardCosts costs;
    for (const auto& card : *shoppingCardList) {
        if (!card || card->startUseDateTime > now || card->expireDateTime < now || orZero(card->balance) <= Decimal::zero())
            continue;
        const auto valid = copyOf(card);
        for (const auto& item : items) {
            if (item)
                filteCategoryrScope(*valid, *item, costs);
        }
    }
    maxShoppingCardCostList = costs;
}

void VQOrderManager::processMemberCenterCustomerShoppingCardWithOrderItems(const Items& items, VQShoppingCard& card)
{
    if (!member)
        return;
    CardCosts costs;
    for (const auto& item : items) {
        if (item)
            filteCategoryrScope(card, *item, costs);
    }
    maxShoppingCardCostList = costs;
}

platform::Decimal VQOrderManager::maxTotalAmountForShoppingCardList() const
{
    platform::Decimal total = platform::Decimal::zero();
    if (maxShoppingCardCostList) {
        for (const auto& cost : *maxShoppingCardCostList) {
            if (cost)
                total = total + vqordermanagerpay_detail::orZero(cost->amount);
        }
    }
    return total;
}

VQOrderManager::CardCosts VQOrderManager::resetShoppingCardListWithPaymentAmount(const platform::Decimal& payment) const
{
    using namespace vqordermanagerpay_detail;
    CardCosts result;
    if (!maxShoppingCardCostList)
        return result;
    const Decimal net = orZero(order->netAmount);
    for (const auto& cost : *maxShoppingCardCostList) {
        if (cost)
            result.append(cost->copy());
    }
    if (net == payment)
        return result;
    if (result.size() == 1) {
        if (result.first()->amount >= payment)
            result.first()->amount = payment;
        return result;
    }
    // Without a net amount there is nothing to scale by: the amounts stay.
    if (net.isZero())
        return result;
    const double ratio = orZero(payment).doubleValue() / net.doubleValue();
    const Decimal scale = sixPlaces(ratio);
    for (const auto& cost : result)
        cost->amount = cost->amount * scale;
    return result;
}

void VQOrderManager::resetShoppingCardListIntegralWithPaymentAmount(const platform::Decimal& payment)
{
    using namespace vqordermanagerpay_detail;
    if (!lastShoppingCardCostList || lastShoppingCardCostList->isEmpty() || VQUserConfigAssist::isSelectShoppingCard())
        return;
    if (orZero(payment).isZero())
        return;
    Decimal total = Decimal::zero();
    for (const auto& cost : *lastShoppingCardCostList)
        total = total + orZero(cost->amount);
    const double paid = payment.doubleValue();
    const Decimal share = orZero(order->pointAmountForCustomerPointRule) * sixPlaces(total.doubleValue() / paid);
    for (const auto& cost : *lastShoppingCardCostList)
        cost->amount = cost->amount - share * sixPlaces(orZero(cost->amount).doubleValue() / paid);
}

VQOrderManager::Payments VQOrderManager::processCustomerShoppingCardWithTicketpayments(const Payments& payments)
{
    using namespace vqordermanagerpay_detail;
    if (isProcessShoppingCardWithTicketpayments(payments))
        return payments;
    Payments copies;
    for (const auto& payment : payments) {
        if (payment)
            copies.append(payment->copy());
    }
    Decimal debit = debitPaymentAmountWithTicketpayments(copies);
    if (debit <= Decimal::zero())
        return payments;
    debit = debit + orZero(order->pointAmountForCustomerPointRule);
    lastShoppingCardCostList = resetShoppingCardListWithPaymentAmount(debit);
    resetShoppingCardListIntegralWithPaymentAmount(debit);

    CardCosts used;
    for (const auto& cost : *lastShoppingCardCostList) {
        if (debit >= cost->amount) {
            used.append(cost->copy());
            debit = debit - cost->amount;
        }
    }
    Decimal cardTotal = Decimal::zero();
    for (const auto& cost : used)
        cardTotal = twoPlaces(cardTotal + cost->amount);

    // The card total comes out of the stored-value payments in order until
    // it is used up: several stored-value lines give it once between them.
    Decimal left = cardTotal;
    for (const auto& payment : copies) {
        if (left <= Decimal::zero())
            break;
        if (payment->payMethod != kStoredValue)
            continue;
        const Decimal taken = orZero(payment->amount) >= left ? left : orZero(payment->amount);
        payment->amount = orZero(payment->amount) - taken;
        left = left - taken;
    }
    if (cardTotal > Decimal::zero()) {
        for (qsizetype i = 0; i < copies.size(); ++i) {
            if (copies.at(i)->payMethod == kShoppingCard) {
                copies.removeAt(i);
                break;
            }
        }
        auto card = std::make_shared<VQTicketPayment>();
        card->name = VQInternationalControl::localizedText(kShoppingCard);
        card->payMethod = kShoppingCard;
        card->amount = cardTotal;
        card->payMethodCode = kShoppingCardCode;
        copies.append(card);
        if (debitPaymentAmountWithTicketpayments(copies) <= Decimal::zero())
            deleteDebitPaymentWithTicketpayments(copies);
        order->shoppingCardCosts = used;
    }
    return copies;
}

bool VQOrderManager::isProcessShoppingCardWithTicketpayments(const Payments& payments)
{
    for (const auto& payment : payments) {
        if (payment && payment->payMethodCode == vqordermanagerpay_detail::kShoppingCardCode)
            return true;
    }
    return false;
}

platform::Decimal VQOrderManager::debitPaymentAmountWithTicketpayments(const Payments& payments)
{
    using namespace vqordermanagerpay_detail;
    Decimal sum = Decimal::zero();
    for (const auto& payment : payments) {
        if (payment && payment->payMethod == kStoredValue)
            sum = sum + orZero(payment->amount);
    }
    return sum;
}

void VQOrderManager::deleteDebitPaymentWithTicketpayments(Payments& payments)
{
    payments.removeIf([](const auto& payment) {
        return payment && payment->payMethod == vqordermanagerpay_detail::kStoredValue;
    });
}

// ---- Stock upkeep and beauty guiders

bool VQOrderManager::maintainLocalProductStockForSale(const VQOrder& saleOrder)
{
    const auto changes = VQOrderPayCommit::stockChangesForOrder(saleOrder);
    if (changes.isEmpty())
        return true;
    return VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        if (!VQOrderPayCommit::applyStockChanges(changes, db))
            rollback = true;
    });
}

bool VQOrderManager::updateStockWithProductUid(std::int64_t productUid, double stock, double quantity, bool isRefund)
{
    bool updated = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        updated = VQProductDao::updateCloudStock(isRefund ? stock + quantity : stock - quantity, productUid, db);
    });
    return updated;
}

void VQOrderManager::saveBeautyGuiderUids(const QList<std::int64_t>& uids)
{
    order->beautyGuiderUids = uids;
}

QList<std::int64_t> VQOrderManager::getBeautyGuiderUids() const
{
    return order->beautyGuiderUids.value_or(QList<std::int64_t>());
}

void VQOrderManager::removeBeautyGuiderUids()
{
    if (order->beautyGuiderUids)
        order->beautyGuiderUids->clear();
}
