// Case products: the unpack by needed stock.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQRecordMapping.h"
#include "catalog/VQProductStock.h"
#include "catalog/VQUnPackCaseProductRequestModel.h"
#include "platform/dispatch/ThreadChecks.h"

#include <QJsonArray>
#include <QVariant>

namespace {

VQNMainHttpManager::ProductStockList stocksOf(const QJsonValue& data)
{
    return recordmapping::records<VQProductStock>(data);
}

} // namespace

void VQNMainHttpManager::requestUnPackByNeedStock(const std::shared_ptr<VQUnPackCaseProductRequestModel>& request,
                                                  UnPackSuccessBlock successBlock, UnPackFailureBlock failureBlock)
{
    platform::assertMainThread();
    if (!request) {
        if (failureBlock)
            failureBlock(vqfacade::localError(QString()), std::nullopt);
        return;
    }
    const QVariantMap body{
        {QStringLiteral("account"), vqfacade::account()},
        {QStringLiteral("unPackUid"), QVariant::fromValue<qint64>(request->unPackUid)},
        {QStringLiteral("caseItemProductUid"), QVariant::fromValue<qint64>(request->caseItemProductUid)},
        {QStringLiteral("atLeastNeedCaseItemProductStock"), request->atLeastNeedCaseItemProductStock}};
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/product/unPackByNeedStock"), body,
        [successBlock](const QJsonObject& answer) {
            if (successBlock)
                successBlock(stocksOf(answer.value(QStringLiteral("data"))));
        },
        [failureBlock](const VQError& error) {
            if (!failureBlock)
                return;
            const ProductStockList stocks =
                stocksOf(error.responseObject.toObject().value(QStringLiteral("data")));
            failureBlock(error, stocks.isEmpty() ? std::nullopt : std::optional<ProductStockList>(stocks));
        });
}
