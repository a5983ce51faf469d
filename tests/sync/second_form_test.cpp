// The second push form with its duplicate check, and the bulk sync answer.
#include "CloudSyncFixture.h"

#include "api/VQHttpRequest.h"
#include "api/VQNUploadDB.h"
#include "core/options/VQAppContext.h"
#include "members/VQMemberCategoryDao.h"
#include "orders/OnlineOrderService.h"
#include "platform/decimal/Decimal.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "printing/kitchen/KitchenPrintJournal.h"
#include "sale/order/VQOrder.h"
#include "sync/VQLocalSyncEntityKeyRecord.h"
#include "sync/VQLocalSyncEntityKeyRecordDao.h"
#include "sync/VQSyncHandler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <chrono>
#include <memory>

namespace secondformtest {
namespace {

QString jsonText(const QJsonValue& value)
{
    return value.isArray() ? QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact))
                           : QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

QJsonObject productInsert(int uid, const QString& name)
{
    const QJsonObject item{
        {"actionName", "insert"},
        {"entityName", "SyncProduct"},
        {"assignExpressions",
         QJsonArray{QJsonObject{{"field", QJsonObject{{"name", "uid"}}}, {"parameter", uid},
                                {"serializedParameter", QString::number(uid)}},
                    QJsonObject{{"field", QJsonObject{{"name", "name"}}}, {"parameter", name},
                                {"serializedParameter", QString("\"" + name + "\"")}}}}};
    return {{"version", "SyncDefinitionVersion1"}, {"syncDefinitionItems", QJsonArray{item}}};
}

// A message of the second form around one sync message.
QJsonObject form(const QString& type, const QJsonValue& json, const QString& status = "success")
{
    return {{"status", status}, {"result", QJsonObject{{"msgType", type}, {"json", json}}}};
}

// The online-order side: the batches of pushed orders it was handed.
class PushedOrdersRecorder final : public OnlineOrderService {
public:
    void cancelPolling() override {}
    void followPollingSettings() override {}
    void resetOrderNumber() override {}
    void processSyncNetworkOrder(const QJsonArray& orders) override { batches << orders; }
    QList<QJsonArray> batches;
};

class SecondFormTest : public CloudSyncTest {
protected:
    // Through the notice, as a push channel of this form would post it.
    void deliver(const QJsonObject& message)
    {
        platform::Notification notice;
        notice.name = "VQSocketDidReadDataNotification";
        notice.userInfo = {{"userInfo", jsonText(message)}};
        handler->socketDidReadData(notice);
        handler->waitForSQLSync();
    }
};

TEST_F(SecondFormTest, ARepeatedSyncMessageIsAppliedOnce)
{
    int refreshed = 0;
    const auto token = platform::NotificationCenter::defaultCenter().addObserver(
        "RefreshDataForAllocationSyncNotification", nullptr, [&](const platform::Notification&) { ++refreshed; });
    const auto message = [](int uid, const QString& name) {
        return QJsonObject{{"id", 1}, {"toUserId", 20}, {"uid", uid}, {"syncTypeNumber", 140},
                           {"json", jsonText(productInsert(uid, name))}};
    };
    deliver(form("Sync", jsonText(QJsonArray{message(5, "可乐")})));
    deliver(form("sync", jsonText(message(5, "雪碧"))));
    EXPECT_EQ(strings("name", "select `name` from `product`"), QStringList{"可乐"});
    const auto seen = VQLocalSyncEntityKeyRecordDao::findByKey("1_20_5");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->state, VQLocalSyncEntityKeyRecord::Confirmed);

    // Another uid is another message.
    deliver(form("Sync", jsonText(message(6, "雪碧"))));
    EXPECT_EQ(strings("name", "select `name` from `product` order by `uid`"), (QStringList{"可乐", "雪碧"}));
    testsupport::processEvents();
    platform::NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(refreshed, 3);
}

TEST_F(SecondFormTest, ARepeatedStockFlowReplacesTheStoredOne)
{
    VQAppContext::setUserid("20").wait();
    const auto flow = [](const QString& content) {
        return QJsonObject{{"id", 9},          {"toUserId", 20}, {"uid", 801}, {"syncTypeNumber", 12},
                           {"json", content}, {"fromSdkUser", QJsonObject{{"id", 30}}},
                           {"toSdkUser", QJsonObject{{"id", 20}}}};
    };
    deliver(form("Sync", jsonText(flow("{\"items\":[1]}"))));
    deliver(form("Sync", jsonText(flow("{\"items\":[2]}"))));
    EXPECT_EQ(strings("json", "select `json` from `sync` where `uid`='801'"), QStringList{"{\"items\":[2]}"});
}

TEST_F(SecondFormTest, MessagesThatAreNotSuccessOrHaveNoContentAreDropped)
{
    const QJsonObject message{{"id", 1}, {"toUserId", 2}, {"uid", 3}, {"syncTypeNumber", 140},
                              {"json", jsonText(productInsert(7, "可乐"))}};
    deliver(form("Sync", jsonText(message), "fail"));
    deliver(form("Sync", ""));
    deliver(form("Sync", QJsonValue::Null));
    deliver(form("Unknown", jsonText(message)));
    EXPECT_EQ(count("product"), 0);
    EXPECT_TRUE(VQLocalSyncEntityKeyRecordDao::findAll().isEmpty());
}

