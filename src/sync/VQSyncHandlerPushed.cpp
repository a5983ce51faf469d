#include "sync/VQSyncHandler.h"

#include "account/VQCashierDao.h"
#include "account/rights/VQCashierAuthDao.h"
#include "api/VQAPIRequestObject.h"
#include "api/VQAPIService2.h"
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQPhotoDao.h"
#include "catalog/VQProductAttributeDao.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductOptionDao.h"
#include "catalog/VQTypeDao.h"
#include "catalog/VQTypeOptionDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/database/VQOptionDao.h"
#include "core/neighbours/VQUser.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserOptionDao.h"
#include "core/options/VQUserOptionExtDao.h"
#include "devices/VQSocketClient.h"
#include "devices/VQSocketService.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/text/VQUserAddressControl.h"
#include "members/VQMemberCategoryDao.h"
#include "orders/VQNetWorkOrderControl.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/SerialDispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "printing/VQNPhotoManager.h"
#include "promotion/VQPromotionRuleDao.h"
#include "restaurant/VQRestaurantAreaDao.h"
#include "sync/SyncNotices.h"
#include "sync/VQSync.h"
#include "sync/VQSyncDao.h"
#include "sync/VQSyncMappingCollection.h"
#include "sync/VQSyncRequest.h"
#include "sync/VQSyncSQL.h"
#include "sync/VQSyncTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QSet>
#include <QVariantMap>

#include <algorithm>
#include <any>
#include <cstdint>
#include <mutex>
#include <utility>

namespace vqsynchandler_detail {

Q_LOGGING_CATEGORY(lcPush, "ledrix.sync.push")

// Values that arrive while no further one came for `seconds` are gathered and
// delivered together, on a worker thread; every distinct part is kept.
class PullRequestInput : public std::enable_shared_from_this<PullRequestInput> {
public:
    using Deliver = std::function<void(const QStringList& parts)>;
    PullRequestInput(double seconds, Deliver deliver) : seconds_(seconds), deliver_(std::move(deliver)) {}

