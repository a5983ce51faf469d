#include "CloudSyncFixture.h"

#include "core/options/VQAppContext.h"
#include "devices/LanClientService.h"
#include "devices/LanServerService.h"
#include "orders/OnlineOrderService.h"
#include "platform/foundation/NotificationCenter.h"
#include "sync/VQSyncHandler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>

namespace intaketest {
namespace {

QString jsonText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// An assignment as the cloud sends it: the value and its JSON text.
QJsonObject assign(const QString& field, const QJsonValue& value)
{
    QJsonArray wrapped{value};
    QByteArray text = QJsonDocument(wrapped).toJson(QJsonDocument::Compact);
    text = text.mid(1, text.size() - 2);
    return {{"field", QJsonObject{{"name", field}}}, {"parameter", value}, {"serializedParameter", QString::fromUtf8(text)}};
}

QJsonObject insertItem(const QString& entity, const QJsonArray& assignments)
{
    return {{"actionName", "insert"}, {"entityName", entity}, {"assignExpressions", assignments}};
}

QJsonObject definition(const QJsonArray& items, const QString& version = "SyncDefinitionVersion1")
{
    return {{"version", version}, {"syncDefinitionItems", items}};
}

// Counts the notices of one name.
class NoticeCount {
public:
    explicit NoticeCount(const QString& name)
        : token_(platform::NotificationCenter::defaultCenter().addObserver(
              name, nullptr, [this](const platform::Notification& notice) {
                  std::lock_guard lock(mutex_);
                  infos_ << notice.userInfo;
              }))
    {
    }
    ~NoticeCount() { platform::NotificationCenter::defaultCenter().removeObserver(token_); }
    QList<QVariantMap> infos() const
    {
        std::lock_guard lock(mutex_);
        return infos_;
    }
    int count() const { return static_cast<int>(infos().size()); }

private:
    mutable std::mutex mutex_;
    QList<QVariantMap> infos_;
    platform::NotificationCenter::Token token_;
};

// The online-order side: the batches of pushed orders it was handed.
class PushedOrdersRecorder final : public OnlineOrderService {
public:
    void cancelPolling() override {}
    void followPollingSettings() override {}
    void resetOrderNumber() override {}
    void processSyncNetworkOrder(const QJsonArray& orders) override
    {
        std::lock_guard lock(mutex_);
        batches_ << orders;
    }
    QList<QJsonArray> batches() const
    {
        std::lock_guard lock(mutex_);
        return batches_;
    }

private:
    mutable std::mutex mutex_;
    QList<QJsonArray> batches_;
};

// Counts how often the host and extension sides were told to work the table mode out again.
class TableModeServer final : public LanServerService {
public:
    void start() override {}
    void stop() override {}
    void invalidateVersionType() override { ++invalidated; }
    std::atomic<int> invalidated{0};
};

class TableModeClient final : public LanClientService {
public:
    void stop() override {}
    void start() override {}
    void invalidateVersionType() override { ++invalidated; }
    std::atomic<int> invalidated{0};
};

class IntakeTest : public CloudSyncTest {
protected:
    // Posted from a worker thread, as the push channel does.
    void push(const QJsonObject& message)
    {
        const QVariantMap info{{"userInfo", jsonText(message)}};
        QThread* worker = QThread::create([info] {
            platform::NotificationCenter::defaultCenter().post("VQSocketDidReadDataNotification", nullptr, info);
        });
        worker->start();
        worker->wait();
        delete worker;
        handler->waitForSQLSync();
    }

