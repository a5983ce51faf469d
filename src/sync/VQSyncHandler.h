#pragma once

#include "sync/SyncService.h"
#include "sync/VQSyncDefinition.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DBConnection;
class VQOrderNotice;
class VQSync;

namespace platform {
class SerialDispatchQueue;
struct Notification;
}
namespace vqsynchandler_detail {
class PullRequestInput;
}

// The data synchronisation's one object. Making it does the subsystem's
// start-up work, synchronously: every local table is created or extended in
// one transaction, the cloud entity mappings and the legacy record table are
// registered, and the list of entities to download again in full (their
// tables changed at this start) is fixed. The download itself is done by the
// installed SyncService.
class VQSyncHandler {
public:
    // One creation step of the local schema: the owner class and its operation.
    struct CreateStep {
        const char* owner;
        bool (*create)(DBConnection& db);
    };

    // The one handler, made on the first call (the launch makes it once the
    // database is ready); every request lets the service finish its start-up.
    static VQSyncHandler& sharedInstance();
    // Tests make handlers of their own to see a start on a given database.
    VQSyncHandler();
    // Stops following the push channel; waits for the pushed batches queued so far.
    ~VQSyncHandler();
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
    // The paging list (a stack of cloud table names whose first-download
    // answer was too long to store) and the paging position: the process's,
    // whichever handler asks.
    static QStringList cloudTableNameListForPaging();
    static void addToCloudTableNameForPaging(const QString& cloudTableName);
    static QString getCloudTableNameForPaging(); // null when the list is empty
    static void removeLastCloudTableNameForPaging();
    static std::int64_t getLimitStart();
    static std::int64_t getLimitSize();
    static void setLimitStart(std::int64_t value);
    static void addLimitStart(std::int64_t value);
    // Whether the compatibility list holds the name, letter case ignored.
    bool isSyncRequestForCompatibilityOldVersion(const QString& cloudTableName) const;

    // One "select" item of every field per name, ids 0, 1, 2 ... in list
    // order; nothing for an empty list.
    static std::optional<VQSyncDefinition> syncDefinitionByCloudTableNames(const QStringList& cloudTableNames);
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
    // What the installed sync service runs for both: every registered cloud
    // table downloaded with tag 1. Progress 0.1, then +0.88/n per finished
    // table, 0.99 once all are read, 1.0 before success or the final
    // failure's alert; a failed attempt starts the progress again at 0.1.
    // Main thread; blocks may be empty.
    static void runInitialSync(SyncService::ProgressBlock progress, SyncService::SuccessBlock success,
                               SyncService::FailureBlock failure);
    // Downloads again the tables of the shared handler's compatibility list,
    // under the progress indicator.
    static void syncOldVersionRequestWithSuccessBlock(std::function<void()> success,
                                                      std::function<void(const VQError&)> failure);
    // The same for this handler's list; `shown` sees each progress value the
    // indicator shows.
    void syncOldVersionRequest(std::function<void()> success, std::function<void(const VQError&)> failure,
                               std::function<void(double)> shown = {}) const;
    // Gives the pictures stored without a barcode their product's, in one transaction.
    static void synOldVersionPhotoDaoWithBarcode();
    // Every product whose barcode holds "-" gets its pre-barcode, in one
    // transaction on a worker thread; then the block on the main thread.
    static void processProductPreBarcodeWithSuccessBlock(std::function<void()> block);
    static void processSyncPagingWithSyncRequestTag(int syncRequestTag);
    // A text (not a null one) becomes the context's sync date.
    static void updateSynchronizedDate(const QString& date);
    // Applies the locally stored sync records (through the installed service).
    void handleLocalSyncData();
    // What the service runs for it: the stored legacy records, oldest first,
    // in one transaction; the first one that fails rolls all back.
    void replayLocalSyncData();