    void send(const QStringList& parts)
    {
        std::uint64_t generation = 0;
        {
            std::lock_guard lock(mutex_);
            for (const QString& part : parts) {
                if (!parts_.contains(part))
                    parts_ << part;
            }
            generation = ++generation_;
        }
        std::weak_ptr<PullRequestInput> weak = weak_from_this();
        platform::dispatchGlobalAfter(seconds_, [weak, generation] {
            auto self = weak.lock();
            if (!self)
                return;
            QStringList gathered;
            {
                std::lock_guard lock(self->mutex_);
                if (self->generation_ != generation)
                    return;
                gathered.swap(self->parts_);
            }
            self->deliver_(gathered);
        });
    }

private:
    const double seconds_;
    const Deliver deliver_;
    std::mutex mutex_;
    QStringList parts_;
    std::uint64_t generation_ = 0;
};

void postOnMain(const QString& name, const QVariantMap& userInfo = {})
{
    platform::dispatchMain(
        [name, userInfo] { platform::NotificationCenter::defaultCenter().post(name, nullptr, userInfo); });
}

std::optional<QJsonValue> parsed(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QJsonArray asList(const QJsonValue& value)
{
    if (value.isArray())
        return value.toArray();
    if (value.isObject())
        return QJsonArray{value};
    return {};
}

// The "parameter" of the last assignment with a field of that name (letter
// case ignored), or an undefined value.
QJsonValue lastParameter(const QJsonArray& expressions, const QString& field)
{
    QJsonValue found(QJsonValue::Undefined);
    for (const QJsonValue& expression : expressions) {
        const QJsonObject object = expression.toObject();
        const QString name = VQSyncSQL::fieldByExpression(expression);
        if (name.isNull() || !object.contains(QStringLiteral("parameter")))
            continue;
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            found = object.value(QStringLiteral("parameter"));
    }
    return found;
}

// The converted value of the first expression with that exact field name.
std::optional<QString> valueByCloudFieldName(const QString& field, const QJsonArray& expressions)
{
    for (const QJsonValue& expression : expressions) {
        if (VQSyncSQL::fieldByExpression(expression) == field)
            return VQSyncSQL::valueOfExpression(expression.toObject());
    }
    return std::nullopt;
}

bool isModifyCategory(const QJsonArray& assign, const QJsonArray& conditions)
{
    const std::optional<QString> category = valueByCloudFieldName(QStringLiteral("categoryUid"), assign);
    const std::optional<QString> product = valueByCloudFieldName(QStringLiteral("uid"), conditions);
    if (!category || !product)
        return false;
    return category->toLongLong() != VQProductDao::findTypeUidByProductUid(*product);
}

void processNetOrderQuerySync(const QJsonArray& assign)
{
    bool queryTime = false;
    bool querySwitch = false;
    bool queryTimeChanged = false;
    bool querySwitchChanged = false;
    for (const QJsonValue& expression : assign) {
        const QString field = VQSyncSQL::fieldByExpression(expression);
        const qint64 value = foundation::longLongValue(expression.toObject().value(QStringLiteral("parameter")));
        if (field == QLatin1String("configTypeNumber")) {
            queryTime = queryTime || value == 502;
            querySwitch = querySwitch || value == 501;
        } else if (field == QLatin1String("configValue")) {
            queryTimeChanged = queryTimeChanged || (queryTime && value > 5);
            querySwitchChanged = querySwitchChanged || (querySwitch && value == 1);
        }
    }
    if (querySwitchChanged)
        postOnMain(QStringLiteral("NC_Setting_Is_NetOrder_Query"));
    if (queryTimeChanged)
        postOnMain(QStringLiteral("NC_Setting_NetOrder_QueyTime"));
}

using SaveOperation = bool (*)(const QJsonObject&, DBConnection&);

// The legacy record classes that save whole cloud objects.
SaveOperation saveOperationOf(const QString& className)
{
    static const QHash<QString, SaveOperation> operations{
        {QStringLiteral("VQProductDao"), &VQProductDao::saveJsonData},
        {QStringLiteral("VQProductOptionDao"), &VQProductOptionDao::saveJsonData},
        {QStringLiteral("VQTypeDao"), &VQTypeDao::saveJsonData},
        {QStringLiteral("VQTypeOptionDao"), &VQTypeOptionDao::saveJsonData},
        {QStringLiteral("VQCashierDao"), &VQCashierDao::saveJsonData},
        {QStringLiteral("VQCashierAuthDao"), &VQCashierAuthDao::saveJsonDataFromSocket},
        {QStringLiteral("VQCaseProductDao"), &VQCaseProductDao::saveJsonData},
        {QStringLiteral("VQProductAttributeDao"), &VQProductAttributeDao::saveJsonData},
        {QStringLiteral("VQPromotionRuleDao"), &VQPromotionRuleDao::saveJsonData},
        {QStringLiteral("VQPhotoDao"), static_cast<bool (*)(const QJsonObject&, DBConnection&)>(&VQPhotoDao::saveJsonData)},
        {QStringLiteral("VQMemberCategoryDao"), &VQMemberCategoryDao::saveJsonData},
    };
    return operations.value(className, nullptr);
}

void postImageDownload(std::int64_t productUid)
{
    postOnMain(QStringLiteral("VQDownloadImageForOneProductNotification"),
               {{QStringLiteral("productUid"), QVariant::fromValue<qint64>(productUid)}});
}

// What one pushed definition does beside its statements.
struct Effects {
    bool accountChanged = false;
    bool optionsChanged = false;
    bool passProductsChanged = false;
    bool wholeRefresh = false;
    bool productRefresh = false;
    bool emptyUserOption = false;
    bool emptyUserOptionExt = false;
    QList<QJsonArray> productInserts;
    QList<QJsonArray> userConfigs;
    QList<std::function<void()>> deferred;
};

bool isPromotionCacheEntity(const QString& entity)
{
    return entity.startsWith(QLatin1String("SyncPromotion")) || entity == QLatin1String("SyncCategory")
        || entity == QLatin1String("SyncProduct") || entity == QLatin1String("SyncProductTagMapping");
}

} // namespace vqsynchandler_detail

using namespace vqsynchandler_detail;

VQSyncHandler::SaveOperation VQSyncHandler::saveOperationOfClass(const QString& className)
{
    return saveOperationOf(className);
}

void VQSyncHandler::initBind()
{
    sqlQueue_ = platform::SerialDispatchQueue::create(QStringLiteral("SyncSQLQueue"));
    activePullUpSubject_ = std::make_shared<PullRequestInput>(0.3, [](const QStringList& names) {
        if (names.isEmpty())
            return;
        // The download lives on the main queue, as every download does.
        platform::dispatchMain([names] {
            VQSyncRequest::create()->syncCloudTableDatas(names, VQSyncRequest::Compatibility, {}, [] {},
                                                         [](const VQError&, bool) {});
        });
    });
    activePullUpProductStockInfoSubject_ = std::make_shared<PullRequestInput>(
        0.3, [](const QStringList& uids) { requestProductStockByProductUids(uids); });
    pushObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        QStringLiteral("VQSocketDidReadDataNotification"), nullptr,
        [this](const platform::Notification& notice) { socketNewSyncDidReadData(notice); });
}

