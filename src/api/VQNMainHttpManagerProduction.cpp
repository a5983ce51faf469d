// Semi-finished production (the cloud's configuration and the reports of
// what was made) and the store's suppliers.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIService.h"
#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "api/VQRecordMapping.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "platform/dispatch/ThreadChecks.h"
#include "sale/VQNProductAssist.h"
#include "stock/VQSemiFinishedProduct.h"
#include "stock/VQSemiFinishedProductProduceItem.h"

#include <QJsonValue>
#include <QVariantList>
#include <QVariantMap>

#include <utility>

namespace vqnmainhttpmanagerproduction_detail {

// The failure path of this group: the indicator is already hidden.
VQNMainHttpManager::FailureBlock alertThen(VQNMainHttpManager::FailureBlock failureBlock)
{
    return [failureBlock = std::move(failureBlock)](const VQError& error) {
        vqfacade::showAlert(error.errorMessage);
        if (failureBlock)
            failureBlock(error);
    };
}

// The entries whose semi-finished product this store sells, ready for the
// production popup.
VQNMainHttpManager::SemiFinishedList producible(const QJsonValue& data)
{
    VQNMainHttpManager::SemiFinishedList kept;
    for (const auto& entry : recordmapping::records<VQSemiFinishedProduct>(data)) {
        const auto product = VQProductDao::findByUid(entry->semiFinishedProductUid);
        if (!product)
            continue;
        entry->produceQuantity = platform::Decimal();
        entry->semiFinishedProductName = VQNProductAssist::getFulLProductNameWithProduct(*product);
        kept << entry;
    }
    return kept;
}

} // namespace vqnmainhttpmanagerproduction_detail

namespace production = vqnmainhttpmanagerproduction_detail;

void VQNMainHttpManager::queryProduceConfigWithCompletionBlock(SemiFinishedBlock completionBlock,
                                                               ProduceConfigFailureBlock failureBlock)
{
    platform::assertMainThread();
    const QVariantMap body{{QStringLiteral("account"), vqfacade::account()}};
    vqfacade::callShowing(
        "正在查询数据...", VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/product/queryProduceConfig"), body,
        [completionBlock = std::move(completionBlock), failureBlock](const QJsonObject& answer) {
            const SemiFinishedList kept = production::producible(answer.value(QStringLiteral("data")));
            if (kept.isEmpty()) {
                vqfacade::showAlert(vqfacade::text("请到云端设置半成品"));
                if (failureBlock)
                    failureBlock(std::nullopt);
                return;
            }
            if (completionBlock)
                completionBlock(kept);
        },
        production::alertThen([failureBlock](const VQError& error) {
            if (failureBlock)
                failureBlock(error);
        }));
}

void VQNMainHttpManager::requestProduce(const QList<std::shared_ptr<VQSemiFinishedProductProduceItem>>& items,
                                        VoidBlock completionBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    QVariantList produceItems;
    for (const auto& item : items) {
        if (item)
            produceItems << item->toJsonData();
    }
    const QVariantMap body{{QStringLiteral("account"), vqfacade::account()},
                           {QStringLiteral("produceItems"), produceItems}};
    vqfacade::callShowing(
        "正在制作半成品...", VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/product/produce"), body,
        [completionBlock = std::move(completionBlock)](const QJsonObject&) {
            if (completionBlock)
                completionBlock();
        },
        production::alertThen(std::move(failureBlock)));
}

void VQNMainHttpManager::requestGetSupplierWithCompletionBlock(VoidBlock completionBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    const QVariantMap body{{QStringLiteral("account"), vqfacade::account()}};
    vqfacade::callShowing(
        "获取供货商...", VQAPIService::sharedInstance(), QStringLiteral("auth/pad/usergroups/users/get"), body,
        [completionBlock = std::move(completionBlock)](const QJsonObject&) {
            if (completionBlock)
                completionBlock();
        },
        production::alertThen(std::move(failureBlock)));
}
