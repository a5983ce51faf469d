#pragma once

#include "platform/decimal/Decimal.h"
#include "sale/order/OrderEngineReads.h"

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <variant>

class QThread;
class VQCustomerPointExchangeProduct;
class VQHangOrder;
class VQCustomerPriceExt;
class VQHangOrder;
class VQItem;
class VQItemPackage;
class VQMember;
class VQNItem;
class VQNUniversalPayMethod;
class VQOrderNotice;
class VQNLockPromotionComboGroup;
class VQOrder;
class VQOrderNotice;
class VQPayInfo;
class VQProductOrder;
class VQProductOrderItem;
class VQPromotion;
class VQShoppingCard;
class VQShoppingCardCost;
class VQTicketPayment;
class VQSummaryItem;

// The order engine of one sale screen: the order being composed, the cart's
// line lists, the member, and the one promotion engine through which every
// change reprices the whole sale.
//
// Three line lists:
// - the order's `items`: merged by product and discount; the promotion run's pool;
// - `originalItems`: the lines as entered, merged only when fully equal;
// - `orderOriginalItems`: one entry per add until a recompute replaces it by
//   the priced lines, numbered from 0.
// The cart shows the result lines of the last run (`resItems`), which are
// copies: changes reach the lists only through the operations below.
//
// Main-thread only, no locks: a short-lived engine (totals of parked orders,
// refunds) stays on the thread that made it; a debug build asserts this. No
// operation opens a database block from inside another.
class VQOrderManager {
public:
    using Items = QList<std::shared_ptr<VQItem>>;
    using Groups = QList<std::shared_ptr<VQNLockPromotionComboGroup>>;
    // Points needed for one product, to the products they buy.
    using ExchangeProductMap = orderengine::ExchangeProductMap;
    // Asks the cashier whether to use a pass product.
    using PassProductNotice = std::function<void(std::function<void(bool use)> answer)>;
    // A section of the new combo display: a locked group or one line.
    using Section = std::variant<std::shared_ptr<VQNLockPromotionComboGroup>, std::shared_ptr<VQItem>>;
    static constexpr std::int64_t kNotFound = std::numeric_limits<std::int64_t>::max();

    // A combo pick from the combo popup: the combo group, the pick's batch uid
    // (0 in the old display), the number of combos and their price, and one add
    // request per chosen product holding the quantity of one combo.
    struct ComboPick {
        std::int64_t comboGroupUid = 0;
        std::int64_t groupBatchUid = 0;
        std::int32_t quantity = 0;
        platform::Decimal comboPrice = platform::Decimal::notANumber();
        QList<std::shared_ptr<VQSummaryItem>> summaryItems;
    };

    VQOrderManager();
    ~VQOrderManager();
    VQOrderManager(const VQOrderManager&) = delete;
    VQOrderManager& operator=(const VQOrderManager&) = delete;

    // ---- State and lifecycle ----
    // A new engine sharing every object of this one (nothing recomputed).
    std::unique_ptr<VQOrderManager> copy() const;
    // A new sale on this engine: fresh order, empty lists, no member.
    void resetManagerData();
    void resetManager();
    // Forgets the remembered guider ("GuiderKey").
    static void clearGuider();
    // Sets the member, re-evaluates the point-exchange prompt, reprices.
    void setMember(std::shared_ptr<VQMember> value);
    void processCustomerPointExchangeProductData();
    void resetOrderUid();
    void resetOrderUidByUid(std::int64_t uid);
    void setOrderNO(const QString& orderNO);
    void setCustomerUid(std::int64_t uid);
    std::shared_ptr<VQOrder> getOrderForTableUid(std::int64_t tableUid) const;
    void mergeOrder(const std::shared_ptr<VQOrder>& other);
    void setAppliedItems(const Items& items);
    // Both pass to the promotion engine's locked groups: the first group of
    // the combo group goes; an unknown line uid gives a new empty line.
    void removeFromLockPromotionComboGroup(std::int64_t comboGroupUid);
    std::shared_ptr<VQItem> itemFromLockPromotionComboGroupsWithItemUid(std::int64_t itemUid) const;
    // Kept here and given to the promotion engine, whose runs spend the points.
    void setCustomerPointExchangeProductMap(std::optional<ExchangeProductMap> map);
    const std::optional<ExchangeProductMap>& getCustomerPointExchangeProductMap() const
    {
        return customerPointExchangeProductMap;
    }
    void setUsePassProduct(bool value);
    bool getUsePassProduct() const;
    void setIsNoticeUsePassProduct(bool value);
    bool getIsNoticeUsePassProduct() const;
    // Kept here and given to the promotion engine, which asks it.
    void setPopNoticeUsePassProductBlock(PassProductNotice block);
    void resetAllItems();
    void setProductUidCustomerPriceExt(std::int64_t productUid, std::shared_ptr<VQCustomerPriceExt> value);
    std::shared_ptr<VQCustomerPriceExt> customerPriceExtByProductUid(std::int64_t productUid) const;
    void clearProductUidAndCustomerPriceExtMap();
    // The daily number as the foreground notice reads it again.
    void applicationWillEnterForeground();

