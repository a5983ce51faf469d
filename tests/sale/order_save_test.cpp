// A paid sale written for good: its row, lines and card costs, and the stock
// its lines take, all together or not at all.
#include "OrderFixture.h"

#include "sale/order/VQOrderPayCommit.h"
#include "support/LogGuard.h"

#include <QJsonObject>
#include <QStringList>

namespace {

class OrderSaveTest : public OrderTest {};

void expectSameRow(const QVariantMap& read, const QVariantMap& written, const char* what)
{
    // Rows never read an absent amount back as absent (it reads as 0).
    for (auto it = written.begin(); it != written.end(); ++it) {
        if (!it.value().isNull()) {
            EXPECT_EQ(read.value(it.key()).toString().toStdString(), it.value().toString().toStdString())
                << what << " column " << it.key().toStdString();
        }
    }
}

TEST_F(OrderSaveTest, OrderWithLinesAndPrepaidCardReadsBackEqual)
{
    auto order = paidOrder(1001);
    order->appointmentTicketUId = QStringLiteral("1024");
    order->userTicketTagUidList = QList<std::int64_t>{101, 102};
    for (const auto& item : order->items) {
        item->remark = QStringLiteral("少冰");
        item->discountTypes = QStringList{QStringLiteral("ENTIRE_DISCOUNT")};
        item->guiderUids = QList<std::int64_t>{12, 34};
        item->eShopSellPrice = dec("9");
        item->pointExchangeOneProduct = dec("0");
        item->taxFeeRate = dec("0");
        item->taxFee = dec("0");
    }
    order->items[1]->quantity = 1.5;
    auto card = std::make_shared<VQPrepaidCard>();
    card->uid = 7001;
    card->amount = dec("20");
    card->balance = QStringLiteral("80");
    card->cardNumber = QStringLiteral("P-1");
    order->prepaidCardCostList = {card};

    ASSERT_TRUE(save(*order));
    EXPECT_GT(order->rid, 0);

    const auto read = VQOrderDao::findByUid(1001);
    ASSERT_TRUE(read);
    expectSameRow(read->rowValues(), order->rowValues(), "order");
    ASSERT_EQ(read->items.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QVariantMap written = order->items[i]->rowValues();
        written.insert(QStringLiteral("order_uid"), QStringLiteral("1001"));
        written.remove(QStringLiteral("package"));
        expectSameRow(read->items[i]->rowValues(), written, "line");
    }
    EXPECT_EQ(cell(QStringLiteral("select `quantity` from `item` where `uid`='100101'")).toString(),
              QStringLiteral("1.500000"));
    EXPECT_EQ(cell(QStringLiteral("select `guiderUids` from `item` where `uid`='100101'")).toString(),
              QStringLiteral("12,34"));
    ASSERT_EQ(read->prepaidCardCostList.size(), 1);
    EXPECT_EQ(read->prepaidCardCostList[0]->uid, 7001);
    EXPECT_EQ(read->prepaidCardCostList[0]->amount, dec("20"));
    EXPECT_EQ(read->prepaidCardCostList[0]->orderUid, 1001);
}

TEST_F(OrderSaveTest, StoredTextsOfAbsentAndOddValues)
{
    struct Case {
        const char* appointment;
        const char* stored;
    };
    const Case cases[] = {{"0", ""}, {"", ""}, {"abc", ""}, {"1024", "1024"}};
    std::int64_t uid = 2000;
    for (const Case& c : cases) {
        auto order = paidOrder(++uid, 1);
        order->appointmentTicketUId = QString::fromLatin1(c.appointment);
        order->orderDatetime = QDateTime(); // falls back to the sale's date
        ASSERT_TRUE(save(*order));
        EXPECT_EQ(cell(QStringLiteral("select `appointmentTicketUId` from 'order' where `uid`=?"), {QString::number(uid)})
                      .toString(),
                  QString::fromLatin1(c.stored))
            << c.appointment;
        EXPECT_EQ(cell(QStringLiteral("select `orderDatetime` from 'order' where `uid`=?"), {QString::number(uid)})
                      .toString(),
                  QStringLiteral("2026-12-01 12:00:00"));
    }
    // A line without details or codes: an empty array and an empty text.
    EXPECT_EQ(cell(QStringLiteral("select `discount_details` from `item` where `order_uid`='2001'")).toString(),
              QStringLiteral("[]"));
    EXPECT_EQ(cell(QStringLiteral("select `discount_types` from `item` where `order_uid`='2001'")).toString(),
              QString());
    EXPECT_EQ(cell(QStringLiteral("select `userTicketTagUidList` from 'order' where `uid`='2001'")).toString(),
              QString());

    // Without any date the row stores the empty text, and reads back dateless.
    auto dateless = paidOrder(2100, 1);
    dateless->datetime = QDateTime();
    dateless->orderDatetime = QDateTime();
    ASSERT_TRUE(save(*dateless));
    EXPECT_EQ(cell(QStringLiteral("select `datetime` from 'order' where `uid`='2100'")).toString(), QString());
    EXPECT_TRUE(cell(QStringLiteral("select `orderDatetime` from 'order' where `uid`='2100'")).isNull());
    EXPECT_FALSE(VQOrderDao::findByUid(2100)->datetime.isValid());
}

TEST_F(OrderSaveTest, SecondSaveFailsOnUidIndexAndKeepsTheFirstRow)
{
    auto order = paidOrder(3001);
    ASSERT_TRUE(save(*order));
    auto again = paidOrder(3001);
    again->sn = QStringLiteral("another-serial");
    again->netAmount = dec("99");
    QString error;
    {
        testsupport::ExpectedLog failure(QStringLiteral("ledrix.db"), QStringLiteral("UNIQUE"), true);
        EXPECT_FALSE(save(*again, &error));
    }
    EXPECT_TRUE(error.contains(QStringLiteral("UNIQUE constraint failed: order.uid"))) << qPrintable(error);
    EXPECT_EQ(count(QStringLiteral("order")), 1);
    EXPECT_EQ(VQOrderDao::findByUid(3001)->netAmount, dec("20"));
    EXPECT_EQ(VQOrderDao::findByUid(3001)->sn, order->sn);
}

TEST_F(OrderSaveTest, ClashingLineUidGetsAFreshOne)
{
    auto first = paidOrder(4001, 1);
    ASSERT_TRUE(save(*first));
    auto second = paidOrder(4002, 1);
    second->items[0]->uid = first->items[0]->uid;
    ASSERT_TRUE(save(*second));
    EXPECT_NE(second->items[0]->uid, first->items[0]->uid);
    EXPECT_NE(second->items[0]->uid, 0);
    ASSERT_EQ(VQOrderDao::findItemsForOrderUid(4002).size(), 1);
    EXPECT_EQ(VQOrderDao::findItemsForOrderUid(4002)[0]->uid, second->items[0]->uid);
    EXPECT_EQ(VQOrderDao::findItemsForOrderUid(4001).size(), 1);
}

TEST_F(OrderSaveTest, RewritingPaymentsKeepsBothLists)
{
    auto order = paidOrder(5001, 1);
    ASSERT_TRUE(save(*order));
    order->ticketpayments->append(payment("储值卡", 2, "5"));
    order->ticketpaymentsJDPos.reset();
    VQDatabase::inDatabase([&](DBConnection& db) { EXPECT_TRUE(VQOrderDao::updateTicketpayments(*order, db)); });
    const auto read = VQOrderDao::findByUid(5001);
    ASSERT_TRUE(read->ticketpayments);
    EXPECT_EQ(read->ticketpayments->size(), 2);
    EXPECT_EQ(cell(QStringLiteral("select `ticketpaymentsJDPos` from 'order' where `uid`='5001'")).toString(),
              QStringLiteral("[]"));
}

class PayCommitTest : public OrderTest {
public:
    void SetUp() override
    {
        OrderTest::SetUp();
        addProduct(1, QStringLiteral("10"), {{QStringLiteral("stock"), QStringLiteral("50")}});
        addProduct(2, QStringLiteral("10"), {{QStringLiteral("stock"), QStringLiteral("50")}});
        // 9: a case of 6 units of product 10.
        addProduct(9, QStringLiteral("30"), {{QStringLiteral("is_case_product"), 1}, {QStringLiteral("stock"), QStringLiteral("4")}});
        addProduct(10, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("100")}});
        exec(QStringLiteral("insert into `case_product`(`uid`,`case_product_uid`,`case_item_product_uid`,"
                            "`case_item_product_quantity`) values('90','9','10','6')"));
    }

    static QString stockOf(std::int64_t uid)
    {
        return cell(QStringLiteral("select `stock` from `product` where `uid`=?"), {QString::number(uid)}).toString();
    }
};

