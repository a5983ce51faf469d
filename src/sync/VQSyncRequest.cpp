#include "sync/VQSyncRequest.h"

#include "api/VQAPIRequestObject.h"
#include "api/VQAPIService2.h"
#include "catalog/ProductKeywordIndex.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserOptionDao.h"
#include "core/options/VQUserOptionExtDao.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "printing/VQNPhotoManager.h"
#include "sync/VQSyncHandler.h"
#include "sync/VQSyncMappingCollection.h"
#include "sync/VQSyncTool.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLoggingCategory>

#include <algorithm>
#include <any>
#include <utility>

namespace vqsyncrequest_detail {

Q_LOGGING_CATEGORY(lcDownload, "ledrix.sync.download")

// The local table's columns, in lower case; empty when the table is unknown.
QSet<QString> columnsOf(const QString& table)
{
    QSet<QString> columns;
    if (!VQSyncTool::isPlainName(table))
        return columns;
    VQDatabase::inDatabase([&](DBConnection& db) {
        if (!db.tableExists(table))
            return;
        // The name is the mapping's, checked above: no outside text reaches the SQL.
        if (auto rs = db.executeQuery(QStringLiteral("PRAGMA table_info(`%1`)").arg(table))) {
            while (rs->next())
                columns.insert(rs->stringForColumn(QStringLiteral("name")).toLower());
        }
    });
    return columns;
}

QJsonArray firstRowResults(const QJsonObject& data)
{
    const QJsonArray results = data.value(QStringLiteral("syncDefinitionItemExecuteResults")).toArray();
    if (results.isEmpty())
        return {};
    return results.first().toObject().value(QStringLiteral("result")).toObject().value(QStringLiteral("rowResults")).toArray();
}

} // namespace vqsyncrequest_detail

using namespace vqsyncrequest_detail;

std::shared_ptr<VQSyncRequest> VQSyncRequest::create()
{
    return std::shared_ptr<VQSyncRequest>(new VQSyncRequest());
}

QVariantMap VQSyncRequest::getSyncRequestParameter(VQSyncDefinition& definition)
{
    QVariantMap body;
    const QString account = VQAppContext::getUsername();
    if (!account.isEmpty())
        body.insert(QStringLiteral("account"), account);
    body.insert(QStringLiteral("syncDefinition"), definition.toJsonData().toVariantMap());
    return body;
}

VQError VQSyncRequest::localError()
{
    VQError error = VQError::localErrorWithErrorMessage(VQInternationalControl::localizedText(QStringLiteral("网络不稳定")));
    error.fromServer = false;
    return error;
}

void VQSyncRequest::syncRequestFailedWithSyncRequestTag(int syncRequestTag)
{
    if (syncRequestTag != InitialSync)
        return;
    platform::dispatchMain(
        [] { platform::NotificationCenter::defaultCenter().post(QStringLiteral("RetrySyncAPIRequestNotification")); });
}

void VQSyncRequest::refreshForSQLOperationWithSyncRequestTag(int syncRequestTag, qsizetype)
{
    if (syncRequestTag == OptionReload)
        reloadUserOptions();
}

void VQSyncRequest::reloadUserOptions()
{
    VQAppContext::setUserOption(VQUserOptionDao::getUserOption());
    VQAppContext::setUserOptionExt(VQUserOptionExtDao::getUserOptionExt());
}

