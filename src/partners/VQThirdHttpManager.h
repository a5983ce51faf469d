#pragma once

#include "api/VQError.h"
#include "orders/VQThirdProductOrder.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Requests to the partner chain's platforms. Only what the online-order poll
// needs so far: the order detail of the partner's order platform.
class VQThirdHttpManager {
public:
    using VoidBlock = std::function<void()>;
    using FailureBlock = std::function<void(const VQError& error)>;
    using OrderInfoBlock = std::function<void(const std::optional<QJsonObject>& data)>;

    static VQThirdHttpManager& sharedInstance();

    // From `requestIndex` on, fetches each order's detail in turn into its
    // `thirdProductOrderInfo`. The walk ends with exactly one call of the
    // completion block: past the end of the list (at once for an empty
    // list), at the first failed fetch, or at an answer without data; the
    // orders not reached keep no detail. The failure block is kept for
    // callers that want it but is never called: a failed detail is not a
    // failed walk.
    void sentOrderList(const QList<std::shared_ptr<VQThirdProductOrder>>& orderList, std::int32_t requestIndex,
                       VoidBlock completionBlock, FailureBlock failureBlock);

    // The partner platform's order-information operation for one order
    // number: the answer's "data" object (nothing when the answer has none),
    // or the error. Its wire form (path "zqv/order/orderInfo" under the order
    // service, body {"order_no"}) is this function's alone: the partner has
    // not published it, so everything else goes through here.
    void requestOrderInfo(const QString& orderNo, OrderInfoBlock successBlock, FailureBlock failureBlock);

private:
    VQThirdHttpManager() = default;
};
