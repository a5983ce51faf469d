#pragma once

#include "sync/VQSyncEntityKey.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class VQSyncHandler;

// The poll sync's cycles: every 300 s the keys of waiting changes are asked
// page by page and recorded (state 0), the changes fetched by key in batches
// and handed to the sync handler; every 600 s the keys applied here (state 3)
// are confirmed to the cloud (state 2). Failures end the cycle quietly; the
// next tick tries again. Requests and their answers belong to the main thread.
class VQPollSyncControl {
public:
    using Completion = std::function<void(bool succeeded)>;

    static void startQuerySyncEntityKeys();
    static void cancelQuerySyncEntityKeys();
    static void startAddSyncConfirmedWithCallBack();
    static void cancelAddSyncConfirmed();

    // The two ticks (main thread).
    static void querySyncEntityKeysCycle();
    static void addSyncConfirmedCycle();

    static void querySyncEntityKeysWithCompletionBlock(Completion completion);
    // Fetches the changes of every key in state 0.
    static void querySyncByEntityKeys();
    static void querySyncByEntityKeysWithMaxSizeOfQuerySyncByEntityKeys(std::int32_t maxSize, QStringList entityKeys,
                                                                        std::shared_ptr<QJsonArray> responseDatas,
                                                                        Completion completion);
    // Hands the changes over in order: keys of sync type 140 reach state 3
    // once their batch committed without error (a failed one keeps state 0),
    // other keys state 1.
    static void processSyncEntityDatas(const QJsonArray& changes);
    static void updateRequestedStatesWithSyncEntityDatas(const QJsonArray& changes);
    static void updateLocalDoneStateWithSyncDicts(const QJsonArray& changes);
    static QStringList unFetchEntityKeys();
    static QStringList requestedEntityKeys();
    static QStringList localDoneKeys();
    static void saveSyncEntityKeys(const QList<std::shared_ptr<VQSyncEntityKey>>& keys);
    // The key to send: the one kept, else the start data asked of the cloud; null when none.
    static void fetchPollSyncPostBackKeyWithCompletionBlock(std::function<void(const QString& postBackKey)> completion);

    // Which handler applies the changes (the shared one unless a test sets its own).
    static void setSyncHandler(VQSyncHandler* handler);

    VQPollSyncControl() = delete;
};