    // ---- Recomputation ----
    void updateOrderAmount(VQOrder& order);
    // Reprices unless an online order was taken into the cart.
    void refreshComputePromotion();
    // Prices a web-shop order notice at its own total: discount marks and
    // the member discount are left as they are.
    void updateNetworkOrderAmount(VQOrder& target, const VQOrderNotice* orderNotice);
    void resetOrders();
    void resetProductSellPriceToZero(const Items& items) const;
    static bool isResetItemDiscount(const VQItem& item);
    void resetItemsDiscountTypes();
    void resetItemsDiscountDetails();
    // Re-totals result and order after a whole-order discount on the pay
    // screen: fees from the fee calculator, the lines' taxes carried over by
    // uid; answers the resulting amount. The rate is not used.
    platform::Decimal resetTotalAmountForOrderDiscount(const platform::Decimal& rate,
                                                       const platform::Decimal& totalAmount, const Items& items);
    platform::Decimal orderNetAmount() const;
    platform::Decimal fetchTaxFee() const;
    platform::Decimal fetchServiceFee() const;

    // ---- Result lines for display ----
    bool hasItem() const;
    Items resItems() const;
    // The cart shows the given lines until the next recompute.
    void setResItems(const Items& items);
    std::int64_t itemCount() const;
    std::shared_ptr<VQItem> itemAtIndex(std::int64_t index) const;
    static std::shared_ptr<VQItem> itemWithProductUid(std::int64_t productUid, const Items& items);
    QList<Section> datasFromResult() const;
    std::optional<Section> sectionDataAtIndex(std::int64_t index) const;
    std::int64_t countOfSectionsDatas() const;
    std::int64_t countOfRowsAtIndex(std::int64_t section) const;
    std::shared_ptr<VQItem> itemFromComboAtIndexPath(std::int64_t section, std::int64_t row) const;
    std::int64_t indexOfItem(const VQItem& item) const;
    static std::int64_t indexOfItem(const VQItem& item, const Items& items);
    std::shared_ptr<VQItem> findItemWithItemUid(std::int64_t itemUid) const;
    std::shared_ptr<VQItem> findItemWithNItem(const VQNItem& copy) const;
    Items getItemsExcludeOrderNoticeItems() const;
    bool isModifyOrderNoticeItem(const VQItem& item) const;
    bool isModifyOrderNoticeItemUid(std::int64_t itemUid) const;

    // ---- Adding products ----
    void actualAddToSalesListFromSummaryItem(VQSummaryItem& summaryItem);
    void addItemFromSummaryItem(VQSummaryItem& summaryItem) { actualAddToSalesListFromSummaryItem(summaryItem); }
    void webReport(const VQSummaryItem& summaryItem) const;
    std::shared_ptr<VQItem> createItemFromSummaryItem(const VQSummaryItem& summaryItem) const;
    void actualAddToSalesListFromItem(const std::shared_ptr<VQItem>& item);
    std::int64_t getMaxItemOrderFromOriginalItems() const;
    void addItemToShoppingCart(const std::shared_ptr<VQItem>& item);
    void clearOrder();
    void clearItems();

