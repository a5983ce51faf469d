// The outside steps of the checkout against the stand-in cloud and a partner
// stand-in: change into the member's balance with its record and slip,
// coupons issued at payment, the partner platform's member code and cards,
// and the deposit and final payment of a reservation.
#include "CheckoutFixture.h"

#include "api/VQAPISettings.h"
#include "members/VQNLocalCoupon.h"
#include "members/VQRechargeDataDao.h"
#include "partners/VQThirdCardCouponDetalRequest.h"
#include "payment/complete/VQNPayCompleteManager.h"
#include "payment/complete/VQPayCompleteInfo.h"
#include "payment/pay/VQNThirdPartyPay.h"
#include "payment/pay/VQThirdCardCouponRequest.h"
#include "payment/pay/VQThirdPayRequest.h"
#include "printing/PrintMarkup.h"
#include "printing/PrintTextColumns.h"
#include "printing/VQReservationDepositPrint.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "reservations/VQNReservationDeposit.h"
#include "reservations/VQNReservationOrderStatusDao.h"
#include "sale/order/VQOrder.h"
#include "staff/VQGuider.h"
#include "support/cloud/PartnerPayRoutes.h"
#include "support/printer/PrinterListener.h"

#include <QJsonArray>

using namespace std::chrono_literals;

namespace outsidestepstest {
namespace {

using Outcome = testsupport::PartnerPayRoutes::Outcome;

const QString kRecharge = QStringLiteral("auth/pad/customer/recharge");
const QString kCouponAdd = QStringLiteral("auth/promotioncouponcode/add");
const QString kAddReservation = QStringLiteral("pos/v1/appointment/addappomient");
const QString kCompleteReservation = QStringLiteral("pos/v1/appointment/completeAppointment");
const QString kRelay = QStringLiteral("qiguolan/consume");
constexpr std::int64_t kOpenDrawerRight = 1356752315528154852LL;

QJsonObject ok(const QJsonObject& data = {})
{
    return {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0},
            {QStringLiteral("data"), data}};
}

QJsonObject refused(const QString& message)
{
    return {{QStringLiteral("status"), QStringLiteral("fail")}, {QStringLiteral("errorCode"), 4001},
            {QStringLiteral("message"), message}};
}

std::shared_ptr<VQNThirdPartyPayResult> walletResult(std::optional<bool> paid)
{
    auto result = std::make_shared<VQNThirdPartyPayResult>();
    result->paymentId = 9001;
    result->payStatus = paid;
    return result;
}

class OutsideStepsTest : public CheckoutTest {
public:
    void SetUp() override
    {
        CheckoutTest::SetUp();
        printer = std::make_unique<testsupport::PrinterListener>();
        qputenv("LEDRIX_PRINTER_PORT", QByteArray::number(printer->port()));
        setOption("vq_epson_ips", printer->address().toUtf8().constData());
        VQReservationDepositPrint::clearPrinted();
    }
    void TearDown() override
    {
        // The slips go out on a background queue: let them land first. An
        // accepted ticket's follow-up work starts a second later and reads
        // the database: let it start before the folder goes.
        printer->waitForQuiet();
        if (completions > 0)
            testsupport::waitUntil([] { return false; }, 1500);
        CheckoutTest::TearDown();
        if (partner) {
            VQAPISettings::setOverride(QStringLiteral("LEDRIX_ORDER_SERVICE_URL"), QString());
            routes.reset();
            partner.reset();
        }
        printer.reset();
    }
    void startPartner()
    {
        testsupport::StandinCloud::Options options;
        options.partner = true;
        partner = std::make_unique<testsupport::StandinCloud>(options);
        routes = std::make_unique<testsupport::PartnerPayRoutes>(*partner);
        VQAPISettings::setOverride(QStringLiteral("LEDRIX_ORDER_SERVICE_URL"), partner->baseUrl());
    }
    std::shared_ptr<VQOrderManager> memberCart(const char* balance = "100")
    {
        if (strings(QStringLiteral("uid"), QStringLiteral("select `uid` from `product` where `uid`='1'")).isEmpty())
            product(1, "42.5");
        auto engine = cart({{1, 1}});
        auto m = member(balance, "12");
        m->name = QStringLiteral("张三");
        m->number = QStringLiteral("M001");
        engine->setMember(m);
        return engine;
    }
    // The view model with the change popup recorded and a cash payment of 50 on 42.5.
    std::unique_ptr<VQNPayViewModel> changeCheckout(std::shared_ptr<VQOrderManager> engine)
    {
        auto vm = checkout(std::move(engine));
        vm->popupChangeAndUnloadingBlock = [this](const platform::Decimal& change) { offered << change; };
        vm->ticketpayments = {pay("现金", 1, "50")};
        vm->changeLabelText.set(QStringLiteral("7.50"));
        return vm;
    }
    QByteArray line(const QString& text, int width) const
    {
        return printmarkup::encodeGB18030(VQPrintColumnText(text, 0, 0, width) + QLatin1Char('\n'));
    }
    // Waits for the pay completion or a settled screen: whichever the test expects.
    QList<QJsonObject> bodies(const QString& path) const
    {
        QList<QJsonObject> out;
        for (const auto& r : cloud->requests(path))
            out << r.json();
        return out;
    }

