#pragma once

#include "api/VQError.h"
#include "sync/VQSyncDefinition.h"
#include "sync/VQSyncDefinitionItem.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// The paged download of named cloud tables. One object per run: every table
// is read page by page (5000 rows each) through "pos/v1/sync/sync"; only when
// all are read are their local tables emptied and refilled, in one
// transaction. A failed page starts the run again from its first table; after
// five attempts the run fails for good and no table is touched.
//
// Pages are decoded and their statements built on a worker thread; the main
// thread only keeps them and asks for the next page. The object keeps itself
// alive through the blocks it hands out.
class VQSyncRequest : public std::enable_shared_from_this<VQSyncRequest> {
public:
    // Tags of a run: 1 the first download (answers over 5000 rows are not
    // stored, the pre-barcode pass follows), 3 the old-version and the cloud's
    // "download again" runs, 2 only for the option reload.
    enum Tag : int { InitialSync = 1, OptionReload = 2, Compatibility = 3 };

    // Called with each finished item, then once with nullptr after the last.
    using ItemBlock = std::function<void(const VQSyncDefinitionItem* item)>;
    using SuccessBlock = std::function<void()>;
    // The error, and whether it is the run's final failure.
    using FailureBlock = std::function<void(const VQError& error, bool final)>;

    // The statements of one answer for one local table: one text, one list
    // of arguments per row.
    struct Statements {
        QString cloudTableName;
        QString localTableName;
        QString sql;
        QList<QVariantList> rows;
        // A later read of a table the run already read: a row whose key is
        // already written is skipped, not a failure.
        bool repeat = false;
    };
    struct Page {
        qsizetype firstResultRows = 0;
        QList<Statements> statements;
        // Tag 1: tables whose answer was too long to store.
        QStringList tooLong;
    };

    static constexpr std::int64_t kPageSize = 5000;
    static constexpr int kMaxAttemptCounter = 10;

    static std::shared_ptr<VQSyncRequest> create();

    // Entry point of every caller; main thread. Blocks may be empty.
    void syncCloudTableDatas(const QStringList& cloudTableNames, int syncRequestTag, ItemBlock didFinishItemBlock,
                             SuccessBlock successBlock, FailureBlock failureBlock);
    void resetSyncRequestAPITimes() { initSyncRequestTimes_ = 0; }
    int initSyncRequestTimes() const { return initSyncRequestTimes_; }

    // The body of one page for a definition.
    static QVariantMap getSyncRequestParameter(VQSyncDefinition& definition);
    // Code 200, "网络不稳定", not from the server.
    static VQError localError();
    // Tag 1: posts "RetrySyncAPIRequestNotification" on the main queue.
    static void syncRequestFailedWithSyncRequestTag(int syncRequestTag);
    // Tag 2: reloads both store option records into the context.
    static void refreshForSQLOperationWithSyncRequestTag(int syncRequestTag, qsizetype rowResultsCount);
    // Reloads both store option records into the context (any thread but a
    // database block).
    static void reloadUserOptions();

    // Turns the rows of one answer's "data" into statements. `entities` maps
    // each item id to its cloud table name, `repeats` holds the ids of items
    // that read a table a second time. Columns the local table lacks are left
    // out; a row whose values do not match the fields one to one is skipped.
    // Any thread outside a database block.
    static Page processSyncResult(const QJsonObject& data, const QHash<std::int64_t, QString>& entities,
                                  const QSet<std::int64_t>& repeats, int syncRequestTag);

    VQSyncRequest(const VQSyncRequest&) = delete;
    VQSyncRequest& operator=(const VQSyncRequest&) = delete;

private:
    VQSyncRequest() = default;

    void syncRequest();
    void startSyncRequest();
    void processPagingWithRequestItem(qsizetype index);
    void pageArrived(qsizetype index, Page page);
    void pageFailed(const VQError& error);
    void refill();

    int initSyncRequestTimes_ = 0;
    int tag_ = 0;
    VQSyncDefinition syncDefinition_;
    QHash<std::int64_t, QString> entities_;
    QSet<std::int64_t> repeats_;
    QList<qsizetype> requestItems_; // indexes into the definition, first = being read
    QList<Statements> statements_;
    QStringList finishedNames_;
    QSet<QString> notStored_;
    ItemBlock itemBlock_;
    SuccessBlock successBlock_;
    FailureBlock failureBlock_;
};
