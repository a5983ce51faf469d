#pragma once

#include "api/VQError.h"
#include "orders/VQThirdProductOrder.h"
#include "partners/VQThirdCardCouponDetalRequest.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class VQThirdCardCouponRequest;
class VQThirdPayRequest;

// The consumptions of one order as the cloud relay records them.
struct VQZQVCardConsumeRequest {
    QString account;
    QString password;
    QList<VQThirdCardCouponDetalRequest> list;
    // The store account and password (from the keychain) of the signed-in store.
    static VQZQVCardConsumeRequest make(const QList<VQThirdCardCouponDetalRequest>& list);
};

// Requests to the partner chain's platforms: the order detail of its order
// platform, the member-code and card payments of its pay services, and the
// relay on the cloud that records card consumptions.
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

    // ---- Payments ----
    // The partner's pay services live under the order service's base URL.
    // Every answer is {"code", "msg", ...}: code 100 is success; the card
    // service answers 144 when a card's balance is too low, with "balance"
    // (fen). Blocks run on the main queue.
    using CardsBlock = std::function<void(const QList<VQThirdCardCouponDetalRequest>& consumed)>;
    using CardRefusalBlock = std::function<void(const QJsonObject& reply)>;
    using FlagBlock = std::function<void(bool succeeded)>;

    // Pays the member code's parts that exist, one at a time, in the order
    // coupon, member card, stored-value card, gift card ("zqv/member/pay",
    // {"rs_order_no", "member_code", "part", "amount", "coupon_code"}). Each
    // part paid queues its reversal ("zqv/member/refund", with its
    // "trade_no"); when a part fails the reversals run first in, first out,
    // and then the failure block gets the reply's "msg" ("未知错误" when the
    // exchange itself failed).
    static void sentRequest(const std::shared_ptr<VQThirdPayRequest>& request, VoidBlock completionBlock,
                            FailureBlock failureBlock);
    // Consumes the request's cards one after another ("zqv/card/consume",
    // {"ctno", "cmoney", "orderid"}); a reply of code 100 records the
    // service's "orderid", "cardType" and "balance" on the consumption. On
    // 144 the cards consumed so far are reversed ("zqv/card/reverse") and the
    // error block gets the reply; on any other reply or a failed exchange
    // likewise, then the failure block with the reply's "msg".
    static void requestThirdCardConsume(const std::shared_ptr<VQThirdCardCouponRequest>& request,
                                        CardsBlock completionBlock, CardRefusalBlock errorCompletionBlock,
                                        FailureBlock failureBlock);
    // Records the consumptions on the cloud relay "qiguolan/consume" of the
    // partner card context: YES when the answer's "status" is "success".
    static void requestThirdCardConsume(const VQZQVCardConsumeRequest& request, FlagBlock completionBlock);

private:
    VQThirdHttpManager() = default;
};
