#include "sync/VQSyncHandler.h"

#include "catalog/VQPhotoDao.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"
#include "sync/VQExpression.h"
#include "sync/VQField.h"
#include "sync/VQSyncMappingCollection.h"
#include "sync/VQSyncRequest.h"

#include <QList>
#include <QPair>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

namespace vqsynchandlerdownload_detail {

struct Paging {
    std::mutex mutex;
    QStringList names;
    std::int64_t limitStart = 0;
    std::int64_t limitSize = 0;
};

Paging& paging()
{
    static Paging state;
    return state;
}

QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

} // namespace vqsynchandlerdownload_detail

using vqsynchandlerdownload_detail::paging;

QStringList VQSyncHandler::cloudTableNameListForPaging()
{
    std::lock_guard lock(paging().mutex);
    return paging().names;
}

void VQSyncHandler::addToCloudTableNameForPaging(const QString& cloudTableName)
{
    std::lock_guard lock(paging().mutex);
    paging().names << cloudTableName;
}

QString VQSyncHandler::getCloudTableNameForPaging()
{
    std::lock_guard lock(paging().mutex);
    return paging().names.isEmpty() ? QString() : paging().names.last();
}

void VQSyncHandler::removeLastCloudTableNameForPaging()
{
    std::lock_guard lock(paging().mutex);
    if (!paging().names.isEmpty())
        paging().names.removeLast();
}

std::int64_t VQSyncHandler::getLimitStart()
{
    std::lock_guard lock(paging().mutex);
    return paging().limitStart;
}

std::int64_t VQSyncHandler::getLimitSize()
{
    std::lock_guard lock(paging().mutex);
    return paging().limitSize;
}

void VQSyncHandler::setLimitStart(std::int64_t value)
{
    std::lock_guard lock(paging().mutex);
    paging().limitStart = value;
}

void VQSyncHandler::addLimitStart(std::int64_t value)
{
    std::lock_guard lock(paging().mutex);
    paging().limitStart += value;
}

bool VQSyncHandler::isSyncRequestForCompatibilityOldVersion(const QString& cloudTableName) const
{
    return compatibilityList_.contains(cloudTableName, Qt::CaseInsensitive);
}

std::optional<VQSyncDefinition> VQSyncHandler::syncDefinitionByCloudTableNames(const QStringList& cloudTableNames)
{
    if (cloudTableNames.isEmpty())
        return std::nullopt;
    VQSyncDefinition definition;
    for (qsizetype i = 0; i < cloudTableNames.size(); ++i) {
        VQSyncDefinitionItem item;
        item.actionName = QStringLiteral("select");
        VQExpression all;
        all.field.name = QStringLiteral("*");
        item.expressionList << all;
        item.entityName = cloudTableNames.at(i);
        item.itemId = i;
        definition.syncDefinitionItemList << item;
    }
    return definition;
}

void VQSyncHandler::runInitialSync(SyncService::ProgressBlock progress, SyncService::SuccessBlock success,
                                   SyncService::FailureBlock failure)
{
    const QStringList names = VQSyncMappingCollection::getAllCloudTable();
    if (names.isEmpty()) {
        if (progress)
            progress(1.0);
        return;
    }
    auto value = std::make_shared<double>(0.1);
    if (progress)
        progress(*value);
    const double step = 0.88 / static_cast<double>(names.size());
    VQSyncRequest::create()->syncCloudTableDatas(
        names, VQSyncRequest::InitialSync,
        [progress, value, step](const VQSyncDefinitionItem* item) {
            *value = item ? std::min(*value + step, 0.99) : 0.99;
            if (progress)
                progress(*value);
        },
        [progress, success] {
            if (progress)
                progress(1.0);
            if (success)
                success();
        },
        [progress, failure, value](const VQError& error, bool final) {
            if (final) {
                if (progress)
                    progress(1.0);
                platform::Prompts::shared().alert(
                    {QString(), error.errorMessage, {{vqsynchandlerdownload_detail::text("OK")}}}, [](int) {});
            } else {
                // The next attempt reads every table again.
                *value = 0.1;
                if (progress)
                    progress(*value);
            }
            if (failure)
                failure(error, final);
        });
}

void VQSyncHandler::syncOldVersionRequestWithSuccessBlock(std::function<void()> success,
                                                          std::function<void(const VQError&)> failure)
{
    sharedInstance().syncOldVersionRequest(std::move(success), std::move(failure));
}

void VQSyncHandler::syncOldVersionRequest(std::function<void()> success, std::function<void(const VQError&)> failure,
                                          std::function<void(double)> shown) const
{
    const QStringList names = compatibilityList_;
    if (names.isEmpty()) {
        if (success)
            success();
        return;
    }
    auto value = std::make_shared<double>(0.1);
    const double step = 0.9 / static_cast<double>(names.size());
    auto show = [shown](double progress) {
        platform::Prompts::shared().showProgress(vqsynchandlerdownload_detail::text("正在同步云端数据..."));
        if (shown)
            shown(progress);
    };
    show(*value);
    VQSyncRequest::create()->syncCloudTableDatas(
        names, VQSyncRequest::Compatibility,
        [value, step, show](const VQSyncDefinitionItem* item) {
            // The call after the last table keeps the indicator where it is.
            if (!item)
                return;
            *value = std::min(*value + step, 1.0);
            show(*value);
        },
        [success] {
            platform::Prompts::shared().hideProgress();
            if (success)
                success();
        },
        [failure, value](const VQError& error, bool final) {
            if (!final) {
                *value = 0.1;
                return;
            }
            platform::Prompts::shared().hideProgress();
            if (failure)
                failure(error);
        });
}

void VQSyncHandler::synOldVersionPhotoDaoWithBarcode()
{
    (void)VQDatabase::inTransaction([](DBConnection& db, bool&) { VQPhotoDao::syncProductUidByNoBarcode(db); });
}

void VQSyncHandler::processProductPreBarcodeWithSuccessBlock(std::function<void()> block)
{
    platform::dispatchGlobal([block = std::move(block)] {
        (void)VQDatabase::inTransaction([](DBConnection& db, bool&) {
            QList<QPair<std::int64_t, QString>> products;
            if (auto rs = db.executeQuery(QStringLiteral("select `uid`, `code` from `product` where `code` like '%-%'"))) {
                while (rs->next())
                    products.append({rs->stringForColumnIndex(0).toLongLong(), rs->stringForColumnIndex(1)});
            }
            for (const auto& [uid, barcode] : std::as_const(products))
                (void)VQProductDao::updatePreBarcodeByUid(uid, barcode, db);
        });
        if (block)
            platform::dispatchMain(block);
    });
}

void VQSyncHandler::processSyncPagingWithSyncRequestTag(int)
{
    processProductPreBarcodeWithSuccessBlock({});
}
