#include "payment/complete/VQPayCompleteInfo.h"

#include "members/VQMember.h"
#include "members/VQShoppingCardCost.h"
#include "orders/VQProductOrder.h"
#include "payment/VQPayInfo.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <utility>

namespace vqpaycompleteinfo_detail {

template <class T>
QList<std::shared_ptr<T>> copies(const QList<std::shared_ptr<T>>& list)
{
    QList<std::shared_ptr<T>> result;
    result.reserve(list.size());
    for (const auto& element : list)
        result.append(element ? element->copy() : nullptr);
    return result;
}

} // namespace vqpaycompleteinfo_detail

VQPayCompleteInfo::VQPayCompleteInfo(std::int64_t receiptOrderType, bool isRefundMode,
                                     const std::shared_ptr<VQPayInfo>& payInfo,
                                     const std::shared_ptr<VQProductOrder>& onlineOrder,
                                     const std::shared_ptr<VQMember>& member, const std::shared_ptr<VQOrder>& order,
                                     const ShoppingCardCosts& shoppingCardCosts, bool fetchFromHangOrderStatus,
                                     bool isCustomerPointExchangeProductStatus, const Items& items,
                                     const Items& passProductItems, std::function<void()> payCompleteBlock)
{
    VQPayCompleteInfo shared;
    shared.receiptOrderType = receiptOrderType;
    shared.isRefundMode = isRefundMode;
    shared.payInfo = payInfo;
    shared.onlineOrder = onlineOrder;
    shared.member = member;
    shared.order = order;
    shared.shoppingCardCosts = shoppingCardCosts;
    shared.fetchFromHangOrderStatus = fetchFromHangOrderStatus;
    shared.isCustomerPointExchangeProductStatus = isCustomerPointExchangeProductStatus;
    shared.items = items;
    shared.passProductItems = passProductItems;
    shared.payCompleteBlock = std::move(payCompleteBlock);
    copyFrom(shared);
}

VQPayCompleteInfo::VQPayCompleteInfo(const VQPayCompleteInfo& other)
{
    copyFrom(other);
}

VQPayCompleteInfo& VQPayCompleteInfo::operator=(const VQPayCompleteInfo& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

void VQPayCompleteInfo::copyFrom(const VQPayCompleteInfo& other)
{
    using vqpaycompleteinfo_detail::copies;
    receiptOrderType = other.receiptOrderType;
    isRefundMode = other.isRefundMode;
    payInfo = other.payInfo ? other.payInfo->copy() : nullptr;
    onlineOrder = other.onlineOrder ? std::make_shared<VQProductOrder>(*other.onlineOrder) : nullptr;
    member = other.member ? std::make_shared<VQMember>(*other.member) : nullptr;
    // The lines too: the finalisation writes into the order's lines.
    order = other.order ? other.order->deepcopy() : nullptr;
    shoppingCardCosts = copies(other.shoppingCardCosts);
    fetchFromHangOrderStatus = other.fetchFromHangOrderStatus;
    isCustomerPointExchangeProductStatus = other.isCustomerPointExchangeProductStatus;
    items = copies(other.items);
    passProductItems = copies(other.passProductItems);
    payCompleteBlock = other.payCompleteBlock;
}