    // ---- Pushed changes (on the shared instance unless a test made its own)
    // Queues a pushed sync definition: its items become one batch of
    // statements in one transaction, then the caches and screens are told.
    // Definitions are applied one at a time, in the order they came.
    // `applied`, when given, learns on the queue whether the batch committed
    // with every statement done.
    void processSQLSync(const QJsonObject& definition, std::function<void(bool applied)> applied = {});
    // Waits until every definition queued so far has been applied.
    void waitForSQLSync() const;
    // The push channel's notice: its "userInfo" is one message as JSON text.
    void socketNewSyncDidReadData(const platform::Notification& notice);
    void handleNewSyncSocketData(const QJsonObject& message);
    void checkDeliveryNotify(const QJsonObject& message);
    // Applies one sync message by its "syncTypeNumber" (push and poll sync);
    // `applied` as for processSQLSync for a definition (type 140), at once for
    // the other types.
    void processSyncMessageWithSyncData(const QJsonObject& syncMessage,
                                        std::function<void(bool applied)> applied = {});
    void handleUserUpdated(const QJsonObject& syncMessage);
    // The store account's options and the context again from the local
    // `user` row of the signed-in account (its password to the keychain,
    // never to an option row).
    static void processUser();
    // Every type but the definitions.
    void processSyncMessage(const QJsonObject& syncMessage);
    // One legacy record: applied and removed, or kept when no class saves its
    // type. Answers false when a part of it failed.
    bool handleLocalSyncObject(const VQSync& sync, DBConnection& db);
    static bool processDelete(const VQSync& sync, DBConnection& db);
    // The cloud's pull requests: names (type 200) start one download, uids
    // (type 602) one stock query, each for everything gathered while no
    // further value came for 0.3 s.
    void activePullUp(const QString& cloudTableNames);
    void activePullUpProductStockInfo(const QString& productUids);
    // The stock figures of the cloud into the product table.
    static void requestProductStockByProductUids(const QStringList& productUids);

    // ---- The second push form and bulk operations
    // The second form's notice: "userInfo" holds {"status": "success",
    // "result": {"msgType", "json"}}.
    void socketDidReadData(const platform::Notification& notice);
    void handleSocketData(const QJsonObject& message);
    // Whether the message (keyed "id_toUserId_uid") was seen before; a new
    // one is recorded as seen.
    static bool isExitSyncEntityWithSyncData(const QJsonObject& syncMessage);
    // A repeated stock-flow message (types 12 to 14) replaces the stored one.
    void updateSyncFlowinUpdateStockWithSyncData(const QJsonObject& syncMessage);
    // Whether a change of that entity refreshes the products and screens.
    static bool refreshProductsAndUIWithCloudTableName(const QString& cloudTableName, const QString& action);
    static bool isRefreshProductsUI(const QString& daoClassName);
    // A bulk sync answer keyed by legacy member names: every list saved in one
    // transaction (the first refused element rolls all back), then the sync
    // date and the image downloads.
    void handleApiSyncData(const QJsonObject& answer);
    int getObjectCount(const QJsonObject& answer) const;
    // Pushed web-shop order notices, on the global queue: all saved in one
    // transaction, then the kitchen slips of each one not paid in cash.
    static void processNetworkOrder(const QJsonArray& notices);
    // Marks the notice's order number in "OrderNoticeIsKitchenPrint" unless
    // it is paid in cash or has no payment method.
    static void saveKitchenPrintWithOrderNotice(const VQOrderNotice& notice);

    // The operation that saves one cloud object of a legacy record class; nullptr when none does.
    using SaveOperation = bool (*)(const QJsonObject&, DBConnection&);
    static SaveOperation saveOperationOfClass(const QString& className);

private:
    QHash<int, QString> syncDaosByType_;
    QHash<QString, QString> syncDaosByMember_;
    QStringList compatibilityList_;
    std::shared_ptr<platform::SerialDispatchQueue> sqlQueue_;
    std::shared_ptr<vqsynchandler_detail::PullRequestInput> activePullUpSubject_;
    std::shared_ptr<vqsynchandler_detail::PullRequestInput> activePullUpProductStockInfoSubject_;
    std::shared_ptr<void> pushObserver_;
    double createTablesMilliseconds_ = 0;
    bool createTablesCommitted_ = false;
};
