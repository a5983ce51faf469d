#include "sync/VQSyncHandler.h"

#include "api/VQNUploadDB.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/json/JsonHelpers.h"
#include "orders/VQNetWorkOrderControl.h"
#include "orders/VQOrderNotice.h"
#include "orders/VQOrderNoticeDao.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "printing/kitchen/VQKitchenPrint.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "sync/VQLocalSyncEntityKeyRecord.h"
#include "sync/VQLocalSyncEntityKeyRecordDao.h"
#include "sync/VQPollSyncControl.h"
#include "sync/VQSyncDao.h"
#include "sync/VQSyncEntityKey.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <mutex>
#include <optional>

namespace vqsynchandlersecondform_detail {

bool isSuccess(const QJsonObject& message)
{
    return message.value(QStringLiteral("status")).toString() == QLatin1String("success");
}

// The "json" of a message: its JSON text read, or the value itself.
std::optional<QJsonValue> contentOf(const QJsonValue& json)
{
    if (json.isUndefined() || json.isNull())
        return std::nullopt;
    if (!json.isString())
        return json;
    if (json.toString().isEmpty())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(json.toString().toUtf8());
    if (document.isArray())
        return QJsonValue(document.array());
    if (document.isObject())
        return QJsonValue(document.object());
    return std::nullopt;
}

QString part(const QJsonObject& message, const char* name)
{
    const QJsonValue value = message.value(QString::fromLatin1(name));
    return value.isUndefined() || value.isNull() ? QStringLiteral("") : foundation::stringValue(value);
}

QDateTime cloudTime(const QJsonValue& value)
{
    const QString text = value.toString();
    const QDateTime parsed = QLocale::c().toDateTime(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return parsed.isValid() ? parsed : platform::Clock::now();
}

// Notices paid in cash wait for the cashier; the others go to the kitchen at once.
bool paidForKitchenPrint(const VQOrderNotice& notice)
{
    return !notice.paymentMethod.isEmpty() && notice.paymentMethod != QLatin1String("Cash");
}

} // namespace vqsynchandlersecondform_detail

using namespace vqsynchandlersecondform_detail;

void VQSyncHandler::socketDidReadData(const platform::Notification& notice)
{
    const QString text = notice.userInfo.value(QStringLiteral("userInfo")).toString();
    if (text.isEmpty())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject() || !isSuccess(document.object()))
        return;
    handleSocketData(document.object());
}

void VQSyncHandler::handleSocketData(const QJsonObject& message)
{
    if (!isSuccess(message))
        return;
    const QJsonObject result = message.value(QStringLiteral("result")).toObject();
    const QString type = result.value(QStringLiteral("msgType")).toString();
    const std::optional<QJsonValue> content = contentOf(result.value(QStringLiteral("json")));
    if (!content)
        return;
    if (type.compare(QLatin1String("Sync"), Qt::CaseInsensitive) == 0) {
        if (VQUserConfigAssist::isPollSync() && content->isArray()) {
            // Keys instead of whole changes: fetched as the poll sync fetches its own.
            QList<std::shared_ptr<VQSyncEntityKey>> keys;
            for (const QJsonValue& element : content->toArray()) {
                auto key = std::make_shared<VQSyncEntityKey>();
                key->key = foundation::textValue(element.toObject().value(QStringLiteral("key")));
                key->datetime = cloudTime(element.toObject().value(QStringLiteral("datetime")));
                keys << key;
            }
            VQPollSyncControl::saveSyncEntityKeys(keys);
            platform::dispatchMain([] { VQPollSyncControl::querySyncByEntityKeys(); });
            return;
        }
        const QJsonObject sync =
            content->isArray() ? content->toArray().first().toObject() : content->toObject();
        if (isExitSyncEntityWithSyncData(sync))
            updateSyncFlowinUpdateStockWithSyncData(sync);
        else
            processSyncMessageWithSyncData(sync);
        platform::NotificationCenter::defaultCenter().post(QStringLiteral("RefreshDataForAllocationSyncNotification"));
    } else if (type.compare(QLatin1String("NewPendingWebOrder"), Qt::CaseInsensitive) == 0) {
        const QJsonArray orders = content->toObject().value(QStringLiteral("orders")).toArray();
        if (!orders.isEmpty())
            VQNetWorkOrderControl::processSyncNetworkOrder(orders);
    } else if (type.compare(QLatin1String("UploadClientEnv"), Qt::CaseInsensitive) == 0) {
        if (foundation::longLongValue(content->toObject().value(QStringLiteral("uploadDb"))) == 1)
            VQNUploadDB::uploadDB();
    }
}

