#pragma once

#include "sync/SyncService.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class DBConnection;

// The data synchronisation's one object. Making it does the subsystem's
// start-up work, synchronously: every local table is created or extended in
// one transaction, the cloud entity mappings and the legacy record table are
// registered, and the list of entities to download again in full (their
// tables changed at this start) is fixed. The download itself is done by the
// installed SyncService.
class VQSyncHandler {
public:
    // One creation step of the local schema: the owner class and its
    // operation; an entry without operation is a table not wired yet.
    struct CreateStep {
        const char* owner;
        bool (*create)(DBConnection& db);
    };

    // The one handler, made on the first call (the launch makes it once the
    // database is ready); every request lets the service finish its start-up.
    static VQSyncHandler& sharedInstance();
    // Tests make handlers of their own to see a start on a given database.
    VQSyncHandler();
    VQSyncHandler(const VQSyncHandler&) = delete;
    VQSyncHandler& operator=(const VQSyncHandler&) = delete;

    // Runs every creation step, in order, on that connection; the result of
    // each is ignored and a failing one does not stop the next.
    static void createTablesWithDB(DBConnection& db);
    static const std::vector<CreateStep>& createSteps();

    // The legacy record table: which class stores each legacy sync type, and
    // each member of a legacy promotion-rule record (by class name).
    void initOldDBMapping();
    // Registers every cloud entity with VQSyncMappingCollection.
    void initDBMapping();
    void createCloudTableNameListForCompatibilityOldVersion();
    void createCloudTableNameListForPaging();
    void initBind();

    const QHash<int, QString>& syncDaosByType() const { return syncDaosByType_; }
    const QHash<QString, QString>& syncDaosByMember() const { return syncDaosByMember_; }
    // "SyncCashier", then every entity whose table was created or extended at
    // this start, in the order the steps marked them.
    const QStringList& cloudTableNameListForCompatibilityOldVersion() const { return compatibilityList_; }
    QStringList& cloudTableNameListForPaging() { return pagingList_; }
    std::int64_t limitStart = 0;
    std::int64_t limitSize = 0;
    // How long the creation transaction took at this start.
    double createTablesMilliseconds() const { return createTablesMilliseconds_; }
    // Whether that transaction committed.
    bool createTablesCommitted() const { return createTablesCommitted_; }

    // Downloads every synchronised table; the blocks run on the main queue
    // (SyncService::syncInitRequest).
    static void syncInitRequestWithCompleteBlock(SyncService::ProgressBlock progress, SyncService::SuccessBlock success,
                                                 SyncService::FailureBlock failure);
    // The same download, reporting to nobody.
    static void syncInitRequest();
    // A text (not a null one) becomes the context's sync date.
    static void updateSynchronizedDate(const QString& date);
    // Applies the locally stored sync records.
    void handleLocalSyncData();

private:
    QHash<int, QString> syncDaosByType_;
    QHash<QString, QString> syncDaosByMember_;
    QStringList compatibilityList_;
    QStringList pagingList_;
    double createTablesMilliseconds_ = 0;
    bool createTablesCommitted_ = false;
};
