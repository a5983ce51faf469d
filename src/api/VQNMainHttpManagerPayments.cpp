// Wallet payments and their refunds, through the old pay API (context 3) or
// the new one (context 4).

#include "api/VQNMainHttpManager.h"

#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQPayAPIService.h"
#include "api/VQStoreAPIService.h"
#include "core/options/VQUserConfigAssist.h"
#include "orders/VQProductOrder.h"
#include "orders/VQProductOrderDao.h"
#include "payment/VQClientScanPosResult.h"
#include "payment/VQWaitForUserPaying.h"
#include "platform/dispatch/ThreadChecks.h"
#include "sale/order/VQOrder.h"

#include <QJsonArray>
#include <QVariant>

#include <utility>

namespace vqnmainhttpmanagerpayments_detail {

constexpr double kPayWaitTimeout = 30.0;

// The answer's "result" as one record, nullptr when it is not an object.
template <class Record>
std::shared_ptr<Record> resultRecord(const QJsonObject& answer)
{
    const QJsonValue result = answer.value(QStringLiteral("result"));
    return result.isObject() ? Record::fromJson(result.toObject()) : nullptr;
}

void sendWhole(VQAPIContextService& service, const QString& path, const QVariantMap& body,
               VQNMainHttpManager::AnswerBlock successBlock, VQNMainHttpManager::FailureBlock failureBlock)
{
    vqfacade::call(service, path, body, vqfacade::orNothing(std::move(successBlock)),
                   vqfacade::orNothing(std::move(failureBlock)));
}

// The pay API of flag 601, asked now: a change of the flag holds for the next call.
void sendByGeneration(const QString& oldPath, const QString& newPath, const QVariantMap& body,
                      VQNMainHttpManager::AnswerBlock successBlock, VQNMainHttpManager::FailureBlock failureBlock)
{
    if (VQUserConfigAssist::isNewPaymethod())
        sendWhole(VQPayAPIService::sharedInstance(), newPath, body, std::move(successBlock), std::move(failureBlock));
    else
        sendWhole(VQStoreAPIService::sharedInstance(), oldPath, body, std::move(successBlock), std::move(failureBlock));
}

void sendOldScanPos(const QString& path, const QVariantMap& body, VQNMainHttpManager::ClientScanPosBlock successBlock,
                    VQNMainHttpManager::FailureBlock failureBlock)
{
    vqfacade::call(
        VQStoreAPIService::sharedInstance(), path, body,
        [successBlock = vqfacade::orNothing(std::move(successBlock))](const QJsonObject& answer) {
            successBlock(resultRecord<VQClientScanPosResult>(answer));
        },
        vqfacade::orNothing(std::move(failureBlock)));
}

} // namespace vqnmainhttpmanagerpayments_detail

namespace paydetail = vqnmainhttpmanagerpayments_detail;

// ---- Customer scans the screen --------------------------------------------

void VQNMainHttpManager::requestUnifiedPaymentClientScanPos(const QVariantMap& body, ClientScanPosBlock successBlock,
                                                            FailureBlock failureBlock)
{
    platform::assertMainThread();
    paydetail::sendOldScanPos(QStringLiteral("pos/v1/UnifiedPayment/clientscanpos"), body, std::move(successBlock),
                              std::move(failureBlock));
}

void VQNMainHttpManager::requestNewUnifiedPaymentClientScanPos(const QVariantMap& body,
                                                               NewClientScanPosBlock successBlock,
                                                               FailureBlock failureBlock)
{
    platform::assertMainThread();
    vqfacade::call(
        VQPayAPIService::sharedInstance(), QStringLiteral("payment/mix/prePay"), body,
        [successBlock = vqfacade::orNothing(std::move(successBlock))](const QJsonObject& answer) {
            const QJsonValue result = answer.value(QStringLiteral("result"));
            if (!result.isArray()) {
                successBlock(std::nullopt);
                return;
            }
            QList<std::shared_ptr<VQNewClientScanPosResult>> records;
            for (const QJsonValue& element : result.toArray()) {
                if (element.isObject())
                    records.append(VQNewClientScanPosResult::fromJson(element.toObject()));
            }
            successBlock(records);
        },
        vqfacade::orNothing(std::move(failureBlock)));
}