    // ---- Orders made elsewhere (VQOrderManagerIntake.cpp) ----
    // A parked order's lines join the cart, rebuilt from the catalogue and
    // repriced; its combo picks come back as locked groups. Its table card
    // becomes the order's; in the service editions its timed lines are
    // charged for the time since parking (those lines change in place).
    void addItemForHangOrder(VQHangOrder& hangOrder);
    // One plain parked line: it keeps its uid, selling price, discount,
    // remarks, attributes, guiders and commissions.
    void addItemForHangOrderItem(const std::shared_ptr<VQItem>& item);
    // An online order's items, in order, at the catalogue price with the
    // online discount.
    void addItemForProductOrder(const VQProductOrder& productOrder);
    void addItemForProductOrderItem(const VQProductOrderItem& orderItem);
    // Replaces the order's header and lines by the notice's, priced as the
    // notice says; its lines stay notice lines until the cart is cleared.
    void addItemForProductFromOrderNotice(const VQOrderNotice& orderNotice);

    // ---- Combos ----
    void addItemsForComboGroup(ComboPick& pick);
    void addItemsForLockPromotionComboGroups(const Groups& groups);
    void addItemsForLockPromotionComboGroup(const std::shared_ptr<VQNLockPromotionComboGroup>& group);
    void addComboItem(const Items& items);
    void modifyLockPromotionComboGroup(const VQNLockPromotionComboGroup& group, std::int64_t quantity);
    void removeLockPromotionComboGroup(const VQNLockPromotionComboGroup& group);
    void traverseItemForLockPromitionComboGroupWithItem(const std::shared_ptr<VQItem>& item);
    void removeComboGroup(std::int64_t comboGroupUid);

    // ---- Manual discounts and combo bookkeeping ----
    static void processItemManualDiscount(VQItem& item);
    // Timed-service lines first, one per product, then the others; the
    // parked order's net amount from a short-lived engine. A parked order
    // travels in the order's form.
    static void processItemManualCountHandle(VQOrder& hangOrder);
    // The order a parked order's lines make, priced on a short-lived engine
    // (installed as the parked orders' computation at start).
    static std::shared_ptr<VQOrder> computeHangOrder(const VQHangOrder& hangOrder);
    void deleteLastSetPromotionWithGroupUid(std::int64_t comboGroupUid);
    void deleteSetPromotionsWithGroupUid(std::int64_t comboGroupUid);
    void deleteUnLockSetPromotionsWithGroupUid(std::int64_t comboGroupUid, bool isDeleteLast);
    void deleteItemsInOriginalItems(const Items& items);
    static bool hasNODeletedItem(const Items& items);
    bool hasSameComboGroupExitWithNewAddComboGroup(const VQNLockPromotionComboGroup& group);
    double totalProductQuantity() const;

    // ---- Quantity change and rebuild ----
    void traverseItem(const std::shared_ptr<VQItem>& item, double incQuantity);
    Items resetItems(const Items& items);
    static bool hasManualDiscountType(const VQItem& item);
    static void resetItemsOrder(const Items& items);
    static bool isLockItem(const VQItem& item, const Items& lockItems);

    // ---- Removing lines ----
    void removeItem(const std::shared_ptr<VQItem>& item);
    void deleteItem(const VQItem& item);
    // Several lines: one rebuild and one recompute at the end (the same lists
    // and amounts as one deleteItem per line).
    void deleteItems(const Items& items);
    void removeItems(const Items& items);
    // Rebuilds the cart from its result lines without member pricing; a
    // cashier's manual discount stays.
    void updateOrderAmount();
    // Moves a quantity change of one product into the result's order, without a recompute.
    void modifyItem(const VQItem& newItem, const VQItem& oldItem);
    // Copies the result's amounts into the order, without a recompute.
    void deleteOrderItem();

    // ---- Pay-time finalisation ----
    // The order as it would be paid: copies of the result lines with the
    // whole-order discount, point exchanges and attribute surcharges written
    // in, then the shopping cards matched against them. The engine's lines
    // are not changed; finalising twice gives the same lines.
    std::shared_ptr<VQOrder> preFinalizeOrder(const VQPayInfo& payInfo, const platform::Decimal& tmpOrderDiscount);
    std::shared_ptr<VQOrder> computeOrderAndOrderItemAmount(const VQPayInfo& payInfo,
                                                            const platform::Decimal& tmpOrderDiscount);

