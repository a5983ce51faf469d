// Reversing a paid sale whose online order was cancelled: the cloud is told,
// the order and its online order are marked together, and a refused request
// stays pending until the pump's resend is accepted.
#include "UploadFixture.h"

#include "members/VQMember.h"
#include "orders/VQProductOrderDao.h"
#include "sale/order/VQOrderReverseControl.h"
#include "support/LogGuard.h"

namespace {

class RecordingReverseServices : public OrderReverseServices {
public:
    void printKitchenSlip(const std::shared_ptr<VQOrder>& order) override
    {
        std::lock_guard lock(mutex);
        kitchen.append(order->uid);
    }
    void printReversalReceipt(const std::shared_ptr<VQOrder>& order) override
    {
        std::lock_guard lock(mutex);
        receipts.append(order);
    }
    platform::Decimal pointsSpent(const VQOrder&) override { return platform::Decimal::zero(); }
    platform::Decimal pointsEarned(const VQOrder&) override { return platform::Decimal(3); }

    std::mutex mutex;
    QList<std::int64_t> kitchen;
    QList<std::shared_ptr<VQOrder>> receipts;
};

class ReversalTest : public UploadTest {
public:
    void SetUp() override
    {
        UploadTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQProductOrderDao::createTableWithDB(db)); });
        services = std::make_shared<RecordingReverseServices>();
        OrderReverseServices::install(services);
        signIn();
        auto order = paidOrder(1, 1);
        order->orderNO = QStringLiteral("N1");
        order->sent = VQOrderDao::kSentDone;
        ASSERT_TRUE(save(*order));
        ASSERT_TRUE(insertRow(QStringLiteral("product_order"), {{QStringLiteral("order_id"), QStringLiteral("77")},
                                                                {QStringLiteral("order_no"), QStringLiteral("N1")},
                                                                {QStringLiteral("state"), 4}}));
    }
    void TearDown() override
    {
        OrderReverseServices::install(nullptr);
        UploadTest::TearDown();
    }
    static QVariant onlineOrder(const char* column)
    {
        return cell(QStringLiteral("select `%1` from `product_order` where `order_no`='N1'").arg(QLatin1String(column)));
    }
    QStringList alerts() const
    {
        QStringList texts;
        for (const auto& request : prompts->requests(testsupport::ScriptedPrompts::Kind::Alert))
            texts << request.message;
        return texts;
    }
    std::shared_ptr<RecordingReverseServices> services;
};

TEST_F(ReversalTest, AcceptedReversalMarksOrderAndOnlineOrder)
{
    VQOrderReverseControl::orderRequestReverseByOrder(VQOrderDao::findByUid(1));
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().contains(VQOrderReverseControl::kDoneText); }, 15000));
    const auto order = VQOrderDao::findByUid(1);
    EXPECT_TRUE(order->reversed);
    EXPECT_TRUE(order->reversedSent);
    EXPECT_EQ(onlineOrder("state").toInt(), 3);
    EXPECT_EQ(onlineOrder("refund_status").toInt(), 1);
    ASSERT_EQ(book->reversals().size(), 1);
    EXPECT_EQ(book->reversals()[0].value(QStringLiteral("remark")).toString(), QStringLiteral("顾客作废网单"));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        std::lock_guard lock(services->mutex);
        return services->receipts.size() == 1;
    }));
    EXPECT_EQ(services->kitchen, (QList<std::int64_t>{1}));
}

TEST_F(ReversalTest, RefusedReversalStaysPendingAndThePumpResendsIt)
{
    cloud->injectFault(QStringLiteral("auth/tickets/reverse/v2"), testsupport::StandinCloud::Fault::error(5000));
    testsupport::ExpectedLog refused(QStringLiteral("ledrix."), QString());
    VQOrderReverseControl::orderRequestReverseByOrder(VQOrderDao::findByUid(1));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !prompts->requests(testsupport::ScriptedPrompts::Kind::Toast).isEmpty(); }, 15000));
    const auto toast = prompts->requests(testsupport::ScriptedPrompts::Kind::Toast).first();
    EXPECT_EQ(toast.message, VQOrderReverseControl::kPendingText);
    EXPECT_EQ(toast.seconds, 2.0);
    EXPECT_FALSE(alerts().contains(VQOrderReverseControl::kDoneText));
    auto order = VQOrderDao::findByUid(1);
    EXPECT_TRUE(order->reversed);
    EXPECT_FALSE(order->reversedSent);
    EXPECT_EQ(onlineOrder("state").toInt(), 3);
    EXPECT_TRUE(services->receipts.isEmpty());
    EXPECT_EQ(services->kitchen, (QList<std::int64_t>{1}));

    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    ASSERT_TRUE(testsupport::waitUntil([&] { return VQOrderDao::findByUid(1)->reversedSent; }, 15000));
    ASSERT_EQ(book->reversals().size(), 1);
    EXPECT_EQ(book->reversals()[0].value(QStringLiteral("remark")).toString(), QString());
}

TEST(ReversalReceipt, MemberFiguresAfterTheReversal)
{
    struct Case {
        bool refund;
        const char* balance;
        const char* points;
    };
    for (const Case& c : {Case{false, "130", "47"}, Case{true, "70", "53"}}) {
        VQOrder order;
        order.refund = c.refund;
        auto stored = std::make_shared<VQTicketPayment>();
        stored->payMethod = QStringLiteral("储值卡");
        stored->amount = platform::Decimal(30);
        order.ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{stored};
        VQMember member;
        member.money = platform::Decimal(100);
        member.point = platform::Decimal(50);
        VQOrderReverseControl::applyMemberFiguresAfterReversal(order, member, platform::Decimal::zero(),
                                                              platform::Decimal(3));
        EXPECT_EQ(member.money.stringValue(), QString::fromLatin1(c.balance)) << c.refund;
        EXPECT_EQ(member.point.stringValue(), QString::fromLatin1(c.points)) << c.refund;
    }
}

} // namespace
