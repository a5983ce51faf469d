// Online orders on the cloud: their state changes and the polls of the
// store's own and the partner chain's unfinished orders.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIOperation.h"
#include "api/VQAPIService2.h"
#include "api/VQAPISettings.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQStoreAPIService.h"
#include "core/options/VQAppContext.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/time/DateFormats.h"
#include "orders/VQNetWorkOrderTool.h"
#include "orders/VQOrderNotice.h"
#include "orders/VQProductOrder.h"
#include "orders/VQProductOrderRequest.h"
#include "orders/VQProductThirdOrderRequest.h"
#include "orders/VQThirdProductOrder.h"
#include "partners/VQThirdHttpManager.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QTime>

#include <algorithm>
#include <any>
#include <atomic>
#include <utility>

namespace vqnmainhttpmanageronlineorders_detail {

// "account" and, when there is one, "orderNo".
QVariantMap stateBody(const QString& orderNo)
{
    QVariantMap body;
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    if (!orderNo.isNull())
        body.insert(QStringLiteral("orderNo"), orderNo);
    return body;
}

// The "result" of an answer (or of a failed answer), empty when it has none.
QJsonObject resultOf(const QJsonValue& answer)
{
    return answer.toObject().value(QStringLiteral("result")).toObject();
}

std::int32_t stateOf(const QJsonObject& result)
{
    return foundation::intValue(result.value(QStringLiteral("state")));
}

QString orderNoOf(const QJsonObject& result)
{
    return foundation::textValue(result.value(QStringLiteral("orderNo")));
}

// Sends a state change; `onAnswer` and `onError` run on a worker thread.
void sendStateChange(const char* path, const QString& orderNo, std::function<void(const QJsonObject&)> onAnswer,
                     std::function<void(const VQError&)> onError)
{
    vqfacade::call(
        VQStoreAPIService::sharedInstance(), QString::fromLatin1(path), stateBody(orderNo),
        [onAnswer = std::move(onAnswer)](const QJsonObject& answer) {
            platform::dispatchGlobal([onAnswer, answer] { onAnswer(resultOf(answer)); });
        },
        [onError = std::move(onError)](const VQError& error) {
            platform::dispatchGlobal([onError, error] { onError(error); });
        });
}

void stateOperation(const char* path, const QString& orderNo, VQNMainHttpManager::OrderStateBlock completionBlock,
                    VQNMainHttpManager::OrderStateFailureBlock failureBlock)
{
    sendStateChange(
        path, orderNo,
        [completionBlock](const QJsonObject& result) {
            if (completionBlock)
                completionBlock(stateOf(result), orderNoOf(result));
        },
        [failureBlock](const VQError& error) {
            const QJsonObject result = resultOf(error.responseObject);
            if (failureBlock)
                failureBlock(error, orderNoOf(result), stateOf(result));
        });
}

// The start of today in the device's calendar and time zone.
QString startOfToday()
{
    return DateFormats::string(QDateTime(platform::Clock::now().date(), QTime(0, 0, 0)));
}

} // namespace vqnmainhttpmanageronlineorders_detail

namespace onlineorders = vqnmainhttpmanageronlineorders_detail;

void VQNMainHttpManager::requestNewOrderReceived(const QString& orderNo, OrderStateBlock completionBlock,
                                                 OrderStateFailureBlock failureBlock)
{
    onlineorders::stateOperation("pos/v1_02/order/NewOrderReceived", orderNo, std::move(completionBlock),
                                 std::move(failureBlock));
}

void VQNMainHttpManager::requestNewOrderComfirm(const QString& orderNo, OrderStateBlock completionBlock,
                                                OrderStateFailureBlock failureBlock)
{
    onlineorders::sendStateChange(
        "pos/v1_02/order/neworderconfirm", orderNo,
        [completionBlock](const QJsonObject& result) {
            if (completionBlock)
                completionBlock(onlineorders::stateOf(result), onlineorders::orderNoOf(result));
        },
        [completionBlock, failureBlock](const VQError& error) {
            // The cloud reports an order another device already accepted as a
            // failure carrying state 5: for this store it is accepted.
            const QJsonObject answer = error.responseObject.toObject();
            const QJsonValue data = answer.value(QStringLiteral("Data"));
            if (data.isObject() && data.toObject().contains(QStringLiteral("result"))) {
                const QJsonObject accepted = onlineorders::resultOf(data);
                if (onlineorders::stateOf(accepted) == 5) {
                    if (completionBlock)
                        completionBlock(5, onlineorders::orderNoOf(accepted));
                    return;
                }
            }
            const QJsonObject result = onlineorders::resultOf(answer);
            if (failureBlock)
                failureBlock(error, onlineorders::orderNoOf(result), onlineorders::stateOf(result));
        });
}

