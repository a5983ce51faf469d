// Recharges, member tags, promotion coupons, pass products and prepaid cards.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIService.h"
#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQRecordMapping.h"
#include "api/VQStoreAPIService.h"
#include "members/VQCustomerPassProduct.h"
#include "members/VQCustomerTag.h"
#include "platform/dispatch/ThreadChecks.h"

#include <QJsonArray>

#include <exception>

namespace vqnmainhttpmanagercards_detail {

// The online recharge and the record recharge share their reporting.
void sendRecharge(const QString& path, const QVariantMap& body, const VQNMainHttpManager::VoidBlock& successBlock,
                  const VQNMainHttpManager::FailureBlock& failureBlock)
{
    vqfacade::callShowing(
        "处理中...", VQStoreAPIService::sharedInstance(), path, body,
        [successBlock](const QJsonObject&) {
            if (successBlock)
                successBlock();
        },
        [failureBlock](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            if (failureBlock)
                failureBlock(error);
        });
}

// Nothing to send: reported only through the failure block, as a local error
// that is not from the server (so a caller never sends it again).
void noRecharge(const VQNMainHttpManager::FailureBlock& failureBlock)
{
    if (failureBlock)
        failureBlock(VQError::localError());
}

void emptyCouponCode(const VQNMainHttpManager::FailureBlock& failureBlock)
{
    vqfacade::showAlert(vqfacade::text("优惠券码为空"));
    if (failureBlock)
        failureBlock(VQError::localError());
}

void sendShowing(const char* progressText, const QString& path, const QVariantMap& body,
                 const VQNMainHttpManager::VoidBlock& successBlock,
                 const VQNMainHttpManager::FailureBlock& failureBlock)
{
    vqfacade::callShowing(
        progressText, VQAPIService2::sharedInstance(), path, body,
        [successBlock](const QJsonObject&) {
            if (successBlock)
                successBlock();
        },
        failureBlock);
}

void sendForMessage(const char* progressText, const QString& path, const QVariantMap& body,
                    const VQNMainHttpManager::ResultMessageBlock& block)
{
    vqfacade::callShowing(
        progressText, VQAPIService2::sharedInstance(), path, body,
        [block](const QJsonObject&) {
            if (block)
                block(true, QStringLiteral(""));
        },
        [block](const VQError& error) {
            if (block)
                block(false, error.errorMessage.isNull() ? QStringLiteral("") : error.errorMessage);
        });
}

} // namespace vqnmainhttpmanagercards_detail

namespace cardsdetail = vqnmainhttpmanagercards_detail;

// ---- Recharge, tags and promotion coupons ---------------------------------

void VQNMainHttpManager::aliRecharge(const std::optional<QVariantMap>& rechargeDict, VoidBlock successBlock,
                                     FailureBlock failureBlock)
{
    platform::assertMainThread();
    if (!rechargeDict) {
        cardsdetail::noRecharge(failureBlock);
        return;
    }
    cardsdetail::sendRecharge(QStringLiteral("pos/v1/customer/RechargeOnline"), vqfacade::withDateTimeText(*rechargeDict),
                              successBlock, failureBlock);
}

void VQNMainHttpManager::generalRecharge(const std::shared_ptr<VQParametersCoding>& record, VoidBlock successBlock,
                                         FailureBlock failureBlock)
{
    platform::assertMainThread();
    if (!record) {
        cardsdetail::noRecharge(failureBlock);
        return;
    }
    QVariantMap body;
    try {
        body = record->requestParameters();
    } catch (const std::exception&) {
        cardsdetail::noRecharge(failureBlock);
        return;
    }
    body.insert(QStringLiteral("rechargeChannelCode"), QStringLiteral("4"));
    cardsdetail::sendRecharge(QStringLiteral("auth/pad/customer/recharge/"), body, successBlock, failureBlock);
}

void VQNMainHttpManager::pasteTagsWithCustomerUid(std::int64_t customerUid,
                                                  const QList<std::shared_ptr<VQCustomerTag>>& customerTags,
                                                  FlagBlock completionBlock)
{
    platform::assertMainThread();
    QVariantList tagUids;
    for (const std::shared_ptr<VQCustomerTag>& tag : customerTags) {
        if (tag)
            tagUids.append(QVariant::fromValue<qint64>(tag->uid));
    }
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/customer/pasteTags"),
        {{QStringLiteral("customerUid"), QVariant::fromValue<qint64>(customerUid)},
         {QStringLiteral("tagUids"), tagUids},
         {QStringLiteral("account"), vqfacade::account()}},
        [completionBlock](const QJsonObject&) {
            if (completionBlock)
                completionBlock(true);
        },
        [completionBlock](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            if (completionBlock)
                completionBlock(false);
        });
}