    // ---- Shopping cards ----
    using Cards = QList<std::shared_ptr<VQShoppingCard>>;
    using CardCosts = QList<std::shared_ptr<VQShoppingCardCost>>;
    using Payments = QList<std::shared_ptr<VQTicketPayment>>;
    void setCustomerShoppingCardList(std::optional<Cards> cards) { shoppingCardList = std::move(cards); }
    Cards loadShoppingCardList() const;
    static std::optional<Cards> filterExpireDateTimeWithShoppingCardList(const std::optional<Cards>& cards);
    // The largest amount each valid card could pay for the lines (lowering
    // the lines' net amounts as the cards take them).
    void processCustomerShoppingCardWithOrderItems(const Items& items);
    // One card pays what it can of one line it covers; both change in place.
    static void filteCategoryrScope(VQShoppingCard& card, VQItem& item, CardCosts& costs);
    void processMemberCenterCustomerShoppingCardWithOrderItems(const Items& items, VQShoppingCard& card);
    platform::Decimal maxTotalAmountForShoppingCardList() const;
    CardCosts resetShoppingCardListWithPaymentAmount(const platform::Decimal& payment) const;
    void resetShoppingCardListIntegralWithPaymentAmount(const platform::Decimal& payment);
    // Moves what the cards pay out of the stored-value payments into one
    // shopping-card payment (code 19) and records the card amounts.
    Payments processCustomerShoppingCardWithTicketpayments(const Payments& payments);
    static bool isProcessShoppingCardWithTicketpayments(const Payments& payments);
    static platform::Decimal debitPaymentAmountWithTicketpayments(const Payments& payments);
    static void deleteDebitPaymentWithTicketpayments(Payments& payments);

    // ---- Stock upkeep and beauty guiders ----
    // Writes the stock the order's lines take (a refund gives it back), one
    // change per product, in one transaction. Whether it was committed.
    static bool maintainLocalProductStockForSale(const VQOrder& order);
    static bool updateStockWithProductUid(std::int64_t productUid, double stock, double quantity, bool isRefund);
    static bool shouldOpenDrawer() { return true; }
    // Whether the last run used a promotion coupon chosen for the sale.
    bool isUseCoupon();
    // The pay method's surcharge on the current result (replacing an earlier
    // one), and taking it off; both pass to the promotion engine.
    void computeExtraChargeWithUniversalPayMethod(const VQNUniversalPayMethod& payMethod);
    void removeExtraCharge();
    // The current result's surcharge and its rate; 0 without one.
    platform::Decimal extraCharge() const;
    platform::Decimal extraChargeRate() const;
    void saveBeautyGuiderUids(const QList<std::int64_t>& uids);
    QList<std::int64_t> getBeautyGuiderUids() const;
    void removeBeautyGuiderUids();

    // ---- Fields ----
    std::shared_ptr<VQOrder> order;
    Items originalItems;
    Items orderOriginalItems;
    QList<std::shared_ptr<VQOrder>> orders;
    std::shared_ptr<VQMember> member;
    std::shared_ptr<VQPromotion> promotion;
    std::optional<ExchangeProductMap> customerPointExchangeProductMap;
    std::optional<QList<std::shared_ptr<VQShoppingCard>>> shoppingCardList;
    std::optional<QList<std::shared_ptr<VQShoppingCardCost>>> maxShoppingCardCostList;
    std::optional<QList<std::shared_ptr<VQShoppingCardCost>>> lastShoppingCardCostList;
    platform::Decimal zero = platform::Decimal(0);
    platform::Decimal hundred = platform::Decimal(100);
    std::int64_t orderNumber = 0;
    bool isRefund = false;
    bool isCustomerPointExchangeProductStatus = false;
    bool popupCustomerPointExchangeProductUI = false;
    bool closeMemberDiscount = false;
    bool fetchFromHangOrderStatus = false;
    bool computeRuleStatus = false;
    std::int32_t payFlag = 0;
    QString paymentInfo;
    PassProductNotice popNoticeUsePassProductBlock;

    std::shared_ptr<VQOrder> getOrder() const { return order; }
    std::shared_ptr<VQMember> getMember() const { return member; }

private:
    struct Tag {};
    explicit VQOrderManager(Tag); // the members only; copy() fills them
    void assertOwnerThread() const;
    Groups& lockedGroups() const;
    Items itemsForLockPromotionComboGroups() const;
    // The rebuild shared by deleteItem and deleteItems.
    void rebuildAfterDelete(const Items& working);
    static std::shared_ptr<VQOrder> priceParkedLines(const Items& lines);
    void takeLineOut(const VQItem& item, Items& working) const;

    QThread* owner_ = nullptr;
    std::shared_ptr<void> foregroundObservation_;
};
