// What the store account reads beside the sale: the token that signs the
// cashier in to cloud web pages, and the message centre's notices.

#include "api/VQNMainHttpManager.h"

#include "account/VQCashier.h"
#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQPostBackParameter.h"
#include "api/VQRecordMapping.h"
#include "api/VQStoreAPIService.h"
#include "core/options/VQAppContext.h"
#include "foundation/json/JsonHelpers.h"
#include "platform/dispatch/ThreadChecks.h"
#include "push/VQNNotifiCation.h"

#include <QJsonValue>
#include <QVariantMap>

#include <utility>

void VQNMainHttpManager::requestOauthTokenWithCompletionBlock(TokenBlock completionBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    QVariantMap body{{QStringLiteral("account"), vqfacade::account()}};
    // One of the two paths whose body keeps "cashierPassword": the pipeline
    // signs with the token and leaves it in.
    if (const auto cashier = VQAppContext::getCashier()) {
        body.insert(QStringLiteral("cashierJobNumber"), cashier->code);
        body.insert(QStringLiteral("cashierPassword"), cashier->password);
    }
    vqfacade::callShowing(
        "获取Token中...", VQStoreAPIService::sharedInstance(), QStringLiteral("pos/v1_02/StoreSso/OauthToken"), body,
        [completionBlock = std::move(completionBlock)](const QJsonObject& answer) {
            if (!completionBlock)
                return;
            const QJsonValue result = answer.value(QStringLiteral("result"));
            completionBlock(result.isString() ? result.toString() : QString());
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestQueryNotifiCationsWithPostBackParameter(
    const std::shared_ptr<VQPostBackParameter>& postBackParameter, NotificationsBlock successBlock,
    FailureBlock failureBlock)
{
    platform::assertMainThread();
    const QString account = VQAppContext::getUsername();
    if (account.isNull()) {
        if (failureBlock)
            failureBlock(VQError::localError());
        return;
    }
    QVariantMap body{{QStringLiteral("account"), account}};
    if (postBackParameter)
        body.insert(QStringLiteral("postBackParameter"), postBackParameter->toJsonObject().toVariantMap());
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/notifiCation/queryNotifiCations"), body,
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            if (!successBlock)
                return;
            const QJsonObject data = answer.value(QStringLiteral("data")).toObject();
            std::shared_ptr<VQPostBackParameter> next;
            const QJsonValue cursor = data.value(QStringLiteral("postBackParameter"));
            if (cursor.isObject())
                next = std::make_shared<VQPostBackParameter>(VQPostBackParameter::fromJson(cursor.toObject()));
            successBlock(foundation::intValue(data.value(QStringLiteral("pageSize"))), next,
                         recordmapping::records<VQNNotifiCation>(data.value(QStringLiteral("result"))));
        },
        std::move(failureBlock));
}