    std::unique_ptr<testsupport::PrinterListener> printer;
    std::unique_ptr<testsupport::StandinCloud> partner;
    std::unique_ptr<testsupport::PartnerPayRoutes> routes;
    QList<platform::Decimal> offered;
};

// ---- Change into the member's balance ----

TEST_F(OutsideStepsTest, ChangeIsOfferedOnlyForAMemberWithChangeAndTheCloudSwitch)
{
    store();
    struct Case {
        const char* name;
        bool withMember;
        const char* config;
        const char* change;
        bool offered;
    };
    const Case cases[] = {
        {"change, member, switch 1", true, "1", "7.50", true},
        {"switch 2", true, "2", "7.50", true},
        {"switch 3 is off", true, "3", "7.50", false},
        {"exact payment", true, "1", "0", false},
        {"no member", false, "1", "7.50", false},
    };
    for (const Case& c : cases) {
        setConfig(123, c.config);
        auto engine = memberCart();
        if (!c.withMember)
            engine->setMember(nullptr);
        auto vm = changeCheckout(engine);
        vm->changeLabelText.set(QString::fromUtf8(c.change));
        offered.clear();
        const int before = completions;
        vm->ok();
        EXPECT_EQ(offered.size(), c.offered ? 1 : 0) << c.name;
        if (c.offered) {
            EXPECT_EQ(offered.first(), dec("7.5")) << c.name;
            // Closing the popup ends the attempt: nothing is paid.
            settle();
            EXPECT_EQ(completions, before) << c.name;
        } else {
            ASSERT_TRUE(waitForCompletion(before + 1)) << c.name;
        }
    }
    EXPECT_EQ(cloud->requestCount(kRecharge), 0);
}

TEST_F(OutsideStepsTest, NothingChosenSendsNothingAndPays)
{
    store();
    setConfig(123, "1");
    auto vm = changeCheckout(memberCart());
    vm->ok();
    ASSERT_EQ(offered.size(), 1);
    vm->changeAndUnloadingWithAmount(dec("0"));
    ASSERT_TRUE(waitForCompletion());
    EXPECT_EQ(cloud->requestCount(kRecharge), 0);
    EXPECT_FALSE(printer->waitForBytes(1, 300ms));
    EXPECT_TRUE(vm->info->changeAndUnloading.isNaN() || vm->info->changeAndUnloading.isZero());
}

TEST_F(OutsideStepsTest, StoredChangeIsRechargedRecordedAndPrintedOnce)
{
    store();
    setConfig(123, "1");
    cloud->routeJson(kRecharge, ok());
    exec(QStringLiteral("insert into `cashier_auth`(`cashier_uid`,`auth_uid`,`auth_enable`) values(?,?,1)"),
         {QString::number(kCashier), QString::number(kOpenDrawerRight)});
    setOption("vq_store_name", "小店");
    auto vm = changeCheckout(memberCart());
    vm->guider = std::make_shared<VQGuider>();
    vm->guider->uid = 31;
    // The wallet line stops the chain after the recharge, so the cashier presses again.
    vm->ticketpayments << pay("钱包", 131, "0.01");
    vm->ok();
    vm->changeAndUnloadingWithAmount(dec("7.50"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return walletRequests.size() == 1; }, 15000));
    vm->thirdPartyPaySuccess(walletResult(std::nullopt), walletNext);
    ASSERT_FALSE(vm->isPaying);

    const auto sent = bodies(kRecharge);
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = sent.first();
    EXPECT_EQ(body.value(QStringLiteral("rechargeMoney")).toString(), QStringLiteral("7.5"));
    EXPECT_EQ(body.value(QStringLiteral("rechargeType")).toInt(), 2);
    EXPECT_EQ(body.value(QStringLiteral("payMethod")).toString(), QStringLiteral("现金"));
    EXPECT_EQ(body.value(QStringLiteral("payMethodCode")).toString(), QStringLiteral("1"));
    EXPECT_EQ(body.value(QStringLiteral("rechargeChannelCode")).toString(), QStringLiteral("4"));
    EXPECT_EQ(body.value(QStringLiteral("guiderUid")).toString(), QStringLiteral("31"));
    EXPECT_EQ(body.value(QStringLiteral("customerUid")).toString(), QStringLiteral("77"));
    EXPECT_EQ(body.value(QStringLiteral("cashierUid")).toString(), QString::number(kCashier));
    EXPECT_EQ(body.value(QStringLiteral("datetime")).toString(), QStringLiteral("2026-06-01 12:00:00"));
    EXPECT_FALSE(body.contains(QStringLiteral("password")));
    EXPECT_EQ(vm->info->changeAndUnloading, dec("7.5"));

