#include "sale/order/OrderEngineReads.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductCommomAttributeDao.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "members/VQCustomerPointExchangeProduct.h"
#include "members/VQCustomerPointRule.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/UserDefaults.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotionResult.h"
#include "sale/cart/VQItem.h"

#include <QDate>
#include <QString>

namespace orderengine {

namespace {

const QString kCurrentProductInfoKey = QStringLiteral("CurrentProductInfoKey");

} // namespace

PointExchangeReads readPointExchange()
{
    PointExchangeReads reads;
    VQDatabase::inDatabase([&](DBConnection& db) {
        if (auto rs = db.executeQuery(QStringLiteral("select * from `customer_point_rule` limit 1")); rs && rs->next())
            reads.rule = std::make_shared<VQCustomerPointRule>(*rs, db);
        auto rs = db.executeQuery(QStringLiteral("select * from `customer_point_exchange_product`"));
        while (rs && rs->next()) {
            auto row = std::make_shared<VQCustomerPointExchangeProduct>(*rs, db);
            if (!row->pointExchangeOneProduct.isNaN())
                reads.products[row->pointExchangeOneProduct].append(row);
        }
    });
    return reads;
}

QVariantMap currentProductPrices()
{
    return platform::UserDefaults::standard().dictionary(kCurrentProductInfoKey);
}

bool isCurrentProductHasPrice(const QVariantMap& prices, std::int64_t productUid)
{
    if (productUid == 0)
        return true;
    const QVariantMap entry = prices.value(QString::number(productUid)).toMap();
    const QDate day = QDate::fromString(entry.value(QStringLiteral("CurrentProductDatetimeKey")).toString(),
                                        QStringLiteral("yyyy-MM-dd"));
    return day.isValid() && day >= platform::Clock::now().date();
}

void forgetCurrentProductPrice(std::int64_t productUid)
{
    auto& defaults = platform::UserDefaults::standard();
    QVariantMap prices = defaults.dictionary(kCurrentProductInfoKey);
    prices.remove(QString::number(productUid));
    defaults.set(kCurrentProductInfoKey, prices);
    defaults.synchronize();
}

bool hasProductIsTiming(const VQProduct& product)
{
    if (!VQNTradeVersionControl::isLifeServicesOrBeautyVersionOrMaternalChildVersion())
        return false;
    const auto attribute = VQProductCommomAttributeDao::findByProductUid(product.uid);
    return attribute && attribute->isTiming != 0;
}

QList<ComboBundleView> comboBundlesOf(VQPromotionResult*)
{
    return {};
}

bool isSameItems(const VQNLockPromotionComboGroup& first, const VQNLockPromotionComboGroup& second)
{
    if (first.items.size() != second.items.size() || first.multiple < 1 || second.multiple < 1)
        return false;
    for (const auto& line : first.items) {
        const double perCombo = line->quantity / double(first.multiple);
        bool matched = false;
        for (const auto& other : second.items) {
            if (line->isEqualToItemForLockComboGroup(*other) && other->quantity / double(second.multiple) == perCombo) {
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}

} // namespace orderengine
