#include "FacadeFixture.h"

#include "account/VQCashier.h"
#include "account/VQNStore.h"
#include "api/VQPostBackParameter.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnitDao.h"
#include "core/options/VQUserOption.h"
#include "members/VQMember.h"
#include "payment/VQTicketPayment.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "stock/VQBooking.h"

#include <QThread>

namespace {

using testsupport::StandinCloud;
using Facade = VQNMainHttpManager;
using TicketsTest = FacadeTest;

platform::Decimal dec(const char* text) { return platform::Decimal::fromString(QString::fromLatin1(text)); }

std::shared_ptr<VQOrder> ticket(std::int64_t uid)
{
    auto order = std::make_shared<VQOrder>();
    order->uid = uid;
    return order;
}

TEST_F(TicketsTest, ReversalSendsOneItemPerTicketUnderOneCashierTimeAndRemark)
{
    auto cashier = std::make_shared<VQCashier>();
    cashier->uid = 9007199254740993LL;
    VQAppContext::setCashier(cashier);
    platform::Clock::setManual(QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10)));
    bool succeeded = false;
    bool done = false;
    // From a worker thread, as the upload queue does.
    QThread* worker = QThread::create([&] {
        Facade::requestReverse(
            {ticket(702), ticket(701)}, QStringLiteral("客人退单"),
            [&] {
                succeeded = true;
                done = true;
            },
            [&](const VQError&) { done = true; });
    });
    worker->start();
    wait([&] { return done; });
    worker->wait();
    delete worker;
    EXPECT_TRUE(succeeded);
    const auto sent = cloud->requests(QStringLiteral("ledrix-api/api/auth/tickets/reverse/v2"));
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = sent.first().json();
    EXPECT_EQ(body.value(QStringLiteral("account")), QStringLiteral("demo"));
    const QJsonArray items = body.value(QStringLiteral("reverTicketItems")).toArray();
    ASSERT_EQ(items.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QJsonObject item = items.at(i).toObject();
        EXPECT_EQ(item.value(QStringLiteral("ticketUid")).toInteger(), i == 0 ? 702 : 701);
        EXPECT_EQ(item.value(QStringLiteral("cashierUid")).toInteger(), 9007199254740993LL);
        EXPECT_EQ(item.value(QStringLiteral("reverTime")), QStringLiteral("2024-03-05 08:09:10"));
        EXPECT_EQ(item.value(QStringLiteral("remark")), QStringLiteral("客人退单"));
    }
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在反结账..."), QStringLiteral("hide")}));
    VQAppContext::setCashier(nullptr);
}