TEST_F(SecondFormTest, OnlyUploadDbOneSendsTheDatabase)
{
    for (const QJsonValue& value : {QJsonValue(0), QJsonValue(2), QJsonValue("x")})
        deliver(form("UploadClientEnv", jsonText(QJsonObject{{"uploadDb", value}})));
    EXPECT_FALSE(testsupport::waitUntil([&] { return VQNUploadDB::isUploading() || cloud->requestCount(VQHttpRequest::kSendFilePath) > 0; }, 500));
    deliver(form("uploadclientenv", jsonText(QJsonObject{{"uploadDb", 1}})));
    // The database and the settings file, each once.
    wait([&] { return cloud->requestCount(VQHttpRequest::kSendFilePath) == 2 && !VQNUploadDB::isUploading(); });
    EXPECT_EQ(cloud->requestCount(VQHttpRequest::kSendFilePath), 2);
}

TEST_F(SecondFormTest, TheBulkAnswerSavesEachMemberOnceOrNothing)
{
    const QJsonObject answer{
        {"sdkProducts", QJsonArray{QJsonObject{{"uid", 1}, {"name", "面包"}}, QJsonObject{{"uid", 2}, {"name", "牛奶"}}}},
        {"sdkCategories", QJsonObject{{"uid", 30}, {"name", "食品"}}},
        {"datetime", "2026-12-17 10:00:00"}};
    handler->handleApiSyncData(answer);
    EXPECT_EQ(strings("name", "select `name` from `product` order by `uid`"), (QStringList{"面包", "牛奶"}));
    EXPECT_EQ(count("type"), 1);
    EXPECT_EQ(VQAppContext::getSyncDate(), "2026-12-17 10:00:00");

    // One refused element leaves the whole answer unsaved.
    handler->handleApiSyncData({{"sdkProducts", QJsonArray{QJsonObject{{"uid", 3}, {"name", "蛋糕"}}, QJsonObject{}}}});
    EXPECT_EQ(count("product"), 2);
    // No list at all: nothing happens, not even the date.
    handler->handleApiSyncData({{"sdkCategories", QJsonObject{{"uid", 31}}}, {"datetime", "2026-12-18 10:00:00"}});
    EXPECT_EQ(count("type"), 1);
    EXPECT_EQ(VQAppContext::getSyncDate(), "2026-12-17 10:00:00");
}

TEST_F(SecondFormTest, PendingWebOrdersReachTheOnlineOrderSideOnlyWhenThereAreSome)
{
    const auto recorder = std::make_shared<PushedOrdersRecorder>();
    OnlineOrderService::install(recorder);
    deliver(form("NewPendingWebOrder", jsonText(QJsonObject{{"orders", QJsonArray{}}})));
    deliver(form("newpendingweborder", jsonText(QJsonObject{{"orders", QJsonArray{QJsonObject{{"orderNo", "W1"}}}}})));
    OnlineOrderService::install(nullptr);
    ASSERT_EQ(recorder->batches.size(), 1);
    EXPECT_EQ(recorder->batches.first().first().toObject().value("orderNo").toString(), "W1");
}

TEST_F(SecondFormTest, WebOrderNoticesAreSavedTogetherAndOnlyThoseNotPaidInCashGoToTheKitchen)
{
    kitchenprintjournal::clear();
    const auto notice = [](int id, const char* orderNo, const char* payment) {
        return QJsonObject{{"id", id},
                           {"orderNo", orderNo},
                           {"webOrderNo", orderNo},
                           {"paymentMethod", payment},
                           {"datetime", "2026-12-17 12:30:00"},
                           {"totalAmount", 25.5},
                           {"totalQuantity", 2},
                           {"orderItems", QJsonArray{}}};
    };
    // The cash notice comes first: by the time the other is printed it was passed over.
    VQSyncHandler::processNetworkOrder({notice(81, "W81", "Cash"), notice(82, "W82", "Wxpay")});
    ASSERT_TRUE(kitchenprintjournal::waitForEntries(1, std::chrono::seconds(20)));
    wait([] {
        return !platform::UserDefaults::standard().dictionary("OrderNoticeIsKitchenPrint").isEmpty();
    });
    EXPECT_EQ(strings("r", "select `order_id`||'|'||`order_no`||'|'||`payment_method`||'|'||`is_sale` as r"
                           " from `order_notice` order by `order_id`"),
              (QStringList{"81|W81|Cash|0", "82|W82|Wxpay|0"}));
    const auto printed = kitchenprintjournal::entries();
    ASSERT_EQ(printed.size(), 1);
    ASSERT_TRUE(printed.first().order);
    EXPECT_EQ(printed.first().order->orderNO, "W82");
    EXPECT_EQ(platform::UserDefaults::standard().dictionary("OrderNoticeIsKitchenPrint").keys(), QStringList{"W82"});
}

TEST_F(SecondFormTest, MemberCategoriesOfTheBulkAnswerAreStoredOncePerUid)
{
    const auto categories = [](const char* discount) {
        return QJsonObject{{"sdkCustomerCategories",
                            QJsonArray{QJsonObject{{"uid", 5}, {"name", "金卡"}, {"discount", QString::fromLatin1(discount)}},
                                       QJsonObject{{"uid", 6}, {"name", "银卡"}, {"discount", 98.5}}}}};
    };
    handler->handleApiSyncData(categories("95"));
    handler->handleApiSyncData(categories("90"));
    EXPECT_EQ(strings("r", "select `uid`||'|'||`name`||'|'||`discount` as r from `member_category` order by `uid`"),
              (QStringList{"5|金卡|90", "6|银卡|98.5"}));
    const auto found = VQMemberCategoryDao::findByUid(6);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "银卡");
    EXPECT_EQ(found->discount, platform::Decimal::fromString(QStringLiteral("98.5")));
    EXPECT_FALSE(VQMemberCategoryDao::findByUid(0));
}

} // namespace
} // namespace secondformtest