    // 42 columns on the 80 mm template; the balance is the old one plus the change.
    ASSERT_TRUE(printer->waitForBytes(100));
    printer->waitForQuiet();
    const QByteArray bytes = printer->allBytes();
    EXPECT_TRUE(bytes.contains(QByteArray(line(QStringLiteral("小店会员充值"), 42) + "\n")));
    EXPECT_TRUE(bytes.contains(line(QStringLiteral("会员姓名: 张三"), 42)));
    EXPECT_TRUE(bytes.contains(line(QStringLiteral("充值金额: 7.5"), 42)));
    EXPECT_TRUE(bytes.contains(line(QStringLiteral("赠送金额: 0"), 42)));
    EXPECT_TRUE(bytes.contains(line(QStringLiteral("余额: 107.5"), 42)));
    EXPECT_TRUE(bytes.contains(line(QStringLiteral("积分: 12"), 42)));
    EXPECT_TRUE(bytes.contains(QByteArray("\x1b\x70", 2))) << "the drawer opens for a cashier with the right";

    // The second press neither offers nor sends the change again.
    printer->clear();
    offered.clear();
    vm->ok();
    ASSERT_TRUE(testsupport::waitUntil([&] { return walletRequests.size() == 2; }, 15000));
    vm->thirdPartyPaySuccess(walletResult(true), walletNext);
    ASSERT_TRUE(waitForCompletion());
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(cloud->requestCount(kRecharge), 1);
    QStringList rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        for (const auto& r : VQRechargeDataDao::findAllWithDB(db))
            rows << QStringLiteral("%1/%2/%3").arg(r->rechargeMoney).arg(r->rechargeType).arg(r->payMethodCode);
    });
    EXPECT_EQ(rows, QStringList{QStringLiteral("7.5/2/1")});
    printer->waitForQuiet();
    EXPECT_FALSE(printer->allBytes().contains(printmarkup::encodeGB18030(QStringLiteral("会员充值"))));
}

TEST_F(OutsideStepsTest, SlipFitsTheTemplateAndPrintsNamesOnlyAsText)
{
    store();
    setConfig(123, "1");
    cloud->routeJson(kRecharge, ok());
    auto option = std::make_shared<VQUserOption>(*VQAppContext::getUserOption());
    option->selectedTicketPrinterTemplate = 58;
    VQAppContext::setUserOption(option);
    auto engine = memberCart("0");
    engine->getMember()->name = QStringLiteral("VQ@@@VQ王");
    auto vm = changeCheckout(engine);
    vm->ok();
    vm->changeAndUnloadingWithAmount(dec("2"));
    ASSERT_TRUE(waitForCompletion());
    ASSERT_TRUE(printer->waitForBytes(100));
    printer->waitForQuiet();
    const QByteArray bytes = printer->allBytes();
    // No store name: the title is the suffix alone. No guider: none sent.
    EXPECT_TRUE(bytes.contains(QByteArray(line(QStringLiteral("会员充值"), 32) + "\n")));
    EXPECT_TRUE(bytes.contains(line(QStringLiteral("会员姓名: 王"), 32)));
    EXPECT_TRUE(bytes.contains(line(QStringLiteral("余额: 2"), 32)));
    EXPECT_FALSE(bytes.contains(QByteArray("\x1b\x70", 2))) << "no drawer without the right";
    EXPECT_FALSE(bodies(kRecharge).first().contains(QStringLiteral("guiderUid")));
}

TEST_F(OutsideStepsTest, RefusedRechargeShowsTheMessageAndTheSaleStillCompletes)
{
    store();
    setConfig(123, "1");
    cloud->routeJson(kRecharge, refused(QStringLiteral("会员已停用")));
    auto vm = changeCheckout(memberCart());
    vm->ok();
    vm->changeAndUnloadingWithAmount(dec("7.5"));
    ASSERT_TRUE(waitForCompletion());
    EXPECT_TRUE(alerts().contains(QStringLiteral("会员已停用")));
    EXPECT_TRUE(vm->info->changeAndUnloading.isNaN() || vm->info->changeAndUnloading.isZero());
    QStringList rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        for (const auto& r : VQRechargeDataDao::findAllWithDB(db))
            rows << r->uid;
    });
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_FALSE(printer->waitForBytes(1, 300ms));
}

// ---- Coupons issued at payment ----

struct CouponRow {
    std::int64_t uid;
    const char* start;
    const char* end;
    const char* makeStart = "";
    int requireCustomer = 0;
    int requireAmount = 0;
    const char* required = "0";
    int printable = 1;
    int quantity = 5;
    bool withRule = true;
};

