#include "sale/order/VQOrderPayCommit.h"

#include "catalog/VQCaseProduct.h"
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/StoreOptionRecord.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"

#include <QLoggingCategory>
#include <QMap>

Q_DECLARE_LOGGING_CATEGORY(lcSaleOrder)

namespace vqorderpaycommit_detail {

// A quantity enters money and stock arithmetic through its six-place text.
platform::Decimal quantityOf(double value)
{
    return platform::Decimal::fromString(storeoptionrecord::realText(value));
}

} // namespace vqorderpaycommit_detail

QList<VQOrderPayCommit::StockChange> VQOrderPayCommit::stockChangesForOrder(const VQOrder& order)
{
    using vqorderpaycommit_detail::quantityOf;
    QMap<std::int64_t, platform::Decimal> byProduct;
    QList<std::int64_t> firstSeen; // keeps the lines' order for the writes
    const auto add = [&](std::int64_t productUid, const platform::Decimal& quantity) {
        const platform::Decimal signedQuantity = order.refund ? quantity : platform::Decimal::zero() - quantity;
        auto it = byProduct.find(productUid);
        if (it == byProduct.end()) {
            byProduct.insert(productUid, signedQuantity);
            firstSeen.append(productUid);
        } else {
            *it = *it + signedQuantity;
        }
    };
    for (const auto& item : order.items) {
        if (!item)
            continue;
        const auto parts = VQCaseProductDao::findByProductUid(item->productUid);
        if (parts && !parts->isEmpty()) {
            for (const auto& part : *parts) {
                if (part && VQProductDao::findByUid(part->caseItemProductUid))
                    add(part->caseItemProductUid,
                        quantityOf(part->caseItemProductQuantity) * quantityOf(item->quantity));
            }
        } else {
            add(item->productUid, quantityOf(item->quantity));
        }
    }
    QList<StockChange> changes;
    changes.reserve(firstSeen.size());
    for (std::int64_t productUid : firstSeen)
        changes.append({productUid, byProduct.value(productUid)});
    return changes;
}

bool VQOrderPayCommit::applyStockChanges(const QList<StockChange>& changes, DBConnection& db)
{
    for (const StockChange& change : changes) {
        // changeStock adds for a "refund" and subtracts otherwise; the sign is
        // already in the quantity.
        if (!VQProductDao::changeStock(change.productUid, change.quantity, true, db) && db.hadError())
            return false;
    }
    return true;
}

bool VQOrderPayCommit::commit(VQOrder& order, QString* error)
{
    const QList<StockChange> changes = stockChangesForOrder(order);
    QString message;
    const bool committed = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        if (!VQOrderDao::saveOrder(order, db, &message)) {
            rollback = true;
            return;
        }
        if (!applyStockChanges(changes, db)) {
            message = db.lastErrorMessage();
            rollback = true;
        }
    });
    if (!committed) {
        if (message.isEmpty())
            message = QStringLiteral("the transaction could not be committed");
        qCWarning(lcSaleOrder) << "order" << order.uid << order.sn << "not saved:" << message;
        order.rid = 0;
        if (error)
            *error = message;
    }
    return committed;
}
