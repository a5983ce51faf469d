#include "FacadeFixture.h"

#include "catalog/VQProductDao.h"
#include "orders/VQGroupOrderDetailModel.h"
#include "orders/VQProductOrder.h"
#include "orders/VQProductOrderItem.h"
#include "push/VQNotifyStampDao.h"
#include "support/cloud/OnlineOrderRoutes.h"

namespace {

using testsupport::StandinCloud;
using Facade = VQNMainHttpManager;

platform::Decimal decimalOf(const char* text) { return platform::Decimal::fromString(QString::fromLatin1(text)); }

std::shared_ptr<VQProductOrderItem> item(const char* barcode, const char* name, const char* quantity,
                                         const char* price)
{
    auto line = std::make_shared<VQProductOrderItem>();
    if (barcode)
        line->productBarcode = QString::fromLatin1(barcode);
    line->productName = QString::fromUtf8(name);
    line->productQuantity = decimalOf(quantity);
    line->productSellPrice = decimalOf(price);
    return line;
}

class DeliveryTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        book = testsupport::OnlineOrderBook::install(*cloud);
        setConfig(146, std::nullopt); // the table as a store has it, without the row
        order = std::make_shared<VQProductOrder>();
        order->orderNo = QStringLiteral("W1");
        order->webOrderNo = QStringLiteral("WEB-1");
        order->cargoType = 2;
        order->logisticsOrderUid = 9007199254740993LL;
        order->orderItems = {item("6901", "奶茶", "1.5", "12.3"), item(nullptr, "蛋糕", "2.7", "8")};
    }

    // Runs a delivery operation to its end; the value handed over, or the error.
    std::variant<QJsonValue, VQError> run(
        const std::function<void(Facade::ValueBlock, Facade::FailureBlock)>& operation)
    {
        std::optional<std::variant<QJsonValue, VQError>> outcome;
        operation([&](const QJsonValue& value) { outcome = value; }, [&](const VQError& error) { outcome = error; });
        wait([&] { return outcome.has_value(); });
        return outcome.value_or(QJsonValue());
    }

    std::shared_ptr<testsupport::OnlineOrderBook> book;
    std::shared_ptr<VQProductOrder> order;
};

const QString kDelivery = QStringLiteral("pos/v1/logisticsOrder/addByProductOrder");

TEST_F(DeliveryTest, ADeliveryCountsWholePiecesAndSendsEachLineWithWhatItHas)
{
    const auto outcome = run([&](auto ok, auto fail) { Facade::requestDeliveryByOrder(order, ok, fail); });
    ASSERT_TRUE(std::holds_alternative<QJsonValue>(outcome));
    const auto sent = cloud->requests(kDelivery);
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = sent.first().json();
    EXPECT_EQ(std::get<QJsonValue>(outcome).toObject().value(QStringLiteral("uid")),
              body.value(QStringLiteral("logisticsOrderUid")));
    EXPECT_EQ(body.keys(), (QStringList{"account", "cargoNum", "cargoWeight", "items", "logisticsOrderUid",
                                        "webOrderNo"}));
    EXPECT_EQ(body.value(QStringLiteral("cargoNum")).toInteger(), 3); // 1 + 2
    EXPECT_EQ(body.value(QStringLiteral("cargoWeight")).toInteger(), 0);
    EXPECT_EQ(body.value(QStringLiteral("webOrderNo")), QStringLiteral("W1"));
    const QJsonArray items = body.value(QStringLiteral("items")).toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).toObject().value(QStringLiteral("code")), QStringLiteral("6901"));
    EXPECT_EQ(items.at(1).toObject().keys(), (QStringList{"actualPrice", "agentPurchasePrice", "isAgentPurchase",
                                                          "isNeedPackage", "name", "quantity", "size"}));
    // The decimals' own digits, as JSON numbers.
    EXPECT_TRUE(sent.first().body.contains(R"("quantity":1.5)")) << sent.first().body.toStdString();
    EXPECT_TRUE(sent.first().body.contains(R"("actualPrice":12.3)")) << sent.first().body.toStdString();
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(DeliveryTest, TheCargoTypeGoesOnlyWhenConfigurationFourAsksForIt)
{
    const std::pair<std::optional<QString>, bool> cases[] = {
        {QStringLiteral("4"), true}, {QStringLiteral("3"), false}, {std::nullopt, false}};
    for (const auto& [value, withCargoType] : cases) {
        SCOPED_TRACE(value.value_or(QStringLiteral("none")).toStdString());
        setConfig(146, value);
        run([&](auto ok, auto fail) { Facade::requestDeliveryByOrder(order, ok, fail); });
        const QJsonObject body = lastBody(kDelivery);
        EXPECT_EQ(body.size(), withCargoType ? 7 : 6);
        EXPECT_EQ(body.contains(QStringLiteral("cargoType")), withCargoType);
        if (withCargoType) {
            EXPECT_EQ(body.value(QStringLiteral("cargoType")).toInteger(), 2);
        }
    }
}