VQSyncRequest::Page VQSyncRequest::processSyncResult(const QJsonObject& data, const QHash<std::int64_t, QString>& entities,
                                                     const QSet<std::int64_t>& repeats, int syncRequestTag)
{
    Page page;
    page.firstResultRows = firstRowResults(data).size();
    const QJsonArray results = data.value(QStringLiteral("syncDefinitionItemExecuteResults")).toArray();
    for (const QJsonValue& resultValue : results) {
        const QJsonObject executed = resultValue.toObject();
        const std::int64_t itemId = executed.value(QStringLiteral("itemId")).toInteger();
        const auto entity = entities.constFind(itemId);
        if (entity == entities.constEnd())
            continue;
        const QJsonObject result = executed.value(QStringLiteral("result")).toObject();
        const QJsonArray rows = result.value(QStringLiteral("rowResults")).toArray();
        if (result.isEmpty() || rows.isEmpty())
            continue;
        const std::optional<VQSyncMapping> mapping = VQSyncMappingCollection::mappingOf(*entity);
        if (!mapping)
            continue;
        const QString table = mapping->getLocalTableName();
        const QSet<QString> columns = columnsOf(table);
        if (columns.isEmpty())
            continue;

        const QJsonArray fields = result.value(QStringLiteral("fields")).toArray();
        QList<qsizetype> kept;
        QStringList names;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QString column = mapping->getLocalFieldNameByCloudFieldName(
                fields.at(i).toObject().value(QStringLiteral("name")).toString());
            if (column.isEmpty() || !VQSyncTool::isPlainName(column) || !columns.contains(column.toLower()))
                continue;
            kept << i;
            names << QLatin1Char('`') + column + QLatin1Char('`');
        }
        if (kept.isEmpty())
            continue;
        if (syncRequestTag == InitialSync && rows.size() > kPageSize) {
            page.tooLong << *entity;
            continue;
        }

        Statements statements;
        statements.cloudTableName = *entity;
        statements.localTableName = table;
        statements.repeat = repeats.contains(itemId);
        statements.sql = QStringLiteral("insert %1into `%2`(%3) values(%4)")
                             .arg(statements.repeat ? QStringLiteral("or ignore ") : QString(), table,
                                  names.join(QLatin1Char(',')),
                                  QStringList(kept.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        statements.rows.reserve(rows.size());
        qsizetype skipped = 0;
        for (const QJsonValue& row : rows) {
            const QJsonValue valuesValue = row.toObject().value(QStringLiteral("values"));
            const QJsonArray values = valuesValue.toArray();
            // A row that does not give one value per field would shift its values.
            if (!valuesValue.isArray() || values.size() != fields.size()) {
                ++skipped;
                continue;
            }
            QVariantList arguments;
            arguments.reserve(kept.size());
            for (const qsizetype index : kept)
                arguments << VQSyncTool::valueBySyncValue(values.at(index));
            statements.rows << std::move(arguments);
        }
        if (skipped > 0)
            qCInfo(lcDownload) << "skipped" << skipped << "rows of" << *entity << "whose values do not match the fields";
        page.statements << std::move(statements);
    }
    return page;
}

void VQSyncRequest::syncCloudTableDatas(const QStringList& cloudTableNames, int syncRequestTag,
                                        ItemBlock didFinishItemBlock, SuccessBlock successBlock,
                                        FailureBlock failureBlock)
{
    resetSyncRequestAPITimes();
    if (cloudTableNames.isEmpty()) {
        if (failureBlock)
            failureBlock(localError(), true);
        return;
    }
    tag_ = syncRequestTag;
    syncDefinition_ = VQSyncHandler::syncDefinitionByCloudTableNames(cloudTableNames).value_or(VQSyncDefinition());
    entities_.clear();
    repeats_.clear();
    QSet<QString> seen;
    for (const VQSyncDefinitionItem& item : std::as_const(syncDefinition_.syncDefinitionItemList)) {
        entities_.insert(item.itemId, item.entityName);
        if (seen.contains(item.entityName))
            repeats_.insert(item.itemId);
        seen.insert(item.entityName);
    }
    itemBlock_ = std::move(didFinishItemBlock);
    successBlock_ = std::move(successBlock);
    failureBlock_ = std::move(failureBlock);
    syncRequest();
}

void VQSyncRequest::syncRequest()
{
    if (initSyncRequestTimes_ >= kMaxAttemptCounter) {
        statements_.clear();
        if (failureBlock_)
            failureBlock_(localError(), true);
        return;
    }
    ++initSyncRequestTimes_;
    statements_.clear();
    finishedNames_.clear();
    notStored_.clear();
    requestItems_.clear();
    for (qsizetype i = 0; i < syncDefinition_.syncDefinitionItemList.size(); ++i)
        requestItems_ << i;
    startSyncRequest();
}

void VQSyncRequest::startSyncRequest()
{
    if (requestItems_.isEmpty()) {
        if (itemBlock_)
            itemBlock_(nullptr);
        refill();
        return;
    }
    VQSyncDefinitionItem& item = syncDefinition_.syncDefinitionItemList[requestItems_.first()];
    item.limitStart = 0;
    item.limitSize = kPageSize;
    processPagingWithRequestItem(requestItems_.first());
}

void VQSyncRequest::processPagingWithRequestItem(qsizetype index)
{
    VQSyncDefinition single;
    single.version = syncDefinition_.version;
    VQSyncDefinitionItem& item = syncDefinition_.syncDefinitionItemList[index];
    // Stamps the shared item, so every page of it sends the same time.
    (void)item.toJsonData();
    single.syncDefinitionItemList << item;
    const QVariantMap body = getSyncRequestParameter(single);

    auto self = shared_from_this();
    VQAPIService2::sharedInstance().callPathWithUrl(
        QStringLiteral("pos/v1/sync/sync"), VQAPIRequestObject(body),
        [entities = entities_, repeats = repeats_, tag = tag_](const QJsonValue& answer) {
            return std::any(processSyncResult(answer.toObject().value(QStringLiteral("data")).toObject(), entities,
                                              repeats, tag));
        },
        [self, index](const std::any& object) {
            const Page* page = std::any_cast<Page>(&object);
            self->pageArrived(index, page ? *page : Page());
        },
        [self](const VQError& error) { self->pageFailed(error); });
}

void VQSyncRequest::pageArrived(qsizetype index, Page page)
{
    for (const QString& name : std::as_const(page.tooLong)) {
        VQSyncHandler::addToCloudTableNameForPaging(name);
        notStored_.insert(name);
    }
    statements_.append(std::move(page.statements));
    VQSyncDefinitionItem& item = syncDefinition_.syncDefinitionItemList[index];
    const std::int64_t size = item.limitSize.value_or(kPageSize);
    if (page.firstResultRows < size) {
        requestItems_.removeFirst();
        if (!finishedNames_.contains(item.entityName))
            finishedNames_ << item.entityName;
        if (itemBlock_)
            itemBlock_(&item);
        startSyncRequest();
        return;
    }
    item.limitStart = item.limitStart.value_or(0) + size;
    processPagingWithRequestItem(index);
}

void VQSyncRequest::pageFailed(const VQError& error)
{
    if (failureBlock_)
        failureBlock_(error, false);
    ++initSyncRequestTimes_;
    syncRequest();
}

void VQSyncRequest::refill()
{
    QStringList emptied;
    for (const QString& name : std::as_const(finishedNames_)) {
        if (!notStored_.contains(name))
            emptied << name;
    }
    auto self = shared_from_this();
    platform::dispatchGlobal([self, emptied, statements = std::exchange(statements_, {})] {
        qsizetype failed = 0;
        const bool products = emptied.contains(QStringLiteral("SyncProduct"))
            || std::any_of(statements.cbegin(), statements.cend(),
                           [](const Statements& batch) { return batch.localTableName == QLatin1String("product"); });
        const bool committed = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
            if (products)
                productkeywordindex::suspendCountingWithDB(db);
            (void)VQSyncTool::batchDeleteTables(emptied, db);
            for (const Statements& batch : statements) {
                for (const QVariantList& row : batch.rows) {
                    if (!db.executeUpdate(batch.sql, row)) {
                        ++failed;
                        rollback = true;
                        return;
                    }
                }
            }
            if (products)
                productkeywordindex::resumeCountingWithDB(db);
        });
        const bool ok = committed && failed == 0;
        if (!ok)
            qCWarning(lcDownload) << "the downloaded rows could not be stored; the tables stay as they were";
        const auto finish = [self, ok] {
            if (ok) {
                if (self->successBlock_)
                    self->successBlock_();
            } else if (self->failureBlock_) {
                self->failureBlock_(localError(), true);
            }
            // The run is over: nothing may keep it alive through its own blocks.
            self->itemBlock_ = nullptr;
            self->successBlock_ = nullptr;
            self->failureBlock_ = nullptr;
        };
        if (!ok || (self->tag_ != InitialSync && !emptied.contains(QStringLiteral("SyncProduct")))) {
            platform::dispatchMain(finish);
            return;
        }
        if (self->tag_ != InitialSync) {
            VQSyncHandler::processProductPreBarcodeWithSuccessBlock(finish);
            return;
        }
        // The first download ends once the products have their pre-barcodes
        // and the store's options are read again, so that the login goes on
        // with all of it in place.
        VQSyncHandler::processProductPreBarcodeWithSuccessBlock([finish] {
            platform::dispatchGlobal([finish] {
                reloadUserOptions();
                platform::dispatchMain([finish] {
                    VQNPhotoManager::sharedInstance().clearCache();
                    finish();
                });
            });
        });
    });
}
