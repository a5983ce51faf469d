#include "FacadeFixture.h"

#include "reservations/VQNReservationDeposit.h"
#include "reservations/VQNReservationDepositCount.h"
#include "support/cloud/OnlineOrderRoutes.h"

namespace {

using testsupport::StandinCloud;
using Facade = VQNMainHttpManager;

class ReservationsTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        book = testsupport::OnlineOrderBook::install(*cloud);
    }

    static std::shared_ptr<VQNReservationDeposit> reservation()
    {
        auto r = std::make_shared<VQNReservationDeposit>();
        r->customerName = QStringLiteral("王女士");
        r->beginDateTime = QStringLiteral("2026-12-20 10:00:00");
        r->prepayAount = QStringLiteral("50");
        r->ticketUid = QStringLiteral("9007199254740993");
        auto product = std::make_shared<VQNReservationDepositProduct>();
        product->productUid = QStringLiteral("1001");
        product->quantity = QStringLiteral("2");
        r->products = QList<std::shared_ptr<VQNReservationDepositProduct>>{product};
        return r;
    }

    // Runs an operation without a value to its end: whether it succeeded.
    std::optional<VQError> run(const std::function<void(Facade::VoidBlock, Facade::FailureBlock)>& operation)
    {
        std::optional<std::optional<VQError>> outcome;
        operation([&] { outcome = std::optional<VQError>(); }, [&](const VQError& e) { outcome = e; });
        wait([&] { return outcome.has_value(); });
        return outcome.value_or(std::nullopt);
    }

    std::optional<Facade::ReservationList> query(const std::shared_ptr<VQNReservationDeposit>& condition)
    {
        std::optional<std::optional<Facade::ReservationList>> outcome;
        Facade::requestQueryReservationDeposit(
            condition, [&](const std::optional<Facade::ReservationList>& list) { outcome = list; },
            [&](const VQError&) {
                ADD_FAILURE() << "failure block";
                outcome.emplace();
            });
        wait([&] { return outcome.has_value(); });
        return outcome.value_or(std::nullopt);
    }

    std::shared_ptr<testsupport::OnlineOrderBook> book;
};

TEST_F(ReservationsTest, AReservationIsAddedWithoutItsSaleThenCompletedAndDeleted)
{
    EXPECT_FALSE(run([](auto ok, auto fail) { Facade::requestAddReservationDeposit(reservation(), ok, fail); }));
    const QJsonObject appointment =
        lastBody(QStringLiteral("pos/v1/appointment/addappomient")).value(QStringLiteral("appointment")).toObject();
    EXPECT_FALSE(appointment.contains(QStringLiteral("ticketUid")));
    // Texts without a value stay out; integers always go, the initial ones -1.
    EXPECT_FALSE(appointment.contains(QStringLiteral("customerTel")));
    EXPECT_EQ(appointment.value(QStringLiteral("remarks")), QStringLiteral(""));
    EXPECT_EQ(appointment.value(QStringLiteral("status")).toInteger(), 0);
    EXPECT_EQ(appointment.value(QStringLiteral("payMethodCode")).toInteger(), -1);
    EXPECT_EQ(appointment.value(QStringLiteral("initIndex")).toInteger(), -1);
    EXPECT_EQ(appointment.value(QStringLiteral("products")).toArray().first().toObject(),
              (QJsonObject{{QStringLiteral("productUid"), QStringLiteral("1001")},
                           {QStringLiteral("quantity"), QStringLiteral("2")}}));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:处理中..."), QStringLiteral("hide")}));

    // What the cloud keeps comes back, amounts filled in.
    const auto found = query(std::make_shared<VQNReservationDeposit>());
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1);
    auto stored = found->first();
    EXPECT_EQ(stored->uid, QStringLiteral("R1"));
    EXPECT_EQ(stored->customerName, QStringLiteral("王女士"));
    EXPECT_EQ(stored->prepayAount, QStringLiteral("50"));
    EXPECT_EQ(stored->appointAmount, QStringLiteral("0"));
    EXPECT_EQ(stored->appointDiscount, QStringLiteral("100"));
    ASSERT_TRUE(stored->products);
    EXPECT_EQ(stored->products->first()->appointAmount, QStringLiteral("0"));
    EXPECT_EQ(stored->products->first()->appointDiscount, QStringLiteral("100"));
    EXPECT_EQ(stored->payMethodCode, -1);

    stored->ticketUid = QStringLiteral("9007199254740993");
    EXPECT_FALSE(run([&](auto ok, auto fail) { Facade::requestCompleteReservationDeposit(stored, ok, fail); }));
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/appointment/completeAppointment")).value(QStringLiteral("condition")),
              QJsonValue(QJsonObject{{QStringLiteral("uid"), QStringLiteral("R1")},
                                     {QStringLiteral("ticketUid"), QStringLiteral("9007199254740993")}}));
    EXPECT_EQ(book->reservations().first().value(QStringLiteral("ticketUid")), QStringLiteral("9007199254740993"));

    EXPECT_FALSE(run([&](auto ok, auto fail) { Facade::requestDeleteReservationDeposit(stored, ok, fail); }));
    EXPECT_TRUE(book->reservations().isEmpty());
    // Nothing left: an empty "data" list is no list at all.
    EXPECT_FALSE(query(std::make_shared<VQNReservationDeposit>()).has_value());
}

