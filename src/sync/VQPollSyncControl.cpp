#include "sync/VQPollSyncControl.h"

#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQDeviceInfo.h"
#include "foundation/json/JsonHelpers.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "sync/VQLocalSyncEntityKeyRecord.h"
#include "sync/VQLocalSyncEntityKeyRecordDao.h"
#include "sync/VQPollSyncInitDataControl.h"
#include "sync/VQPollSyncSourceTimer.h"
#include "sync/VQSyncHandler.h"

#include <QDateTime>

#include <atomic>
#include <mutex>
#include <utility>

namespace vqpollsynccontrol_detail {

std::atomic<VQSyncHandler*> handler{nullptr};

VQSyncHandler& syncHandler()
{
    VQSyncHandler* own = handler.load();
    return own ? *own : VQSyncHandler::sharedInstance();
}

QStringList keysOf(const QList<VQLocalSyncEntityKeyRecordDao::Record>& records)
{
    QStringList keys;
    for (const auto& record : records) {
        if (record)
            keys << record->key;
    }
    return keys;
}

QString keyOf(const QJsonValue& change)
{
    const QJsonValue key = change.toObject().value(QStringLiteral("key"));
    return key.isString() ? key.toString() : QString();
}

bool isDefinitionChange(const QJsonValue& change)
{
    return foundation::longLongValue(change.toObject().value(QStringLiteral("syncTypeNumber"))) == 140;
}

// The changes of an answer: its list, or a lone change.
QJsonArray changesOf(const QJsonValue& data)
{
    if (data.isArray())
        return data.toArray();
    if (data.isObject() && !data.toObject().isEmpty())
        return QJsonArray{data};
    return {};
}

} // namespace vqpollsynccontrol_detail

using namespace vqpollsynccontrol_detail;

void VQPollSyncControl::setSyncHandler(VQSyncHandler* own)
{
    handler = own;
}

void VQPollSyncControl::startQuerySyncEntityKeys()
{
    VQPollSyncSourceTimer::sharedInstance().querySyncEntityKeysWithCallBack(
        [] { platform::dispatchMain([] { querySyncEntityKeysCycle(); }); });
}

void VQPollSyncControl::cancelQuerySyncEntityKeys()
{
    VQPollSyncSourceTimer::sharedInstance().cancelQuerySyncEntityKeysTimer();
}

void VQPollSyncControl::startAddSyncConfirmedWithCallBack()
{
    VQPollSyncSourceTimer::sharedInstance().addSyncConfirmedWithCallBack(
        [] { platform::dispatchMain([] { addSyncConfirmedCycle(); }); });
}

void VQPollSyncControl::cancelAddSyncConfirmed()
{
    VQPollSyncSourceTimer::sharedInstance().cancelAddSyncConfirmedTimer();
}

void VQPollSyncControl::querySyncEntityKeysCycle()
{
    querySyncEntityKeysWithCompletionBlock([](bool succeeded) {
        if (succeeded)
            querySyncByEntityKeys();
    });
}

void VQPollSyncControl::fetchPollSyncPostBackKeyWithCompletionBlock(std::function<void(const QString&)> completion)
{
    const QString kept = VQPollSyncInitDataControl::sharedInstance().fetchPostBackKey();
    if (!kept.isEmpty()) {
        completion(kept);
        return;
    }
    VQNMainHttpManager::requestGetSyncPollInitDataWithSuccessBlock(
        [completion](std::int32_t maxSize, const QString& postBackKey) {
            VQPollSyncInitDataControl::sharedInstance().setMaxSizeOfQuerySyncByEntityKeys(maxSize, postBackKey);
            completion(postBackKey);
        },
        [completion](const VQError&) { completion(QString()); });
}

void VQPollSyncControl::querySyncEntityKeysWithCompletionBlock(Completion completion)
{
    fetchPollSyncPostBackKeyWithCompletionBlock([completion](const QString& postBackKey) {
        if (postBackKey.isEmpty()) {
            completion(false);
            return;
        }
        VQNMainHttpManager::requestQuerySyncEntityKeysWithPostBackKey(
            postBackKey,
            [completion](std::int32_t needQueryNextPage, const QList<std::shared_ptr<VQSyncEntityKey>>& keys,
                         const QString& next) {
                VQPollSyncInitDataControl::sharedInstance().setPostBackKey(next);
                saveSyncEntityKeys(keys);
                if (needQueryNextPage != 0)
                    querySyncEntityKeysWithCompletionBlock(completion);
                else
                    completion(true);
            },
            [completion](const VQError&) { completion(false); });
    });
}

void VQPollSyncControl::saveSyncEntityKeys(const QList<std::shared_ptr<VQSyncEntityKey>>& keys)
{
    if (keys.isEmpty())
        return;
    const QDateTime now = platform::Clock::now();
    QList<VQLocalSyncEntityKeyRecordDao::Record> records;
    for (const auto& key : keys) {
        if (!key || key->key.isEmpty())
            continue;
        auto record = std::make_shared<VQLocalSyncEntityKeyRecord>();
        record->key = key->key;
        record->datetime = key->datetime;
        record->state = VQLocalSyncEntityKeyRecord::New;
        record->createdate = now;
        records << record;
    }
    // A key already recorded keeps its row and state.
    (void)VQDatabase::inTransaction(
        [&](DBConnection& db, bool&) { VQLocalSyncEntityKeyRecordDao::saveDatas(records, db); });
}

