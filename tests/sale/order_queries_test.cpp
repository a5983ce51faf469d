// Reading stored orders back, their marks, and clean-ups that never lose a
// sale the cloud has not received.
#include "OrderFixture.h"

#include "platform/dispatch/Clock.h"
#include "sale/order/UnreversedOrderSource.h"
#include "support/LogGuard.h"

#include <algorithm>

namespace {

class OrderQueriesTest : public OrderTest {
public:
    static void stored(std::int64_t uid, int minutes, int sent = 0, std::int64_t cashier = 5)
    {
        auto order = paidOrder(uid, 1, minutes);
        order->sent = sent;
        order->cashierUid = cashier;
        ASSERT_TRUE(save(*order));
    }
    static QList<std::int64_t> uids(const VQOrderDao::Orders& orders)
    {
        QList<std::int64_t> result;
        for (const auto& order : orders)
            result.append(order->uid);
        return result;
    }
    static bool mark(const std::function<bool(DBConnection&)>& block)
    {
        bool ok = false;
        VQDatabase::inDatabase([&](DBConnection& db) { ok = block(db); });
        return ok;
    }
};

TEST_F(OrderQueriesTest, UnsentOrdersNewestFirstAndDatelessOnesKept)
{
    stored(1, 10);
    stored(2, 30);
    stored(3, 20, VQOrderDao::kSentDuplicate);
    stored(4, 40, VQOrderDao::kSentDone);
    stored(5, 5);
    exec(QStringLiteral("update 'order' set `datetime`=NULL where `uid`='5'"));

    {
        testsupport::ExpectedLog kept(QStringLiteral("ledrix.sale.order"), QStringLiteral("no date"), true);
        EXPECT_EQ(uids(VQOrderDao::findUnsentOrder()), (QList<std::int64_t>{2, 1}));
    }
    // The dateless order stays with its line, marked as never uploadable.
    EXPECT_EQ(cell(QStringLiteral("select `sent` from 'order' where `uid`='5'")).toInt(), VQOrderDao::kSentKept);
    EXPECT_EQ(VQOrderDao::findItemsForOrderUid(5).size(), 1);
    EXPECT_EQ(VQOrderDao::unsentOrdersCount(), 2);
    EXPECT_EQ(uids(VQOrderDao::findUnsentOrder()), (QList<std::int64_t>{2, 1}));
}

TEST_F(OrderQueriesTest, MarksMoveOrdersBetweenTheLists)
{
    stored(1, 10);
    stored(2, 20);
    stored(3, 30);
    const QString sn2 = VQOrderDao::findByUid(2)->sn;
    EXPECT_TRUE(mark([](DBConnection& db) { return VQOrderDao::markOrderSentByUid(1, db); }));
    EXPECT_TRUE(mark([&](DBConnection& db) { return VQOrderDao::markOrderSentErrorBySN(sn2, db); }));
    EXPECT_EQ(uids(VQOrderDao::findUnsentOrder()), (QList<std::int64_t>{3}));

    EXPECT_TRUE(mark([](DBConnection& db) { return VQOrderDao::markOrderReversed(3, false, db); }));
    EXPECT_TRUE(mark([](DBConnection& db) { return VQOrderDao::markOrderReversed(1, false, db); }));
    EXPECT_EQ(uids(VQOrderDao::findReversedOrder()), (QList<std::int64_t>{3, 1}));
    const std::int64_t rid1 = VQOrderDao::findByUid(1)->rid;
    EXPECT_TRUE(mark([&](DBConnection& db) { return VQOrderDao::markOrderReversedByRID(rid1, true, db); }));
    EXPECT_EQ(uids(VQOrderDao::findReversedOrder()), (QList<std::int64_t>{3}));
    EXPECT_EQ(uids(VQOrderDao::findUnreversedOrder(QString())), (QList<std::int64_t>{2}));
}

// The cashier login names who has not handed over: one uid per such order.
TEST_F(OrderQueriesTest, CashiersOfOrdersNotHandedOver)
{
    stored(1, 10, 0, 1001);
    stored(2, 20, 0, 1002);
    stored(3, 30, 0, 1001);
    stored(4, 40, 0, 1003);
    EXPECT_TRUE(mark([](DBConnection& db) { return VQOrderDao::markOrderReversed(4, false, db); }));
    QList<std::int64_t> cashiers = UnreversedOrderSource().cashierUidsOfUnreversedOrders();
    std::sort(cashiers.begin(), cashiers.end());
    EXPECT_EQ(cashiers, (QList<std::int64_t>{1001, 1001, 1002}));
}

TEST_F(OrderQueriesTest, LookupsByNumberSerialAndPayment)
{
    stored(1, 10);
    stored(12, 20);
    stored(120, 30);
    EXPECT_EQ(VQOrderDao::findByRid(0), nullptr);
    EXPECT_EQ(VQOrderDao::findBySellTicketUid(0).size(), 0);
    EXPECT_EQ(VQOrderDao::findByRid(VQOrderDao::findByUid(12)->rid)->uid, 12);
    // Serial numbers end in the zero-padded uid: "...0012" and "...0120".
    EXPECT_EQ(uids(VQOrderDao::findUnreversedOrder(QStringLiteral("0012"))), (QList<std::int64_t>{120, 12}));
    EXPECT_EQ(VQOrderDao::getAmountByPayment(QStringLiteral("现金")), dec("30"));
    EXPECT_EQ(VQOrderDao::getAmountByPayment(QStringLiteral("无此付款")), dec("0"));
}

TEST_F(OrderQueriesTest, CleanUpsKeepWhatTheCloudHasNotReceived)
{
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 20), QTime(12, 0)));
    stored(1, 0, VQOrderDao::kSentDone);  // old, received
    stored(2, 0, VQOrderDao::kSentNot);   // old, never sent
    stored(3, 0, VQOrderDao::kSentKept);  // old, not uploadable
    stored(4, 0, VQOrderDao::kSentDone);  // old, reversal pending
    exec(QStringLiteral("update 'order' set `reversed`=1, `reversed_sent`=0 where `uid`='4'"));
    auto recent = paidOrder(5, 1);
    recent->datetime = QDateTime(QDate(2026, 12, 18), QTime(9, 0));
    recent->sent = VQOrderDao::kSentDone;
    ASSERT_TRUE(save(*recent));
    stored(6, 0, VQOrderDao::kSentDone, 8); // another cashier

    EXPECT_TRUE(mark([](DBConnection& db) { return VQOrderDao::deleteWithDateAfterDay(-7, db); }));
    EXPECT_EQ(uids(VQOrderDao::findAll()).size(), 4);
    EXPECT_EQ(VQOrderDao::findByUid(1), nullptr);
    EXPECT_EQ(VQOrderDao::findItemsForOrderUid(1).size(), 0);
    EXPECT_EQ(VQOrderDao::findByUid(6), nullptr);
    for (std::int64_t kept : {2, 3, 4, 5}) {
        EXPECT_NE(VQOrderDao::findByUid(kept), nullptr) << kept;
        EXPECT_EQ(VQOrderDao::findItemsForOrderUid(kept).size(), 1) << kept;
    }

    stored(7, 0, VQOrderDao::kSentDone, 8);
    EXPECT_TRUE(mark([](DBConnection& db) { return VQOrderDao::deleteAllByCashierUid(5, db); }));
    EXPECT_NE(VQOrderDao::findByUid(7), nullptr);
    EXPECT_EQ(VQOrderDao::findByUid(5), nullptr);
    EXPECT_TRUE(mark([](DBConnection& db) { return VQOrderDao::deleteAllWithNoOffLine(db); }));
    EXPECT_EQ(uids(VQOrderDao::findAll()).size(), 3); // 2, 3 and 4 stay
}

} // namespace
