// The dining cart's parked orders and their count (on the host from its
// tables, on an extension from the host over the LAN), the full reset, the
// member bar, coupons, the pay button and the no-sale next step.
#include "DiningCartFixture.h"
#include "core/FormListener.h"

#include "core/database/VQOptionDao.h"
#include "core/support/SupportSettings.h"
#include "core/support/VQWebReportOper.h"
#include "devices/LanClientService.h"
#include "devices/LanFrame.h"
#include "members/VQMember.h"
#include "members/VQNLocalCoupon.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/UserDefaults.h"
#include "restaurant/VQHangOrder.h"
#include "sale/dining/VQNRepastCartPendingServices.h"
#include "stock/VQBookingItem.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace diningorderstest {

using namespace diningcarttest;
using Coupons = VQNRepastShoppingCartViewModel::Coupons;

// A host on loopback: answers each request frame with the reply set for it
// and keeps the requests it received.
class HostStandIn {
public:
    HostStandIn()
    {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    if (const auto request = lanframe::takeFrame(*buffer)) {
                        requests << *request;
                        socket->write(lanframe::encode(reply));
                    }
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return server.serverPort(); }

    QTcpServer server;
    QJsonObject reply;
    QList<QJsonObject> requests;
};

// The extension's side: one request frame per call, the reply frame or a
// failure reply on the main queue.
class LoopbackLanClient final : public LanClientService {
public:
    explicit LoopbackLanClient(quint16 port) : port_(port) {}
    void stop() override {}
    void start() override {}
    void startWithSentData(const QJsonObject& data, std::function<void(const QJsonObject&)> responseBlock) override
    {
        auto socket = std::make_shared<QTcpSocket>();
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        auto finish = [socket, answered, responseBlock, data](const QJsonObject& reply) {
            if (*answered)
                return;
            *answered = true;
            socket->disconnect();
            platform::dispatchMain([socket, responseBlock, reply] {
                socket->abort();
                responseBlock(reply);
            });
        };
        const QJsonObject failure{{QStringLiteral("status"), QStringLiteral("fail")},
                                  {QStringLiteral("type"), data.value(QStringLiteral("type"))},
                                  {QStringLiteral("message"), QStringLiteral("连接主机失败")}};
        QObject::connect(socket.get(), &QTcpSocket::connected, socket.get(), [socket, data] {
            QJsonObject request = data;
            request.insert(QStringLiteral("account"), QStringLiteral("store"));
            request.insert(QStringLiteral("versionType"), 1);
            socket->write(lanframe::encode(request));
        });
        QObject::connect(socket.get(), &QTcpSocket::readyRead, socket.get(), [socket, buffer, finish, failure] {
            *buffer += socket->readAll();
            bool malformed = false;
            if (const auto reply = lanframe::takeFrame(*buffer, &malformed))
                finish(malformed ? failure : *reply);
        });
        QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, socket.get(),
                         [finish, failure](QAbstractSocket::SocketError) { finish(failure); });
        QTimer::singleShot(3000, socket.get(), [finish, failure] { finish(failure); });
        socket->connectToHost(QHostAddress::LocalHost, port_);
    }

private:
    quint16 port_;
};

// The no-sale documents, recorded by name.
class RecordingDocuments : public VQNRepastCartPendingServices {
public:
    void count(VQNRepastShoppingCartViewModel&) override { calls << QStringLiteral("count"); }
    void flowIn(VQNRepastShoppingCartViewModel&) override { calls << QStringLiteral("flowIn"); }
    void booking(VQNRepastShoppingCartViewModel&) override { calls << QStringLiteral("booking"); }
    void auditStock(VQNRepastShoppingCartViewModel&) override { calls << QStringLiteral("auditStock"); }
    void discard(VQNRepastShoppingCartViewModel&) override { calls << QStringLiteral("discard"); }
    void purchasing(VQNRepastShoppingCartViewModel&) override { calls << QStringLiteral("purchasing"); }
    QStringList calls;
};