TEST_F(TicketsTest, HistoryTicketsBecomeOrdersOfTheMember)
{
    auto member = std::make_shared<VQMember>();
    const QVariantMap query{{QStringLiteral("account"), QStringLiteral("demo")},
                            {QStringLiteral("customerUid"), 501},
                            {QStringLiteral("queryAllStoreConsume"), 1}};

    // Paged, first page: no cursor goes out, the next one comes back.
    std::int32_t pageSize = 0;
    Facade::CursorPtr next;
    Facade::OrderList orders;
    bool done = false;
    Facade::requestCustomerHistoryTickets(
        query, nullptr, member,
        [&](std::int32_t size, const Facade::CursorPtr& cursor, const Facade::OrderList& list) {
            pageSize = size;
            next = cursor;
            orders = list;
            done = true;
        },
        [&](const VQError&) { done = true; });
    wait([&] { return done; });
    const QString path = QStringLiteral("pos/v1/ticket/queryCustomerHistoryTickets");
    EXPECT_EQ(lastBody(path), QJsonObject::fromVariantMap(query));
    EXPECT_EQ(pageSize, 20);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->parameterValue, QStringLiteral("cursor-2"));
    ASSERT_EQ(orders.size(), 3);
    const VQOrder& first = *orders.at(0);
    EXPECT_EQ(first.uid, 9007199254740993LL);
    EXPECT_EQ(first.memberUid, 501);
    EXPECT_EQ(first.cashierUid, 11);
    EXPECT_EQ(first.netAmount, dec("12.5"));
    EXPECT_EQ(first.realReceiveAmount, dec("12.5"));
    EXPECT_EQ(first.netProfit, dec("0.1"));
    EXPECT_EQ(first.deductAmount, dec("0.02"));
    EXPECT_EQ(first.sent, 1);
    EXPECT_TRUE(first.refund);
    EXPECT_FALSE(first.reversed);
    EXPECT_EQ(first.datetime, QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10)));
    EXPECT_EQ(first.member, member);
    EXPECT_TRUE(first.items.isEmpty());
    EXPECT_EQ(orders.at(1)->netAmount, dec("8.8"));
    EXPECT_EQ(orders.at(1)->datetime, QDateTime(QDate(2024, 3, 6), QTime(9, 10, 11, 123)));
    EXPECT_TRUE(orders.at(1)->locked && orders.at(1)->reversed);
    EXPECT_FALSE(orders.at(2)->datetime.isValid()); // neither date form

    // The next page sends the cursor.
    done = false;
    Facade::requestCustomerHistoryTickets(
        query, next, member, [&](auto, const auto&, const auto&) { done = true; }, [&](const VQError&) { done = true; });
    wait([&] { return done; });
    EXPECT_EQ(lastBody(path).value(QStringLiteral("postBackParameter")).toObject(),
              (QJsonObject{{QStringLiteral("parameterType"), QStringLiteral("1")},
                           {QStringLiteral("parameterValue"), QStringLiteral("cursor-2")}}));

    // In one call: the query as given, the caller's cursor back unchanged.
    auto given = std::make_shared<VQPostBackParameter>();
    Facade::CursorPtr back;
    done = false;
    Facade::requestCustomerHistoryTicketDetails(
        query, given, member,
        [&](const Facade::CursorPtr& cursor, const Facade::OrderList& list) {
            back = cursor;
            orders = list;
            done = true;
        },
        [&](const VQError&) { done = true; });
    wait([&] { return done; });
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/ticket/queryCustomerHistoryTicketSimpleDetails")),
              QJsonObject::fromVariantMap(query));
    EXPECT_EQ(back, given);
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.first()->netAmount, dec("0.3")); // through text: not 0.299999...

    // No "data": no orders, still a success.
    cloud->routeJson(QStringLiteral("pos/v1/ticket/queryCustomerHistoryTicketSimpleDetails"),
                     {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}});
    orders = {ticket(1)};
    done = false;
    Facade::requestCustomerHistoryTicketDetails(
        query, nullptr, member,
        [&](const auto&, const Facade::OrderList& list) {
            orders = list;
            done = true;
        },
        [&](const VQError&) { done = true; });
    wait([&] { return done; });
    EXPECT_TRUE(orders.isEmpty());
    EXPECT_TRUE(prompts->requests().isEmpty());
}