QStringList VQPollSyncControl::unFetchEntityKeys()
{
    return keysOf(VQLocalSyncEntityKeyRecordDao::findByState(VQLocalSyncEntityKeyRecord::New));
}

QStringList VQPollSyncControl::requestedEntityKeys()
{
    return keysOf(VQLocalSyncEntityKeyRecordDao::findByState(VQLocalSyncEntityKeyRecord::Requested));
}

QStringList VQPollSyncControl::localDoneKeys()
{
    return keysOf(VQLocalSyncEntityKeyRecordDao::findByState(VQLocalSyncEntityKeyRecord::AppliedLocally));
}

void VQPollSyncControl::querySyncByEntityKeys()
{
    const QStringList keys = unFetchEntityKeys();
    if (keys.isEmpty())
        return;
    auto collected = std::make_shared<QJsonArray>();
    const std::int32_t maxSize = VQPollSyncInitDataControl::sharedInstance().fetchMaxSizeOfQuerySyncByEntityKeys();
    querySyncByEntityKeysWithMaxSizeOfQuerySyncByEntityKeys(maxSize, keys, collected, [keys, collected](bool succeeded) {
        if (!succeeded)
            return;
        if (!collected->isEmpty()) {
            processSyncEntityDatas(*collected);
            return;
        }
        // Nothing waits behind these keys any more.
        VQDatabase::inDatabase([&](DBConnection& db) { VQLocalSyncEntityKeyRecordDao::deleteByEntityKeys(keys, db); });
    });
}

void VQPollSyncControl::querySyncByEntityKeysWithMaxSizeOfQuerySyncByEntityKeys(std::int32_t maxSize,
                                                                                QStringList entityKeys,
                                                                                std::shared_ptr<QJsonArray> responseDatas,
                                                                                Completion completion)
{
    if (entityKeys.isEmpty()) {
        completion(true);
        return;
    }
    const QStringList batch = maxSize < 1 ? QStringList() : entityKeys.mid(0, maxSize);
    fetchPollSyncPostBackKeyWithCompletionBlock([=](const QString& postBackKey) {
        VQNMainHttpManager::requestQuerySyncByEntityKeysWithPostBackKey(
            postBackKey, batch,
            [=](const QJsonValue& data) {
                for (const QJsonValue& change : changesOf(data))
                    responseDatas->append(change);
                querySyncByEntityKeysWithMaxSizeOfQuerySyncByEntityKeys(maxSize, entityKeys.mid(batch.size()),
                                                                        responseDatas, completion);
            },
            [=](const VQError& error) {
                // The cloud asks for smaller batches; below one key the fetch has failed.
                if (error.serverErrorCode == 8001 && maxSize / 2 >= 1) {
                    querySyncByEntityKeysWithMaxSizeOfQuerySyncByEntityKeys(maxSize / 2, entityKeys, responseDatas,
                                                                            completion);
                    return;
                }
                completion(false);
            });
    });
}

void VQPollSyncControl::updateRequestedStatesWithSyncEntityDatas(const QJsonArray& changes)
{
    QStringList keys;
    for (const QJsonValue& change : changes) {
        const QString key = keyOf(change);
        // A definition's key waits in state 0 until its batch has committed.
        if (!key.isEmpty() && !isDefinitionChange(change))
            keys << key;
    }
    if (!keys.isEmpty())
        VQDatabase::inDatabase(
            [&](DBConnection& db) { VQLocalSyncEntityKeyRecordDao::updateRequestedStatesWithEntityKeys(keys, db); });
}

void VQPollSyncControl::updateLocalDoneStateWithSyncDicts(const QJsonArray& changes)
{
    QStringList keys;
    for (const QJsonValue& change : changes) {
        const QString key = keyOf(change);
        if (!key.isEmpty() && isDefinitionChange(change))
            keys << key;
    }
    if (!keys.isEmpty())
        VQDatabase::inDatabase(
            [&](DBConnection& db) { VQLocalSyncEntityKeyRecordDao::updateLocalDoneStatesWithEntityKeys(keys, db); });
}

void VQPollSyncControl::processSyncEntityDatas(const QJsonArray& changes)
{
    updateRequestedStatesWithSyncEntityDatas(changes);
    VQSyncHandler& target = syncHandler();
    for (const QJsonValue& change : changes) {
        const QJsonObject message = change.toObject();
        if (!isDefinitionChange(change)) {
            target.processSyncMessageWithSyncData(message);
            continue;
        }
        target.processSyncMessageWithSyncData(message, [message](bool applied) {
            if (applied)
                updateLocalDoneStateWithSyncDicts(QJsonArray{message});
        });
    }
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("RefreshDataForAllocationSyncNotification"));
}

void VQPollSyncControl::addSyncConfirmedCycle()
{
    const QString deviceNumber = VQDeviceInfo::deviceNumber();
    const QStringList keys = localDoneKeys();
    if (keys.isEmpty())
        return;
    VQNMainHttpManager::requestAddSyncConfirmedWithDeviceNumber(
        deviceNumber, keys,
        [keys] {
            VQDatabase::inDatabase(
                [&](DBConnection& db) { VQLocalSyncEntityKeyRecordDao::updateDoneStatesWithEntityKeys(keys, db); });
        },
        [](const VQError&) {});
}