TEST_F(PayCommitTest, StockMovesWithTheSaleAndRefund)
{
    struct Case {
        const char* name;
        bool refund;
        QList<std::pair<std::int64_t, double>> lines;
        QList<std::pair<std::int64_t, const char*>> stocks;
    };
    const Case cases[] = {
        {"sale lowers", false, {{1, 2}}, {{1, "48"}, {2, "50"}}},
        {"refund raises", true, {{1, 2}}, {{1, "52"}}},
        {"two lines of one product add up", false, {{1, 2}, {1, 3.5}}, {{1, "44.5"}}},
        {"a case moves its parts, not itself", false, {{9, 2}}, {{9, "4"}, {10, "88"}}},
    };
    std::int64_t uid = 6000;
    for (const Case& c : cases) {
        exec(QStringLiteral("update `product` set `stock`='50' where `uid` in ('1','2')"));
        exec(QStringLiteral("update `product` set `stock`='100' where `uid`='10'"));
        auto order = paidOrder(++uid, 0);
        order->refund = c.refund;
        int n = 0;
        for (const auto& [product, quantity] : c.lines)
            order->items.append(line(uid * 100 + n++, product, quantity, "10"));
        ASSERT_TRUE(VQOrderPayCommit::commit(*order)) << c.name;
        for (const auto& [product, stock] : c.stocks)
            EXPECT_EQ(platform::Decimal::fromString(stockOf(product)), dec(stock)) << c.name << " product " << product;
    }
}

TEST_F(PayCommitTest, FaultOnSecondLineLeavesNothingWritten)
{
    // The second line of any order fails to insert.
    exec(QStringLiteral("create trigger `fail_second_line` before insert on `item` "
                        "when (select count(1) from `item` where `order_uid`=new.`order_uid`) >= 1 "
                        "begin select raise(abort, 'disk says no'); end"));
    auto order = paidOrder(7001, 2);
    QString error;
    {
        testsupport::ExpectedLog failure(QStringLiteral("ledrix."), QStringLiteral(""), true);
        EXPECT_FALSE(VQOrderPayCommit::commit(*order, &error));
    }
    EXPECT_TRUE(error.contains(QStringLiteral("disk says no"))) << qPrintable(error);
    EXPECT_EQ(count(QStringLiteral("order")), 0);
    EXPECT_EQ(count(QStringLiteral("item")), 0);
    EXPECT_EQ(platform::Decimal::fromString(stockOf(1)), dec("50"));
    EXPECT_EQ(order->rid, 0);
}

} // namespace