void VQNMainHttpManager::requestThirdPartyPaymentQRCodePayment(const QVariantMap& body,
                                                               ClientScanPosBlock successBlock,
                                                               FailureBlock failureBlock)
{
    platform::assertMainThread();
    paydetail::sendOldScanPos(QStringLiteral("pos/v1/QrCodePayment/Generate"), body, std::move(successBlock),
                              std::move(failureBlock));
}

void VQNMainHttpManager::requestNewThirdPartyPaymentQRCodePayment(const QVariantMap& body,
                                                                  QRCodeDictionariesBlock successBlock,
                                                                  FailureBlock failureBlock)
{
    platform::assertMainThread();
    vqfacade::call(
        VQPayAPIService::sharedInstance(), QStringLiteral("payment/mix/prePay"), body,
        [successBlock = vqfacade::orNothing(std::move(successBlock))](const QJsonObject& answer) {
            const QJsonValue result = answer.value(QStringLiteral("result"));
            if (!result.isArray()) {
                successBlock(std::nullopt);
                return;
            }
            QList<QVariantMap> dictionaries;
            for (const QJsonValue& element : result.toArray()) {
                if (element.isObject())
                    dictionaries.append(element.toObject().toVariantMap());
            }
            successBlock(dictionaries);
        },
        vqfacade::orNothing(std::move(failureBlock)));
}

void VQNMainHttpManager::requestUnifiedPaymentWaitForUserPaying(const QVariantMap& body,
                                                                WaitForUserPayingBlock successBlock,
                                                                FailureBlock failureBlock)
{
    platform::assertMainThread();
    VQStoreAPIService::setTimeout(paydetail::kPayWaitTimeout);
    vqfacade::call(
        VQStoreAPIService::sharedInstance(), QStringLiteral("pos/v1/UnifiedPayment/WaitForUserPaying"), body,
        [successBlock = vqfacade::orNothing(std::move(successBlock))](const QJsonObject& answer) {
            successBlock(paydetail::resultRecord<VQWaitForUserPaying>(answer));
        },
        vqfacade::orNothing(std::move(failureBlock)));
}

