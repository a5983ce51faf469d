#pragma once

#include "platform/decimal/Decimal.h"

#include <cstdint>
#include <optional>

// The order in which a product's member prices are consulted, for the cart's
// price rules: the member's own entry, then the member category's entry, then
// the member discount on the wholesale price. The product's fields come from
// the caller (`sellPrice2`, `memberPrice`).
namespace memberpricerule {

struct MemberPrice {
    platform::Decimal price;
    platform::Decimal minQuantity;                            // 0 when no entry applies
    platform::Decimal baseQuantity = platform::Decimal::one(); // 1 when no entry applies
};

// The member price of a product while per-product member prices are on
// (cloud configuration 130); nothing without a member (uid 0), and nothing
// when the discount leaves the wholesale price as it is. `discount` is the
// member's percentage (95 takes 95 % of the price).
std::optional<MemberPrice> memberPrice(std::int64_t productUid, const platform::Decimal& sellPrice2,
                                       std::int64_t customerUid, std::int64_t categoryUid,
                                       const platform::Decimal& discount);

// The same rule with the configuration given, as memberPrice() reads it.
std::optional<MemberPrice> memberPrice(bool productCustomerPriceOn, std::int64_t productUid,
                                       const platform::Decimal& sellPrice2, std::int64_t customerUid,
                                       std::int64_t categoryUid, const platform::Decimal& discount);

// By category alone: the category's entry's price when there is an entry,
// salable or not; otherwise the product's member price.
platform::Decimal categoryPrice(std::int64_t productUid, std::int64_t categoryUid,
                                const platform::Decimal& productMemberPrice);

} // namespace memberpricerule
