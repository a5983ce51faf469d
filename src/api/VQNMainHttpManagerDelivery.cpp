// Deliveries of online orders by a delivery platform, the meal-ready notice
// and the online-order history.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQStoreAPIService.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "orders/VQProductOrder.h"
#include "orders/VQProductOrderItem.h"
#include "platform/dispatch/Clock.h"
#include "push/VQNotifyStampDao.h"

#include <QJsonValue>
#include <QRandomGenerator>
#include <QVariant>
#include <QVariantList>

#include <utility>

namespace vqnmainhttpmanagerdelivery_detail {

// "account" as the store's requests carry it: left out when there is none.
void insertAccount(QVariantMap& body)
{
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
}

QVariant number(std::int64_t value)
{
    return QVariant::fromValue<qint64>(value);
}

// The delivery item of one order line; a value the line lacks leaves its key out.
QVariantMap deliveryItem(const VQProductOrderItem& item)
{
    QVariantMap entry;
    if (!item.productBarcode.isNull())
        entry.insert(QStringLiteral("code"), item.productBarcode);
    if (!item.productName.isNull())
        entry.insert(QStringLiteral("name"), item.productName);
    if (!item.productQuantity.isNaN())
        entry.insert(QStringLiteral("quantity"), QVariant::fromValue(item.productQuantity));
    if (!item.productSellPrice.isNaN())
        entry.insert(QStringLiteral("actualPrice"), QVariant::fromValue(item.productSellPrice));
    for (const char* key : {"size", "isNeedPackage", "isAgentPurchase", "agentPurchasePrice"})
        entry.insert(QLatin1String(key), 0);
    return entry;
}

// The time in milliseconds followed by two random numbers of 1 to 999: new
// on every call, so that asking twice makes two delivery orders the
// platform can tell apart.
std::int64_t newDeliveryUid()
{
    const QString digits = QStringLiteral("%1%2%3")
                               .arg(platform::Clock::nowMSecsSinceEpoch())
                               .arg(QRandomGenerator::global()->bounded(1, 1000))
                               .arg(QRandomGenerator::global()->bounded(1, 1000));
    return digits.toLongLong();
}

QVariantMap deliveryBody(const VQProductOrder& order)
{
    QVariantList items;
    std::int64_t cargoNum = 0;
    for (const std::shared_ptr<VQProductOrderItem>& item : order.orderItems) {
        if (!item)
            continue;
        items.append(deliveryItem(*item));
        // Pieces: each line's whole units.
        if (!item->productQuantity.isNaN())
            cargoNum += item->productQuantity.longLongValue();
    }
    QVariantMap body{{QStringLiteral("logisticsOrderUid"), number(newDeliveryUid())},
                     {QStringLiteral("webOrderNo"), order.orderNo.isNull() ? order.webOrderNo : order.orderNo},
                     {QStringLiteral("cargoNum"), number(cargoNum)},
                     {QStringLiteral("cargoWeight"), 0},
                     {QStringLiteral("items"), items}};
    if (body.value(QStringLiteral("webOrderNo")).toString().isNull())
        body.remove(QStringLiteral("webOrderNo"));
    insertAccount(body);
    if (VQUserConfigAssist::configValueByConfigTypeNumber(146).toLongLong() == 4)
        body.insert(QStringLiteral("cargoType"), number(order.cargoType));
    return body;
}

// A delivery call: "data" to the success block; a failure shows the
// standard alert, then reaches the failure block.
void deliveryCall(const char* path, const QVariantMap& body, VQNMainHttpManager::ValueBlock successBlock,
                  VQNMainHttpManager::FailureBlock failureBlock)
{
    vqfacade::call(
        VQAPIService2::sharedInstance(), QString::fromLatin1(path), body,
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            if (successBlock)
                successBlock(answer.value(QStringLiteral("data")));
        },
        [failureBlock = std::move(failureBlock)](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            if (failureBlock)
                failureBlock(error);
        });
}

// Operations on an order that is not there send nothing.
bool refuseWithoutOrder(const std::shared_ptr<VQProductOrder>& order, const VQNMainHttpManager::FailureBlock& failure)
{
    if (order)
        return false;
    const VQError error = vqfacade::localError(vqfacade::text("数据错误"));
    vqfacade::showAlert(error.errorMessage);
    if (failure)
        failure(error);
    return true;
}

} // namespace vqnmainhttpmanagerdelivery_detail

namespace delivery = vqnmainhttpmanagerdelivery_detail;