void couponTemplate(const CouponRow& c)
{
    PaymentTest::exec(
        QStringLiteral("insert into `promotion_coupon`(`uid`,`enable`,`name`,`start_date`,`end_date`,`avaliable_quantity`,"
                       "`printing_require_customer`,`printing_require_amount`,`code_length`,`required_amount`,"
                       "`coupon_template`,`printable`,`makeStartDate`) values(?,1,'券',?,?,?,?,?,6,?,?,?,?)"),
        {QString::number(c.uid), QString::fromUtf8(c.start), QString::fromUtf8(c.end), c.quantity, c.requireCustomer,
         c.requireAmount, QString::fromUtf8(c.required), QStringLiteral("模板%1").arg(c.uid), c.printable,
         QString::fromUtf8(c.makeStart)});
    if (c.withRule)
        PaymentTest::exec(QStringLiteral("insert into `promotion_rule`(`uid`,`type`,`name`,`start_date`,`end_date`,"
                                         "`enabled`,`promotion_coupon_uid`) values(?,1,'r','2000-01-01 00:00:00',"
                                         "'2099-12-31 23:59:59',1,?)"),
                          {QString::number(900 + c.uid), QString::number(c.uid)});
}

class CouponIssueTest : public OutsideStepsTest {
public:
    void SetUp() override
    {
        OutsideStepsTest::SetUp();
        platform::Clock::setManual(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
    }
    QStringList issued(const VQNPayViewModel& vm) const
    {
        QStringList out;
        for (const QJsonObject& entry : vm.info->addNewPromotionCouponDictList)
            out << QString::number(entry.value(QStringLiteral("uid")).toInteger());
        return out;
    }
    QStringList sentUids() const
    {
        QStringList out;
        for (const QJsonObject& body : bodies(kCouponAdd))
            out << QString::number(body.value(QStringLiteral("promotionCouponUid")).toInteger());
        // Sent side by side: they may arrive in any order.
        out.sort();
        return out;
    }
};

TEST_F(CouponIssueTest, QualifyingTemplatesGetCodesRegisteredForTheOrder)
{
    store();
    const CouponRow rows[] = {
        {1, "2024-01-01 00:00:00", "2024-05-01 10:00:00"},                         // ends now: issued
        {2, "2024-01-01 00:00:00", "2024-05-01"},                                  // a date alone is before now
        {3, "2024-06-01 00:00:00", "2024-12-31 00:00:00", "2024-05-01 10:00:00.5"}, // cut to 19 characters
        {4, "2024-05-02 00:00:00", "2024-12-31 00:00:00", "2024-04-01 00:00:00"},   // 19 characters: ignored
        {5, "2024-01-01 00:00:00", "2024-12-31 00:00:00", "", 1},                  // needs a member
        {6, "2024-01-01 00:00:00", "2024-12-31 00:00:00", "", 0, 1, "100"},        // due 100 reaches it
        {7, "2024-01-01 00:00:00", "2024-12-31 00:00:00", "", 0, 1, "100.01"},     // not this one
        {8, "2024-01-01 00:00:00", "2024-12-31 00:00:00", "", 0, 0, "0", 0},       // never printed
        {9, "2024-01-01 00:00:00", "2024-12-31 00:00:00", "", 0, 0, "0", 1, 0},    // none left
        {10, "2024-01-01 00:00:00", "2024-12-31 00:00:00", "", 0, 0, "0", 1, 5, false}, // no rule
    };
    for (const CouponRow& row : rows)
        couponTemplate(row);
    cloud->routeJson(kCouponAdd, ok());
    product(1, "100");
    auto vm = checkout(cart({{1, 1}}));
    vm->ok();
    ASSERT_TRUE(waitForCompletion());
    EXPECT_EQ(sentUids(), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("6")}));
    EXPECT_EQ(issued(*vm), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("6")}));
    const auto order = vm->payCompleteManager()->payCompleteInfo->order;
    for (const QJsonObject& body : bodies(kCouponAdd)) {
        EXPECT_EQ(body.value(QStringLiteral("account")).toString(), QStringLiteral("demo"));
        EXPECT_EQ(body.value(QStringLiteral("ticketUid")).toInteger(), order->uid);
        EXPECT_FALSE(body.contains(QStringLiteral("customerUid")));
    }
    for (const QJsonObject& entry : vm->info->addNewPromotionCouponDictList) {
        const QString code = entry.value(QStringLiteral("code")).toString();
        EXPECT_LT(code.toLongLong(), 1000000) << code.toStdString();
        EXPECT_EQ(code, QString::number(code.toLongLong())) << "no leading zeros";
        EXPECT_TRUE(entry.value(QStringLiteral("requestStatus")).toBool());
    }
    // The receipt's copy of the pay state holds them too.
    EXPECT_EQ(vm->payCompleteManager()->payCompleteInfo->payInfo->addNewPromotionCouponDictList.size(), 3);
    EXPECT_FALSE(prompts->progressShown());
}

