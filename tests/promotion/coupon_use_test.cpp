#include "api/facade/FacadeFixture.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/VQDatabase.h"

#include "members/VQNLocalCoupon.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionCouponUseDao.h"
#include "support/cloud/CouponUseRoute.h"

namespace {

using testsupport::CouponUseRoute;
using Outcome = CouponUseRoute::Outcome;

std::shared_ptr<VQNLocalCoupon> entry(const char* code, int uses, bool used)
{
    auto coupon = std::make_shared<VQNLocalCoupon>();
    coupon->code = QString::fromLatin1(code);
    coupon->userCount = uses;
    coupon->isUseCoupon = used;
    return coupon;
}

class CouponUseTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        route = std::make_unique<CouponUseRoute>(*cloud);
        VQPromotionCouponHelper::clearPromotionCoupons();
    }

    void TearDown() override
    {
        VQPromotionCouponHelper::clearPromotionCoupons();
        route.reset();
        FacadeTest::TearDown();
    }

    // Reports the selection's used coupons and waits for the completion;
    // answers how often it ran.
    int report(std::int64_t ticketUid, std::optional<std::int64_t> customerUid = std::nullopt)
    {
        auto completions = std::make_shared<int>(0);
        VQPromotionCouponHelper::usePromotionCouponsWithTicketUid(ticketUid, customerUid,
                                                                  [completions] { ++*completions; });
        wait([completions] { return *completions > 0; });
        return *completions;
    }

    static int waiting()
    {
        const auto uses = VQPromotionCouponUseDao::findAll();
        return uses ? static_cast<int>(uses->size()) : -1;
    }

    // Every API context now points at a port nobody listens on, or back at the stand-in.
    void refuseConnections(bool refuse)
    {
        if (refuse)
            cloud->setDispatchRows(QStringLiteral("demo"), CouponUseRoute::refusingDispatchRows(*cloud));
        else
            cloud->setDispatchRows(QStringLiteral("demo"), cloud->defaultDispatchRows());
        VQAPIDispatcher::clearCache(QStringLiteral("demo"));
        VQAPIDispatcher::resetForTesting();
        ASSERT_TRUE(loadAreaConfiguration(QStringLiteral("demo")));
    }

    std::unique_ptr<CouponUseRoute> route;
};

TEST_F(CouponUseTest, UsedCouponsAreReportedOneUseAtATime)
{
    const auto a = entry("A", 2, true);
    VQPromotionCouponHelper::setPromotionCouponList({a, entry("B", 1, false), entry("C", 1, true)});

    EXPECT_EQ(report(9001), 1);
    EXPECT_EQ(route->codes(), (QStringList{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_TRUE(route->oneAtATime());
    for (const auto& sent : route->reports()) {
        EXPECT_EQ(sent.body.value(QStringLiteral("ticketUid")).toInteger(), 9001);
        EXPECT_EQ(sent.body.value(QStringLiteral("account")).toString(), QStringLiteral("demo"));
        EXPECT_FALSE(sent.body.contains(QStringLiteral("customerUid"))) << "a sale without member";
        EXPECT_FALSE(sent.body.contains(QStringLiteral("password")));
    }
    // The selection's own entry counted down as its uses went out.
    EXPECT_EQ(a->userCount, 1);

    // A member's uid travels exactly, beyond what a double holds.
    VQPromotionCouponHelper::setPromotionCouponList({entry("D", 1, true)});
    EXPECT_EQ(report(9002, 9007199254740993LL), 1);
    EXPECT_EQ(route->reports().last().body.value(QStringLiteral("customerUid")).toInteger(), 9007199254740993LL);

    // Nothing used, or nothing selected: no report, the completion at once.
    VQPromotionCouponHelper::setPromotionCouponList({entry("E", 1, false)});
    EXPECT_EQ(report(9003), 1);
    VQPromotionCouponHelper::clearPromotionCoupons();
    EXPECT_EQ(report(9004), 1);
    EXPECT_EQ(route->reports().size(), 4);
    EXPECT_EQ(waiting(), 0);
}

TEST_F(CouponUseTest, ARefusedReportIsKeptAndSentBeforeTheNext)
{
    refuseConnections(true);
    VQPromotionCouponHelper::setPromotionCouponList({entry("A", 1, true)});
    EXPECT_EQ(report(9101, 77), 1);
    EXPECT_TRUE(route->reports().isEmpty());
    EXPECT_EQ(waiting(), 1);

    refuseConnections(false);
    VQPromotionCouponHelper::setPromotionCouponList({entry("C", 1, true)});
    EXPECT_EQ(report(9102), 1);
    ASSERT_EQ(route->codes(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // The kept use goes out as it was made.
    EXPECT_EQ(route->reports()[0].body.value(QStringLiteral("ticketUid")).toInteger(), 9101);
    EXPECT_EQ(route->reports()[0].body.value(QStringLiteral("customerUid")).toInteger(), 77);
    EXPECT_FALSE(route->reports()[1].body.contains(QStringLiteral("customerUid")));
    EXPECT_TRUE(route->oneAtATime());
    EXPECT_EQ(waiting(), 0);

    // Nothing waiting: the pump's resend completes without a request.
    auto done = std::make_shared<bool>(false);
    VQPromotionCouponHelper::resendPendingPromotionCouponUses([done] { *done = true; });
    wait([done] { return *done; });
    EXPECT_EQ(route->reports().size(), 2);
}

// A report the cloud answered, or one whose connection broke after it was
// sent, may have been counted: it is not sent again.
TEST_F(CouponUseTest, AnsweredOrLostReportsAreNotSentAgain)
{
    route->script({Outcome::ErrorAnswer});
    VQPromotionCouponHelper::setPromotionCouponList({entry("A", 1, true), entry("B", 1, true)});
    EXPECT_EQ(report(9201), 1);
    EXPECT_EQ(route->codes(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    cloud->injectFault(CouponUseRoute::kPath, testsupport::StandinCloud::Fault::drop());
    VQPromotionCouponHelper::setPromotionCouponList({entry("C", 1, true)});
    EXPECT_EQ(report(9202), 1);
    EXPECT_EQ(waiting(), 0);

    VQPromotionCouponHelper::setPromotionCouponList({entry("D", 1, true)});
    EXPECT_EQ(report(9203), 1);
    // C reached the cloud once and D follows it alone.
    EXPECT_EQ(route->codes(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                           QStringLiteral("D")}));
}

// Waiting uses belong to the store that made them: a log-off empties them, a
// fresh download of the store's data does not.
TEST_F(CouponUseTest, WaitingUsesGoAtLogOffOnly)
{
    VQPromotionCouponUse use;
    use.code = QStringLiteral("A");
    use.ticketUid = 7;
    ASSERT_TRUE(VQPromotionCouponUseDao::save(use));
    for (const bool logoff : {false, true}) {
        VQDatabase::inDatabase([logoff](DBConnection& db) { localdatawipe::run(logoff, db); });
        EXPECT_EQ(waiting(), logoff ? 0 : 1) << "log-off " << logoff;
    }
}

} // namespace
