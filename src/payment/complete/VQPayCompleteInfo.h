#pragma once

#include <QList>

#include <cstdint>
#include <functional>
#include <memory>

class VQItem;
class VQMember;
class VQOrder;
class VQPayInfo;
class VQProductOrder;
class VQShoppingCardCost;

// What one pay completion works on. Building or copying the record copies
// every object and list element, so the completion never changes the caller's
// state and the caller's later changes never reach the completion.
class VQPayCompleteInfo {
public:
    using Items = QList<std::shared_ptr<VQItem>>;
    using ShoppingCardCosts = QList<std::shared_ptr<VQShoppingCardCost>>;

    VQPayCompleteInfo() = default;
    VQPayCompleteInfo(std::int64_t receiptOrderType, bool isRefundMode, const std::shared_ptr<VQPayInfo>& payInfo,
                      const std::shared_ptr<VQProductOrder>& onlineOrder, const std::shared_ptr<VQMember>& member,
                      const std::shared_ptr<VQOrder>& order, const ShoppingCardCosts& shoppingCardCosts,
                      bool fetchFromHangOrderStatus, bool isCustomerPointExchangeProductStatus, const Items& items,
                      const Items& passProductItems, std::function<void()> payCompleteBlock);
    VQPayCompleteInfo(const VQPayCompleteInfo& other);
    VQPayCompleteInfo& operator=(const VQPayCompleteInfo& other);
    VQPayCompleteInfo(VQPayCompleteInfo&&) = default;
    VQPayCompleteInfo& operator=(VQPayCompleteInfo&&) = default;
    ~VQPayCompleteInfo() = default;

    // 0 cashier document, 1 point exchange, 2 shopping card, 3 pass product:
    // names the document in the save-failure log.
    std::int64_t receiptOrderType = 0;
    // Money goes back: card balances on the receipt rise instead of falling.
    bool isRefundMode = false;
    std::shared_ptr<VQPayInfo> payInfo;
    std::shared_ptr<VQProductOrder> onlineOrder; // kept for the caller only
    std::shared_ptr<VQMember> member;
    std::shared_ptr<VQOrder> order;
    ShoppingCardCosts shoppingCardCosts;
    // Fetched from a parked order: its kitchen slips and labels were printed then.
    bool fetchFromHangOrderStatus = false;
    bool isCustomerPointExchangeProductStatus = false;
    Items items;            // priced lines as the promotion engine left them
    Items passProductItems; // lines paid from the member's pass products
    std::function<void()> payCompleteBlock; // on the main queue at the end

private:
    void copyFrom(const VQPayCompleteInfo& other);
};
