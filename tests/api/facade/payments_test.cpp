#include "FacadeFixture.h"

#include "payment/VQClientScanPosResult.h"
#include "payment/VQWaitForUserPaying.h"
#include "sale/order/VQOrder.h"

#include <QThread>

namespace {

using testsupport::StandinCloud;
using Facade = VQNMainHttpManager;

// Context 3 answers at the root, context 4 under "ledrix-pay/".
const QString kOld = QStringLiteral("");
const QString kNew = QStringLiteral("ledrix-pay/");

// The whole path, not only its end: "pos/v1/payment/refund" ends like "payment/refund".
bool isPath(const QString& sent, const QString& expected)
{
    QString path = sent;
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path == expected;
}

struct Outcome {
    bool done = false;
    int calls = 0;
    bool onMain = true;
    QJsonObject answer;
    std::optional<VQError> error;
};

class PaymentsTest : public FacadeTest {
protected:
    using WholeOperation = void (*)(const QVariantMap&, Facade::AnswerBlock, Facade::FailureBlock);

    // Runs one whole-answer operation to its end.
    std::shared_ptr<Outcome> run(WholeOperation operation, const QVariantMap& body)
    {
        auto outcome = std::make_shared<Outcome>();
        operation(
            body,
            [outcome](const QJsonObject& answer) {
                outcome->answer = answer;
                outcome->onMain = outcome->onMain && QThread::currentThread() == qApp->thread();
                ++outcome->calls;
                outcome->done = true;
            },
            [outcome](const VQError& error) {
                outcome->error = error;
                outcome->onMain = outcome->onMain && QThread::currentThread() == qApp->thread();
                ++outcome->calls;
                outcome->done = true;
            });
        wait([outcome] { return outcome->done; });
        return outcome;
    }

    static QVariantMap payByCodeBody()
    {
        return {{QStringLiteral("account"), QStringLiteral("demo")},
                {QStringLiteral("password"), QStringLiteral("123456")},
                {QStringLiteral("code"), QStringLiteral("134567890123456789")},
                {QStringLiteral("totalAmount"), QStringLiteral("12.50")},
                {QStringLiteral("paymethodCode"), 14},
                {QStringLiteral("paymentId"), QStringLiteral("9007199254740993")}};
    }

