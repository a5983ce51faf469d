#pragma once

#include "platform/decimal/Decimal.h"

#include <QList>
#include <QString>

#include <cstdint>

class DBConnection;
class VQOrder;

// Writes a paid sale for good: the order row, its lines, its prepaid-card
// costs and the stock its lines take (or, for a refund, give back), all in
// one transaction. A failure leaves none of them written.
class VQOrderPayCommit {
public:
    // One product's stock change: negative for a sale, positive for a refund.
    struct StockChange {
        std::int64_t productUid = 0;
        platform::Decimal quantity;
    };

    // The order's stock changes, one per product (lines of one product are
    // summed, so none overwrites another); a case product changes the stock
    // of its parts, not its own. Reads the catalogue: call it outside any
    // database block.
    static QList<StockChange> stockChangesForOrder(const VQOrder& order);
    // Applies the changes to the stored stock on the caller's connection,
    // each from the stock as it is now. Products without a row are skipped.
    [[nodiscard]] static bool applyStockChanges(const QList<StockChange>& changes, DBConnection& db);

    // Saves the order and applies its stock changes in one transaction.
    // Whether it was committed; on failure `error` receives SQLite's message
    // and the log names the order by uid and serial number only.
    [[nodiscard]] static bool commit(VQOrder& order, QString* error = nullptr);
};