void VQSyncHandler::waitForSQLSync() const
{
    if (sqlQueue_ && !sqlQueue_->isCurrent())
        sqlQueue_->sync([] {});
}

void VQSyncHandler::activePullUp(const QString& cloudTableNames)
{
    if (activePullUpSubject_)
        activePullUpSubject_->send(cloudTableNames.split(QLatin1Char(',')));
}

void VQSyncHandler::activePullUpProductStockInfo(const QString& productUids)
{
    QString text = productUids;
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (activePullUpProductStockInfoSubject_)
        activePullUpProductStockInfoSubject_->send(text.split(QLatin1Char(',')));
}

void VQSyncHandler::requestProductStockByProductUids(const QStringList& productUids)
{
    if (productUids.isEmpty())
        return;
    QVariantMap body{{QStringLiteral("productUids"), productUids}};
    const QString account = VQAppContext::getUsername();
    if (!account.isEmpty())
        body.insert(QStringLiteral("account"), account);
    VQAPIService2::sharedInstance().callPathWithUrl(
        QStringLiteral("pos/v1/product/queryStockByProductUids"), VQAPIRequestObject(body),
        [](const QJsonValue& answer) {
            // Written off the main thread: the list may be long.
            const QJsonArray stocks = answer.toObject().value(QStringLiteral("data")).toArray();
            if (!stocks.isEmpty()) {
                (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) {
                    for (const QJsonValue& value : stocks) {
                        const QJsonObject stock = value.toObject();
                        const std::int64_t uid = foundation::longLongValue(stock.value(QStringLiteral("productUid")));
                        const double figure = foundation::doubleValue(stock.value(QStringLiteral("stock")));
                        (void)VQProductDao::updateCloudStock(figure, uid, db);
                    }
                });
            }
            return std::any();
        },
        [](const std::any&) {}, [](const VQError&) {});
}

