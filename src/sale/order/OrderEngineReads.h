#pragma once

#include "platform/decimal/Decimal.h"

#include <QList>
#include <QMap>
#include <QVariantMap>

#include <cstdint>
#include <memory>

class VQCustomerPointExchangeProduct;
class VQCustomerPointRule;
class VQItem;
class VQNLockPromotionComboGroup;
class VQProduct;
class VQPromotionResult;

// What the order engine reads of its neighbours in the least form it needs:
// the member point rule and the products points can buy, today's prices of
// time-price products, timed services, and the combo bundles of a run. Each
// read opens at most one database block of its own; none may be called from
// inside one.
namespace orderengine {

using ExchangeProductMap = QMap<platform::Decimal, QList<std::shared_ptr<VQCustomerPointExchangeProduct>>>;

struct PointExchangeReads {
    std::shared_ptr<VQCustomerPointRule> rule; // none without a row
    ExchangeProductMap products;               // keyed by the points for one product, ascending
};
PointExchangeReads readPointExchange();

// The "CurrentProductInfoKey" map of today's prices, read once per run.
QVariantMap currentProductPrices();
// Uid 0, or an entry whose day ("yyyy-MM-dd") is not before today.
bool isCurrentProductHasPrice(const QVariantMap& prices, std::int64_t productUid);
// The product's price is asked again the next time it is sold.
void forgetCurrentProductPrice(std::int64_t productUid);

// A timed service in the service editions (life services, maternal-child,
// beauty, art training): its common attributes mark it `isTiming`.
bool hasProductIsTiming(const VQProduct& product);

// One combo the run matched by itself.
struct ComboBundleView {
    std::int64_t comboGroupUid = 0;
    std::int64_t minMultiple = 0;
    QList<std::shared_ptr<VQItem>> combosList;
    std::int64_t* minMultipleRef = nullptr; // the bundle's own count, lowered on removal
};
// The run's combo bundles; none until the result carries them.
QList<ComboBundleView> comboBundlesOf(VQPromotionResult* result);

// Two picks of one combo hold the same lines per combo: as many lines, each
// line of the first matched by an equal line (product, combo group, remark,
// attributes) with the same quantity per combo.
bool isSameItems(const VQNLockPromotionComboGroup& first, const VQNLockPromotionComboGroup& second);

} // namespace orderengine
