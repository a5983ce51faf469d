// The stock a paid document takes: planned from the catalogue before the
// save, written inside the save's transaction, announced after the commit.

#include "payment/complete/VQNPayCompleteManager.h"

#include "catalog/CatalogNotices.h"
#include "catalog/VQCombProductItemDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <QHash>
#include <QVariant>
#include <QVariantMap>

VQNPayCompleteManager::StockPlan VQNPayCompleteManager::stockPlanForOrder(const VQOrder& order)
{
    StockPlan plan;
    VQDatabase::inDatabase([&](DBConnection& db) { plan = stockPlanForOrder(order, db); });
    return plan;
}

VQNPayCompleteManager::StockPlan VQNPayCompleteManager::stockPlanForOrder(const VQOrder& order, DBConnection& db)
{
    using platform::Decimal;
    StockPlan plan;
    plan.isRefund = order.refund;

    // Lines of one product are summed first, keeping the order of first sight.
    QList<std::shared_ptr<VQItem>> firstLines;
    QHash<std::int64_t, Decimal> lineQuantity;
    for (const auto& item : order.items) {
        if (!item)
            continue;
        const Decimal quantity = VQProductDao::sixDecimals(item->quantity);
        auto it = lineQuantity.find(item->productUid);
        if (it == lineQuantity.end()) {
            lineQuantity.insert(item->productUid, quantity);
            firstLines.append(item);
        } else {
            *it = *it + quantity;
        }
    }

    // Every product changes once, whichever lines or cases reach it.
    QHash<std::int64_t, qsizetype> changeIndex;
    const auto add = [&](std::int64_t productUid, const Decimal& quantity) {
        const auto it = changeIndex.constFind(productUid);
        if (it == changeIndex.constEnd()) {
            changeIndex.insert(productUid, plan.changes.size());
            plan.changes.append({productUid, quantity});
        } else {
            plan.changes[*it].quantity = plan.changes[*it].quantity + quantity;
        }
    };

    for (const auto& item : firstLines) {
        const Decimal quantity = lineQuantity.value(item->productUid);
        const QString uidText = QString::number(item->productUid);
        // A case's parts: a missing or disabled part is left alone; a part
        // counted in a unit other than the base one is multiplied by that
        // unit's exchange quantity.
        bool isCase = false;
        auto parts = db.executeQuery(
            QStringLiteral("select c.`case_item_product_uid`, c.`case_item_product_quantity`, p.`uid`, "
                           "e.`exchangeQuantity`, e.`isBase` from `case_product` c "
                           "left join `product` p on p.`uid` = c.`case_item_product_uid` and p.`enabled` = 1 "
                           "left join `product_unit_exchange` e on e.`productUid` = c.`case_item_product_uid` "
                           "and e.`productUnitUid` = c.`caseItemProductUnitUid` and e.`enable` = 1 "
                           "and c.`caseItemProductUnitUid` <> '0' "
                           "where c.`case_product_uid` = ?"),
            uidText);
        while (parts && parts->next()) {
            isCase = true;
            if (parts->columnIndexIsNull(2))
                continue;
            Decimal factor = Decimal::one();
            if (!parts->columnIndexIsNull(3) && parts->intForColumnIndex(4) == 0) {
                const Decimal exchange = decimalForColumnIndex(*parts, 3);
                if (!exchange.isNaN())
                    factor = exchange;
            }
            add(uidForColumnIndex(*parts, 0),
                quantity * VQProductDao::sixDecimals(parts->doubleForColumnIndex(1)) * factor);
        }
        if (parts)
            parts->close();
        if (isCase)
            continue;

        // A mixed-sale product's stock is held by its item products.
        bool mixedSale = false;
        Decimal carriedStock = Decimal::zero();
        if (const std::shared_ptr<VQProduct> carried = item->product()) {
            mixedSale = carried->isMixedSale();
            carriedStock = carried->stock;
        } else if (auto row = db.executeQuery(
                       QStringLiteral("select `attribute9`, `stock` from `product` where `uid`=? limit 1"), uidText);
                   row && row->next()) {
            mixedSale = row->stringForColumnIndex(0) == QLatin1String("1");
            carriedStock = decimalForColumnIndex(*row, 1);
        }
        if (mixedSale) {
            plan.mixedSales.append({item->productUid, quantity, carriedStock.isNaN() ? Decimal::zero() : carriedStock});
            continue;
        }
        add(item->productUid, quantity);
    }
    return plan;
}

bool VQNPayCompleteManager::applyStockPlan(const StockPlan& plan, DBConnection& db, QList<WrittenStock>* written)
{
    for (const StockChange& change : plan.changes) {
        const auto stock = VQProductDao::changeStock(change.productUid, change.quantity, plan.isRefund, db);
        if (!stock) {
            if (db.hadError())
                return false;
            continue; // no such product: nothing to change, nothing to announce
        }
        if (written)
            written->append({change.productUid, *stock});
    }
    for (const MixedSaleChange& mixed : plan.mixedSales) {
        // The item products share the quantity and announce themselves.
        VQCombProductItemDao::updateCombProductStock(QString::number(mixed.productUid), mixed.quantity, plan.isRefund, db);
        if (db.hadError())
            return false;
        if (written)
            written->append({mixed.productUid, plan.isRefund ? mixed.carriedStock + mixed.quantity
                                                             : mixed.carriedStock - mixed.quantity});
    }
    return true;
}

void VQNPayCompleteManager::updateLocalProductStock(const VQOrder& /*order*/)
{
    if (noticesPosted_)
        return;
    noticesPosted_ = true;
    for (const WrittenStock& stock : written_)
        postNotificationWithProductUid(stock.productUid, stock.stock);
}

void VQNPayCompleteManager::postNotificationWithProductUid(std::int64_t productUid, const platform::Decimal& stock)
{
    platform::dispatchMain([productUid, stock] {
        platform::NotificationCenter::defaultCenter().post(
            UpdateProductStockNotification, nullptr,
            QVariantMap{{ProductUidForUpdateProductStockNotification, QVariant::fromValue(platform::Decimal(productUid))},
                        {ProductStockForUpdateProductStockNotification, QVariant::fromValue(stock)}});
    });
}