void VQSyncHandler::processSQLSync(const QJsonObject& definition, std::function<void(bool)> applied)
{
    if (!sqlQueue_) {
        if (applied)
            applied(false);
        return;
    }
    auto stockInput = activePullUpProductStockInfoSubject_;
    auto pullInput = activePullUpSubject_;
    sqlQueue_->async([definition, stockInput, pullInput, applied = std::move(applied)] {
        Effects effects;
        QList<VQSyncSQL::Statement> statements;
        for (const QJsonValue& itemValue : definition.value(QStringLiteral("syncDefinitionItems")).toArray()) {
            const QJsonObject item = itemValue.toObject();
            const QString entity = item.value(QStringLiteral("entityName")).toString();
            const QString action = item.value(QStringLiteral("actionName")).toString();
            if (VQSyncMappingCollection::getLocalTableNameWithCloudTableName(entity).isEmpty())
                continue;
            const std::optional<VQSyncSQL::Statement> statement = VQSyncSQL::statementForItem(item);
            if (statement)
                statements << *statement;
            const QJsonArray assign = item.value(QStringLiteral("assignExpressions")).toArray();
            const QJsonArray conditions =
                item.value(QStringLiteral("condition")).toObject().value(QStringLiteral("conditionExpressions")).toArray();
            const bool hasAssign = item.contains(QStringLiteral("assignExpressions"));

            if (entity == QLatin1String("SyncRestaurantArea")) {
                // Table or plate mode follows whether areas exist: both sides work it out again.
                effects.deferred << [] {
                    VQSocketService::invalidateVersionType();
                    VQSocketClient::invalidateVersionType();
                };
            }
            if (entity == QLatin1String("SyncPrinterImage") || entity == QLatin1String("SyncUserOption")
                || entity == QLatin1String("SyncUserOptionExt")) {
                effects.deferred << [] {
                    for (int type = 0; type <= 3; ++type)
                        VQNPhotoManager::sharedInstance().clearPrintImageDataCacheByByPrintImageType(type);
                };
            }
            if (entity == QLatin1String("SyncUser"))
                effects.accountChanged = true;
            if (entity == QLatin1String("SyncProduct") || entity == QLatin1String("SyncCategory")
                || entity == QLatin1String("SyncPassProduct") || entity == QLatin1String("SyncPassProductPromotion"))
                effects.productRefresh = true;
            if (entity == QLatin1String("SyncProduct") && action == QLatin1String("insert"))
                effects.productInserts << assign;
            if (entity == QLatin1String("SyncProduct") && action == QLatin1String("update") && statement
                && statement->sql.contains(QLatin1String("`type_uid`")) && isModifyCategory(assign, conditions))
                effects.wholeRefresh = true;
            if (entity == QLatin1String("SyncCategory") || entity == QLatin1String("SyncCategoryOption")
                || entity == QLatin1String("SyncPromotionComboGroup") || entity == QLatin1String("SyncPromotionCombo")
                || entity == QLatin1String("SyncPassProductPromotion"))
                effects.wholeRefresh = true;
            if (entity == QLatin1String("SyncUserOption") || entity == QLatin1String("SyncUserOptionExt")) {
                // Only a new row replaces the store's options; an update keeps the rest.
                if (action == QLatin1String("insert") && statement) {
                    if (entity == QLatin1String("SyncUserOption"))
                        effects.emptyUserOption = true;
                    else
                        effects.emptyUserOptionExt = true;
                }
                effects.optionsChanged = true;
                effects.wholeRefresh = true;
            }
            if (entity == QLatin1String("SyncCustomerPassProduct"))
                effects.passProductsChanged = true;
            if (entity == QLatin1String("SyncProductImage") && item.contains(QStringLiteral("actionName")) && hasAssign
                && item.contains(QStringLiteral("condition"))) {
                effects.deferred << [assign, action] {
                    std::int64_t productUid = 0;
                    bool members = false;
                    for (const QJsonValue& expression : assign) {
                        const QJsonObject object = expression.toObject();
                        if (VQSyncSQL::fieldByExpression(expression).isNull() || !object.contains(QStringLiteral("parameter")))
                            continue;
                        members = true;
                        if (VQSyncSQL::fieldByExpression(expression) == QLatin1String("productUid"))
                            productUid = foundation::longLongValue(object.value(QStringLiteral("parameter")));
                    }
                    if (members && action == QLatin1String("insert"))
                        postImageDownload(productUid);
                };
            }
            if (entity == QLatin1String("SyncUserConfig") && hasAssign)
                effects.userConfigs << assign;
            if (entity == QLatin1String("SyncSystemNotification") && hasAssign) {
                effects.deferred << [assign, stockInput, pullInput] {
                    const qint64 type = foundation::longLongValue(lastParameter(assign, QStringLiteral("typeNumber")));
                    const QString content = foundation::textValue(lastParameter(assign, QStringLiteral("content")));
                    VQDatabase::inDatabase([](DBConnection& db) {
                        if (db.tableExists(QStringLiteral("notify_stamp")))
                            (void)db.executeUpdate(QStringLiteral("delete from `notify_stamp`"));
                    });
                    if (type == 200 && pullInput)
                        pullInput->send(content.split(QLatin1Char(',')));
                    if (type == 602 && stockInput) {
                        QString uids = content;
                        uids.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
                        stockInput->send(uids.split(QLatin1Char(',')));
                    }
                };
            }
            if (entity == QLatin1String("SyncAppointment") && hasAssign) {
                effects.deferred << [assign] {
                    const QJsonValue uid = lastParameter(assign, QStringLiteral("uid"));
                    if (!uid.isUndefined())
                        postOnMain(QStringLiteral("NewReservationDepositNotification"),
                                   {{QStringLiteral("uid"), uid.toVariant()}});
                };
            }
            if (isPromotionCacheEntity(entity)) {
                effects.deferred << [entity] {
                    postOnMain(QStringLiteral("RefreshDBCacheNotification"),
                               {{QStringLiteral("CloudTableNameDBCacheKey"), entity}});
                };
            }
        }

        // One transaction; a statement that fails does not stop the others.
        bool everyStatement = true;
        const bool committed = VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            if (effects.emptyUserOption)
                (void)VQUserOptionDao::deleteAllWithDB(db);
            if (effects.emptyUserOptionExt)
                (void)VQUserOptionExtDao::deleteAllWithDB(db);
            for (const VQSyncSQL::Statement& statement : std::as_const(statements)) {
                if (!statement.preSql.isEmpty())
                    (void)db.executeUpdate(statement.preSql, statement.preValues);
                if (!db.executeUpdate(statement.sql, statement.values)) {
                    everyStatement = false;
                    qCInfo(lcPush) << "a pushed statement failed:" << statement.sql;
                }
            }
        });
        if (applied)
            applied(committed && everyStatement);

        for (const auto& work : std::as_const(effects.deferred))
            work();
        if (effects.accountChanged)
            processUser();

        if (!effects.productInserts.isEmpty()) {
            (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) {
                for (const QJsonArray& assign : std::as_const(effects.productInserts)) {
                    const std::int64_t uid = foundation::longLongValue(lastParameter(assign, QStringLiteral("uid")));
                    const QString barcode = foundation::textValue(lastParameter(assign, QStringLiteral("barcode")));
                    (void)VQProductDao::updatePreBarcodeByUid(uid, barcode.isNull() ? QString() : barcode, db);
                }
            });
        }
        if (effects.optionsChanged)
            VQSyncRequest::reloadUserOptions();
        if (effects.passProductsChanged)
            postOnMain(QStringLiteral("CustomerPassProductChangeNotification"));
        if (!effects.userConfigs.isEmpty()) {
            VQUserConfigAssist::clearCache();
            for (const QJsonArray& assign : std::as_const(effects.userConfigs))
                processNetOrderQuerySync(assign);
            postOnMain(QStringLiteral("UserConfigPollSyncNotification"));
        }

        const bool whole = effects.wholeRefresh;
        const bool product = effects.productRefresh;
        platform::dispatchMain([whole, product] {
            platform::NotificationCenter::defaultCenter().post(
                VQSyncNotification, nullptr,
                {{SyncTypeKey, 1024}, {IsWholeRefreshKey, whole}});
            if (product)
                platform::NotificationCenter::defaultCenter().post(QStringLiteral("ClearCacheOnProductLoaderKey"));
        });
    });
}