TEST_F(TicketsTest, TicketDetailsGiveLinesRemarkAndPayments)
{
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQProductDao::createTableWithDB(db)); });
    exec(QStringLiteral("insert into `product` (`uid`, `name`, `buying_price`, `selling_price`, `enabled`) "
                        "values ('4001', '拿铁', '3.3', '12.5', 1)"));
    QList<std::shared_ptr<VQItem>> items;
    QJsonValue remark;
    std::optional<Facade::PaymentList> payments;
    bool done = false;
    const QVariantMap body{{QStringLiteral("account"), QStringLiteral("demo")},
                           {QStringLiteral("ticketUid"), QStringLiteral("901")}};
    Facade::requestCustomerTicketDetails(
        body,
        [&](const auto& lines, const QJsonValue& text, const auto& paid) {
            items = lines;
            remark = text;
            payments = paid;
            done = true;
        },
        [&](const VQError&) { done = true; });
    wait([&] { return done; });
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/ticket/queryTicketDetails")), QJsonObject::fromVariantMap(body));
    EXPECT_EQ(remark, QStringLiteral("少冰"));
    ASSERT_EQ(items.size(), 2);

    VQItem& latte = *items.at(0);
    ASSERT_TRUE(latte.product());
    EXPECT_EQ(latte.product()->name, QStringLiteral("拿铁"));
    EXPECT_EQ(latte.productName, QStringLiteral("拿铁"));
    EXPECT_EQ(latte.orderUid, 901);
    EXPECT_EQ(latte.quantity, 2.0);
    EXPECT_TRUE(latte.productIsMemberDiscount);
    EXPECT_EQ(latte.productBuyingPrice, dec("3.3"));
    EXPECT_EQ(latte.memberDiscount, dec("95"));
    EXPECT_EQ(latte.productMemberPrice, dec("11.5"));
    EXPECT_EQ(latte.productSellingPrice, dec("12.5"));
    EXPECT_EQ(latte.netAmount, dec("25"));
    EXPECT_EQ(latte.netProfit, dec("18.4"));
    // An empty guider list takes the sale guiders.
    EXPECT_EQ(latte.guiderUids, (QList<std::int64_t>{7, 9}));
    ASSERT_EQ(latte.existingRemark.size(), 2);
    EXPECT_EQ(latte.existingRemark.at(0),
              (QJsonObject{{QStringLiteral("name"), QStringLiteral("大杯")},
                           {QStringLiteral("group"), QStringLiteral("杯型")},
                           {QStringLiteral("price"), QStringLiteral("2")},
                           {QStringLiteral("id"), 61}}));
    EXPECT_EQ(latte.existingRemark.at(1),
              (QJsonObject{{QStringLiteral("name"), QStringLiteral("加糖")}, {QStringLiteral("price"), 0.5}}));

    // A product the catalogue does not have still gives its line; its own
    // guider list wins over the sale guiders.
    VQItem& gone = *items.at(1);
    EXPECT_FALSE(gone.product());
    EXPECT_EQ(gone.productUid, 4999);
    EXPECT_EQ(gone.quantity, 1.5);
    EXPECT_EQ(gone.netAmount, dec("1.1"));
    EXPECT_EQ(gone.guiderUids, (QList<std::int64_t>{3}));
    EXPECT_TRUE(gone.existingRemark.isEmpty());

    ASSERT_TRUE(payments);
    ASSERT_EQ(payments->size(), 2);
    EXPECT_EQ(payments->at(0)->payMethodCode, 14);
    EXPECT_EQ(payments->at(0)->amount, dec("20.1"));
    EXPECT_EQ(payments->at(1)->amount, dec("6"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正常查询单据详情..."), QStringLiteral("hide")}));

    // No payments in the answer: none, so the caller keeps its own.
    cloud->routeJson(QStringLiteral("pos/v1/ticket/queryTicketDetails"),
                     {{QStringLiteral("status"), QStringLiteral("success")},
                      {QStringLiteral("errorCode"), 0},
                      {QStringLiteral("data"), QJsonObject{{QStringLiteral("ticketItems"), QJsonArray()}}}});
    done = false;
    Facade::requestCustomerTicketDetails(
        body,
        [&](const auto& lines, const QJsonValue&, const auto& paid) {
            items = lines;
            payments = paid;
            done = true;
        },
        [&](const VQError&) { done = true; });
    wait([&] { return done; });
    EXPECT_TRUE(items.isEmpty());
    EXPECT_FALSE(payments);
}

class BookingTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQProductUnitDao::createTableWithDB(db)); });
    }

    std::shared_ptr<VQBooking> booking(const QString& remarks)
    {
        auto order = std::make_shared<VQBooking>();
        order->uid = 55;
        order->remarks = remarks;
        auto product = std::make_shared<VQProduct>();
        product->buyingPrice = dec("3.5");
        for (std::int64_t unit : {71, 72}) {
            auto line = std::make_shared<VQBookingItem>();
            line->productUid = 4000 + unit;
            line->quantity = dec("2.5");
            line->supplierUid = 9007199254740993LL;
            line->productUnitUid = unit;
            line->product = product;
            order->sdkProductRequestItems.append(line);
        }
        return order;
    }

    std::optional<VQError> send(const std::shared_ptr<VQBooking>& order)
    {
        std::optional<VQError> error;
        bool done = false;
        Facade::requestBooking(
            order, [&] { done = true; },
            [&](const VQError& e) {
                error = e;
                done = true;
            });
        wait([&] { return done; });
        return error;
    }
};