TEST_F(DeliveryTest, EveryRequestIsANewDeliveryAndANumberlessOrderGoesByItsWebNumber)
{
    run([&](auto ok, auto fail) { Facade::requestDeliveryByOrder(order, ok, fail); });
    order->orderNo = QString();
    run([&](auto ok, auto fail) { Facade::requestDeliveryByOrder(order, ok, fail); });
    const auto sent = cloud->requests(kDelivery);
    ASSERT_EQ(sent.size(), 2);
    const qint64 first = sent.at(0).json().value(QStringLiteral("logisticsOrderUid")).toInteger();
    const qint64 second = sent.at(1).json().value(QStringLiteral("logisticsOrderUid")).toInteger();
    EXPECT_NE(first, second);
    EXPECT_GT(first, platform::Clock::nowMSecsSinceEpoch() / 1000); // the time comes first
    EXPECT_EQ(sent.at(1).json().value(QStringLiteral("webOrderNo")), QStringLiteral("WEB-1"));
}

TEST_F(DeliveryTest, CancelReasonsAskTheDefaultPlatformOnlyWhenTheOrderHasNone)
{
    const std::pair<QString, QString> cases[] = {{QString(), QStringLiteral("FengNiaoPaoTui")},
                                                 {QStringLiteral(""), QStringLiteral("")},
                                                 {QStringLiteral("DaDa"), QStringLiteral("DaDa")}};
    for (const auto& [platformName, asked] : cases) {
        order->logisticsPlatform = platformName;
        run([&](auto ok, auto fail) { Facade::requestDeliveryCancelReasons(order, ok, fail); });
        EXPECT_EQ(lastBody(QStringLiteral("pos/v1/logisticsOrder/queryCancelReasons")),
                  (QJsonObject{{QStringLiteral("platForm"), asked},
                               {QStringLiteral("account"), QStringLiteral("demo")},
                               {QStringLiteral("UserCanceled"), 0}}));
    }
    // The other calls about the delivery name it by its exact uid.
    run([&](auto ok, auto fail) {
        Facade::requestCancelDeliveryOrder(order, 3, QStringLiteral("顾客取消"), ok, fail);
    });
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/logisticsOrder/cancelLogisticsOrder")),
              (QJsonObject{{QStringLiteral("logisticsOrderUid"), 9007199254740993LL},
                           {QStringLiteral("cancelReasonId"), 3},
                           {QStringLiteral("account"), QStringLiteral("demo")},
                           {QStringLiteral("cancelReason"), QStringLiteral("顾客取消")}}));
    run([&](auto ok, auto fail) { Facade::requestSFCargoType(nullptr, ok, fail); });
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/logisticsOrder/queryPlatformConstants")).value(QStringLiteral("platForm")),
              QStringLiteral("ShunFeng"));
}