void VQNMainHttpManager::requestValidatePromotionCoupon(const QString& code, CouponBlock completionBlock,
                                                        FailureBlock failureBlock)
{
    platform::assertMainThread();
    if (code.isEmpty()) {
        cardsdetail::emptyCouponCode(failureBlock);
        return;
    }
    vqfacade::callShowing(
        "正在验证优惠券...", VQAPIService::sharedInstance(), QStringLiteral("auth/promotioncoupon/validate/"),
        {{QStringLiteral("account"), vqfacade::account()}, {QStringLiteral("code"), code}},
        [code, completionBlock](const QJsonObject& answer) {
            QVariantMap coupon = answer.value(QStringLiteral("sdkPromotionCoupon")).toObject().toVariantMap();
            coupon.insert(QStringLiteral("code"), code);
            if (completionBlock)
                completionBlock(coupon);
        },
        [code, failureBlock](const VQError& error) {
            if (!error.errorMessage.isEmpty())
                vqfacade::showAlert(code + error.errorMessage);
            if (failureBlock)
                failureBlock(error);
        });
}

void VQNMainHttpManager::requestBatchValidatePromotionCoupon(const QStringList& codes, SyncDataBlock completionBlock,
                                                             FailureBlock failureBlock)
{
    platform::assertMainThread();
    if (codes.isEmpty()) {
        cardsdetail::emptyCouponCode(failureBlock);
        return;
    }
    vqfacade::callShowing(
        "正在验证优惠券...", VQAPIService::sharedInstance(), QStringLiteral("auth/promotioncoupon/batchValidate/"),
        {{QStringLiteral("account"), vqfacade::account()}, {QStringLiteral("codes"), codes}},
        [completionBlock](const QJsonObject& answer) {
            if (completionBlock)
                completionBlock(answer.value(QStringLiteral("data")));
        },
        [failureBlock](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            if (failureBlock)
                failureBlock(error);
        });
}

void VQNMainHttpManager::requestUsePromotionCouponWithRequestDict(const QVariantMap& requestDict,
                                                                  VoidBlock successBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    vqfacade::call(
        VQAPIService::sharedInstance(), QStringLiteral("auth/promotioncouponcode/use/"), requestDict,
        [successBlock](const QJsonObject&) {
            if (successBlock)
                successBlock();
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestAddPromotionCouponWithRequestDict(const QVariantMap& requestDict, std::uint64_t index,
                                                                  IndexAnswerBlock successBlock,
                                                                  IndexFailureBlock failureBlock)
{
    platform::assertMainThread();
    vqfacade::call(
        VQAPIService::sharedInstance(), QStringLiteral("auth/promotioncouponcode/add/"), requestDict,
        [index, successBlock](const QJsonObject& answer) {
            if (successBlock)
                successBlock(index, answer);
        },
        [index, failureBlock](const VQError& error) {
            if (failureBlock)
                failureBlock(error, index);
        });
}

// ---- Pass products and prepaid cards --------------------------------------

void VQNMainHttpManager::requestBuyPassProduct(const QVariantMap& requestDict, PassProductBlock successBlock,
                                               FailureBlock failureBlock)
{
    platform::assertMainThread();
    vqfacade::callShowing(
        "正在购买次卡...", VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/passproduct/buyPassProduct"),
        requestDict,
        [successBlock](const QJsonObject& answer) {
            const QJsonValue data = answer.value(QStringLiteral("data"));
            std::shared_ptr<VQCustomerPassProduct> passProduct;
            if (data.isObject())
                passProduct = recordmapping::record<VQCustomerPassProduct>(data.toObject());
            if (successBlock)
                successBlock(passProduct);
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestBuyPrepaidCard(const QVariantMap& requestDict, ResultMessageBlock completionBlock)
{
    platform::assertMainThread();
    cardsdetail::sendForMessage("正在购买预付卡...", QStringLiteral("pos/v1/prepaidCard/batchActivateCard"), requestDict,
                                completionBlock);
}

void VQNMainHttpManager::requestSaveInvoiceContentPrepaidCard(const QVariantMap& requestDict,
                                                              ResultMessageBlock completionBlock)
{
    platform::assertMainThread();
    cardsdetail::sendForMessage("正在保存预付卡信息...", QStringLiteral("pos/v1/invoice/saveInvoiceContent"),
                                requestDict, completionBlock);
}

void VQNMainHttpManager::requestDeleteCustomerPassProduct(const QVariantMap& requestDict, VoidBlock successBlock,
                                                          FailureBlock failureBlock)
{
    platform::assertMainThread();
    cardsdetail::sendShowing("正在退卡...", QStringLiteral("pos/v1/passProduct/deleteCustomerPassProduct"), requestDict,
                             successBlock, failureBlock);
}

void VQNMainHttpManager::requestExtendCustomerPassProductExpireDate(const QVariantMap& requestDict,
                                                                    VoidBlock successBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    cardsdetail::sendShowing("延期处理中...", QStringLiteral("pos/v1/passProduct/extendCustomerPassproductExpireDate"),
                             requestDict, successBlock, failureBlock);
}

void VQNMainHttpManager::requestRefunndCustomerPassProduct(const QVariantMap& requestDict, VoidBlock successBlock,
                                                           FailureBlock failureBlock)
{
    platform::assertMainThread();
    cardsdetail::sendShowing("正在退卡...", QStringLiteral("pos/v1/passProduct/refundCustomerPassProduct"), requestDict,
                             successBlock, failureBlock);
}