    void setNewPayApi(bool on) { setConfig(601, on ? QStringLiteral("1") : QStringLiteral("0")); }
};

// The generation is chosen by flag 601 at each call, the body goes out as
// given but for the password.
TEST_F(PaymentsTest, RoutesEachCallByTheFlagOfThatMoment)
{
    struct Case {
        const char* name;
        WholeOperation operation;
        bool newApi;
        QString path;
    };
    const Case cases[] = {
        {"pay by code, old", &Facade::requestThirdPartyPaymentForCode, false, kOld + "pos/v1/payment/PayOnline"},
        {"pay by code, new", &Facade::requestThirdPartyPaymentForCode, true, kNew + "payment/pay"},
        {"pos scan, old", &Facade::requestUnifiedPaymentPosScanClient, false,
         kOld + "pos/v1/UnifiedPayment/PosScanClient"},
        {"pos scan, new", &Facade::requestUnifiedPaymentPosScanClient, true, kNew + "payment/pay"},
        {"refund, old", &Facade::requestUnifiedPaymentRefund, false, kOld + "pos/v1/UnifiedPayment/refund"},
        {"refund, new", &Facade::requestUnifiedPaymentRefund, true, kNew + "payment/refund"},
        {"state", &Facade::requestQueryPayStatus, false, kNew + "payment/query"},
        {"new wait", &Facade::requestNewUnifiedPaymentWaitForUserPaying, false, kNew + "payment/query"},
        {"mix state", &Facade::requestForQueryMixPaying, true, kNew + "payment/mix/query"},
        {"mix cancel", &Facade::requestNewMixPaymentCancel, false, kNew + "payment/mix/cancel"},
        {"old cancel", &Facade::requestUnifiedPaymentCancel, true, kOld + "pos/v1/UnifiedPayment/cancel"},
        {"new cancel", &Facade::requestNewPaymentCancel, false, kNew + "payment/cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setNewPayApi(c.newApi);
        cloud->clearRequests();
        const auto outcome = run(c.operation, payByCodeBody());
        EXPECT_FALSE(outcome->error) << outcome->error->errorMessage.toStdString();
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_TRUE(outcome->onMain);
        EXPECT_EQ(outcome->answer.value(QStringLiteral("result")).toObject().value(QStringLiteral("localOrderNo")),
                  QStringLiteral("9007199254740993"));
        const auto sent = cloud->requests();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_TRUE(isPath(sent.first().path, c.path)) << sent.first().path.toStdString();
        QJsonObject expected = QJsonObject::fromVariantMap(payByCodeBody());
        expected.remove(QStringLiteral("password"));
        EXPECT_EQ(sent.first().json(), expected);
        EXPECT_FALSE(sent.first().body.contains("123456\""));
    }
}

TEST_F(PaymentsTest, WaitsAndCancelsSetTheThirtySecondTimeOutTheStateCallDoesNot)
{
    struct Case {
        const char* name;
        WholeOperation operation;
        bool setsTimeout;
    };
    const Case cases[] = {
        {"new wait", &Facade::requestNewUnifiedPaymentWaitForUserPaying, true},
        {"mix state", &Facade::requestForQueryMixPaying, true},
        {"mix cancel", &Facade::requestNewMixPaymentCancel, true},
        {"old cancel", &Facade::requestUnifiedPaymentCancel, true},
        {"new cancel", &Facade::requestNewPaymentCancel, true},
        {"state", &Facade::requestQueryPayStatus, false},
        {"pay by code", &Facade::requestThirdPartyPaymentForCode, false},
    };
    setNewPayApi(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQAPIOperation::sharedInstance().setTimeout(5);
        run(c.operation, payByCodeBody());
        EXPECT_EQ(VQAPIOperation::sharedInstance().client().timeout(), c.setsTimeout ? 30.0 : 5.0);
    }
    // The old wait, which converts its answer, as well.
    VQAPIOperation::sharedInstance().setTimeout(5);
    bool done = false;
    Facade::requestUnifiedPaymentWaitForUserPaying(
        payByCodeBody(), [&](const auto&) { done = true; }, [&](const VQError&) { done = true; });
    wait([&] { return done; });
    EXPECT_EQ(VQAPIOperation::sharedInstance().client().timeout(), 30.0);
}

TEST_F(PaymentsTest, CreateAndWaitAnswersBecomeTheirRecords)
{
    // New create: two QR codes, as records and as dictionaries.
    std::optional<QList<std::shared_ptr<VQNewClientScanPosResult>>> records;
    std::optional<QList<QVariantMap>> dictionaries;
    int done = 0;
    Facade::requestNewUnifiedPaymentClientScanPos(
        payByCodeBody(),
        [&](const auto& results) {
            records = results;
            ++done;
        },
        [&](const VQError&) { ++done; });
    Facade::requestNewThirdPartyPaymentQRCodePayment(
        payByCodeBody(),
        [&](const auto& results) {
            dictionaries = results;
            ++done;
        },
        [&](const VQError&) { ++done; });
    wait([&] { return done == 2; });
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2);
    EXPECT_EQ(records->at(0)->localOrderNo, QStringLiteral("L-201"));
    EXPECT_EQ(records->at(1)->qrCode, QStringLiteral("https://qr.alipay.example/n2"));
    EXPECT_EQ(records->at(1)->paymethodCode, 15);
    EXPECT_EQ(records->at(0)->paymentId, 9007199254740993LL); // not through a double
    ASSERT_TRUE(dictionaries);
    ASSERT_EQ(dictionaries->size(), 2);
    EXPECT_EQ(dictionaries->at(0).value(QStringLiteral("externalOrderNo")), QStringLiteral("E-201"));
    EXPECT_EQ(dictionaries->at(1).value(QStringLiteral("paymethodCode")).toInt(), 15);

    // Old create and the QR-code payment: one record with its QR codes.
    for (auto operation : {&Facade::requestUnifiedPaymentClientScanPos, &Facade::requestThirdPartyPaymentQRCodePayment}) {
        std::shared_ptr<VQClientScanPosResult> result;
        bool finished = false;
        operation(
            payByCodeBody(),
            [&](const auto& r) {
                result = r;
                finished = true;
            },
            [&](const VQError&) { finished = true; });
        wait([&] { return finished; });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->localOrderNo, QStringLiteral("L-100"));
        ASSERT_EQ(result->qrCodeDatas.size(), 2);
        EXPECT_EQ(result->qrCodeDatas.at(0)->paymethod, QStringLiteral("clientScanWxPay"));
        EXPECT_EQ(result->qrCodeDatas.at(1)->qrCodeData, QStringLiteral("https://qr.alipay.example/q2"));
    }
    EXPECT_TRUE(isPath(cloud->requests().last().path, kOld + "pos/v1/QrCodePayment/Generate"));

    // Old wait: the amounts exactly.
    std::shared_ptr<VQWaitForUserPaying> paid;
    bool finished = false;
    Facade::requestUnifiedPaymentWaitForUserPaying(
        payByCodeBody(),
        [&](const auto& p) {
            paid = p;
            finished = true;
        },
        [&](const VQError&) { finished = true; });
    wait([&] { return finished; });
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->receiptAmount, platform::Decimal::fromString(QStringLiteral("12.5")));
    EXPECT_EQ(paid->buyerPayAmount, platform::Decimal::fromString(QStringLiteral("12.3")));
    EXPECT_EQ(paid->externalOrderNo, QStringLiteral("E-100"));
}

