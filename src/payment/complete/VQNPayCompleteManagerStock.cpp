// The stock a paid document takes: planned from the catalogue before the
// save, written inside the save's transaction, announced after the commit.

#include "payment/complete/VQNPayCompleteManager.h"

#include "catalog/CatalogNotices.h"
#include "catalog/VQCaseProduct.h"
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQCombProductItemDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnitExchange.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "core/database/DBConnection.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <QHash>
#include <QVariant>
#include <QVariantMap>

VQNPayCompleteManager::StockPlan VQNPayCompleteManager::stockPlanForOrder(const VQOrder& order)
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
        const auto cases = VQCaseProductDao::findByProductUid(item->productUid);
        if (cases && !cases->isEmpty()) {
            for (const auto& row : *cases) {
                if (!row || !VQProductDao::findByUid(row->caseItemProductUid))
                    continue; // a missing or disabled part is left alone
                Decimal factor = Decimal::one();
                if (row->caseItemProductUnitUid != 0) {
                    const auto exchange = VQProductUnitExchangeDao::findByProductUnitUid(row->caseItemProductUnitUid,
                                                                                         row->caseItemProductUid);
                    if (exchange && exchange->isBase == 0 && !exchange->exchangeQuantity.isNaN())
                        factor = exchange->exchangeQuantity;
                }
                add(row->caseItemProductUid,
                    quantity * VQProductDao::sixDecimals(row->caseItemProductQuantity) * factor);
            }
            continue;
        }
        std::shared_ptr<VQProduct> product = item->product();
        if (!product)
            product = VQProductDao::findByUid(item->productUid);
        if (product && product->isMixedSale()) {
            plan.mixedSales.append({item->productUid, quantity, product->stock.isNaN() ? Decimal::zero() : product->stock});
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
