#include "partners/VQThirdHttpManager.h"

#include "api/VQAPIOperation.h"
#include "api/VQAPISettings.h"

#include <QJsonValue>
#include <QVariantMap>

#include <any>
#include <utility>

VQThirdHttpManager& VQThirdHttpManager::sharedInstance()
{
    static VQThirdHttpManager instance;
    return instance;
}

void VQThirdHttpManager::requestOrderInfo(const QString& orderNo, OrderInfoBlock successBlock,
                                          FailureBlock failureBlock)
{
    QVariantMap body;
    if (!orderNo.isNull())
        body.insert(QStringLiteral("order_no"), orderNo);
    VQAPIOperation::sharedInstance().requestPartnerWithUrl(
        VQAPISettings::orderServiceBaseUrl() + QStringLiteral("zqv/order/orderInfo"), VQAPIRequestObject(body),
        [](const QJsonValue& answer) { return std::any(answer); },
        [successBlock = std::move(successBlock)](const std::any& object) {
            const QJsonValue* answer = std::any_cast<QJsonValue>(&object);
            const QJsonValue data = answer ? answer->toObject().value(QStringLiteral("data")) : QJsonValue();
            if (successBlock)
                successBlock(data.isObject() ? std::optional<QJsonObject>(data.toObject()) : std::nullopt);
        },
        [failureBlock = std::move(failureBlock)](const VQError& error) {
            if (failureBlock)
                failureBlock(error);
        });
}

void VQThirdHttpManager::sentOrderList(const QList<std::shared_ptr<VQThirdProductOrder>>& orderList,
                                       std::int32_t requestIndex, VoidBlock completionBlock, FailureBlock failureBlock)
{
    if (requestIndex < 0 || requestIndex >= orderList.size()) {
        if (completionBlock)
            completionBlock();
        return;
    }
    const std::shared_ptr<VQThirdProductOrder> order = orderList.at(requestIndex);
    requestOrderInfo(
        order ? order->orderNo : QString(),
        [this, orderList, requestIndex, order, completionBlock, failureBlock](const std::optional<QJsonObject>& data) {
            if (!data) {
                if (completionBlock)
                    completionBlock();
                return;
            }
            if (order)
                order->thirdProductOrderInfo = *data;
            sentOrderList(orderList, requestIndex + 1, completionBlock, failureBlock);
        },
        [completionBlock](const VQError&) {
            if (completionBlock)
                completionBlock();
        });
}