void VQSyncHandler::processUser()
{
    const QString account = VQAppContext::getUsername();
    if (account.isEmpty())
        return;
    QVariantMap row;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntityForResultDictionary(
            db, QStringLiteral("select `account`,`password`,`company`,`address`,`tel` from `user` where `account`=? limit 1"),
            account);
        if (!rows.isEmpty())
            row = rows.first();
    });
    if (row.isEmpty())
        return;
    const auto text = [&row](const char* column) {
        const QVariant value = row.value(QString::fromLatin1(column));
        return value.isNull() ? QString() : value.toString();
    };
    (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        const std::pair<const char*, const char*> options[] = {
            {"account", "vq_user_name"}, {"company", "vq_store_name"}, {"tel", "vq_store_telephone"}};
        for (const auto& [column, key] : options) {
            if (!text(column).isNull())
                (void)VQOptionDao::setOptionValue(text(column), QString::fromLatin1(key), db);
        }
        if (!text("address").isNull())
            (void)VQOptionDao::setOptionValue(VQUserAddressControl::getRightAddress(text("address")),
                                              QStringLiteral("vq_store_address"), db);
    });
    if (!text("password").isNull())
        (void)VQAppContext::setPassword(text("password"));
    VQUser user;
    user.account = text("account");
    user.password = text("password");
    VQAppContext::syncLoadWithUser(&user);
}

