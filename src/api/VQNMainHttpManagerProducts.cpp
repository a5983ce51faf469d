// Products and categories made on the device: the cloud takes them first, and
// only what it accepted reaches the local tables.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIService.h"
#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "catalog/VQProductDao.h"
#include "catalog/device/VQNProduct.h"
#include "catalog/device/VQNProductCategory.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "foundation/json/JsonWriter.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/prompts/Prompts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>
#include <QVariantList>

#include <utility>

namespace vqnmainhttpmanagerproducts_detail {

// The product as it went over the wire, for the local save.
QJsonObject asSent(const QVariantMap& form)
{
    const auto bytes = foundation::writeJson(QVariant(form));
    return bytes ? QJsonDocument::fromJson(*bytes).object() : QJsonObject();
}

bool saveAll(const QList<QVariantMap>& forms)
{
    return VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        for (const QVariantMap& form : forms) {
            if (!VQProductDao::saveJsonData(asSent(form), db)) {
                rollback = true;
                return;
            }
        }
    });
}

} // namespace vqnmainhttpmanagerproducts_detail

namespace productcalls = vqnmainhttpmanagerproducts_detail;

void VQNMainHttpManager::requestColorSizeProductAdd(const QList<std::shared_ptr<VQNProduct>>& products,
                                                    VoidBlock completionBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    QList<QVariantMap> forms;
    for (const auto& product : products) {
        if (product)
            forms << product->cloudForm();
    }
    // The editor waits on one of its blocks: it gets an answer even for nothing to send.
    if (forms.isEmpty()) {
        if (failureBlock)
            failureBlock(vqfacade::localError(vqfacade::text("数据错误")));
        return;
    }
    QVariantList sdkProducts;
    for (const QVariantMap& form : forms)
        sdkProducts << form;
    const QVariantMap body{{QStringLiteral("account"), vqfacade::account()},
                           {QStringLiteral("password"), VQAppContext::getPassword()},
                           {QStringLiteral("sdkProducts"), sdkProducts},
                           {QStringLiteral("coverProductAttributes"), QStringLiteral("1")}};
    vqfacade::showProgress("新增商品...");
    vqfacade::call(
        VQAPIService::sharedInstance(), QStringLiteral("auth/pad/products/insertorupdate/"), body,
        [forms, completionBlock = std::move(completionBlock), failureBlock](const QJsonObject&) {
            const bool saved = productcalls::saveAll(forms);
            vqfacade::hideProgress();
            if (!saved) {
                // The cloud has them; the next download brings them here.
                if (failureBlock)
                    failureBlock(vqfacade::localError(vqfacade::text("数据错误")));
                return;
            }
            if (completionBlock)
                completionBlock();
        },
        [failureBlock](const VQError& error) {
            vqfacade::hideProgress();
            if (failureBlock)
                failureBlock(error);
        });
}

void VQNMainHttpManager::requestProductAdd(const std::shared_ptr<VQNProduct>& product, VoidBlock completionBlock,
                                           FailureBlock failureBlock)
{
    platform::assertMainThread();
    if (!product) {
        const QString message = vqfacade::text("数据错误");
        vqfacade::showAlert(message);
        if (failureBlock)
            failureBlock(vqfacade::localError(message));
        return;
    }
    const QVariantMap body{{QStringLiteral("account"), vqfacade::account()},
                           {QStringLiteral("sdkProduct"), product->cloudForm()}};
    vqfacade::callShowing(
        "新增商品...", VQAPIService::sharedInstance(), QStringLiteral("auth/product/add"), body,
        [completionBlock = std::move(completionBlock)](const QJsonObject&) {
            if (completionBlock)
                completionBlock();
        },
        [failureBlock = std::move(failureBlock)](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            if (failureBlock)
                failureBlock(error);
        });
}

void VQNMainHttpManager::requestAddCategory(const QList<std::shared_ptr<VQNProductCategory>>& categories,
                                            VoidBlock completionBlock, FailureBlock failureBlock)
{
    platform::assertMainThread();
    QVariantList forms;
    for (const auto& category : categories) {
        if (category)
            forms << category->cloudForm();
    }
    if (forms.isEmpty()) {
        const QString message = vqfacade::text("数据错误，请检查");
        vqfacade::showAlert(message);
        if (failureBlock)
            failureBlock(vqfacade::localError(message));
        return;
    }
    const QVariantMap body{{QStringLiteral("account"), vqfacade::account()},
                           {QStringLiteral("productCategorys"), forms}};
    // The dots come after the lookup, so they are never part of its key.
    platform::Prompts::shared().showProgress(vqfacade::text("新增分类") + QStringLiteral("..."));
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/product/batchAddCategory"), body,
        [completionBlock = std::move(completionBlock)](const QJsonObject&) {
            vqfacade::hideProgress();
            if (completionBlock)
                completionBlock();
        },
        [failureBlock = std::move(failureBlock)](const VQError& error) {
            vqfacade::hideProgress();
            vqfacade::showAlert(error.errorMessage);
            if (failureBlock)
                failureBlock(error);
        });
}