TEST_F(DeliveryTest, AFailedDeliveryCallShowsTheAlertBeforeTheFailureBlock)
{
    const std::pair<const char*, std::function<void(Facade::ValueBlock, Facade::FailureBlock)>> calls[] = {
        {"pos/v1/logisticsOrder/addByProductOrder",
         [&](auto ok, auto fail) { Facade::requestDeliveryByOrder(order, ok, fail); }},
        {"pos/v1/logisticsOrder/queryOrderDetail",
         [&](auto ok, auto fail) { Facade::requestDeliveryDetailByOrder(order, ok, fail); }},
    };
    for (const auto& [path, call] : calls) {
        SCOPED_TRACE(path);
        prompts = testsupport::ScriptedPrompts::install();
        cloud->injectFault(QString::fromLatin1(path), StandinCloud::Fault::error(4100, QStringLiteral("骑手繁忙")));
        QStringList shownAtFailure;
        const auto outcome = run([&](auto ok, auto fail) {
            call(ok, [&, fail](const VQError& error) {
                shownAtFailure = shown();
                fail(error);
            });
        });
        EXPECT_TRUE(std::holds_alternative<VQError>(outcome));
        EXPECT_EQ(shownAtFailure, (QStringList{QStringLiteral("alert:|骑手繁忙|OK")}));
    }
}

// ---- Meal notice and the order history ------------------------------------

TEST_F(DeliveryTest, TheHistoryPagesAfterTheLastOrderMessage)
{
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQNotifyStampDao::createTableWithDB(db)); });
    VQAppContext::setUserid(QStringLiteral("5001"));
    const QJsonArray page{QJsonObject{{QStringLiteral("orderNo"), QStringLiteral("H1")}}};
    book->setHistory(page);
    VQAPIOperation::sharedInstance().setTimeout(5);

    struct Case {
        const char* name;
        const char* stampRow; // nullptr: no stamp
        qint64 lastId;
        std::optional<QString> lastTime;
    };
    const Case cases[] = {
        {"no stamp", nullptr, 0, std::nullopt},
        {"stamp", "insert into `notify_stamp` (`MessageType`, `LastId`, `LastTime`) values "
                  "(1000, '7', '2026-01-01 00:00:00'), (2000, '9007199254740993', '2026-12-16 20:00:00')",
         9007199254740993LL, QStringLiteral("2026-12-16 20:00:00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stampRow)
            exec(QString::fromLatin1(c.stampRow));
        prompts = testsupport::ScriptedPrompts::install();
        const auto outcome = run([](auto ok, auto fail) { Facade::requestHistoryOrder(2, ok, fail); });
        ASSERT_TRUE(std::holds_alternative<QJsonValue>(outcome));
        EXPECT_EQ(std::get<QJsonValue>(outcome), QJsonValue(page));
        QJsonObject expected{{QStringLiteral("userId"), QStringLiteral("5001")},
                             {QStringLiteral("lastMessageId"), c.lastId},
                             {QStringLiteral("pageSize"), QStringLiteral("100")},
                             {QStringLiteral("startIndex"), 2},
                             {QStringLiteral("isMoreTime"), 0},
                             {QStringLiteral("account"), QStringLiteral("demo")},
                             {QStringLiteral("UserCanceled"), 0}};
        if (c.lastTime)
            expected.insert(QStringLiteral("lastMessateTime"), *c.lastTime);
        EXPECT_EQ(lastBody(QStringLiteral("pushNotification/v1/Notify/QueryHistoryOrder")), expected);
        EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在获取历史订单..."), QStringLiteral("hide")}));
    }
    EXPECT_EQ(VQAPIOperation::sharedInstance().client().timeout(), 30.0);
}

TEST_F(DeliveryTest, TheMealNoticeSucceedsWithoutAValueAndFailsSilently)
{
    bool succeeded = false;
    Facade::requestMessageMealNoticeWithOrderId(
        9007199254740993LL, QStringLiteral("奶茶,蛋糕"), QStringLiteral("订单编号：7"), [&] { succeeded = true; },
        [](const VQError&) { ADD_FAILURE() << "failure block"; });
    wait([&] { return succeeded; });
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/message/mealnotice")),
              (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")},
                           {QStringLiteral("orderId"), 9007199254740993LL},
                           {QStringLiteral("orderDetail"), QStringLiteral("奶茶,蛋糕")},
                           {QStringLiteral("remark"), QStringLiteral("订单编号：7")}}));

    cloud->injectFault(QStringLiteral("pos/v1/message/mealnotice"), StandinCloud::Fault::error(4200));
    std::optional<VQError> error;
    Facade::requestMessageMealNoticeWithOrderId(
        1, QString(), QString(), [] { ADD_FAILURE() << "success block"; }, [&](const VQError& e) { error = e; });
    wait([&] { return error.has_value(); });
    EXPECT_EQ(error->serverErrorCode, 4200);
    EXPECT_TRUE(prompts->requests().isEmpty());
}