void VQSyncHandler::socketNewSyncDidReadData(const platform::Notification& notice)
{
    const QString text = notice.userInfo.value(QStringLiteral("userInfo")).toString();
    if (text.isEmpty())
        return;
    // Malformed UTF-8 arrives replaced, not refused.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return;
    handleNewSyncSocketData(document.object());
}

void VQSyncHandler::handleNewSyncSocketData(const QJsonObject& message)
{
    QJsonObject sync = message;
    const qint64 type = foundation::longLongValue(message.value(QStringLiteral("messageType")));
    if (message.contains(QStringLiteral("messageType")))
        sync.insert(QStringLiteral("syncTypeNumber"), type);
    if (message.contains(QStringLiteral("messageContent")))
        sync.insert(QStringLiteral("json"), message.value(QStringLiteral("messageContent")));
    if (message.contains(QStringLiteral("insertDate")))
        sync.insert(QStringLiteral("datetime"), message.value(QStringLiteral("insertDate")));
    switch (type) {
    case 12: case 13: case 14: case 16: case 140: case 150: case 160:
        processSyncMessageWithSyncData(sync);
        postOnMain(QStringLiteral("RefreshDataForAllocationSyncNotification"));
        if (type == 140)
            checkDeliveryNotify(message);
        break;
    case 2000: {
        if (message.isEmpty())
            break;
        const QJsonValue raw = message.value(QStringLiteral("messageContent"));
        const std::optional<QJsonValue> content = raw.isString() ? parsed(raw.toString()) : std::optional<QJsonValue>(raw);
        if (content && content->isObject())
            VQNetWorkOrderControl::processSyncNetworkOrder(content->toObject().value(QStringLiteral("orders")).toArray());
        break;
    }
    default:
        break;
    }
}

void VQSyncHandler::checkDeliveryNotify(const QJsonObject& message)
{
    const std::optional<QJsonValue> content = parsed(message.value(QStringLiteral("messageContent")).toString());
    if (!content || !content->isObject())
        return;
    const QJsonObject definition = content->toObject();
    if (definition.value(QStringLiteral("version")).toString() != QLatin1String("SyncLogisticsOrderDistributionInfo"))
        return;
    for (const QJsonValue& item : definition.value(QStringLiteral("syncDefinitionItems")).toArray()) {
        std::int64_t uid = 0;
        int status = 0;
        for (const QJsonValue& expression : item.toObject().value(QStringLiteral("assignExpressions")).toArray()) {
            const QString field = VQSyncSQL::fieldByExpression(expression);
            const QString value = VQSyncSQL::valueOfExpression(expression.toObject());
            if (field == QLatin1String("logisticsOrderUid"))
                uid = value.toLongLong();
            else if (field == QLatin1String("currentStatus"))
                status = value.toInt();
        }
        if (uid > 0)
            postOnMain(QStringLiteral("RefreshDataForNetOrderDeliverySyncNotification"),
                       {{QStringLiteral("logisticsOrderUid"), QVariant::fromValue<qint64>(uid)},
                        {QStringLiteral("currentStatus"), status}});
    }
}

void VQSyncHandler::handleUserUpdated(const QJsonObject& syncMessage)
{
    const std::optional<QJsonValue> content = parsed(syncMessage.value(QStringLiteral("json")).toString());
    if (!content || !content->isObject())
        return;
    const QJsonObject user = content->toObject();
    if (user.contains(QStringLiteral("password")))
        (void)VQAppContext::setPassword(foundation::textValue(user.value(QStringLiteral("password"))));
    if (user.contains(QStringLiteral("id")))
        (void)VQAppContext::setUserid(foundation::stringValue(user.value(QStringLiteral("id"))));
}

void VQSyncHandler::processSyncMessageWithSyncData(const QJsonObject& syncMessage, std::function<void(bool)> applied)
{
    if (foundation::longLongValue(syncMessage.value(QStringLiteral("syncTypeNumber"))) != 140) {
        processSyncMessage(syncMessage);
        if (applied)
            applied(true);
        return;
    }
    const QJsonValue jsonValue = syncMessage.value(QStringLiteral("json"));
    const std::optional<QJsonValue> content =
        jsonValue.isString() ? parsed(jsonValue.toString()) : std::optional<QJsonValue>(jsonValue);
    processSQLSync(content ? content->toObject() : QJsonObject(), std::move(applied));
}