void VQNMainHttpManager::requestNewUnifiedPaymentWaitForUserPaying(const QVariantMap& body, AnswerBlock successBlock,
                                                                   FailureBlock failureBlock)
{
    platform::assertMainThread();
    VQPayAPIService::setTimeout(paydetail::kPayWaitTimeout);
    paydetail::sendWhole(VQPayAPIService::sharedInstance(), QStringLiteral("payment/query"), body,
                         std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestForQueryMixPaying(const QVariantMap& body, AnswerBlock successBlock,
                                                  FailureBlock failureBlock)
{
    platform::assertMainThread();
    VQPayAPIService::setTimeout(paydetail::kPayWaitTimeout);
    paydetail::sendWhole(VQPayAPIService::sharedInstance(), QStringLiteral("payment/mix/query"), body,
                         std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestNewMixPaymentCancel(const QVariantMap& body, AnswerBlock successBlock,
                                                    FailureBlock failureBlock)
{
    platform::assertMainThread();
    VQPayAPIService::setTimeout(paydetail::kPayWaitTimeout);
    paydetail::sendWhole(VQPayAPIService::sharedInstance(), QStringLiteral("payment/mix/cancel"), body,
                         std::move(successBlock), std::move(failureBlock));
}

// ---- Cashier scans the pay code -------------------------------------------

void VQNMainHttpManager::requestThirdPartyPaymentForCode(const QVariantMap& body, AnswerBlock successBlock,
                                                         FailureBlock failureBlock)
{
    platform::assertMainThread();
    paydetail::sendByGeneration(QStringLiteral("pos/v1/payment/PayOnline"), QStringLiteral("payment/pay"), body,
                                std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestUnifiedPaymentPosScanClient(const QVariantMap& body, AnswerBlock successBlock,
                                                            FailureBlock failureBlock)
{
    platform::assertMainThread();
    paydetail::sendByGeneration(QStringLiteral("pos/v1/UnifiedPayment/PosScanClient"), QStringLiteral("payment/pay"),
                                body, std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestQueryPayStatus(const QVariantMap& body, AnswerBlock successBlock,
                                               FailureBlock failureBlock)
{
    platform::assertMainThread();
    paydetail::sendWhole(VQPayAPIService::sharedInstance(), QStringLiteral("payment/query"), body,
                         std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestUnifiedPaymentCancel(const QVariantMap& body, AnswerBlock successBlock,
                                                     FailureBlock failureBlock)
{
    platform::assertMainThread();
    VQStoreAPIService::setTimeout(paydetail::kPayWaitTimeout);
    paydetail::sendWhole(VQStoreAPIService::sharedInstance(), QStringLiteral("pos/v1/UnifiedPayment/cancel"), body,
                         std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestNewPaymentCancel(const QVariantMap& body, AnswerBlock successBlock,
                                                 FailureBlock failureBlock)
{
    platform::assertMainThread();
    VQPayAPIService::setTimeout(paydetail::kPayWaitTimeout);
    paydetail::sendWhole(VQPayAPIService::sharedInstance(), QStringLiteral("payment/cancel"), body,
                         std::move(successBlock), std::move(failureBlock));
}

// ---- Refunds ----------------------------------------------------------------

void VQNMainHttpManager::requestUnifiedPaymentRefund(const QVariantMap& body, AnswerBlock successBlock,
                                                     FailureBlock failureBlock)
{
    platform::assertMainThread();
    paydetail::sendByGeneration(QStringLiteral("pos/v1/UnifiedPayment/refund"), QStringLiteral("payment/refund"), body,
                                std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestPaymentRefund(std::int64_t ticketUid, const std::shared_ptr<VQOrder>& order,
                                              bool isRefund, const QString& orderNO, std::uint32_t paymethodCode,
                                              const platform::Decimal& paymethodAmount, const QString& refundUid,
                                              VoidBlock successBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    QVariantMap body{{QStringLiteral("account"), vqfacade::account()},
                     {QStringLiteral("paymethodCode"), QVariant::fromValue<quint32>(paymethodCode)},
                     {QStringLiteral("totalAmount"), QVariant::fromValue(paymethodAmount)},
                     {QStringLiteral("ticketUid"), QVariant::fromValue<qint64>(ticketUid)}};
    if (!refundUid.isEmpty())
        body.insert(QStringLiteral("refundUid"), refundUid);

    const std::shared_ptr<VQProductOrder> online = VQProductOrderDao::findProductOrderByOrderNo(orderNO);
    const bool paidOnline = online && online->payType == 2;
    if (!orderNO.isEmpty() && paidOnline)
        body.insert(QStringLiteral("webOrderNo"), orderNO);

    const bool newApi = VQUserConfigAssist::isNewPaymethod();
    if (newApi) {
        const bool netOrder = order && order->isNetOrder();
        const int orderType = !netOrder ? 1 : (paidOnline ? 2 : 3);
        body.insert(QStringLiteral("orderType"), orderType);
        if (isRefund) {
            body.insert(QStringLiteral("tradeType"), 1);
            if (!refundUid.isNull())
                body.insert(QStringLiteral("orderUid"), refundUid);
        } else {
            body.insert(QStringLiteral("tradeType"), 2);
            body.insert(QStringLiteral("orderUid"), QVariant::fromValue<qint64>(ticketUid));
        }
    }
    VQAPIContextService& service = newApi ? static_cast<VQAPIContextService&>(VQPayAPIService::sharedInstance())
                                          : static_cast<VQAPIContextService&>(VQStoreAPIService::sharedInstance());
    vqfacade::call(
        service, newApi ? QStringLiteral("payment/refund") : QStringLiteral("pos/v1/payment/refund"), body,
        [successBlock = vqfacade::orNothing(std::move(successBlock))](const QJsonObject&) { successBlock(); },
        vqfacade::orNothing(std::move(failureBlock)));
}