// A success answer without "result" is "not known yet": nothing, never a
// paid record or an error.
TEST_F(PaymentsTest, SuccessWithoutResultHandsNothing)
{
    const QJsonObject bare{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}};
    cloud->routeJson(kOld + "pos/v1/UnifiedPayment/WaitForUserPaying", bare);
    cloud->routeJson(kNew + "payment/mix/prePay", bare);
    cloud->routeJson(kOld + "pos/v1/UnifiedPayment/clientscanpos", bare);
    int successes = 0;
    int failures = 0;
    std::shared_ptr<VQWaitForUserPaying> paid = std::make_shared<VQWaitForUserPaying>();
    std::shared_ptr<VQClientScanPosResult> created = std::make_shared<VQClientScanPosResult>();
    std::optional<QList<std::shared_ptr<VQNewClientScanPosResult>>> records = QList<std::shared_ptr<VQNewClientScanPosResult>>();
    std::optional<QList<QVariantMap>> dictionaries = QList<QVariantMap>();
    const auto failed = [&](const VQError&) { ++failures; };
    Facade::requestUnifiedPaymentWaitForUserPaying(
        payByCodeBody(), [&](const auto& p) { paid = p, ++successes; }, failed);
    Facade::requestUnifiedPaymentClientScanPos(
        payByCodeBody(), [&](const auto& r) { created = r, ++successes; }, failed);
    Facade::requestNewUnifiedPaymentClientScanPos(
        payByCodeBody(), [&](const auto& r) { records = r, ++successes; }, failed);
    Facade::requestNewThirdPartyPaymentQRCodePayment(
        payByCodeBody(), [&](const auto& r) { dictionaries = r, ++successes; }, failed);
    wait([&] { return successes + failures == 4; });
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(paid);
    EXPECT_FALSE(created);
    EXPECT_FALSE(records);
    EXPECT_FALSE(dictionaries);
}

// The caller polls: every state reaches it unchanged and in order, and a
// missing state reads as unknown, never as paid.
TEST_F(PaymentsTest, ScriptedStatesReachTheCallerInOrder)
{
    setNewPayApi(true);
    cloud->scriptPayStatus(QStringLiteral("L-9"), {2, 2, 3});
    cloud->scriptPayStatus(QStringLiteral("L-10"), {std::nullopt});
    cloud->scriptPayStatus(QStringLiteral("L-11"), {7});
    QList<std::optional<std::int32_t>> states;
    for (int i = 0; i < 3; ++i) {
        const auto outcome = run(&Facade::requestQueryPayStatus,
                                 {{QStringLiteral("account"), QStringLiteral("demo")},
                                  {QStringLiteral("localOrderNo"), QStringLiteral("L-9")}});
        states << onlinepaystate::payStatus(outcome->answer);
    }
    EXPECT_EQ(states, (QList<std::optional<std::int32_t>>{2, 2, 3}));

    const auto unknown = run(&Facade::requestForQueryMixPaying,
                             {{QStringLiteral("localOrderNos"), QJsonArray{QStringLiteral("L-10")}.toVariantList()}});
    EXPECT_FALSE(unknown->error);
    EXPECT_EQ(onlinepaystate::payStatus(unknown->answer), std::nullopt);
    const auto failed = run(&Facade::requestThirdPartyPaymentForCode, {{QStringLiteral("paymentId"), QStringLiteral("L-11")}});
    EXPECT_EQ(onlinepaystate::payStatus(failed->answer), 7);
    EXPECT_EQ(onlinepaystate::payStatus(QJsonObject{{QStringLiteral("result"), QJsonObject{{QStringLiteral("payStatus"), QStringLiteral("3")}}}}), 3);
    EXPECT_EQ(onlinepaystate::payStatus(QJsonObject{{QStringLiteral("result"), QJsonObject{{QStringLiteral("payStatus"), QJsonValue::Null}}}}), std::nullopt);
}