void VQSyncHandler::processNetworkOrder(const QJsonArray& notices)
{
    platform::dispatchGlobal([notices] {
        (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            for (const QJsonValue& notice : notices)
                (void)VQOrderNoticeDao::saveJsonData(notice.toObject(), db);
        });
        platform::dispatchMain([] {
            auto& center = platform::NotificationCenter::defaultCenter();
            center.post(QStringLiteral("VQRefreshOrderNoticeNotification"));
            center.post(QStringLiteral("VQNoticePendingOnlineOrdersNotification"));
        });
        for (const QJsonValue& value : notices) {
            const auto stored = VQOrderNoticeDao::findByOrderNO(
                foundation::textValue(value.toObject().value(QStringLiteral("orderNo"))));
            if (!stored || !paidForKitchenPrint(*stored))
                continue;
            VQOrderManager manager;
            manager.addItemForProductFromOrderNotice(*stored);
            VQKitchenPrint(manager.getOrder(), nullptr, false, false, false, 0, nullptr).print();
            saveKitchenPrintWithOrderNotice(*stored);
        }
    });
}

void VQSyncHandler::saveKitchenPrintWithOrderNotice(const VQOrderNotice& notice)
{
    if (!paidForKitchenPrint(notice))
        return;
    static std::mutex marking;
    std::lock_guard lock(marking);
    auto& defaults = platform::UserDefaults::standard();
    QVariantMap marks = defaults.dictionary(QStringLiteral("OrderNoticeIsKitchenPrint"));
    marks.insert(notice.orderNO, true);
    defaults.set(QStringLiteral("OrderNoticeIsKitchenPrint"), marks);
    (void)defaults.synchronize();
}

bool VQSyncHandler::isExitSyncEntityWithSyncData(const QJsonObject& syncMessage)
{
    const QString key = QStringLiteral("%1_%2_%3").arg(part(syncMessage, "id"), part(syncMessage, "toUserId"),
                                                       part(syncMessage, "uid"));
    if (VQLocalSyncEntityKeyRecordDao::findByKey(key))
        return true;
    auto record = std::make_shared<VQLocalSyncEntityKeyRecord>();
    record->key = key;
    record->datetime = cloudTime(syncMessage.value(QStringLiteral("datetime")));
    record->state = VQLocalSyncEntityKeyRecord::Confirmed;
    record->createdate = platform::Clock::now();
    VQDatabase::inDatabase([&](DBConnection& db) { VQLocalSyncEntityKeyRecordDao::saveDatas({record}, db); });
    return false;
}

void VQSyncHandler::updateSyncFlowinUpdateStockWithSyncData(const QJsonObject& syncMessage)
{
    const qint64 type = foundation::longLongValue(syncMessage.value(QStringLiteral("syncTypeNumber")));
    if (type < 12 || type > 14)
        return;
    VQDatabase::inDatabase([&](DBConnection& db) { (void)VQSyncDao::saveJsonData(syncMessage, db); });
}

bool VQSyncHandler::refreshProductsAndUIWithCloudTableName(const QString& cloudTableName, const QString&)
{
    static const QStringList refreshing{
        QStringLiteral("SyncProduct"),          QStringLiteral("SyncProductOption"),
        QStringLiteral("SyncProductImage"),     QStringLiteral("SyncCategory"),
        QStringLiteral("SyncCategoryOption"),   QStringLiteral("SyncPromotionComboGroup"),
        QStringLiteral("SyncPromotionCoupon"),  QStringLiteral("SyncPromotionOptionPackage")};
    return refreshing.contains(cloudTableName, Qt::CaseInsensitive);
}

bool VQSyncHandler::isRefreshProductsUI(const QString& daoClassName)
{
    return daoClassName == QLatin1String("VQPromotionCouponDao") || daoClassName == QLatin1String("VQPromotionComboGroupDao");
}

int VQSyncHandler::getObjectCount(const QJsonObject& answer) const
{
    int count = 0;
    for (auto it = syncDaosByMember_.constBegin(); it != syncDaosByMember_.constEnd(); ++it) {
        const QJsonValue value = answer.value(it.key());
        if (value.isArray())
            count += static_cast<int>(value.toArray().size());
    }
    return count;
}

void VQSyncHandler::handleApiSyncData(const QJsonObject& answer)
{
    if (getObjectCount(answer) == 0)
        return;
    (void)VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        for (auto it = syncDaosByMember_.constBegin(); it != syncDaosByMember_.constEnd(); ++it) {
            const QJsonValue value = answer.value(it.key());
            const SaveOperation save = saveOperationOfClass(it.value());
            if (value.isUndefined() || !save)
                continue;
            if (value.isArray()) {
                for (const QJsonValue& element : value.toArray()) {
                    if (!save(element.toObject(), db)) {
                        rollback = true;
                        return;
                    }
                }
            } else if (value.isObject()) {
                (void)save(value.toObject(), db);
            }
        }
    });
    const QJsonValue datetime = answer.value(QStringLiteral("datetime"));
    if (datetime.isString())
        updateSynchronizedDate(datetime.toString());
    for (const QJsonValue& image : answer.value(QStringLiteral("sdkProductImages")).toArray()) {
        const qint64 uid = foundation::longLongValue(
            image.toObject().value(QStringLiteral("sdkProduct")).toObject().value(QStringLiteral("uid")));
        platform::dispatchMain([uid] {
            platform::NotificationCenter::defaultCenter().post(QStringLiteral("VQDownloadImageForOneProductNotification"),
                                                               nullptr,
                                                               {{QStringLiteral("productUid"), QVariant::fromValue<qint64>(uid)}});
        });
    }
}