void VQSyncHandler::processSyncMessage(const QJsonObject& syncMessage)
{
    const qint64 type = foundation::longLongValue(syncMessage.value(QStringLiteral("syncTypeNumber")));
    const QJsonValue jsonValue = syncMessage.value(QStringLiteral("json"));
    const std::optional<QJsonValue> content =
        jsonValue.isString() ? parsed(jsonValue.toString()) : std::optional<QJsonValue>(jsonValue);
    const QJsonObject object = content ? content->toObject() : QJsonObject();
    switch (type) {
    case 91:
        handleUserUpdated(syncMessage);
        return;
    case 92:
        (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            (void)VQUserOptionDao::saveJsonData(object, db);
            (void)VQUserOptionExtDao::saveJsonData(object, db);
        });
        return;
    case 111:
        (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            (void)VQRestaurantAreaDao::saveJsonDataFromSocket(object, db);
        });
        return;
    case 112:
        // Each area goes with its tables.
        (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            for (const QJsonValue& uid : object.value(QStringLiteral("uids")).toArray())
                (void)VQRestaurantAreaDao::deleteByUid(foundation::longLongValue(uid), db);
        });
        return;
    case 132:
        (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            for (const QJsonValue& uid : object.value(QStringLiteral("uids")).toArray())
                (void)VQCaseProductDao::deleteByUid(QString::number(foundation::longLongValue(uid)), db);
        });
        return;
    default:
        break;
    }

    const bool stockFlow = type == 12 || type == 13 || type == 14;
    if (stockFlow) {
        // A stock flow between two other stores is not this store's business.
        const QSet<QString> ours{VQAppContext::getUserid(), VQAppContext::getParentUserId()};
        const QString from = foundation::stringValue(
            syncMessage.value(QStringLiteral("fromSdkUser")).toObject().value(QStringLiteral("id")));
        const QString to = foundation::stringValue(
            syncMessage.value(QStringLiteral("toSdkUser")).toObject().value(QStringLiteral("id")));
        const bool concerned = (!from.isEmpty() && ours.contains(from)) || (!to.isEmpty() && ours.contains(to));
        if (!concerned) {
            qCInfo(lcPush) << "a stock flow between other stores was dropped:" << from << "to" << to;
            return;
        }
    }
    VQDatabase::inDatabase([&](DBConnection& db) { (void)VQSyncDao::saveJsonData(syncMessage, db); });
    const QJsonValue uid = syncMessage.value(QStringLiteral("uid"));
    const VQSyncDao::Record record =
        uid.isUndefined() || uid.isNull() ? nullptr : VQSyncDao::findByUid(foundation::longLongValue(uid));
    if (stockFlow) {
        platform::dispatchMain([] {
            platform::NotificationCenter::defaultCenter().post(
                QStringLiteral("VQSocketDidReceiveAllocationRequestNotification"));
        });
    }
    if (record)
        (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) { (void)handleLocalSyncObject(*record, db); });
}

bool VQSyncHandler::processDelete(const VQSync& sync, DBConnection& db)
{
    using Delete = bool (*)(std::int64_t, DBConnection&);
    Delete operation = nullptr;
    switch (sync.syncType) {
    case 15: operation = &VQProductDao::virtualDeleteByUid; break;
    case 22: operation = &VQTypeDao::virtualDeleteByUid; break;
    case 42: operation = &VQCashierDao::virtualDeleteByUid; break;
    case 52:
        operation = [](std::int64_t uid, DBConnection& connection) {
            return connection.executeUpdate(QStringLiteral("update `guider` set `enabled`=-1 where `uid`=?"),
                                            QString::number(uid));
        };
        break;
    default: return false;
    }
    const std::optional<QJsonValue> content = sync.jsonData();
    const QJsonArray uids = content ? content->toObject().value(QStringLiteral("uids")).toArray() : QJsonArray();
    if (uids.isEmpty())
        return false;
    for (const QJsonValue& uid : uids)
        (void)operation(foundation::longLongValue(uid), db);
    return true;
}

