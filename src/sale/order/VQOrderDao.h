#pragma once

#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class VQItem;
class VQOrder;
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

    // ---- Saving ----
    // Writes the order row, its lines and its prepaid-card costs on the
    // caller's connection, without a transaction of its own: callers that
    // need all or nothing run it inside one and roll back on false. Sets the
    // order's `rid`; a line whose uid is taken gets a fresh one. On failure
    // `error` (when given) receives SQLite's message and later rows are not
    // written.
    [[nodiscard]] static bool saveOrder(VQOrder& order, DBConnection& db, QString* error = nullptr);
    // Gives the line a uid that no row of `item` has.
    static void checkItemUid(VQItem& item, DBConnection& db);
    // Rewrites both stored payment lists of the order's row from its lists.
    [[nodiscard]] static bool updateTicketpayments(const VQOrder& order, DBConnection& db);
    // Writes the card-terminal payments text unchanged.
    [[nodiscard]] static bool updateTicketPaymentsJDPos(const QString& text, std::int64_t orderUid, DBConnection& db);

    // ---- Queries ----
    using Orders = QList<std::shared_ptr<VQOrder>>;
    // Unsent orders (`sent` 0), newest first. An order that has no date can
    // never be uploaded: it is marked `sent` 3 (kept, not uploadable) and
    // left out, never deleted.
    // `limit` keeps only the newest ones (the upload takes 10 at a time and
    // need not read a whole backlog for each batch); -1 reads them all.
    static Orders findUnsentOrder(int limit = -1);
    static Orders findAll();
    static Orders findByCashierUid(std::int64_t cashierUid, const QDateTime& loginDateTime);
    // Reversals not yet received by the cloud, newest first.
    static Orders findReversedOrder();
    static Orders findUnreversedOrder();
    // Unreversed orders whose serial number contains the text (all of them
    // for an empty text), newest first.
    static Orders findUnreversedOrder(const QString& sn);
    static std::shared_ptr<VQOrder> findOrderByOrderNo(const QString& orderNO);
    static std::shared_ptr<VQOrder> findByRid(std::int64_t rid);
    static std::shared_ptr<VQOrder> findByUid(std::int64_t uid);
    // The refunds of a sale.
    static Orders findBySellTicketUid(std::int64_t sellTicketUid);
    static std::int64_t unsentOrdersCount();
    static std::int64_t unsentOrdersCountWithDB(DBConnection& db);
    static std::int64_t noHandoverCount();
    static std::int64_t getOrderCount();
    // The sum of `net_amount` over the orders with that payment text; 0 for none.
    static platform::Decimal getAmountByPayment(const QString& payment);

    // ---- Marks ----
    // `sent` values: 0 not uploaded, 1 uploaded, 2 refused by the cloud as a
    // duplicate serial number, 3 kept but never uploadable (no date or no lines).
    static constexpr int kSentNot = 0;
    static constexpr int kSentDone = 1;
    static constexpr int kSentDuplicate = 2;
    static constexpr int kSentKept = 3;
    [[nodiscard]] static bool markOrderSent(std::int64_t rid, DBConnection& db);
    [[nodiscard]] static bool markOrderSentByUid(std::int64_t uid, DBConnection& db);
    [[nodiscard]] static bool markOrderSentErrorBySN(const QString& sn, DBConnection& db);
    [[nodiscard]] static bool markOrderKeptByUid(std::int64_t uid, DBConnection& db);
    [[nodiscard]] static bool markOrderReversed(std::int64_t uid, bool reversedSent, DBConnection& db);
    [[nodiscard]] static bool markOrderReversedByRID(std::int64_t rid, bool reversedSent, DBConnection& db);
    [[nodiscard]] static bool markOrderWithCashierUid(std::int64_t cashierUid, int handover, DBConnection& db);
    [[nodiscard]] static bool markOrderWithCashierUid(std::int64_t cashierUid, int handover,
                                                      const QDateTime& datetime, DBConnection& db);

    // ---- Clean-ups ----
    // None of these removes an order the cloud has not received: unsent or
    // kept orders (`sent` 0 or 3) and pending reversals stay.
    [[nodiscard]] static bool deleteByUid(std::int64_t uid, DBConnection& db);
    // Orders older than `days` days from now (callers pass negative days).
    [[nodiscard]] static bool deleteWithDateAfterDay(int days, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithNoOffLine(DBConnection& db);
    [[nodiscard]] static bool deleteAllNoOffLineWithDatetime(const QString& datetime, DBConnection& db);
    [[nodiscard]] static bool deleteAllByCashierUid(std::int64_t cashierUid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithNoOffLineByCashierUid(std::int64_t cashierUid, DBConnection& db);

    // The log-off wipe: every order, line and prepaid-card cost (card numbers
    // and balances must not outlive the account). Whether all three emptied.
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
