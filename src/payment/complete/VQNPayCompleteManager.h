#pragma once

#include "platform/decimal/Decimal.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class VQItem;
class VQLocalShoppingCard;
class VQMember;
class VQOrder;
class VQPayCompleteInfo;
class VQPayInfo;
class VQShoppingCardCost;

// The common end of every paid document: finalises the order, saves it with
// its lines, card costs and stock in one transaction, numbers and uploads
// it, then records pass-product use and prints kitchen slips, the wallet
// certificate, cashier labels and the receipt (or opens the drawer), and
// calls the caller's block on the main queue.
//
// One manager serves one completion. Every step but `payComplete` runs on
// the calling thread and reads the database: never call them on the main
// thread or inside a database block.
class VQNPayCompleteManager {
public:
    using Items = QList<std::shared_ptr<VQItem>>;

    // One product's stock change of a paid document, summed over its lines:
    // a plain product, or a product contained in a case that was sold.
    struct StockChange {
        std::int64_t productUid = 0;
        platform::Decimal quantity; // positive; the order's refund flag says which way
    };
    // A mixed-sale line: its item products share the quantity.
    struct MixedSaleChange {
        std::int64_t productUid = 0;
        platform::Decimal quantity;
        platform::Decimal carriedStock; // the stock the line's product carried
    };
    struct StockPlan {
        QList<StockChange> changes;
        QList<MixedSaleChange> mixedSales;
        bool isRefund = false;
    };
    // A stock as written, for the notice posted after the commit.
    struct WrittenStock {
        std::int64_t productUid = 0;
        platform::Decimal stock;
    };

    // A manager for the two documents that use only the save and after-sale work.
    VQNPayCompleteManager();
    explicit VQNPayCompleteManager(const VQPayCompleteInfo& info);
    ~VQNPayCompleteManager();
    VQNPayCompleteManager(const VQNPayCompleteManager&) = delete;
    VQNPayCompleteManager& operator=(const VQNPayCompleteManager&) = delete;

    std::shared_ptr<VQPayCompleteInfo> payCompleteInfo;

    // ---- The run ----
    // Returns at once; the run goes on a block of the global queue of its own
    // (with the drawer sound first and the scan counter reset after).
    void payComplete();
    // The run in its fixed order, on the calling thread.
    void exec();
    // Each line's uid as text into its guider commission records.
    static void resetItemGuiderCommissionItemUidWithOrder(const Items& items);

    // ---- Finalisation ----
    void finalizeOrderWithPayInfo(VQPayInfo& payInfo);
    // A point-exchange order with several payments drops its zero stored-value
    // payments; none left gives one zero stored-value payment.
    static void processTicketpaymentsWithPayInfo(VQPayInfo& payInfo, bool isPointExchange);
    // Spreads the money paid in points over the pass-product lines.
    void processPointExchangeMoneyFlatToItems(const Items& items, const platform::Decimal& pointAmountForCustomerPointRule);
    static void addToDiscountTypesWithItem(VQItem& item, const QString& discountType);
    static void removeFromDiscountTypesWithItem(VQItem& item, const QString& discountType);
    static void addToDiscountDetailsWithItem(VQItem& item, const QString& discountType);
    static void removeFromDiscountDetailsWithItem(VQItem& item, const QString& discountType);

    // ---- Saving and after-sale work ----
    // Save and upload, pass products, kitchen slips, wallet certificate. The
    // save is finished when this returns.
    void postHandle(const std::shared_ptr<VQOrder>& order, const std::shared_ptr<VQPayInfo>& payInfo,
                    const std::shared_ptr<VQMember>& memberInfo, std::int64_t receiptOrderType);
    // Writes the order, its lines, card costs and stock in one transaction;
    // on success moves the order number on, hands the order to the upload and
    // posts the stock notices; on failure logs the order, tells the cashier
    // and changes nothing. Whether it was saved. An order without lines is
    // never saved (and logged).
    bool postOrderToCloud(const std::shared_ptr<VQOrder>& order, const std::shared_ptr<VQPayInfo>& payInfo,
                          const std::shared_ptr<VQMember>& memberInfo, std::int64_t receiptOrderType);
    // The save itself: the order row (the upload's outbox), its lines, card
    // costs and its stock, planned and written in one transaction (one trip
    // to the database queue). Whether it committed; `error` receives
    // SQLite's message, `written` the new stocks.
    [[nodiscard]] static bool commitOrder(VQOrder& order, QList<WrittenStock>* written, QString* error);
    // Some payment is Alipay (11) or WeChat Pay (13).
    static bool isThirdPayment(const VQPayInfo& payInfo);
    // The document's name in the save-failure log; empty for an unknown type.
    static QString receiptOrderLabel(std::int64_t receiptOrderType);

    // ---- Stock ----
    // What the order's lines take from (or give back to) the stock: lines of
    // one product summed, a case changing its enabled contents by the unit's
    // exchange quantity. Reads the catalogue, in a database block of its own or on the caller's
    // connection.
    static StockPlan stockPlanForOrder(const VQOrder& order);
    static StockPlan stockPlanForOrder(const VQOrder& order, DBConnection& db);
    // Writes the plan on the caller's connection (the order save's
    // transaction), each product from its stock as stored now. Whether every
    // write went through; `written` receives the new stocks.
    [[nodiscard]] static bool applyStockPlan(const StockPlan& plan, DBConnection& db, QList<WrittenStock>* written);
    // The stock step of the run: the writes went with the save, so only the
    // notices of what was written are left; posted once.
    void updateLocalProductStock(const VQOrder& order);
    static void postNotificationWithProductUid(std::int64_t productUid, const platform::Decimal& stock);

    // ---- Printing ----
    void printCashierLabels(const std::shared_ptr<VQOrder>& order);
    void printReceiptOrOpenDrawer(const std::shared_ptr<VQOrder>& order, const std::shared_ptr<VQPayInfo>& payInfo);
    // The pay info's shopping cards as the receipt shows them: each card a
    // cost was taken from has it taken off its balance (added in refund mode).
    static QList<std::shared_ptr<VQLocalShoppingCard>> shoppingCardsForReceipt(
        const VQPayInfo& payInfo, const QList<std::shared_ptr<VQShoppingCardCost>>& costs, bool isRefundMode);

private:
    bool fetchedFromHangOrder() const;
    void logFailedSave(VQOrder& order, std::int64_t receiptOrderType, const QString& dbError);

    QList<WrittenStock> written_;
    bool noticesPosted_ = false;
};