class DiningOrdersTest : public DiningCartTest {
protected:
    void TearDown() override
    {
        LanClientService::install(nullptr);
        SupportSettings::clearOverrides();
        DiningCartTest::TearDown();
    }
    static void park(const QString& uid, const QString& mark, const QString& table)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("hang_order"), {{QStringLiteral("uid"), uid},
                                                             {QStringLiteral("mark_no"), mark},
                                                             {QStringLiteral("tablet_no"), table},
                                                             {QStringLiteral("datetime"), QStringLiteral("2026-12-17 09:00:00")}}));
    }
    static void addArea()
    {
        ASSERT_TRUE(insertRow(QStringLiteral("restaurant_area"),
                              {{QStringLiteral("uid"), QStringLiteral("7")}, {QStringLiteral("name"), QStringLiteral("大厅")}}));
    }
    static qint64 parkedRows()
    {
        qint64 rows = -1;
        VQDatabase::inDatabase([&](DBConnection& db) {
            rows = db.intForQuery(QStringLiteral("select count(*) from `hang_order`")).value_or(-1);
        });
        return rows;
    }
    // Asks for the count and waits for the host's answer.
    void countFromHost()
    {
        dvm->refreshFetchCount();
        EXPECT_TRUE(dvm->isFetchLoading.get());
        EXPECT_TRUE(testsupport::waitUntil([&] { return !dvm->isFetchLoading.get(); }));
    }
    static QJsonObject parkedOn(const QStringList& tables)
    {
        QJsonArray data;
        int n = 0;
        for (const QString& table : tables)
            data.append(QJsonObject{{QStringLiteral("uid"), QStringLiteral("H%1").arg(++n)},
                                    {QStringLiteral("tabletNO"), table}});
        return {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("type"), 1},
                {QStringLiteral("data"), data}};
    }
    std::shared_ptr<VQMember> aMember()
    {
        auto member = std::make_shared<VQMember>();
        member->uid = 77;
        member->name = QStringLiteral("王芳");
        member->point = dec("12.5");
        member->money = dec("100");
        return member;
    }
};

TEST_F(DiningOrdersTest, TheHostCountsParkedGroupsFromItsTables)
{
    park(QStringLiteral("H1"), QStringLiteral("M1"), QStringLiteral("A1"));
    park(QStringLiteral("H2"), QStringLiteral("M1"), QStringLiteral("A1"));
    park(QStringLiteral("H3"), QStringLiteral("M2"), QStringLiteral("B2"));
    park(QStringLiteral("H4"), QStringLiteral("M3"), QStringLiteral("B2"));
    makeDining();
    dvm->refreshFetchCount();
    EXPECT_EQ(dvm->fetchOrderCount.get(), 2); // no areas: by table card
    addArea();
    dvm->refreshFetchCount();
    EXPECT_EQ(dvm->fetchOrderCount.get(), 3); // areas: by mark
    setMode(2);
    EXPECT_EQ(dvm->fetchOrderCount.get(), 0);
    EXPECT_FALSE(dvm->isFetchLoading.get());
}

TEST_F(DiningOrdersTest, AnExtensionAsksItsHostAndKeepsItsCountOnFailure)
{
    HostStandIn host;
    LanClientService::install(std::make_shared<LoopbackLanClient>(host.port()));
    VQAppContext::setClientMode(1);
    makeDining(); // binding asks once already
    EXPECT_TRUE(testsupport::waitUntil([&] { return !dvm->isFetchLoading.get(); }));
    host.reply = parkedOn({QStringLiteral("A1"), QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3"),
                           QStringLiteral("C3")});
    countFromHost();
    EXPECT_EQ(dvm->fetchOrderCount.get(), 3);
    ASSERT_FALSE(host.requests.isEmpty());
    EXPECT_EQ(host.requests.last().value(QStringLiteral("type")).toInt(), 1);

    struct Case {
        const char* name;
        QJsonObject reply;
    };
    const Case refusals[] = {
        {"fail", {{QStringLiteral("status"), QStringLiteral("fail")}, {QStringLiteral("type"), 1}}},
        {"another type", parkedOn({QStringLiteral("Z9")}).value(QStringLiteral("data")).isArray()
                             ? QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                           {QStringLiteral("type"), 5}}
                             : QJsonObject()},
        {"no status", {{QStringLiteral("type"), 1}}},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        host.reply = c.reply;
        countFromHost();
        EXPECT_EQ(dvm->fetchOrderCount.get(), 3);
    }

    // A host without parked orders answers success with nothing: 0.
    host.reply = {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("type"), 1},
                  {QStringLiteral("message"), QStringLiteral("总机没有可取的单")}};
    countFromHost();
    EXPECT_EQ(dvm->fetchOrderCount.get(), 0);

    // With areas the host's mark map is counted.
    addArea();
    host.reply = parkedOn({QStringLiteral("A1")});
    host.reply.insert(QStringLiteral("markNOMap"), QJsonObject{{QStringLiteral("M1"), QJsonArray()},
                                                               {QStringLiteral("M2"), QJsonArray()}});
    countFromHost();
    EXPECT_EQ(dvm->fetchOrderCount.get(), 2);

    // The host goes down: the count stays, loading ends.
    host.server.close();
    countFromHost();
    EXPECT_EQ(dvm->fetchOrderCount.get(), 2);
}