TEST_F(ReservationsTest, AMissingRecordIsToldAndSendsNothing)
{
    const std::pair<const char*, std::function<void(Facade::VoidBlock, Facade::FailureBlock)>> calls[] = {
        {"add", [](auto ok, auto fail) { Facade::requestAddReservationDeposit(nullptr, ok, fail); }},
        {"update", [](auto ok, auto fail) { Facade::requestUpdateReservationDeposit(nullptr, ok, fail); }},
        {"query",
         [](auto ok, auto fail) {
             Facade::requestQueryReservationDeposit(
                 nullptr, [ok](const std::optional<Facade::ReservationList>&) { ok(); }, fail);
         }},
        {"delete without uid",
         [](auto ok, auto fail) {
             Facade::requestDeleteReservationDeposit(std::make_shared<VQNReservationDeposit>(), ok, fail);
         }},
        {"complete without its sale",
         [](auto ok, auto fail) {
             auto r = std::make_shared<VQNReservationDeposit>();
             r->uid = QStringLiteral("R1");
             Facade::requestCompleteReservationDeposit(r, ok, fail);
         }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        prompts = testsupport::ScriptedPrompts::install();
        QStringList shownAtFailure;
        const auto error = run([&](auto ok, auto fail) {
            call(ok, [&, fail](const VQError& e) {
                shownAtFailure = shown();
                fail(e);
            });
        });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->errorMessage, QStringLiteral("数据格式不正确"));
        EXPECT_FALSE(error->fromServer);
        EXPECT_EQ(shownAtFailure, (QStringList{QStringLiteral("alert:|数据格式不正确|OK")}));
    }
    EXPECT_EQ(cloud->requestCount(), 0);
}

TEST_F(ReservationsTest, CountsPerDayAndNoneWithoutData)
{
    EXPECT_FALSE(run([](auto ok, auto fail) { Facade::requestAddReservationDeposit(reservation(), ok, fail); }));
    std::optional<std::optional<QList<std::shared_ptr<VQNReservationDepositCount>>>> counts;
    auto ask = [&] {
        counts.reset();
        Facade::requestCountByDateReservationDepositWithBeginDate(
            QStringLiteral("2026-12-17 00:00:00"), QStringLiteral("2026-12-24 23:59:59"),
            [&](const auto& list) { counts = list; }, [&](const VQError&) { counts.emplace(); });
        wait([&] { return counts.has_value(); });
    };
    ask();
    ASSERT_TRUE(*counts);
    ASSERT_EQ((*counts)->size(), 1);
    EXPECT_EQ((*counts)->first()->date, QStringLiteral("2026-12-20"));
    EXPECT_EQ((*counts)->first()->count, 1);
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/appointment/countByDate")),
              (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")},
                           {QStringLiteral("startTime"), QStringLiteral("2026-12-17 00:00:00")},
                           {QStringLiteral("endTime"), QStringLiteral("2026-12-24 23:59:59")}}));

    cloud->routeJson(QStringLiteral("pos/v1/appointment/countByDate"),
                     QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
    ask();
    EXPECT_FALSE(counts->has_value());
}

} // namespace
