// Member points spent on exchange products before the processors run.
#include "promotion/VQPromotion.h"

#include "members/VQCustomerPointExchangeProduct.h"
#include "members/VQMember.h"
#include "promotion/VQPromotionResult.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <algorithm>
#include <cmath>

std::optional<VQPromotion::Items> VQPromotion::processMemberPointExchange(VQOrder& order, const Items& originalItems) const
{
    if (!order.member || order.items.isEmpty())
        return std::nullopt;
    const auto priceOf = [](const VQItem& line) {
        return line.productSellingPrice.isNaN() ? platform::Decimal::zero() : line.productSellingPrice;
    };
    // The dearest products spend the points first.
    std::stable_sort(order.items.begin(), order.items.end(),
                     [&](const auto& a, const auto& b) { return priceOf(*a) > priceOf(*b); });
    platform::Decimal points = order.member->point.isNaN() ? platform::Decimal::zero() : order.member->point;
    for (const auto& line : originalItems)
        line->isPointExchange = false;
    for (const auto& line : order.items)
        line->isPointExchange = false;

    // Lines of a combo come before all others, whatever their price.
    Items front;
    for (const auto& [price, products] : customerPointExchangeProductMap) {
        for (const auto& product : products) {
            const auto found = std::find_if(order.items.begin(), order.items.end(), [&](const auto& line) {
                return line->productUid == product->productUid && line->comboGroupUid != 0;
            });
            if (found != order.items.end()) {
                front.append(*found);
                order.items.erase(found);
            }
        }
    }
    Items lines = front + order.items;
    Items exchanged;
    QList<const VQItem*> spent;
    for (const auto& line : lines) {
        for (const auto& [price, products] : customerPointExchangeProductMap) {
            if (points < price)
                continue;
            const bool listed = std::any_of(products.begin(), products.end(),
                                            [&](const auto& product) { return product->productUid == line->productUid; });
            if (!listed)
                continue;
            double units = price.isZero() ? 0 : std::floor((points / price).doubleValue());
            const double whole = line->quantity > 0 ? std::floor(line->quantity) : 0;
            if (line->quantity < units)
                units = whole;
            line->quantity -= units;
            points = points - price * platform::Decimal(static_cast<std::int64_t>(units));
            auto exchange = line->copy();
            exchange->isPointExchange = true;
            exchange->quantity = units;
            exchange->pointExchangeOneProduct = price;
            exchange->netAmount = platform::Decimal::zero();
            exchanged.append(exchange);
            if (line->quantity <= 0)
                spent.append(line.get());
            break;
        }
    }
    lines.removeIf([&](const auto& line) { return spent.contains(line.get()); });
    order.items = lines;
    return exchanged;
}

void VQPromotionResult::processPointExchangeItems()
{
    if (pointExchangeItems && !pointExchangeItems->isEmpty())
        appliedItems.append(*pointExchangeItems);
}