TEST_F(DiningOrdersTest, ClearingInRefundKeepsRefundAndTheMember)
{
    makeDining(2);
    const auto member = aMember();
    dvm->processMember(member, std::nullopt);
    addLine(addProduct(1, QStringLiteral("9")));
    dvm->clearOrder();
    EXPECT_FALSE(engine->hasItem());
    EXPECT_TRUE(engine->isRefund);
    EXPECT_EQ(engine->getMember(), member);
    EXPECT_EQ(dvm->member.get(), member);
    EXPECT_EQ(dvm->modeStatus.get(), 2);
}

TEST_F(DiningOrdersTest, TheClearQuestionEmptiesTheSaleOnlyOnConfirm)
{
    makeDining();
    addLine(addProduct(1, QStringLiteral("9")));
    dvm->clearForSale();
    EXPECT_EQ(prompts->requests(Kind::Alert).last().buttons, QStringList({u("取消"), u("确定")}));
    EXPECT_TRUE(engine->hasItem());
    prompts->answerAlert(1);
    dvm->clearForSale();
    settle();
    EXPECT_FALSE(engine->hasItem());
}

TEST_F(DiningOrdersTest, TheFetchButtonClearsRefundsAndTheirUnpackingRecordsOnlyOnConfirm)
{
    const auto crate = addProduct(1, QStringLiteral("9"));
    ASSERT_TRUE(insertRow(QStringLiteral("VQOfflineUnPackCaseProduct"),
                          {{QStringLiteral("_ID"), QStringLiteral("u1")}, {QStringLiteral("_productUid"), QStringLiteral("1")}}));
    const auto unpackRows = [] {
        qint64 rows = -1;
        VQDatabase::inDatabase([&](DBConnection& db) {
            rows = db.intForQuery(QStringLiteral("select count(*) from `VQOfflineUnPackCaseProduct`")).value_or(-1);
        });
        return rows;
    };
    makeDining(2);
    addLine(crate);
    int fetchScreens = 0;
    dvm->popupFetchOrderControllerForMarkBlock = [&](const auto&, bool) { ++fetchScreens; };
    dvm->fetchOrder();
    settle();
    EXPECT_EQ(alerts().last(), u("是否清空列表"));
    EXPECT_TRUE(engine->hasItem()); // "取消" changes nothing
    EXPECT_EQ(unpackRows(), 1);
    prompts->answerAlert(1);
    dvm->fetchOrder();
    settle();
    EXPECT_FALSE(engine->hasItem());
    EXPECT_EQ(unpackRows(), 0);
    EXPECT_EQ(fetchScreens, 0);
    setMode(1); // in sale mode the button fetches
    dvm->fetchOrder();
    EXPECT_EQ(fetchScreens, 1);
}