TEST_F(CouponIssueTest, ARefusedRegistrationDropsItsCouponAndTheChainGoesOnOnce)
{
    store();
    for (const std::int64_t uid : {1, 2, 3})
        couponTemplate({uid, "2024-01-01 00:00:00", "2024-12-31 00:00:00", "", 1});
    cloud->route(kCouponAdd, [](const testsupport::StandinCloud::Request& request) {
        const qint64 uid = request.json().value(QStringLiteral("promotionCouponUid")).toInteger();
        if (uid == 2)
            return testsupport::StandinCloud::Answer::json(refused(QStringLiteral("券已发完")));
        QJsonObject data;
        if (uid == 3)
            data.insert(QStringLiteral("codeExpiredDate"), QStringLiteral("2024-06-30 23:59:59"));
        return testsupport::StandinCloud::Answer::json(ok(data));
    });
    auto vm = checkout(memberCart());
    vm->ok();
    ASSERT_TRUE(waitForCompletion());
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(issued(*vm), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    const auto& list = vm->info->addNewPromotionCouponDictList;
    EXPECT_TRUE(list.at(0).value(QStringLiteral("requestStatus")).toBool());
    EXPECT_TRUE(list.at(1).value(QStringLiteral("requestStatus")).toBool());
    EXPECT_EQ(list.at(1).value(QStringLiteral("endDate")).toString(), QStringLiteral("2024-06-30 23:59:59"));
    EXPECT_EQ(list.at(0).value(QStringLiteral("endDate")).toString(), QStringLiteral("2024-12-31 00:00:00"));
    for (const QJsonObject& body : bodies(kCouponAdd))
        EXPECT_EQ(body.value(QStringLiteral("customerUid")).toInteger(), 77);
    EXPECT_FALSE(alerts().contains(QStringLiteral("券已发完")));
}

TEST_F(CouponIssueTest, RefundsAndSalesUsingCouponsIssueNone)
{
    store();
    couponTemplate({1, "2024-01-01 00:00:00", "2024-12-31 00:00:00"});
    cloud->routeJson(kCouponAdd, ok());
    product(1, "100");
    auto refund = checkout(cart({{1, 1}}), true);
    refund->ok();
    ASSERT_TRUE(waitForCompletion(1));

    auto used = std::make_shared<VQNLocalCoupon>();
    used->code = QStringLiteral("C1");
    VQPromotionCouponHelper::setPromotionCouponList({used});
    auto sale = checkout(cart({{1, 1}}));
    sale->processAddCoupon();
    ASSERT_TRUE(waitForCompletion(2));
    VQPromotionCouponHelper::clearPromotionCoupons();
    EXPECT_EQ(cloud->requestCount(kCouponAdd), 0);
    EXPECT_TRUE(sale->info->addNewPromotionCouponDictList.isEmpty());
}

// ---- Partner platform ----

class PartnerStepTest : public OutsideStepsTest {
public:
    void SetUp() override
    {
        OutsideStepsTest::SetUp();
        startPartner();
        cloud->routeJson(kRelay, ok());
    }
    std::unique_ptr<VQNPayViewModel> partnerCheckout()
    {
        store();
        product(1, "100");
        auto vm = checkout(cart({{1, 1}}));
        vm->dismissSubViewsBlock = [this] { blocks << QStringLiteral("dismiss"); };
        vm->userZqvCardBlock = [this] { blocks << QStringLiteral("zqv card"); };
        vm->ticketpayments = {pay("现金", 1, "100")};
        return vm;
    }
    static std::shared_ptr<VQThirdPayRequest> memberCode(bool withStoredValue = false)
    {
        auto request = std::make_shared<VQThirdPayRequest>();
        request->memberCode = QStringLiteral("MC1");
        request->couponCode = QStringLiteral("Q1");
        request->useCouponAmount = QStringLiteral("5");
        request->vipCardPayAmount = QStringLiteral("10");
        if (withStoredValue)
            request->storedValueCardPayAmount = QStringLiteral("3");
        return request;
    }
    static std::shared_ptr<VQThirdCardCouponRequest> cards(const QList<QPair<const char*, const char*>>& list)
    {
        auto request = std::make_shared<VQThirdCardCouponRequest>();
        for (const auto& [ctno, fen] : list)
            request->getRequestCardList << VQThirdCardCouponDetalRequest{QString::fromUtf8(ctno), QString::fromUtf8(fen)};
        return request;
    }
    QStringList progressTexts() const
    {
        QStringList out;
        for (const auto& r : prompts->requests(testsupport::ScriptedPrompts::Kind::ShowProgress))
            out << r.message;
        return out;
    }
};

TEST_F(PartnerStepTest, WithoutRequestsTheSaleIsHandedOverAtOnce)
{
    auto vm = partnerCheckout();
    vm->processPayComplete();
    ASSERT_TRUE(waitForCompletion());
    EXPECT_EQ(blocks.count(QStringLiteral("dismiss")), 1);
    EXPECT_TRUE(progressTexts().isEmpty());
    EXPECT_TRUE(routes->calls().isEmpty());
}

TEST_F(PartnerStepTest, MemberCodeThenCardsArePaidInOrderAndRecordedOnTheRelay)
{
    auto vm = partnerCheckout();
    vm->thirdPayRequest = memberCode();
    vm->zqvCardCouponPayRequest = cards({{"8801", "1500"}, {"ZQV02", "500"}});
    vm->ok();
    ASSERT_TRUE(waitForCompletion());
    EXPECT_EQ(routes->summary(), (QStringList{QStringLiteral("member/pay coupon"), QStringLiteral("member/pay vip_card"),
                                             QStringLiteral("card/consume 8801"), QStringLiteral("card/consume ZQV02")}));
    const auto order = vm->orderManager->getOrder();
    const auto calls = routes->calls();
    EXPECT_EQ(calls.at(0).body.value(QStringLiteral("coupon_code")).toString(), QStringLiteral("Q1"));
    EXPECT_EQ(calls.at(1).body.value(QStringLiteral("member_code")).toString(), QStringLiteral("MC1"));
    EXPECT_EQ(calls.at(1).body.value(QStringLiteral("rs_order_no")).toString(), order->sn);
    EXPECT_EQ(calls.at(2).body.value(QStringLiteral("orderid")).toString(), order->sn);
    EXPECT_TRUE(vm->thirdPayRequest->isPay);
    EXPECT_TRUE(vm->zqvCardCouponPayRequest->isPay);
    EXPECT_TRUE(order->isZQVCardConpon);
    EXPECT_TRUE(order->isZQVRecordOrder);

    const auto relay = bodies(kRelay);
    ASSERT_EQ(relay.size(), 1);
    EXPECT_EQ(relay.first().value(QStringLiteral("account")).toString(), QStringLiteral("demo"));
    EXPECT_FALSE(relay.first().contains(QStringLiteral("orderid")));
    const QJsonArray list = relay.first().value(QStringLiteral("list")).toArray();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).toObject().value(QStringLiteral("returnOrderid")).toString(), QStringLiteral("C3"));
    EXPECT_EQ(list.at(1).toObject().value(QStringLiteral("ctno")).toString(), QStringLiteral("ZQV02"));
    QStringList stored = strings(QStringLiteral("_ctno"), QStringLiteral("select `_ctno` from `VQThirdCardCouponDetalRequest`"));
    stored.sort();
    EXPECT_EQ(stored, (QStringList{QStringLiteral("8801"), QStringLiteral("ZQV02")}));
    EXPECT_EQ(strings(QStringLiteral("_rsOrderNo"), QStringLiteral("select `_rsOrderNo` from `VQThirdPayRequest`")),
              QStringList{order->sn});
    EXPECT_FALSE(vm->isThirdPaying);
}

