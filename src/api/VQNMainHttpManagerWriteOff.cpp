// Write-off of web-shop group-buy and bargain orders at the counter: the
// load checks whether this store may write the order off.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "catalog/VQProductDao.h"
#include "core/options/VQAppContext.h"
#include "foundation/json/JsonHelpers.h"
#include "orders/VQGroupOrderDetailModel.h"

#include <QJsonArray>
#include <QJsonValue>

#include <utility>
#include <variant>

namespace vqnmainhttpmanagerwriteoff_detail {

using GroupOrder = std::shared_ptr<VQGroupOrderDetailModel>;

QVariantMap body(const char* uidKey, const QString& uid)
{
    QVariantMap body;
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    // The pipeline keeps it out of the signed body.
    const QString password = VQAppContext::getPassword();
    if (!password.isNull())
        body.insert(QStringLiteral("password"), password);
    if (!uid.isNull())
        body.insert(QLatin1String(uidKey), uid);
    return body;
}

// A refusal: only the message is set (code 0, not from the server).
VQError refusal(const char* chinese)
{
    VQError error;
    error.errorMessage = vqfacade::text(chinese);
    return error;
}

bool hasLocalProduct(const QString& productUid)
{
    return VQProductDao::findByUid(productUid.toLongLong()) != nullptr;
}

const char* groupRefusal(std::int32_t status)
{
    switch (status) {
    case -1:
        return "该单据已经取消了，请勿核销";
    case 20:
        return "该单据已经发货了，无需核销";
    case 25:
        return "该单据客户已经收货了";
    case 30:
        return "该单据正在申请退款";
    case 33:
        return "该单据已经同意退款";
    case 36:
        return "该单据已经人工退款";
    case 37:
        return "该单据已经自动退款";
    case 40:
        return "该单据正在申请退货中";
    case 43:
        return "该单据已经同意退货";
    case 46:
        return "该单据已经退货";
    case 50:
        return "该单据已核销过了";
    default:
        return "参团不成功";
    }
}

const char* bargainRefusal(std::int32_t status)
{
    switch (status) {
    case 0:
        return "砍价中";
    case 1:
        return "砍价成功 - 已取消";
    case 3:
        return "该单据已核销过了";
    default:
        return "砍价不成功";
    }
}

// The checked order, or the refusal's text.
std::variant<GroupOrder, const char*> checkGroupOrder(const QJsonObject& answer)
{
    const QJsonValue data = answer.value(QStringLiteral("data"));
    if (!data.isObject())
        return "无效单据";
    GroupOrder order = VQGroupOrderDetailModel::fromJson(data.toObject());
    // The product comes first: an order of another store's goods is refused
    // whatever its state.
    if (!hasLocalProduct(order->productUid))
        return "该单据商品本门店不存在，无法核销";
    if (order->status != 10)
        return groupRefusal(order->status);
    return order;
}

std::variant<GroupOrder, const char*> checkBargainOrder(const QJsonObject& answer)
{
    const QJsonValue data = answer.value(QStringLiteral("data"));
    if (!data.isObject())
        return "无效单据";
    GroupOrder order = VQGroupOrderDetailModel::fromJson(data.toObject());
    QList<std::shared_ptr<VQBargainItem>> items;
    for (const QJsonValue& element : order->items)
        items.append(VQBargainItem::fromJson(element.toObject()));
    order->bargainItems = items;
    for (const std::shared_ptr<VQBargainItem>& item : items) {
        QList<std::shared_ptr<VQBargainAttributes>> attributes;
        for (const QJsonValue& element : item->attributes)
            attributes.append(VQBargainAttributes::fromJson(element.toObject()));
        item->attributeRecords = attributes;
        if (!hasLocalProduct(item->productUid))
            return "该单据商品本门店不存在，无法核销";
    }
    if (order->status != 2)
        return bargainRefusal(order->status);
    return order;
}

void load(const char* progress, const char* path, const char* uidKey, const QString& uid,
          std::variant<GroupOrder, const char*> (*check)(const QJsonObject&),
          VQNMainHttpManager::GroupOrderBlock successBlock, VQNMainHttpManager::FailureBlock failureBlock)
{
    vqfacade::callShowing(
        progress, VQAPIService2::sharedInstance(), QString::fromLatin1(path), body(uidKey, uid),
        [check, successBlock = std::move(successBlock), failureBlock](const QJsonObject& answer) {
            const auto checked = check(answer);
            if (const GroupOrder* order = std::get_if<GroupOrder>(&checked)) {
                if (successBlock)
                    successBlock(*order);
            } else if (failureBlock) {
                failureBlock(refusal(std::get<const char*>(checked)));
            }
        },
        failureBlock);
}

void verify(const char* path, const char* uidKey, const QString& uid, VQNMainHttpManager::VoidBlock successBlock,
            VQNMainHttpManager::FailureBlock failureBlock)
{
    vqfacade::callShowing(
        "核销确认中 ...", VQAPIService2::sharedInstance(), QString::fromLatin1(path), body(uidKey, uid),
        [successBlock = std::move(successBlock), failureBlock](const QJsonObject& answer) {
            // The same judgement as the pipeline's: "success" in any case.
            const QString status = foundation::textValue(answer.value(QStringLiteral("status")));
            if (status.compare(QLatin1String("success"), Qt::CaseInsensitive) == 0) {
                if (successBlock)
                    successBlock();
            } else if (failureBlock) {
                failureBlock(vqfacade::localError(vqfacade::text("数据错误")));
            }
        },
        [failureBlock](const VQError& error) {
            // Any other status fails in the pipeline already; when the cloud
            // gave no reason, the person still learns the write-off failed.
            VQError reported = error;
            if (reported.isFailedAnswer() && reported.errorMessage.isEmpty())
                reported.errorMessage = vqfacade::text("数据错误");
            if (failureBlock)
                failureBlock(reported);
        });
}

} // namespace vqnmainhttpmanagerwriteoff_detail

namespace writeoff = vqnmainhttpmanagerwriteoff_detail;

void VQNMainHttpManager::requestLoadGroupOrderInfo(const QString& uid, GroupOrderBlock successBlock,
                                                   FailureBlock failureBlock)
{
    writeoff::load("获取团购订单信息 ...", "grouppurchase/v1/groupPurchase/queryGroupPurchaseOrderDetail",
                   "groupPurchaseOrderUid", uid, &writeoff::checkGroupOrder, std::move(successBlock),
                   std::move(failureBlock));
}

void VQNMainHttpManager::requestLoadKJOrderInfo(const QString& uid, GroupOrderBlock successBlock,
                                                FailureBlock failureBlock)
{
    writeoff::load("获取订单信息 ...", "pos/v1/bargain/queryBargainOrderDetail", "bargainOrderUid", uid,
                   &writeoff::checkBargainOrder, std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestVerificationGroupOrderInfo(const QString& uid, VoidBlock successBlock,
                                                           FailureBlock failureBlock)
{
    writeoff::verify("grouppurchase/v1/groupPurchase/verification", "purchaseOrderUid", uid, std::move(successBlock),
                     std::move(failureBlock));
}

void VQNMainHttpManager::requestVerificationBargainOrderInfo(const QString& uid, VoidBlock successBlock,
                                                             FailureBlock failureBlock)
{
    writeoff::verify("pos/v1/bargain/verification", "bargainOrderUid", uid, std::move(successBlock),
                     std::move(failureBlock));
}