TEST_F(DiningOrdersTest, AFullResetDeletesTheFetchedOrdersFirstAndStartsAFreshSale)
{
    park(QStringLiteral("H1"), QStringLiteral("M1"), QStringLiteral("A1"));
    park(QStringLiteral("H2"), QStringLiteral("M2"), QStringLiteral("B1"));
    makeDining(2);
    const auto member = aMember();
    dvm->processMember(member, std::nullopt);
    dvm->refreshPromotionCoupons(Coupons{std::make_shared<VQNLocalCoupon>()});
    auto fetched = std::make_shared<VQHangOrder>();
    fetched->uid = QStringLiteral("H1");
    dvm->fetchOrderToSale({fetched});
    EXPECT_TRUE(dvm->isFetchFromHangOrderStatus());
    addLine(addProduct(1, QStringLiteral("9")));

    qint64 parkedWhenLinesWent = -1;
    dvm->refreshTableStatus.changes()->subscribe([&](const bool&) {
        if (parkedWhenLinesWent < 0 && !engine->hasItem())
            parkedWhenLinesWent = parkedRows();
    });
    int resets = 0;
    dvm->resetToSaleModeBlock = [&] { ++resets; };
    platform::UserDefaults::standard().set(QStringLiteral("ResetOrderDataAfterOrderCompleted"), QStringLiteral("0"));
    dvm->hangOrderSuccess();
    settle();
    EXPECT_EQ(parkedWhenLinesWent, 1); // H1 was gone before the lines
    EXPECT_EQ(parkedRows(), 1);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(dvm->modeStatus.get(), 1);
    EXPECT_FALSE(engine->hasItem());
    EXPECT_FALSE(engine->isRefund);
    EXPECT_FALSE(engine->getMember());
    EXPECT_FALSE(dvm->member.get());
    EXPECT_FALSE(dvm->chooseMemberViewHidden.get());
    EXPECT_TRUE(dvm->memberViewHidden.get());
    EXPECT_EQ(dvm->couponButtonImage.get(), QStringLiteral("n_coupon_gray"));
    EXPECT_EQ(dvm->couponQuantity.get(), QStringLiteral("0"));
    EXPECT_FALSE(dvm->isFetchFromHangOrderStatus());
    EXPECT_EQ(platform::UserDefaults::standard().string(QStringLiteral("ResetOrderDataAfterOrderCompleted")),
              QStringLiteral("1"));
}

TEST_F(DiningOrdersTest, TheMemberBarAndCouponsFollowTheMember)
{
    makeDining();
    EXPECT_EQ(dvm->chooseMemberText.get(), u("点击选择会员"));
    dvm->processMember(aMember(), std::nullopt);
    EXPECT_EQ(dvm->memberName.get(), u("姓名:王芳"));
    EXPECT_EQ(dvm->memberPoint.get(), u("积分:12.50"));
    EXPECT_EQ(dvm->memberBalance.get(), u("余额:") + money("100.00"));
    EXPECT_FALSE(dvm->memberViewHidden.get());
    EXPECT_TRUE(dvm->chooseMemberViewHidden.get());

    dvm->refreshPromotionCoupons(Coupons{std::make_shared<VQNLocalCoupon>(), std::make_shared<VQNLocalCoupon>(),
                                         std::make_shared<VQNLocalCoupon>()});
    EXPECT_EQ(dvm->couponButtonImage.get(), QStringLiteral("n_coupon_red"));
    EXPECT_EQ(dvm->couponQuantity.get(), QStringLiteral("3"));
    dvm->refreshSelectCoupon(); // none chosen for this sale
    EXPECT_EQ(dvm->couponButtonImage.get(), QStringLiteral("n_coupon_gray"));
    std::optional<Coupons> shown;
    dvm->pushCouponListController = [&](const std::optional<Coupons>& coupons) { shown = coupons; };
    dvm->coupon();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), 3);

    // Once paid in part, no other member.
    int pages = 0;
    dvm->pushMemberControllerBlock = [&] { ++pages; };
    dvm->pushMemberSearchControllerBlock = [&] { ++pages; };
    engine->payFlag = 1;
    dvm->chooseMember();
    EXPECT_EQ(alerts().last(), u("该单据已支付，不能再选择会员"));
    EXPECT_EQ(pages, 0);
}