// ---- Group-buy and bargain write-off ----------------------------------------

class WriteOffTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        book = testsupport::OnlineOrderBook::install(*cloud);
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQProductDao::createTableWithDB(db)); });
        exec(QStringLiteral("insert into `product` (`uid`, `name`, `enabled`) values ('1001', '拿铁', 1), "
                            "('1002', '停售', 0)"));
    }

    // The order loaded, or the refusal's message.
    std::variant<std::shared_ptr<VQGroupOrderDetailModel>, VQError> load(bool bargain, const QString& uid)
    {
        std::optional<std::variant<std::shared_ptr<VQGroupOrderDetailModel>, VQError>> outcome;
        auto ok = [&](const std::shared_ptr<VQGroupOrderDetailModel>& o) { outcome = o; };
        auto fail = [&](const VQError& e) { outcome = e; };
        if (bargain)
            Facade::requestLoadKJOrderInfo(uid, ok, fail);
        else
            Facade::requestLoadGroupOrderInfo(uid, ok, fail);
        wait([&] { return outcome.has_value(); });
        return outcome.value_or(VQError());
    }

    std::shared_ptr<testsupport::OnlineOrderBook> book;
};

QJsonObject bargainItem(const char* productUid)
{
    return QJsonObject{{QStringLiteral("productUid"), QString::fromLatin1(productUid)},
                       {QStringLiteral("attributes"),
                        QJsonArray{QJsonObject{{QStringLiteral("attributeName"), QStringLiteral("少糖")}}}}};
}

TEST_F(WriteOffTest, ALoadRefusesWhatThisStoreMayNotWriteOff)
{
    struct Case {
        const char* name;
        bool bargain;
        std::int32_t status;
        QJsonValue productUid; // group-buy
        QJsonArray items;      // bargain
        const char* refusal;   // nullptr: accepted
    };
    const Case cases[] = {
        {"group ready", false, 10, QStringLiteral("1001"), {}, nullptr},
        {"group product as a number", false, 10, 1001, {}, nullptr},
        {"group ready, product disabled", false, 10, QStringLiteral("1002"), {}, "该单据商品本门店不存在，无法核销"},
        {"group ready, product missing", false, 10, QStringLiteral("9999"), {}, "该单据商品本门店不存在，无法核销"},
        {"group written off, product missing", false, 50, QStringLiteral("9999"), {}, "该单据商品本门店不存在，无法核销"},
        {"group cancelled", false, -1, QStringLiteral("1001"), {}, "该单据已经取消了，请勿核销"},
        {"group shipped", false, 20, QStringLiteral("1001"), {}, "该单据已经发货了，无需核销"},
        {"group 45", false, 45, QStringLiteral("1001"), {}, "参团不成功"},
        {"group 51", false, 51, QStringLiteral("1001"), {}, "参团不成功"},
        {"group written off", false, 50, QStringLiteral("1001"), {}, "该单据已核销过了"},
        {"bargain ready", true, 2, {}, QJsonArray{bargainItem("1001")}, nullptr},
        {"bargain without items", true, 2, {}, {}, nullptr},
        {"bargain second product missing", true, 2, {}, QJsonArray{bargainItem("1001"), bargainItem("9999")},
         "该单据商品本门店不存在，无法核销"},
        {"bargain written off", true, 3, {}, QJsonArray{bargainItem("1001")}, "该单据已核销过了"},
        {"bargain running", true, 0, {}, {}, "砍价中"},
        {"bargain failed", true, 9, {}, {}, "砍价不成功"},
    };
    int uid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString orderUid = QString::number(++uid);
        QJsonObject order{{QStringLiteral("uid"), orderUid}, {QStringLiteral("status"), c.status}};
        if (c.bargain) {
            order.insert(QStringLiteral("items"), c.items);
            book->addBargainOrder(order);
        } else {
            order.insert(QStringLiteral("productUid"), c.productUid);
            book->addGroupOrder(order);
        }
        prompts = testsupport::ScriptedPrompts::install();
        const auto outcome = load(c.bargain, orderUid);
        if (!c.refusal) {
            ASSERT_TRUE(std::holds_alternative<std::shared_ptr<VQGroupOrderDetailModel>>(outcome));
            const auto& loaded = std::get<std::shared_ptr<VQGroupOrderDetailModel>>(outcome);
            EXPECT_EQ(loaded->uid, orderUid);
            if (c.bargain) {
                ASSERT_TRUE(loaded->bargainItems);
                ASSERT_EQ(loaded->bargainItems->size(), c.items.size());
                for (const auto& line : *loaded->bargainItems) {
                    ASSERT_TRUE(line->attributeRecords);
                    EXPECT_EQ(line->attributeRecords->first()->attributeName, QStringLiteral("少糖"));
                }
            }
        } else {
            ASSERT_TRUE(std::holds_alternative<VQError>(outcome));
            const VQError& error = std::get<VQError>(outcome);
            EXPECT_EQ(error.errorMessage, QString::fromUtf8(c.refusal));
            EXPECT_EQ(error.errorCode, 0);
            EXPECT_FALSE(error.fromServer);
        }
        EXPECT_EQ(shown(), (QStringList{c.bargain ? QStringLiteral("show:获取订单信息 ...")
                                                  : QStringLiteral("show:获取团购订单信息 ..."),
                                        QStringLiteral("hide")}));
    }
    // The cloud knows the caller's account; the password never leaves the device.
    const QJsonObject body = lastBody(QStringLiteral("pos/v1/bargain/queryBargainOrderDetail"));
    EXPECT_EQ(body, (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")},
                                 {QStringLiteral("bargainOrderUid"), QString::number(uid)}}));
}