bool VQSyncHandler::handleLocalSyncObject(const VQSync& sync, DBConnection& db)
{
    if (processDelete(sync, db))
        return VQSyncDao::deleteSync(sync.uid, db);
    const QString className = syncDaosByType_.value(sync.syncType);
    const SaveOperation save = saveOperationOf(className);
    // No class, or one that saves nothing: the record stays stored.
    if (!save)
        return true;
    const std::optional<QJsonValue> content = sync.jsonData();
    const QJsonArray objects = content ? asList(*content) : QJsonArray();
    for (const QJsonValue& value : objects) {
        QJsonObject object = value.toObject();
        // Products of type 11 come wrapped; they are saved once, in the product's own shape.
        if (sync.syncType == 11 && object.value(QStringLiteral("sdkProduct")).isObject())
            object = object.value(QStringLiteral("sdkProduct")).toObject();
        if (!save(object, db))
            continue;
        if (className == QLatin1String("VQCashierDao"))
            (void)VQCashierAuthDao::saveJsonDataFromSocket(object, db);
        if (className == QLatin1String("VQPromotionRuleDao")) {
            for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
                const SaveOperation memberSave = saveOperationOf(syncDaosByMember_.value(member.key()));
                if (!memberSave)
                    continue;
                for (const QJsonValue& element : asList(member.value())) {
                    if (!memberSave(element.toObject(), db))
                        return false;
                }
            }
            postOnMain(VQSyncNotification,
                       {{SyncTypeKey, 1024}, {IsWholeRefreshKey, true}});
        }
        const QJsonValue images = value.toObject().value(QStringLiteral("sdkProductImages"));
        if (images.isArray()) {
            const std::int64_t productUid = foundation::longLongValue(object.value(QStringLiteral("uid")));
            (void)VQPhotoDao::deleteFromProductUid(productUid, db);
            for (const QJsonValue& image : images.toArray()) {
                if (!VQPhotoDao::saveJsonData(image.toObject(), productUid, db))
                    return false;
            }
            for (qsizetype i = 0; i < images.toArray().size(); ++i)
                postImageDownload(productUid);
        }
    }
    static const QSet<QString> cashierClasses{QStringLiteral("VQCashierDao"), QStringLiteral("VQCashierAuthDao")};
    static const QSet<QString> catalogueClasses{
        QStringLiteral("VQPhotoDao"),         QStringLiteral("VQProductDao"),         QStringLiteral("VQProductOptionDao"),
        QStringLiteral("VQTypeDao"),          QStringLiteral("VQTypeOptionDao"),      QStringLiteral("VQPromotionCouponDao"),
        QStringLiteral("VQPromotionComboGroupDao"), QStringLiteral("VQPromotionRuleDao"), QStringLiteral("VQPrepaidcardruleDao")};
    if (cashierClasses.contains(className))
        postOnMain(VQSyncNotification, {{SyncTypeKey, 41}});
    else if (catalogueClasses.contains(className))
        postOnMain(VQSyncNotification, {{SyncTypeKey, 21}});
    return VQSyncDao::deleteSync(sync.uid, db);
}

void VQSyncHandler::replayLocalSyncData()
{
    QList<VQSyncDao::Record> records = VQSyncDao::findSyncData();
    if (records.isEmpty())
        return;
    // Stored newest first; applied in the order they came.
    std::reverse(records.begin(), records.end());
    (void)VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        for (const VQSyncDao::Record& record : std::as_const(records)) {
            if (record && !handleLocalSyncObject(*record, db)) {
                rollback = true;
                return;
            }
        }
    });
    for (const VQSyncDao::Record& record : std::as_const(records)) {
        const std::optional<QJsonValue> content = record ? record->jsonData() : std::nullopt;
        for (const QJsonValue& object : content ? asList(*content) : QJsonArray()) {
            for (const QJsonValue& image : object.toObject().value(QStringLiteral("sdkProductImages")).toArray())
                postImageDownload(foundation::longLongValue(
                    image.toObject().value(QStringLiteral("sdkProduct")).toObject().value(QStringLiteral("uid"))));
        }
    }
}
