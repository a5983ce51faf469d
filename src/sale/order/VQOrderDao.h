#pragma once

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;
class VQItem;
class VQPrepaidCard;

// The device's own sale documents: tables `order`, `item` and
// `prepaidcardcost`. Never filled by the data download, so their column
// additions mark nothing for a new download. Every start runs every creation
// and every column addition; an addition whose column is already there fails
// harmlessly, so a database of any earlier generation ends with the same
// columns as a new one.
class VQOrderDao {
public:
    // The whole schema: `order` with its indexes, `item`, `prepaidcardcost`,
    // then the additions to `order`. Whether `order` could be created.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // `item`, its additions and its `order_uid` index. Whether `item` could be
    // created.
    [[nodiscard]] static bool createItemTableWithDB(DBConnection& db);
    // `prepaidcardcost`: one card may pay several orders, so its rows are not
    // unique by card. Whether it could be created.
    [[nodiscard]] static bool createPrepaidCardCostWithDB(DBConnection& db);

    // The lines of an order in table order; empty when it has none or the
    // read failed. The forms without a connection run their own database
    // block and must not be called from inside one.
    static QList<std::shared_ptr<VQItem>> findItemsForOrderUid(std::int64_t orderUid, DBConnection& db);
    static QList<std::shared_ptr<VQItem>> findItemsForOrderUid(std::int64_t orderUid);
    // The lines stored under one line uid (zero or one).
    static QList<std::shared_ptr<VQItem>> findItemsForItemUid(std::int64_t itemUid, DBConnection& db);
    static QList<std::shared_ptr<VQItem>> findItemsForItemUid(std::int64_t itemUid);
    // The prepaid cards an order was paid with, in table order.
    static QList<std::shared_ptr<VQPrepaidCard>> findPrepaidCardCostListForOrderUid(std::int64_t orderUid,
                                                                                    DBConnection& db);
    static QList<std::shared_ptr<VQPrepaidCard>> findPrepaidCardCostListForOrderUid(std::int64_t orderUid);

    // The log-off wipe: every order, line and prepaid-card cost (card numbers
    // and balances must not outlive the account). Whether all three emptied.
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