TEST_F(DiningOrdersTest, ThePayButtonChecksInOrderAndPassesTheRefundFlag)
{
    coretest::FormListener listener;
    SupportSettings::setOverride(QStringLiteral("LEDRIX_USAGE_REPORT_URL"), listener.baseUrl() + QLatin1Char('/'));
    VQWebReportOper::resetForTesting();
    makeDining();
    QStringList pays;
    dvm->pushPayControllerBlock = [&](bool refund, const std::shared_ptr<VQOrderManager>& manager,
                                      const std::shared_ptr<VQOrderNotice>&) {
        pays << QStringLiteral("refund=%1 same=%2").arg(refund).arg(manager == engine);
    };
    dvm->receipt();
    EXPECT_EQ(alerts().last(), u("请添加商品进购物车"));
    EXPECT_EQ(listener.answered(), 0);
    addLine(addProduct(1, QStringLiteral("9")));

    const QString settingsMessage = u("请进入<系统设置->总分机设置->分机允许收银>中设置");
    struct Case {
        const char* name;
        bool frontDesk;
        std::int64_t device;
        const char* option;
        std::int64_t mode;
        QString alert; // empty: the pay screen opens
        const char* pay;
    };
    const Case cases[] = {
        {"no front-desk right", false, 0, nullptr, 1, u("没有收银权限，请到云端设置该权限，交接班退出重新登录"), nullptr},
        {"extension without the option", true, 1, nullptr, 1, settingsMessage, nullptr},
        {"an unknown device mode", true, 3, "1", 1, settingsMessage, nullptr},
        {"extension with the option", true, 1, "1", 1, QString(), "refund=0 same=1"},
        {"self-service without the option", true, 2, nullptr, 1, QString(), "refund=0 same=1"},
        {"refund on a host", true, 0, nullptr, 2, QString(), "refund=1 same=1"},
    };
    int presses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedCashier(kCashier, QStringLiteral("1001"), QStringLiteral("Pw0"), c.frontDesk);
        VQAppContext::setCashier(VQCashierDao::findByUid(kCashier));
        VQAppContext::setClientMode(c.device);
        ASSERT_TRUE(VQOptionDao::setOptionValue(c.option ? QString::fromLatin1(c.option) : QString(),
                                                QStringLiteral("OPTION_CAN_EXTEXSION_RECEIPT")));
        dvm->modeStatus.set(c.mode);
        const auto alertsBefore = alerts().size();
        const auto paysBefore = pays.size();
        dvm->receipt();
        ++presses;
        if (c.alert.isEmpty()) {
            EXPECT_EQ(alerts().size(), alertsBefore);
            ASSERT_EQ(pays.size(), paysBefore + 1);
            EXPECT_EQ(pays.last(), QString::fromLatin1(c.pay));
        } else {
            EXPECT_EQ(alerts().mid(alertsBefore), QStringList{c.alert});
            EXPECT_EQ(pays.size(), paysBefore);
        }
        // The usage events go out with every press that has lines, refusals included.
        EXPECT_TRUE(testsupport::waitUntil([&] { return listener.answered() >= presses * 3; }));
    }
}

TEST_F(DiningOrdersTest, AppendingSendsTheLinesToTheParkedOrderWithoutTheOptionCheck)
{
    makeDining();
    VQAppContext::setClientMode(1); // no extension option: appending needs none
    auto parked = std::make_shared<VQHangOrder>();
    parked->uid = QStringLiteral("H9");
    parked->tabletNO = QStringLiteral("A3");
    parked->guiderUid = 12;
    parked->remarks = QStringLiteral("靠窗");
    parked->peoples = 4;
    dvm->addToHangOrder(parked);
    setMode(9);
    addLine(addProduct(1, QStringLiteral("9")));
    std::shared_ptr<VQHangOrder> asked;
    dvm->showInputAddHangOrderInfoViewBlock = [&](const std::shared_ptr<VQHangOrder>& order) { asked = order; };
    dvm->receipt();
    EXPECT_EQ(asked, parked); // diners prompt on by default
    EXPECT_TRUE(dvm->hangOrderManager()->journal.isEmpty());

    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("vq_input_peoples")));
    dvm->receipt();
    EXPECT_EQ(dvm->hangOrderManager()->journal,
              QStringList{u("hangOrAppendOrderWithGuiderUid 12 \"靠窗\" 4 append=1")});
    EXPECT_EQ(alerts(), QStringList());
}

TEST_F(DiningOrdersTest, TheNextStepRunsTheModesDocumentOnlyWithEntries)
{
    makeDining(7);
    auto documents = std::make_shared<RecordingDocuments>();
    dvm->pendingServices = documents;
    dvm->nextStep();
    EXPECT_EQ(alerts().last(), u("数据为空"));
    *dvm->modeDataList << std::make_shared<VQBookingItem>() << std::make_shared<VQBookingItem>();
    const std::pair<std::int64_t, const char*> modes[] = {{7, "booking"}, {5, "booking"}, {3, "count"}, {4, "flowIn"},
                                                          {6, "auditStock"}, {8, "discard"}, {10, "purchasing"}};
    for (const auto& [mode, document] : modes) {
        dvm->modeStatus.set(mode);
        dvm->nextStep();
        EXPECT_EQ(documents->calls.last(), QString::fromLatin1(document)) << mode;
    }
    dvm->modeDataList->clear();
    dvm->modeStatus.set(5);
    documents->calls.clear();
    dvm->nextStep();
    EXPECT_TRUE(documents->calls.isEmpty());
}

} // namespace diningorderstest