TEST_F(WriteOffTest, AnAnswerWithoutDataIsAnInvalidDocument)
{
    for (const bool bargain : {false, true}) {
        const auto outcome = load(bargain, QStringLiteral("404"));
        ASSERT_TRUE(std::holds_alternative<VQError>(outcome));
        EXPECT_EQ(std::get<VQError>(outcome).errorMessage, QStringLiteral("无效单据"));
    }
}

TEST_F(WriteOffTest, AWriteOffSucceedsOnlyOnASuccessAnswer)
{
    book->addGroupOrder({{QStringLiteral("uid"), QStringLiteral("77")}, {QStringLiteral("status"), 10}});
    bool succeeded = false;
    Facade::requestVerificationGroupOrderInfo(QStringLiteral("77"), [&] { succeeded = true; },
                                              [](const VQError&) { ADD_FAILURE() << "failure block"; });
    wait([&] { return succeeded; });
    EXPECT_EQ(book->groupStatus(QStringLiteral("77")), 50);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:核销确认中 ..."), QStringLiteral("hide")}));

    struct Case {
        const char* name;
        QJsonObject answer;
        std::optional<QString> message; // nullopt: success
    };
    const Case cases[] = {
        {"upper case", {{QStringLiteral("status"), QStringLiteral("SUCCESS")}}, std::nullopt},
        {"fail without a reason", {{QStringLiteral("status"), QStringLiteral("fail")}}, QStringLiteral("数据错误")},
        {"fail with a reason",
         {{QStringLiteral("status"), QStringLiteral("fail")}, {QStringLiteral("message"), QStringLiteral("已过期")}},
         QStringLiteral("已过期")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cloud->routeJson(QStringLiteral("pos/v1/bargain/verification"), c.answer);
        std::optional<std::optional<QString>> outcome;
        Facade::requestVerificationBargainOrderInfo(
            QStringLiteral("88"), [&] { outcome = std::optional<QString>(); },
            [&](const VQError& e) { outcome = e.errorMessage; });
        wait([&] { return outcome.has_value(); });
        EXPECT_EQ(*outcome, c.message);
    }
}

} // namespace