TEST_F(PartnerStepTest, AFailedPartIsReversedFirstInFirstOutAndAPaidRequestIsNeverSentAgain)
{
    auto vm = partnerCheckout();
    vm->thirdPayRequest = memberCode(true);
    routes->scriptMember({Outcome::success(), Outcome::success(), Outcome::failure(QStringLiteral("会员码已失效"))});
    vm->ok();
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().contains(QStringLiteral("会员码已失效")); }, 15000));
    EXPECT_EQ(routes->summary(),
              (QStringList{QStringLiteral("member/pay coupon"), QStringLiteral("member/pay vip_card"),
                           QStringLiteral("member/pay stored_value_card"), QStringLiteral("member/refund coupon"),
                           QStringLiteral("member/refund vip_card")}));
    EXPECT_EQ(routes->calls().at(3).body.value(QStringLiteral("trade_no")).toString(), QStringLiteral("T1"));
    EXPECT_FALSE(vm->thirdPayRequest->isPay);
    EXPECT_FALSE(vm->isPaying);
    EXPECT_EQ(completions, 0);

    // The member code pays; the card fails; the next press sends only the card.
    vm->thirdPayRequest = memberCode();
    vm->zqvCardCouponPayRequest = cards({{"8801", "1500"}});
    routes->scriptCards({Outcome::failure(QStringLiteral("卡已冻结"))});
    const qsizetype before = routes->calls().size();
    vm->ok();
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().contains(QStringLiteral("卡已冻结")); }, 15000));
    EXPECT_TRUE(vm->thirdPayRequest->isPay);
    vm->ok();
    ASSERT_TRUE(waitForCompletion());
    EXPECT_EQ(routes->summary().mid(before),
              (QStringList{QStringLiteral("member/pay coupon"), QStringLiteral("member/pay vip_card"),
                           QStringLiteral("card/consume 8801"), QStringLiteral("card/consume 8801")}));
}