    static QJsonObject stockFlow(qint64 uid, int fromId, int toId)
    {
        return {{"messageType", 12},
                {"uid", uid},
                {"insertDate", "2026-12-17 09:00:00"},
                {"messageContent", jsonText({{"items", QJsonArray{}}})},
                {"fromSdkUser", QJsonObject{{"id", fromId}, {"account", "a"}, {"company", "甲店"}}},
                {"toSdkUser", QJsonObject{{"id", toId}, {"account", "b"}, {"company", "乙店"}}}};
    }
};

TEST_F(IntakeTest, ATextTypeIsANumberAndEachMessageRefreshesTheStockFlowsOnce)
{
    NoticeCount allocation("RefreshDataForAllocationSyncNotification");
    NoticeCount delivery("RefreshDataForNetOrderDeliverySyncNotification");
    push({{"messageType", "140"},
          {"messageContent", jsonText(definition({insertItem("SyncProduct", {assign("uid", 7), assign("name", "可乐")})}))}});
    EXPECT_EQ(strings("name", "select `name` from `product`"), QStringList{"可乐"});

    const QJsonObject deliveryItems = definition(
        {QJsonObject{{"assignExpressions", QJsonArray{assign("logisticsOrderUid", 71), assign("currentStatus", 2)}}},
         QJsonObject{{"assignExpressions", QJsonArray{assign("logisticsOrderUid", 0), assign("currentStatus", 3)}}},
         QJsonObject{{"assignExpressions", QJsonArray{assign("currentStatus", 4), assign("logisticsOrderUid", 72)}}}},
        "SyncLogisticsOrderDistributionInfo");
    push({{"messageType", 140}, {"messageContent", jsonText(deliveryItems)}});
    // Ignored types.
    push({{"messageType", 1000}, {"messageContent", "{}"}});
    push({{"messageType", 3000}, {"messageContent", "{}"}});
    wait([&] { return allocation.count() >= 2 && delivery.count() >= 2; });
    EXPECT_EQ(allocation.count(), 2);
    ASSERT_EQ(delivery.count(), 2);
    EXPECT_EQ(delivery.infos().at(0).value("logisticsOrderUid").toLongLong(), 71);
    EXPECT_EQ(delivery.infos().at(0).value("currentStatus").toInt(), 2);
    EXPECT_EQ(delivery.infos().at(1).value("logisticsOrderUid").toLongLong(), 72);
}

TEST_F(IntakeTest, AStockFlowOfThisStoreIsStoredOnceWithOnePromptAndOneOfOthersIsNot)
{
    VQAppContext::setUserid("20").wait();
    VQAppContext::setParentUserId("10");
    NoticeCount prompt("VQSocketDidReceiveAllocationRequestNotification");
    push(stockFlow(501, 30, 20));
    wait([&] { return prompt.count() >= 1; });
    EXPECT_EQ(prompt.count(), 1);
    EXPECT_EQ(strings("uid", "select `uid` from `sync`"), QStringList{"501"});
    // Sent again: still one row; from the parent store: stored too.
    push(stockFlow(501, 30, 20));
    push(stockFlow(502, 10, 40));
    // Between two other stores: neither stored nor prompted.
    push(stockFlow(503, 30, 40));
    wait([&] { return prompt.count() >= 3; });
    EXPECT_EQ(prompt.count(), 3);
    EXPECT_EQ(strings("uid", "select `uid` from `sync` order by `uid`"), (QStringList{"501", "502"}));
}

TEST_F(IntakeTest, RecordsWithoutAClassStayStoredAndAreaDeletionsTakeTheirTables)
{
    for (const int type : {150, 160})
        push({{"messageType", type}, {"uid", 600 + type}, {"messageContent", "{\"a\":1}"}});
    handler->replayLocalSyncData();
    EXPECT_EQ(strings("uid", "select `uid` from `sync` order by `uid`"), (QStringList{"750", "760"}));

    exec("insert into `restaurant_area`(`uid`,`name`) values('5','大厅'),('6','包间'),('7','露台')");
    exec("insert into `restaurant_table`(`uid`,`restaurant_area_uid`,`name`) values('51','5','1'),('61','6','2'),('71','7','3')");
    handler->processSyncMessageWithSyncData({{"syncTypeNumber", 112}, {"json", "{\"uids\":[5,6]}"}});
    EXPECT_EQ(strings("uid", "select `uid` from `restaurant_area`"), QStringList{"7"});
    EXPECT_EQ(strings("uid", "select `uid` from `restaurant_table`"), QStringList{"71"});
}

TEST_F(IntakeTest, PushedCatalogueSideTableChangesReachTheirTablesAndLeaveNoRecordBehind)
{
    exec("insert into `case_product`(`uid`,`case_product_uid`,`case_item_product_uid`,`case_item_product_quantity`)"
         " values('72','1002','1001','12'),('73','1003','1001','24')");
    struct Case {
        int type;
        QJsonObject content;
        const char* query; // one text per row, in uid order
        QStringList rows;
    };
    const Case cases[] = {
        {16, {{"productUid", 1001}, {"hideFromEShop", 1}, {"productOrder", 5}},
         "select `productUid`||'|'||`hideFromEShop`||'|'||`productOrder` as r from `product_option`", {"1001|1|5"}},
        // A category option keeps discount 100 and the category's name whatever the message carries.
        {101,
         {{"sdkCategory", QJsonObject{{"uid", 3}, {"name", "饮品"}}}, {"categoryOrder", 2}, {"hideFromEShop", 0},
          {"discount", "80"}},
         "select `categoryUid`||'|'||`categoryOrder`||'|'||`discount`||'|'||`eShopDisplayName` as r from `type_option`",
         {"3|2|100|饮品"}},
        {131, {{"uid", 71}, {"caseProductUid", 1002}, {"caseItemProductUid", 1001}, {"caseItemProductQuantity", 6}},
         "select `uid`||'|'||`case_product_uid`||'|'||`case_item_product_quantity` as r from `case_product`"
         " order by `uid`",
         {"71|1002|6", "72|1002|12", "73|1003|24"}},
        // Deletions of several relations, in one transaction.
        {132, {{"uids", QJsonArray{71, 72}}},
         "select `uid`||'|'||`case_product_uid`||'|'||`case_item_product_quantity` as r from `case_product`",
         {"73|1003|24"}},
    };
    qint64 uid = 900;
    for (const Case& c : cases) {
        handler->processSyncMessageWithSyncData(
            {{"syncTypeNumber", c.type}, {"uid", ++uid}, {"json", jsonText(c.content)}});
        EXPECT_EQ(strings("r", c.query), c.rows) << "type " << c.type;
    }
    // Applied records are not kept for a later replay.
    EXPECT_TRUE(strings("uid", "select `uid` from `sync`").isEmpty());
}

TEST_F(IntakeTest, PullRequestsOfAWindowStartOneDownloadAndOneStockQuery)
{
    tables.setTable("SyncProduct", {"uid", "name"}, {{1001, "可乐"}, {1002, "雪碧"}});
    tables.setTable("SyncCategory", {"uid", "name"}, {{3, "饮品"}});
    std::atomic<int> stockQueries{0};
    QJsonArray askedUids;
    std::mutex mutex;
    cloud->route("pos/v1/product/queryStockByProductUids", [&](const testsupport::StandinCloud::Request& request) {
        {
            std::lock_guard lock(mutex);
            askedUids = request.json().value("productUids").toArray();
        }
        ++stockQueries;
        return testsupport::StandinCloud::Answer::json(
            {{"status", "success"}, {"errorCode", 0},
             {"data", QJsonArray{QJsonObject{{"productUid", 1001}, {"stock", 5}}, QJsonObject{{"productUid", 1002}, {"stock", 2.5}}}}});
    });
    int uid = 0;
    const auto notice = [&uid](int type, const QString& content) {
        return definition({insertItem("SyncSystemNotification",
                                      {assign("uid", ++uid), assign("typeNumber", type), assign("content", content),
                                       assign("dateTime", "2026-12-17 09:00:00")})});
    };
    handler->processSQLSync(notice(200, "SyncProduct"));
    handler->processSQLSync(notice(200, "SyncCategory"));
    wait([&] { return tables.requestCount() >= 2; });
    EXPECT_EQ(tables.asked(), (QStringList{"SyncProduct@0", "SyncCategory@0"}));
    wait([&] { return count("type") == 1; });
    EXPECT_EQ(count("product"), 2);

    handler->processSQLSync(notice(602, "[1001,1002]"));
    wait([&] { return stockQueries >= 1 && strings("stock", "select `stock` from `product` where `uid`='1002'").value(0).startsWith("2.5"); });
    QThread::msleep(400);
    testsupport::processEvents();
    EXPECT_EQ(stockQueries, 1);
    EXPECT_EQ(tables.requestCount(), 2);
    std::lock_guard lock(mutex);
    EXPECT_EQ(askedUids, (QJsonArray{"1001", "1002"}));
}

TEST_F(IntakeTest, PushedOnlineOrdersReachTheOnlineOrderSideOnlyWhenThereAreSome)
{
    auto orders = std::make_shared<PushedOrdersRecorder>();
    OnlineOrderService::install(orders);
    NoticeCount allocation("RefreshDataForAllocationSyncNotification");
    const QJsonArray two{QJsonObject{{"orderNo", "W1"}, {"uid", 9001}}, QJsonObject{{"orderNo", "W2"}, {"uid", 9002}}};
    push({{"messageType", 2000}, {"messageContent", jsonText({{"orders", two}})}});
    // Nothing to hand on: no orders, content that is not JSON, or no content at all.
    push({{"messageType", 2000}, {"messageContent", jsonText({{"orders", QJsonArray{}}})}});
    push({{"messageType", 2000}, {"messageContent", "{orders"}});
    push({{"messageType", "2000"}});
    testsupport::processEvents();
    OnlineOrderService::install(nullptr);

    ASSERT_EQ(orders->batches().size(), 1);
    EXPECT_EQ(orders->batches().at(0), two);
    EXPECT_EQ(allocation.count(), 0);
    EXPECT_EQ(count("sync"), 0) << "online orders are not sync records";
}

TEST_F(IntakeTest, APushedAreaReplacesItsTablesAndAreaChangesResetTheTableMode)
{
    exec("insert into `restaurant_area`(`uid`,`name`) values('5','大厅'),('7','露台')");
    exec("insert into `restaurant_table`(`uid`,`restaurant_area_uid`,`name`) values('51','5','1'),('52','5','2'),('71','7','3')");
    const QJsonObject area{{"uid", 5},
                           {"userId", 20},
                           {"name", "大堂"},
                           {"tables", QJsonArray{QJsonObject{{"uid", 52}, {"number", "A2"}, {"name", "2号"}, {"tableOrder", 3}},
                                                 QJsonObject{{"uid", 53}, {"number", "A3"}, {"name", "3号"}, {"enable", 0}}}}};
    handler->processSyncMessageWithSyncData({{"syncTypeNumber", 111}, {"json", jsonText(area)}});
    EXPECT_EQ(strings("v", "select `uid`||'/'||ifnull(`user_id`,'')||'/'||`name` v from `restaurant_area` order by `uid`"),
              (QStringList{"5/20/大堂", "7//露台"}));
    EXPECT_EQ(strings("v", "select `uid`||'/'||`restaurant_area_uid`||'/'||`number`||'/'||`enabled`||'/'||`tableOrder` v "
                           "from `restaurant_table` order by `uid`"),
              (QStringList{"52/5/A2/1/3", "53/5/A3/0/0"}));
    EXPECT_EQ(strings("uid", "select `uid` from `restaurant_table` where `restaurant_area_uid`='7'"), QStringList{"71"});

    auto server = std::make_shared<TableModeServer>();
    auto client = std::make_shared<TableModeClient>();
    LanServerService::install(server);
    LanClientService::install(client);
    handler->processSQLSync(definition({insertItem("SyncRestaurantArea", {assign("uid", 8), assign("name", "二楼")})}));
    handler->processSQLSync(definition({insertItem("SyncProduct", {assign("uid", 7), assign("name", "可乐")})}));
    handler->waitForSQLSync();
    LanServerService::install(nullptr);
    LanClientService::install(nullptr);
    EXPECT_EQ(server->invalidated, 1);
    EXPECT_EQ(client->invalidated, 1);
    EXPECT_EQ(count("restaurant_area"), 3);
}

} // namespace
} // namespace intaketest
