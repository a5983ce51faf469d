#include "CloudSyncFixture.h"

#include "catalog/VQProductDao.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "platform/foundation/NotificationCenter.h"
#include "support/LogGuard.h"
#include "sync/VQSyncHandler.h"
#include "sync/VQSyncSQL.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <mutex>

namespace pushedtest {
namespace {

// The cloud sends each value twice: as it is, and as its JSON text.
QJsonObject expression(const QString& field, const QString& serialized)
{
    QJsonObject result{{"field", QJsonObject{{"name", field}}}, {"serializedParameter", serialized}};
    const QJsonDocument parsed = QJsonDocument::fromJson("[" + serialized.toUtf8() + "]");
    if (!serialized.isEmpty() && parsed.isArray())
        result.insert("parameter", parsed.array().first());
    return result;
}

// An item: action, entity, assignments and conditions as (field, serialized value).
QJsonObject item(const QString& action, const QString& entity, const QList<QPair<QString, QString>>& assign,
                 const QList<QPair<QString, QString>>& conditions = {}, const QString& op = QString())
{
    QJsonArray assignments;
    for (const auto& [field, value] : assign)
        assignments.append(expression(field, value));
    QJsonObject result{{"actionName", action}, {"entityName", entity}, {"assignExpressions", assignments}};
    if (!conditions.isEmpty() || !op.isNull()) {
        QJsonArray terms;
        for (const auto& [field, value] : conditions)
            terms.append(expression(field, value));
        QJsonObject condition{{"conditionExpressions", terms}};
        if (!op.isNull())
            condition.insert("operator", op);
        result.insert("condition", condition);
    }
    return result;
}

QJsonObject definition(const QJsonArray& items)
{
    return {{"version", "SyncDefinitionVersion1"}, {"syncDefinitionItems", items}};
}

// Notices of the given names as they are posted, "name" or "name:key=value,...".
class NoticeRecorder {
public:
    explicit NoticeRecorder(const QStringList& names)
    {
        for (const QString& name : names) {
            tokens_ << platform::NotificationCenter::defaultCenter().addObserver(
                name, nullptr, [this](const platform::Notification& notice) {
                    QStringList info;
                    for (auto it = notice.userInfo.constBegin(); it != notice.userInfo.constEnd(); ++it)
                        info << it.key() + "=" + it.value().toString();
                    std::lock_guard lock(mutex_);
                    seen_ << (info.isEmpty() ? notice.name : notice.name + ":" + info.join(","));
                });
        }
    }
    ~NoticeRecorder()
    {
        for (const auto& token : tokens_)
            platform::NotificationCenter::defaultCenter().removeObserver(token);
    }
    QStringList seen() const
    {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        seen_.clear();
    }

private:
    mutable std::mutex mutex_;
    QStringList seen_;
    QList<platform::NotificationCenter::Token> tokens_;
};

using PushedTest = CloudSyncTest;

TEST_F(PushedTest, ItemsBecomeBoundStatementsOnMappedNamesOnly)
{
    struct Case {
        const char* name;
        QJsonObject item;
        QString sql; // empty: no statement
        QStringList values;
    };
    const Case cases[] = {
        {"update", item("update", "SyncProduct", {{"name", "\"可乐\""}, {"sellPrice", "12.50"}}, {{"uid", "7"}}),
         "update `product` set `name`=?,`selling_price`=? where `uid`=?", {"可乐", "12.5", "7"}},
        {"update of every row", item("update", "SyncProduct", {{"name", "\"x\""}}),
         "update `product` set `name`=?", {"x"}},
        {"operators in any case", item("update", "SyncProduct", {{"name", "\"x\""}}, {{"uid", "7"}, {"barcode", "\"69\""}}, "OR"),
         "update `product` set `name`=? where `uid`=? or `code`=?", {"x", "7", "69"}},
        {"unmapped term left out", item("update", "SyncProduct", {{"name", "\"x\""}}, {{"uid", "7"}, {"noSuch", "1"}}, "and"),
         "update `product` set `name`=? where `uid`=?", {"x", "7"}},
        {"insert", item("insert", "SyncProduct", {{"uid", "7"}, {"name", "\"007\""}, {"noSuch", "1"}}),
         "insert into `product`(`uid`,`name`) values(?,?)", {"7", "007"}},
        {"empty, null and \"null\" bind empty texts",
         item("insert", "SyncProduct", {{"uid", "7"}, {"name", ""}, {"pinyin", "null"}, {"description", "\"null\""}}),
         "insert into `product`(`uid`,`name`,`pinyin`,`description`) values(?,?,?,?)", {"7", "", "", ""}},
        {"delete marks a catalogue row", item("delete", "SyncProduct", {{"name", "\"x\""}}, {{"uid", "7"}}),
         "update `product` set `enabled`=-1 where `uid`=?", {"7"}},
        {"delete elsewhere removes", item("delete", "SyncCategoryOption", {}, {{"categoryUid", "3"}}),
         "delete from `type_option` where `categoryUid`=?", {"3"}},
        {"operator that is not a word", item("update", "SyncProduct", {{"name", "\"x\""}}, {{"uid", "7"}}, "; drop table `product`; --"), "", {}},
        {"only condition unmapped", item("update", "SyncProduct", {{"name", "\"x\""}}, {{"noSuch", "7"}}), "", {}},
        {"delete without condition", item("delete", "SyncProduct", {}), "", {}},
        {"insert with condition", item("insert", "SyncProduct", {{"uid", "7"}}, {{"uid", "7"}}), "", {}},
        {"unknown action", item("replace", "SyncProduct", {{"uid", "7"}}), "", {}},
        {"entity without table", item("update", "SyncNoSuchEntity", {{"uid", "7"}}), "", {}},
    };
    testsupport::ExpectedLog refused(QStringLiteral("ledrix.sync.pushed"), QStringLiteral("refused"));
    for (const Case& c : cases) {
        const auto statement = VQSyncSQL::statementForItem(c.item);
        if (c.sql.isEmpty()) {
            EXPECT_FALSE(statement) << c.name << ": " << (statement ? statement->sql.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(statement) << c.name;
        EXPECT_EQ(statement->sql, c.sql) << c.name;
        QStringList values;
        for (const QVariant& v : statement->values)
            values << v.toString();
        EXPECT_EQ(values, c.values) << c.name;
    }
}

TEST_F(PushedTest, ABatchChangesTheTablesThenTellsTheCachesInOrder)
{
    exec("insert into `product`(`uid`,`name`,`selling_price`,`enabled`,`type_uid`) values('7','旧','1','1','3')");
    exec("insert into `product`(`uid`,`name`,`enabled`) values('8','留','1')");
    NoticeRecorder notices({"RefreshDBCacheNotification", "VQSyncNotification", "ClearCacheOnProductLoaderKey"});
    handler->processSQLSync(definition({item("update", "SyncProduct", {{"name", "\"可乐\""}, {"sellPrice", "12.50"}, {"categoryUid", "3"}}, {{"uid", "7"}}),
                                        item("insert", "SyncProduct", {{"uid", "9"}, {"name", "\"新\""}, {"barcode", "\"69-01\""}})}));
    handler->waitForSQLSync();
    wait([&] { return notices.seen().size() >= 4; });
    EXPECT_EQ(notices.seen(), (QStringList{"RefreshDBCacheNotification:CloudTableNameDBCacheKey=SyncProduct",
                                           "RefreshDBCacheNotification:CloudTableNameDBCacheKey=SyncProduct",
                                           "VQSyncNotification:IsWholeRefreshKey=false,SyncTypeKey=1024",
                                           "ClearCacheOnProductLoaderKey"}));
    EXPECT_EQ(strings("v", "select `name`||'/'||ifnull(`selling_price`,'') v from `product` order by `uid`"),
              (QStringList{"可乐/12.5", "留/", "新/"}));
    EXPECT_EQ(strings("v", "select `pre_barcode` v from `product` where `uid`='9'"), QStringList{"69-"});

    // Moving a product to another category asks for a whole refresh; a delete keeps the row, marked.
    notices.clear();
    handler->processSQLSync(definition({item("update", "SyncProduct", {{"categoryUid", "4"}}, {{"uid", "7"}}),
                                        item("delete", "SyncProduct", {}, {{"uid", "8"}})}));
    handler->waitForSQLSync();
    wait([&] { return notices.seen().size() >= 4; });
    EXPECT_TRUE(notices.seen().contains("VQSyncNotification:IsWholeRefreshKey=true,SyncTypeKey=1024"));
    EXPECT_EQ(strings("v", "select `enabled` v from `product` where `uid`='8'"), QStringList{"-1"});
    EXPECT_FALSE(VQProductDao::findByUid(8));
}

TEST_F(PushedTest, RefusedItemsChangeNothingAndAResentInsertNeverDoublesRows)
{
    exec("insert into `product`(`uid`,`name`,`enabled`) values('7','旧','1')");
    testsupport::ExpectedLog refused(QStringLiteral("ledrix.sync.pushed"), QStringLiteral("refused"), true);
    handler->processSQLSync(definition({item("update", "SyncProduct", {{"name", "\"x\""}}, {{"uid", "7"}}, "; drop table `product`; --"),
                                        item("update", "SyncProduct", {{"name", "\"y\""}}, {{"noSuch", "7"}})}));
    const QJsonObject comb = definition({item("insert", "SyncCombProductItem", {{"uid", "5"}, {"combProductUid", "1"}, {"combItemCostStock", "2"}})});
    handler->processSQLSync(comb);
    handler->processSQLSync(comb);
    handler->waitForSQLSync();
    EXPECT_EQ(strings("name", "select `name` from `product`"), QStringList{"旧"});
    EXPECT_EQ(count("combproductitem"), 1);
}

TEST_F(PushedTest, StoreOptionsAreEmptiedOnlyForANewRow)
{
    exec("insert into `user_option`(`rid`,`userId`) values('1','20')");
    handler->processSQLSync(definition({item("update", "SyncUserOption", {{"userId", "21"}}, {{"id", "1"}})}));
    handler->waitForSQLSync();
    EXPECT_EQ(strings("userId", "select `userId` from `user_option`"), QStringList{"21"});
    handler->processSQLSync(definition({item("insert", "SyncUserOption", {{"id", "2"}, {"userId", "22"}})}));
    handler->waitForSQLSync();
    EXPECT_EQ(strings("userId", "select `userId` from `user_option`"), QStringList{"22"});
}

TEST_F(PushedTest, AChangedStoreAccountRefreshesItsOptions)
{
    (void)VQAppContext::setUsername("demo");
    exec("insert into `user`(`_id`,`account`,`company`,`tel`) values('1','demo','旧店','021-1')");
    exec("insert into `user`(`_id`,`account`,`company`) values('2','other','别家')");
    handler->processSQLSync(definition({item("update", "SyncUser", {{"company", "\"新店\""}}, {{"id", "\"1\""}})}));
    handler->waitForSQLSync();
    EXPECT_EQ(VQOptionDao::optionValueForKey("vq_store_name"), "新店");
    EXPECT_EQ(VQOptionDao::optionValueForKey("vq_store_telephone"), "021-1");
    EXPECT_EQ(VQOptionDao::optionValueForKey("vq_user_name"), "demo");
}

TEST_F(PushedTest, ConfigurationItemsPostTheirNoticesInOrder)
{
    NoticeRecorder notices({"NC_Setting_Is_NetOrder_Query", "NC_Setting_NetOrder_QueyTime", "UserConfigPollSyncNotification"});
    handler->processSQLSync(definition({item("insert", "SyncUserConfig", {{"configTypeNumber", "501"}, {"configValue", "1"}}),
                                        item("insert", "SyncUserConfig", {{"configValue", "60"}, {"configTypeNumber", "502"}}),
                                        item("insert", "SyncUserConfig", {{"configTypeNumber", "502"}, {"configValue", "60"}})}));
    handler->waitForSQLSync();
    wait([&] { return notices.seen().size() >= 3; });
    EXPECT_EQ(notices.seen(), (QStringList{"NC_Setting_Is_NetOrder_Query", "NC_Setting_NetOrder_QueyTime",
                                           "UserConfigPollSyncNotification"}));
}

TEST_F(PushedTest, ANewPhotoAndANewReservationAreAnnouncedAfterTheBatch)
{
    NoticeRecorder notices({"VQDownloadImageForOneProductNotification", "NewReservationDepositNotification"});
    handler->processSQLSync(definition(
        {item("insert", "SyncProductImage", {{"uid", "5"}, {"productUid", "77"}, {"path", "\"img/77.jpg\""}}, {}, "and"),
         item("update", "SyncProductImage", {{"path", "\"img/78.jpg\""}, {"productUid", "78"}}, {{"uid", "5"}}),
         item("insert", "SyncAppointment", {{"UID", "9001"}})}));
    handler->waitForSQLSync();
    wait([&] { return notices.seen().size() >= 2; });
    EXPECT_EQ(notices.seen(), (QStringList{"VQDownloadImageForOneProductNotification:productUid=77",
                                           "NewReservationDepositNotification:uid=9001"}));
    EXPECT_EQ(strings("v", "select `path` v from `photo` where `uid`='5'"), QStringList{"img/78.jpg"});
}

} // namespace
} // namespace pushedtest