TEST_F(PartnerStepTest, ACardShortOfBalanceOffersTheRest)
{
    auto vm = partnerCheckout();
    // Two picked cards: the second is short, the first is reversed; cancel keeps a picked-card request.
    vm->zqvCardCouponPayRequest = cards({{"8801", "1500"}, {"8802", "4000"}});
    routes->scriptCards({Outcome::success(), Outcome::lackOfBalance(QStringLiteral("3500"))});
    vm->ok();
    const QString title = QStringLiteral("本卡余额不足，剩余余额35，是否使用并前往组合支付");
    auto titled = [&] {
        int n = 0;
        for (const auto& r : prompts->requests(testsupport::ScriptedPrompts::Kind::Alert))
            n += r.title == title;
        return n;
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return titled() == 1; }, 15000));
    EXPECT_EQ(routes->summary(), (QStringList{QStringLiteral("card/consume 8801"), QStringLiteral("card/consume 8802"),
                                             QStringLiteral("card/reverse 8801")}));
    EXPECT_EQ(routes->calls().at(2).body.value(QStringLiteral("orderid")).toString(), QStringLiteral("C1"));
    settle();
    EXPECT_TRUE(vm->zqvCardCouponPayRequest);
    EXPECT_FALSE(vm->isPaying);

    // A pay code's card: "确定" takes the rest of it; "取消" drops the request.
    for (const int answer : {1, 0}) {
        vm->zqvCardCouponPayRequest = cards({{"8803", "4000"}});
        vm->zqvCardCouponPayRequest->requestCardList = {QStringLiteral("8803")};
        routes->scriptCards({Outcome::lackOfBalance(QStringLiteral("3500"))});
        prompts->answerAlert(answer);
        blocks.clear();
        const auto request = vm->zqvCardCouponPayRequest;
        vm->ok();
        ASSERT_TRUE(testsupport::waitUntil([&] { return titled() == (answer == 1 ? 2 : 3); }, 15000));
        settle();
        EXPECT_EQ(blocks.count(QStringLiteral("zqv card")), 1) << answer;
        if (answer == 1) {
            EXPECT_EQ(vm->zqvCardCouponPayRequest, request);
            EXPECT_EQ(request->amount, dec("35"));
            EXPECT_EQ(request->getRequestCardList.first().cmoney, QStringLiteral("3500"));
        } else {
            EXPECT_FALSE(vm->zqvCardCouponPayRequest);
        }
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(PartnerStepTest, ARelayThatDoesNotRecordStillCompletesTheSale)
{
    cloud->routeJson(kRelay, refused(QStringLiteral("busy")));
    auto vm = partnerCheckout();
    vm->zqvCardCouponPayRequest = cards({{"8801", "1500"}});
    vm->ok();
    ASSERT_TRUE(waitForCompletion());
    EXPECT_TRUE(vm->orderManager->getOrder()->isZQVCardConpon);
    EXPECT_FALSE(vm->orderManager->getOrder()->isZQVRecordOrder);
}

TEST_F(PartnerStepTest, TheCardOfAnOnlinePaymentLeadsTheRemarkOnce)
{
    auto vm = partnerCheckout();
    const auto order = vm->orderManager->getOrder();
    struct Case {
        const char* before;
        const char* card;
        const char* after;
    };
    const Case cases[] = {{"R", "8801", "8801:25,R"}, {"", "8801", "8801:25"}, {"R", "", "R"}, {"8801:25,R", "8801", "8801:25,R"}};
    for (const Case& c : cases) {
        order->orderRemark = QString::fromUtf8(c.before);
        vm->processOrderRemarkForQiguoThirdPaymentWithCardNo(QString::fromUtf8(c.card), QStringLiteral("25"));
        EXPECT_EQ(order->orderRemark, QString::fromUtf8(c.after)) << c.before << " " << c.card;
    }
}

// ---- Reservation deposits ----

class DepositTest : public OutsideStepsTest {
public:
    std::unique_ptr<VQNPayViewModel> depositCheckout(std::int64_t operType, const char* prepay, const char* due)
    {
        store();
        auto vm = checkout(memberCart("500"));
        auto deposit = std::make_shared<VQNReservationDeposit>();
        deposit->uid = QStringLiteral("R1");
        deposit->prepayAount = QString::fromUtf8(prepay);
        deposit->appointAmount = QStringLiteral("200");
        vm->reservationDeposit = deposit;
        vm->reservationDepositOperType = operType;
        vm->info->amount = dec(due);
        vm->addReservationDepositCompletionBlock = [this](bool succeeded, const QString& message) {
            blocks << QStringLiteral("deposit %1 %2").arg(succeeded).arg(message);
        };
        return vm;
    }
    QStringList statusRows() const
    {
        QStringList out;
        VQDatabase::inDatabase([&](DBConnection& db) {
            for (const auto& row : VQNReservationOrderStatusDao::findAllWithDB(db))
                out << QStringLiteral("%1:%2:%3").arg(row->reservationUid).arg(row->appointmentTicketUID).arg(row->updateComplete);
        });
        out.sort();
        return out;
    }
};

TEST_F(DepositTest, ADepositIsAddedAsAReservationPrintedAndNoOrderIsSaved)
{
    setOption("OPTION_IS_PRINT_RECEIPT", "1");
    cloud->routeJson(kAddReservation, ok());
    cloud->routeJson(kCouponAdd, ok());
    couponTemplate({1, "2000-01-01 00:00:00", "2099-12-31 00:00:00"});
    auto vm = depositCheckout(0, "50", "50");
    vm->ticketpayments = {pay("现金", 1, "50")};
    vm->ok();
    ASSERT_TRUE(waitForCompletion());
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().contains(QStringLiteral("预定成功")); }));
    EXPECT_EQ(blocks.filter(QStringLiteral("deposit")), QStringList{QStringLiteral("deposit 1 ")});
    const auto added = bodies(kAddReservation);
    ASSERT_EQ(added.size(), 1);
    const QJsonObject appointment = added.first().value(QStringLiteral("appointment")).toObject();
    EXPECT_EQ(appointment.value(QStringLiteral("payMethod")).toString(), QStringLiteral("现金"));
    EXPECT_EQ(appointment.value(QStringLiteral("payMethodCode")).toInt(), 1);
    EXPECT_EQ(appointment.value(QStringLiteral("customerUid")).toString(), QStringLiteral("77"));
    const auto printed = VQReservationDepositPrint::printed();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.first().model->payMethod, QStringLiteral("现金"));
    EXPECT_EQ(strings(QStringLiteral("_uid"), QStringLiteral("select `_uid` from `VQNReservationDeposit`")),
              QStringList{QStringLiteral("R1")});
    EXPECT_TRUE(strings(QStringLiteral("uid"), QStringLiteral("select `uid` from `order`")).isEmpty());
    EXPECT_EQ(cloud->requestCount(kCouponAdd), 0);

    // Taken once.
    vm->ok();
    settle();
    EXPECT_EQ(cloud->requestCount(kAddReservation), 1);
}