// An answer that says nothing is a failure for every money-moving call, the
// refund whose success is only "reaching the success path" above all.
TEST_F(PaymentsTest, EmptyNonJsonOrStatuslessAnswersFail)
{
    setNewPayApi(true);
    const auto refund = [](const QVariantMap&, Facade::AnswerBlock success, Facade::FailureBlock failure) {
        Facade::requestPaymentRefund(
            77, std::make_shared<VQOrder>(), false, QString(), 14, platform::Decimal(1), QString(),
            [success] { success(QJsonObject()); }, failure);
    };
    struct Case {
        const char* name;
        WholeOperation operation;
        QString path;
    };
    const Case cases[] = {
        {"pay", &Facade::requestThirdPartyPaymentForCode, kNew + "payment/pay"},
        {"query", &Facade::requestQueryPayStatus, kNew + "payment/query"},
        {"cancel", &Facade::requestNewPaymentCancel, kNew + "payment/cancel"},
        {"refund", &Facade::requestUnifiedPaymentRefund, kNew + "payment/refund"},
        {"ticket refund", +refund, kNew + "payment/refund"},
    };
    const std::pair<const char*, StandinCloud::Fault> faults[] = {{"empty", StandinCloud::Fault::emptyBody()},
                                                                  {"not JSON", StandinCloud::Fault::notJson()},
                                                                  {"no status", StandinCloud::Fault::noStatus()}};
    for (const Case& c : cases) {
        for (const auto& [faultName, fault] : faults) {
            SCOPED_TRACE(std::string(c.name) + ", " + faultName);
            cloud->injectFault(c.path, fault);
            const auto outcome = run(c.operation, payByCodeBody());
            EXPECT_TRUE(outcome->error);
            EXPECT_EQ(outcome->calls, 1);
        }
    }
    EXPECT_TRUE(prompts->requests().isEmpty());
}

class PaymentRefundTest : public PaymentsTest {
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        exec(QStringLiteral("create table if not exists `product_order` (`order_no` TEXT UNIQUE, `pay_type` INTEGER)"));
        exec(QStringLiteral("insert into `product_order` values ('W-paid', 2), ('W-cod', 1)"));
    }
};

TEST_F(PaymentRefundTest, BodiesFollowTheFlagTheKindAndTheOnlineOrder)
{
    const QString null;
    const QString empty = QStringLiteral("");
    constexpr qint64 kTicket = 9007199254740993LL;
    struct Case {
        const char* name;
        bool newApi;
        bool isRefund;
        QString orderNO;
        QString refundUid;
        QJsonObject expectedExtra; // beyond account, paymethodCode, totalAmount, ticketUid
    };
    const Case cases[] = {
        {"reversal", true, false, null, null,
         {{"orderType", 1}, {"tradeType", 2}, {"orderUid", kTicket}}},
        {"refund", true, true, null, QStringLiteral("R-5"),
         {{"refundUid", "R-5"}, {"orderType", 1}, {"tradeType", 1}, {"orderUid", "R-5"}}},
        {"refund without document", true, true, null, null, {{"orderType", 1}, {"tradeType", 1}}},
        {"refund with empty document", true, true, null, empty, {{"orderType", 1}, {"tradeType", 1}, {"orderUid", ""}}},
        {"online order not stored", true, false, QStringLiteral("W-404"), null,
         {{"orderType", 3}, {"tradeType", 2}, {"orderUid", kTicket}}},
        {"online order paid online", true, true, QStringLiteral("W-paid"), QStringLiteral("R-6"),
         {{"refundUid", "R-6"}, {"webOrderNo", "W-paid"}, {"orderType", 2}, {"tradeType", 1}, {"orderUid", "R-6"}}},
        {"online order cash on delivery", true, false, QStringLiteral("W-cod"), null,
         {{"orderType", 3}, {"tradeType", 2}, {"orderUid", kTicket}}},
        {"old API", false, true, QStringLiteral("W-paid"), QStringLiteral("R-7"),
         {{"refundUid", "R-7"}, {"webOrderNo", "W-paid"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setNewPayApi(c.newApi);
        cloud->clearRequests();
        auto order = std::make_shared<VQOrder>();
        order->orderNO = c.orderNO;
        bool succeeded = false;
        bool done = false;
        Facade::requestPaymentRefund(
            kTicket, order, c.isRefund, c.orderNO, 14, platform::Decimal::fromString(QStringLiteral("12.35")),
            c.refundUid,
            [&] {
                succeeded = true;
                done = true;
            },
            [&](const VQError&) { done = true; });
        wait([&] { return done; });
        EXPECT_TRUE(succeeded);
        const auto sent = cloud->requests();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_TRUE(isPath(
            sent.first().path, c.newApi ? QString(kNew + "payment/refund") : QString(kOld + "pos/v1/payment/refund")))
            << sent.first().path.toStdString();
        QJsonObject expected{{"account", "demo"}, {"paymethodCode", 14}, {"totalAmount", 12.35}, {"ticketUid", kTicket}};
        for (auto it = c.expectedExtra.begin(); it != c.expectedExtra.end(); ++it)
            expected.insert(it.key(), it.value());
        EXPECT_EQ(sent.first().json(), expected);
        EXPECT_TRUE(sent.first().body.contains("\"totalAmount\":12.35"));
    }
}

} // namespace