void VQNMainHttpManager::requestDeliveryByOrder(const std::shared_ptr<VQProductOrder>& order, ValueBlock successBlock,
                                                FailureBlock failureBlock)
{
    if (delivery::refuseWithoutOrder(order, failureBlock))
        return;
    delivery::deliveryCall("pos/v1/logisticsOrder/addByProductOrder", delivery::deliveryBody(*order),
                           std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestCancelDeliveryOrder(const std::shared_ptr<VQProductOrder>& order,
                                                    std::int32_t cancelReasonId, const QString& cancelReason,
                                                    ValueBlock successBlock, FailureBlock failureBlock)
{
    if (delivery::refuseWithoutOrder(order, failureBlock))
        return;
    QVariantMap body{{QStringLiteral("logisticsOrderUid"), delivery::number(order->logisticsOrderUid)},
                     {QStringLiteral("cancelReasonId"), cancelReasonId}};
    if (!cancelReason.isNull())
        body.insert(QStringLiteral("cancelReason"), cancelReason);
    delivery::insertAccount(body);
    delivery::deliveryCall("pos/v1/logisticsOrder/cancelLogisticsOrder", body, std::move(successBlock),
                           std::move(failureBlock));
}

void VQNMainHttpManager::requestDeliveryCancelReasons(const std::shared_ptr<VQProductOrder>& order,
                                                      ValueBlock successBlock, FailureBlock failureBlock)
{
    if (delivery::refuseWithoutOrder(order, failureBlock))
        return;
    // Only a missing platform falls back; an empty one is asked as it is.
    QVariantMap body{{QStringLiteral("platForm"), order->logisticsPlatform.isNull() ? QStringLiteral("FengNiaoPaoTui")
                                                                                    : order->logisticsPlatform},
                     {QStringLiteral("UserCanceled"), 0}};
    delivery::insertAccount(body);
    delivery::deliveryCall("pos/v1/logisticsOrder/queryCancelReasons", body, std::move(successBlock),
                           std::move(failureBlock));
}

void VQNMainHttpManager::requestDeliveryDetailByOrder(const std::shared_ptr<VQProductOrder>& order,
                                                      ValueBlock successBlock, FailureBlock failureBlock)
{
    if (delivery::refuseWithoutOrder(order, failureBlock))
        return;
    QVariantMap body{{QStringLiteral("logisticsOrderUid"), delivery::number(order->logisticsOrderUid)}};
    delivery::insertAccount(body);
    delivery::deliveryCall("pos/v1/logisticsOrder/queryOrderDetail", body, std::move(successBlock),
                           std::move(failureBlock));
}

void VQNMainHttpManager::requestSFCargoType(const std::shared_ptr<VQProductOrder>&, ValueBlock successBlock,
                                            FailureBlock failureBlock)
{
    QVariantMap body{{QStringLiteral("platForm"), QStringLiteral("ShunFeng")}};
    delivery::insertAccount(body);
    delivery::deliveryCall("pos/v1/logisticsOrder/queryPlatformConstants", body, std::move(successBlock),
                           std::move(failureBlock));
}

void VQNMainHttpManager::requestMessageMealNoticeWithOrderId(std::int64_t orderId, const QString& orderDetail,
                                                             const QString& remark, VoidBlock successBlock,
                                                             FailureBlock failureBlock)
{
    QVariantMap body{{QStringLiteral("orderId"), delivery::number(orderId)}};
    if (!orderDetail.isNull())
        body.insert(QStringLiteral("orderDetail"), orderDetail);
    if (!remark.isNull())
        body.insert(QStringLiteral("remark"), remark);
    delivery::insertAccount(body);
    vqfacade::call(
        VQStoreAPIService::sharedInstance(), QStringLiteral("pos/v1/message/mealnotice"), body,
        [successBlock = std::move(successBlock)](const QJsonObject&) {
            if (successBlock)
                successBlock();
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestHistoryOrder(std::int64_t startIndex, ValueBlock successBlock,
                                             FailureBlock failureBlock)
{
    const std::optional<VQNotifyStamp> stamp = VQNotifyStampDao::findLastOrderData();
    VQStoreAPIService::setTimeout(30);
    QVariantMap body{{QStringLiteral("lastMessageId"), delivery::number(stamp ? stamp->LastId : 0)},
                     {QStringLiteral("pageSize"), QStringLiteral("100")},
                     {QStringLiteral("startIndex"), delivery::number(startIndex)},
                     {QStringLiteral("isMoreTime"), 0},
                     {QStringLiteral("UserCanceled"), 0}};
    const QString userId = VQAppContext::getUserid();
    if (!userId.isNull())
        body.insert(QStringLiteral("userId"), userId);
    // Without a stamp there is no time to send: the key stays out.
    if (stamp && !stamp->LastTime.isNull())
        body.insert(QStringLiteral("lastMessateTime"), stamp->LastTime);
    delivery::insertAccount(body);
    vqfacade::callShowing(
        "正在获取历史订单...", VQStoreAPIService::sharedInstance(),
        QStringLiteral("pushNotification/v1/Notify/QueryHistoryOrder"), body,
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            if (successBlock)
                successBlock(answer.value(QStringLiteral("result")));
        },
        std::move(failureBlock));
}