TEST_F(DepositTest, ARefusedDepositShowsTheMessageAndNothingElse)
{
    setOption("OPTION_IS_PRINT_RECEIPT", "1");
    cloud->routeJson(kAddReservation, refused(QStringLiteral("时间已被预约")));
    auto vm = depositCheckout(0, "50", "50");
    vm->ticketpayments = {pay("现金", 1, "50")};
    vm->ok();
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().contains(QStringLiteral("时间已被预约")); }, 15000));
    settle();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(blocks.filter(QStringLiteral("deposit")).isEmpty());
    EXPECT_TRUE(VQReservationDepositPrint::printed().isEmpty());
    EXPECT_FALSE(vm->isPaying);
}

TEST_F(DepositTest, AFinalPaymentCompletesTheReservationThenTheSaleWithTheDepositLine)
{
    int answers = 0;
    cloud->route(kCompleteReservation, [&answers](const testsupport::StandinCloud::Request&) {
        return testsupport::StandinCloud::Answer::json(++answers == 1 ? refused(QStringLiteral("预约已取消")) : ok());
    });
    // Two finished rows of reservation X, this sale's open row and another open one.
    const QString insert = QStringLiteral("insert into `VQNReservationOrderStatus`(`_ID`,`_updateComplete`,`_toShop`,"
                                          "`_isHangOrder`,`_reservationUid`,`_appointmentTicketUID`,`_prepayAount`) "
                                          "values(?,?,0,0,?,?,'100')");
    exec(insert, {QStringLiteral("a"), 1, QStringLiteral("X"), QStringLiteral("5")});
    exec(insert, {QStringLiteral("b"), 1, QStringLiteral("X"), QStringLiteral("6")});
    exec(insert, {QStringLiteral("c"), 0, QStringLiteral("R1"), QStringLiteral("9001")});
    exec(insert, {QStringLiteral("d"), 0, QStringLiteral("Y"), QStringLiteral("7")});
    auto vm = depositCheckout(1, "100", "42.5");
    vm->ticketpayments = {pay("储值卡", 2, "22.5"), pay("钱包", 131, "20")};

    vm->ok();
    ASSERT_TRUE(testsupport::waitUntil([&] { return walletRequests.size() == 1; }, 15000));
    vm->thirdPartyPaySuccess(walletResult(true), walletNext);
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().contains(QStringLiteral("预约已取消")); }, 15000));
    settle();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(statusRows(), (QStringList{QStringLiteral("R1:9001:0"), QStringLiteral("Y:7:0")}));

    vm->ok();
    ASSERT_TRUE(waitForCompletion());
    EXPECT_EQ(walletRequests.size(), 1) << "the wallet line was paid on the first press";
    const auto sent = bodies(kCompleteReservation);
    ASSERT_EQ(sent.size(), 2);
    const QJsonObject condition = sent.last().value(QStringLiteral("condition")).toObject();
    EXPECT_EQ(condition.value(QStringLiteral("uid")).toString(), QStringLiteral("R1"));
    EXPECT_EQ(condition.value(QStringLiteral("ticketUid")).toString(), QStringLiteral("9001"));
    QStringList out;
    for (const auto& line : vm->info->ticketpayments)
        out << QStringLiteral("%1=%2:%3").arg(line->name, line->amount.stringValue()).arg(line->payMethodCode);
    EXPECT_EQ(out, (QStringList{QStringLiteral("储值卡=22.5:2"), QStringLiteral("钱包=20:131"),
                                QStringLiteral("预定金=100:54")}));
    EXPECT_EQ(statusRows(), (QStringList{QStringLiteral("R1:9001:1"), QStringLiteral("Y:7:0")}));
    EXPECT_EQ(strings(QStringLiteral("_status"), QStringLiteral("select `_status` from `VQNReservationDeposit` where `_uid`='R1'")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(vm->reservationDeposit->status, 0) << "the screen's reservation is not changed";
}

} // namespace
} // namespace outsidestepstest
