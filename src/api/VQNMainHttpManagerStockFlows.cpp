// Read-only pages of stock flows and of a pass product's usage; their
// failures show as a short toast rather than an alert.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQStoreAPIService.h"
#include "core/options/VQAppContext.h"
#include "foundation/json/JsonHelpers.h"
#include "passes/VQPassproductUsage.h"
#include "platform/prompts/Prompts.h"
#include "stock/VQStockFlowInfo.h"

#include <QJsonArray>
#include <QJsonValue>

#include <utility>

namespace vqnmainhttpmanagerstockflows_detail {

QVariantMap withAccount(QVariantMap body, bool withPassword)
{
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    // The pipeline keeps it out of the signed body.
    const QString password = VQAppContext::getPassword();
    if (withPassword && !password.isNull())
        body.insert(QStringLiteral("password"), password);
    return body;
}

// The query under its indicator; a failure is told by a one-second toast.
void query(const char* progress, VQAPIContextService& service, const char* path, const QVariantMap& body,
           std::function<void(const QJsonObject&)> success, VQNMainHttpManager::FailureBlock failureBlock)
{
    vqfacade::callShowing(progress, service, QString::fromLatin1(path), body, std::move(success),
                          [failureBlock = std::move(failureBlock)](const VQError& error) {
                              platform::Prompts::shared().toast(QString(), error.errorMessage,
                                                                platform::Prompts::ToastStyle::Info, 1.0);
                              if (failureBlock)
                                  failureBlock(error);
                          });
}

} // namespace vqnmainhttpmanagerstockflows_detail

namespace stockflows = vqnmainhttpmanagerstockflows_detail;

void VQNMainHttpManager::requestPassprocutUsagePageWithCurrPage(std::int32_t currPage, std::int32_t pageSize,
                                                                std::int64_t customerPassProductId,
                                                                UsagePageBlock successBlock, FailureBlock failureBlock)
{
    const QVariantMap body{{QStringLiteral("currPage"), currPage},
                           {QStringLiteral("pageSize"), pageSize},
                           {QStringLiteral("customerPassProductUid"), QString::number(customerPassProductId)}};
    stockflows::query(
        "使用记录查询中……", VQAPIService2::sharedInstance(), "pos/v1/passProduct/queryCardUsagePage",
        stockflows::withAccount(body, false),
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            const QJsonObject data = answer.value(QStringLiteral("data")).toObject();
            std::optional<QList<std::shared_ptr<VQPassproductUsage>>> usages;
            const QJsonValue result = data.value(QStringLiteral("result"));
            if (result.isArray()) {
                usages.emplace();
                for (const QJsonValue& element : result.toArray())
                    usages->append(VQPassproductUsage::fromJson(element.toObject()));
            }
            if (successBlock)
                successBlock(foundation::intValue(data.value(QStringLiteral("currPage"))),
                             foundation::intValue(data.value(QStringLiteral("totalSize"))),
                             foundation::intValue(data.value(QStringLiteral("pageSize"))), usages);
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestStockFlowWithStartOfSet(std::int32_t startOfSet, const QString& startTime,
                                                        const QString& excludeEndTime, StockFlowsBlock successBlock,
                                                        FailureBlock failureBlock)
{
    QVariantMap body{{QStringLiteral("startOfSet"), startOfSet}, {QStringLiteral("defaultPageSize"), 10}};
    if (!startTime.isNull())
        body.insert(QStringLiteral("startTime"), startTime);
    if (!excludeEndTime.isNull())
        body.insert(QStringLiteral("excludeEndTime"), excludeEndTime);
    stockflows::query(
        "处理中...", VQAPIService2::sharedInstance(), "pos/v1/stockFlow/queryStockFlowPagesByStartOfSet",
        stockflows::withAccount(body, true),
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            const QJsonValue data = answer.value(QStringLiteral("data"));
            std::optional<QList<std::shared_ptr<VQStockFlowInfo>>> flows;
            if (data.isArray()) {
                flows.emplace();
                for (const QJsonValue& element : data.toArray())
                    flows->append(VQStockFlowInfo::fromJson(element.toObject()));
            }
            if (successBlock)
                successBlock(flows);
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestHistoryStockflowWithStartOfSet(std::int32_t startOfSet, ValueBlock successBlock,
                                                               FailureBlock failureBlock)
{
    const QVariantMap body{{QStringLiteral("startOfSet"), startOfSet}, {QStringLiteral("defaultPageSize"), 10}};
    stockflows::query(
        "处理中...", VQStoreAPIService::sharedInstance(), "PushNotification/v1/Notify/QueryHistoryStockflow",
        stockflows::withAccount(body, true),
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            if (successBlock)
                successBlock(answer.value(QStringLiteral("result")));
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestStockFlowStateWithSyncUids(const QVariantList& syncUids, ValueBlock successBlock,
                                                           FailureBlock failureBlock)
{
    stockflows::query(
        "处理中...", VQAPIService2::sharedInstance(), "pos/v1/stockFlow/queryStockFlowBySyncUids",
        stockflows::withAccount(QVariantMap{{QStringLiteral("syncUids"), syncUids}}, true),
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            if (successBlock)
                successBlock(answer.value(QStringLiteral("data")));
        },
        std::move(failureBlock));
}