void VQNMainHttpManager::requestOrderShipping(const QString& orderNo, OrderStateBlock completionBlock,
                                              OrderStateFailureBlock failureBlock)
{
    onlineorders::stateOperation("pos/v1_02/order/ship", orderNo, std::move(completionBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestOrderComplete(const QString& orderNo, OrderCompleteBlock completionBlock,
                                              OrderStateFailureBlock failureBlock)
{
    onlineorders::sendStateChange(
        "pos/v1_02/order/complete", orderNo,
        [completionBlock](const QJsonObject& result) {
            if (completionBlock)
                completionBlock(onlineorders::stateOf(result), onlineorders::orderNoOf(result),
                                foundation::boolValue(result.value(QStringLiteral("isDirty"))));
        },
        [failureBlock](const VQError& error) {
            const QJsonObject result = onlineorders::resultOf(error.responseObject);
            if (failureBlock)
                failureBlock(error, onlineorders::orderNoOf(result), onlineorders::stateOf(result));
        });
}

void VQNMainHttpManager::requestOrderCancel(const QString& orderNo, OrderStateBlock completionBlock,
                                            OrderStateFailureBlock failureBlock)
{
    onlineorders::stateOperation("pos/v1_02/order/cancel", orderNo, std::move(completionBlock),
                                 std::move(failureBlock));
}

void VQNMainHttpManager::requestOrderCompleteWithOrderNotice(const std::shared_ptr<VQOrderNotice>& orderNotice,
                                                             NoticeCompleteBlock completionBlock,
                                                             FailureBlock failureBlock)
{
    vqfacade::callShowing(
        "处理中...", VQStoreAPIService::sharedInstance(), QStringLiteral("pos/v1_02/order/complete"),
        onlineorders::stateBody(orderNotice ? orderNotice->orderNO : QString()),
        [completionBlock = std::move(completionBlock)](const QJsonObject& answer) {
            const QJsonObject result = onlineorders::resultOf(answer);
            if (completionBlock)
                completionBlock(onlineorders::stateOf(result),
                                foundation::boolValue(result.value(QStringLiteral("isDirty"))));
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestOrderComplete(const QVariantMap& body, VoidBlock successBlock,
                                              FailureBlock failureBlock)
{
    vqfacade::call(
        VQStoreAPIService::sharedInstance(), QStringLiteral("pos/v1_02/order/complete"), body,
        [successBlock = std::move(successBlock)](const QJsonObject&) {
            if (successBlock)
                successBlock();
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestUnCompleteOrders(const std::shared_ptr<VQProductOrderRequest>& request,
                                                 UnCompleteOrdersBlock successBlock, FailureBlock failureBlock)
{
    QVariantMap body;
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    if (request && !request->startTime.isNull())
        body.insert(QStringLiteral("startTime"), request->startTime);
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/productOrder/queryUnCompleteOrdersIncludeCancelOrder"),
        body,
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            platform::dispatchGlobal([successBlock, answer] {
                const QJsonObject data = answer.value(QStringLiteral("data")).toObject();
                const QString nextQueryStartTime =
                    foundation::textValue(data.value(QStringLiteral("nextQueryStartTime")));
                const ProductOrderList orders =
                    VQNetWorkOrderTool::transProductOrderWithDictArray(data.value(QStringLiteral("orders")).toArray());
                if (successBlock)
                    successBlock(nextQueryStartTime, orders);
            });
        },
        [failureBlock = std::move(failureBlock)](const VQError& error) {
            platform::dispatchGlobal([failureBlock, error] {
                if (failureBlock)
                    failureBlock(error);
            });
        });
}

void VQNMainHttpManager::requestUnCompleteThirdOrders(const std::shared_ptr<VQProductThirdOrderRequest>& request,
                                                      UnCompleteThirdOrdersBlock successBlock,
                                                      FailureBlock failureBlock)
{
    // The partner learns who asks from the account; the store's password
    // stays on the device.
    QVariantMap body;
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    const QString maxtime = request ? request->maxtime : QString();
    body.insert(QStringLiteral("startTime"), maxtime.isEmpty() ? onlineorders::startOfToday() : maxtime);

    VQAPIOperation::sharedInstance().requestPartnerWithUrl(
        VQAPISettings::orderServiceBaseUrl() + QStringLiteral("zqv/order/pollingOrders"), VQAPIRequestObject(body),
        [](const QJsonValue& answer) { return std::any(answer); },
        [successBlock](const std::any& object) {
            const QJsonValue* answer = std::any_cast<QJsonValue>(&object);
            const QJsonObject result = onlineorders::resultOf(answer ? *answer : QJsonValue());
            platform::dispatchGlobal([successBlock, result] {
                const QString maxTime = foundation::textValue(result.value(QStringLiteral("maxTime")));
                ThirdProductOrderList orders = VQNetWorkOrderTool::transThirdProductOrderWithDictArray(
                    result.value(QStringLiteral("orders")).toArray());
                std::stable_sort(orders.begin(), orders.end(), [](const auto& a, const auto& b) {
                    return a->timestamp < b->timestamp;
                });
                if (orders.isEmpty()) {
                    if (successBlock)
                        successBlock(maxTime, orders);
                    return;
                }
                // However the walk ends, the poll succeeds once, on a worker.
                auto ended = std::make_shared<std::atomic<bool>>(false);
                auto finish = [successBlock, maxTime, orders, ended] {
                    if (ended->exchange(true))
                        return;
                    platform::dispatchGlobal([successBlock, maxTime, orders] {
                        if (successBlock)
                            successBlock(maxTime, orders);
                    });
                };
                VQThirdHttpManager::sharedInstance().sentOrderList(orders, 0, finish,
                                                                   [finish](const VQError&) { finish(); });
            });
        },
        [failureBlock = std::move(failureBlock)](const VQError& error) {
            platform::dispatchGlobal([failureBlock, error] {
                if (failureBlock)
                    failureBlock(error);
            });
        });
}