TEST_F(BookingTest, SendsLinesInOrderAndRemarksOnlyWhenThereAreAny)
{
    exec(QStringLiteral("insert into `product_unit` (`uid`, `name`, `enable`) values ('71', '箱', 1)"));
    const QString path = QStringLiteral("ledrix-api/api/auth/productrequest/add");
    EXPECT_FALSE(send(booking(QStringLiteral(""))));
    const QJsonObject body = lastBody(path);
    EXPECT_FALSE(body.contains(QStringLiteral("remarks")));
    EXPECT_EQ(body.value(QStringLiteral("account")), QStringLiteral("demo"));
    const QJsonArray lines = body.value(QStringLiteral("sdkProductRequestItems")).toArray();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).toObject(),
              (QJsonObject{{QStringLiteral("productUid"), 4071},
                           {QStringLiteral("quantity"), 2.5},
                           {QStringLiteral("supplierUid"), 9007199254740993LL},
                           {QStringLiteral("productUnitUid"), 71},
                           {QStringLiteral("productUnitPrice"), QStringLiteral("3.50")},
                           {QStringLiteral("giftProductUnitName"), QStringLiteral("箱")}}));
    EXPECT_FALSE(lines.at(1).toObject().contains(QStringLiteral("giftProductUnitName"))); // unit not stored
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:订货..."), QStringLiteral("hide")}));

    EXPECT_FALSE(send(booking(QStringLiteral("周五前到"))));
    EXPECT_EQ(lastBody(path).value(QStringLiteral("remarks")), QStringLiteral("周五前到"));
}

TEST_F(BookingTest, FailureIsShownAndReported)
{
    cloud->injectFault(QStringLiteral("auth/productrequest/add"), StandinCloud::Fault::error(5001, QStringLiteral("供应商已停用")));
    const auto error = send(booking(QString()));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorMessage, QStringLiteral("供应商已停用"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:订货..."), QStringLiteral("hide"),
                                    QStringLiteral("alert:|供应商已停用|OK")}));
}

TEST_F(TicketsTest, StoreListDropsThisStoreAndDisabledOnesInTheCloudsOrder)
{
    auto option = std::make_shared<VQUserOption>();
    option->userId = 1001;
    VQAppContext::setUserOption(option);
    QList<std::shared_ptr<VQNStore>> stores;
    bool done = false;
    Facade::requestStoresWithCompletionBlock(
        [&](const auto& list) {
            stores = list;
            done = true;
        },
        [&](const VQError&) { done = true; });
    wait([&] { return done; });
    EXPECT_EQ(lastBody(QStringLiteral("auth/pad/usergroups/users/get")),
              (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")}}));
    ASSERT_EQ(stores.size(), 2);
    EXPECT_EQ(stores.at(0)->_id, 3003);
    EXPECT_EQ(stores.at(1)->_id, 3002);
    EXPECT_EQ(stores.at(1)->company, QStringLiteral("东店"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在获取门店数据..."), QStringLiteral("hide")}));

    // A failure is the caller's to show.
    cloud->injectFault(QStringLiteral("auth/pad/usergroups/users/get"), StandinCloud::Fault::error(5000, QStringLiteral("x")));
    std::optional<VQError> error;
    done = false;
    Facade::requestStoresWithCompletionBlock([&](const auto&) { done = true; },
                                             [&](const VQError& e) {
                                                 error = e;
                                                 done = true;
                                             });
    wait([&] { return done; });
    EXPECT_TRUE(error);
    EXPECT_EQ(shown().size(), 4);
    VQAppContext::setUserOption(nullptr);
}

} // namespace
