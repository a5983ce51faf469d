#include "sale/order/VQOrderPayCommit.h"

#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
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
    // One database block for every line: a queue hop per line would cost
    // more than the lookups themselves.
    VQDatabase::inDatabase([&](DBConnection& db) {
        for (const auto& item : order.items) {
            if (!item)
                continue;
            bool isCase = false;
            auto rs = db.executeQuery(
                QStringLiteral("select c.`case_item_product_uid`, c.`case_item_product_quantity`, p.`uid` from `case_product` c "
                               "left join `product` p on p.`uid` = c.`case_item_product_uid` "
                               "where c.`case_product_uid`=?"),
                QString::number(item->productUid));
            while (rs && rs->next()) {
                isCase = true;
                if (!rs->columnIndexIsNull(2)) // a part without its product row is skipped
                    add(uidForColumnIndex(*rs, 0), quantityOf(rs->doubleForColumnIndex(1)) * quantityOf(item->quantity));
            }
            if (!isCase)
                add(item->productUid, quantityOf(item->quantity));
        }
    });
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
