// Timed services: quantities from durations, minimum quantities, the texts of
// timed lines and the recomputation of parked orders as their time runs.
#include "account/VQNTradeVersionControl.h"
#include "catalog/CatalogFixture.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductCommomAttributeDao.h"
#include "catalog/VQProductLoader.h"
#include "catalog/VQProductServiceControl.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "passes/VQPassProductPromotionDao.h"
#include "platform/dispatch/Clock.h"
#include "restaurant/VQHangOrder.h"
#include "restaurant/VQHangOrderDao.h"
#include "restaurant/VQNHangOrderControl.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <memory>

namespace {

class TimedServicesTest : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
            EXPECT_TRUE(VQProductCommomAttributeDao::createTableWithDB(db));
            EXPECT_TRUE(VQHangOrderDao::createTableWithDB(db));
            EXPECT_TRUE(VQPassProductPromotionDao::createTableWithDB(db));
        }));
        VQNTradeVersionControl::setVersion(6); // beauty
        VQProductLoader::clear();
        platform::Clock::setManual(QDateTime::fromString(QStringLiteral("2026-12-17T10:00:00"), Qt::ISODate));
    }

    void TearDown() override
    {
        VQNHangOrderControl::setComputation({});
        VQProductLoader::clear();
        platform::Clock::setReal();
        VQNTradeVersionControl::reloadForTesting();
        CatalogTest::TearDown();
    }

    // A product whose common attribute sells periods of `period` minutes,
    // at least `atLeast`.
    static std::shared_ptr<VQProduct> timed(std::int64_t uid, int period, int atLeast, int isTiming = 1)
    {
        exec(QStringLiteral("insert into `product_common_attribute`(`productUid`,`isTiming`,`minutesForSalePrice`,"
                            "`atLeastMinutes`) values(?,?,?,?)"),
            {QString::number(uid), isTiming, period, atLeast});
        return product(uid);
    }

    static std::shared_ptr<VQProduct> product(std::int64_t uid, const char* price = "50.00")
    {
        auto p = std::make_shared<VQProduct>();
        p->uid = uid;
        p->sellingPrice = platform::Decimal::fromString(QString::fromLatin1(price));
        return p;
    }
};

TEST_F(TimedServicesTest, DurationsGiveTheStartedPeriodsAboveTheMinimum)
{
    const auto sixty = timed(1, 30, 60);
    const auto twenty = timed(2, 30, 20);
    const auto none = timed(3, 30, 0);
    const auto zeroPeriod = timed(4, 0, 60);
    const auto plain = product(5);
    struct Case {
        std::shared_ptr<VQProduct> product;
        int minutes;
        int quantity;
    };
    for (const Case& c : {Case {sixty, 0, 2}, Case {sixty, 45, 2}, Case {sixty, 60, 2}, Case {sixty, 61, 3},
             Case {sixty, 90, 3}, Case {twenty, 10, 1}, Case {twenty, 31, 2}, Case {none, 0, 0},
             Case {zeroPeriod, 90, 1}, Case {plain, 90, 1}})
        EXPECT_EQ(VQProductServiceControl::calculateProductQuantity(*c.product, c.minutes), c.quantity)
            << c.product->uid << " at " << c.minutes;
    EXPECT_TRUE(VQProductServiceControl::hasProductIsTiming(*sixty));
    EXPECT_FALSE(VQProductServiceControl::hasProductIsTiming(*zeroPeriod)) << "a period of 0 is not timed";
    EXPECT_FALSE(VQProductServiceControl::hasProductIsTiming(*timed(6, 30, 60, 0)));
    EXPECT_FALSE(VQProductServiceControl::hasProductIsTiming(*plain));
    VQNTradeVersionControl::setVersion(0);
    EXPECT_FALSE(VQProductServiceControl::hasProductIsTiming(*sixty)) << "retail sells by the piece";
}

TEST_F(TimedServicesTest, AdditionsReachTheMinimumQuantityOnlyWhenTheOrderHasLess)
{
    const auto ninety = timed(1, 30, 90); // minimum 3
    const auto plain = product(2);
    EXPECT_EQ(VQProductServiceControl::loadProductMinConsumptionQuantity(*ninety, 1, 0), 3);
    EXPECT_EQ(VQProductServiceControl::loadProductMinConsumptionQuantity(*ninety, 1, 3), 1);
    EXPECT_EQ(VQProductServiceControl::loadProductMinConsumptionQuantity(*ninety, 1, 2), 3);
    EXPECT_EQ(VQProductServiceControl::loadProductMinConsumptionQuantity(*ninety, 5, 0), 5);
    EXPECT_EQ(VQProductServiceControl::loadProductMinConsumptionQuantity(*plain, 0.5, 0), 1);
    EXPECT_EQ(VQProductServiceControl::loadProductMinConsumptionQuantity(*plain, 0.5, 1), 0.5);
    VQNTradeVersionControl::setVersion(0);
    EXPECT_EQ(VQProductServiceControl::loadProductMinConsumptionQuantity(*ninety, 1, 0), 1);
}

TEST_F(TimedServicesTest, TimedLinesReadInMinutesInServiceEditionsOnly)
{
    const auto thirty = timed(1, 30, 60);
    VQItem line;
    line.setProduct(thirty);
    line.quantity = 2;
    EXPECT_EQ(VQProductServiceControl::loadProductQuantity(line), QStringLiteral("60分钟"));
    line.quantity = 1.5;
    EXPECT_EQ(VQProductServiceControl::loadProductQuantity(line), QStringLiteral("45分钟"));
    EXPECT_EQ(VQProductServiceControl::loadProductTiming(*thirty, 1.5), QStringLiteral("45"));
    EXPECT_EQ(VQProductServiceControl::loadProductMinTiming(*thirty), QStringLiteral("最低消费时长 60分钟"));
    EXPECT_EQ(VQProductServiceControl::loadProductTimingUnitPrice(*thirty),
        QStringLiteral("30分钟 = ") + VQCurrentLocaleControl::getMoneySign() + QStringLiteral("50"));

    const auto plain = product(2, "12.50");
    EXPECT_EQ(VQProductServiceControl::loadProductTimingUnitPrice(*plain), QStringLiteral("12.5"));
    EXPECT_EQ(VQProductServiceControl::loadProductMinTiming(*plain), QString());
    EXPECT_EQ(VQProductServiceControl::loadProductTiming(*plain, 2.5), QStringLiteral("2.5"));

    VQNTradeVersionControl::setVersion(0);
    line.quantity = 2;
    EXPECT_EQ(VQProductServiceControl::loadProductQuantity(line), QStringLiteral("2"));
    EXPECT_EQ(VQProductServiceControl::loadProductTimingUnitPrice(*thirty), QStringLiteral("50"));
}

TEST_F(TimedServicesTest, ServiceProductsCarryNoStockAndAreNoPassProducts)
{
    auto service = product(1);
    service->noStock = 1;
    auto sold = product(2);
    sold->noStock = 1;
    const auto stocked = product(3);
    exec(QStringLiteral("insert into `pass_product_promotion`(`uid`,`passProductUid`,`productUid`) "
                        "values('9','8','2')"));
    EXPECT_TRUE(VQProductServiceControl::hasProductServiceWithProduct(*service));
    EXPECT_FALSE(VQProductServiceControl::hasProductServiceWithProduct(*sold));
    EXPECT_FALSE(VQProductServiceControl::hasProductServiceWithProduct(*stocked));
}

TEST_F(TimedServicesTest, CommonAttributeReadsCodesAsTextAndAmountsAsDecimals)
{
    exec(QStringLiteral("insert into `product_common_attribute`(`productUid`,`pluCode`,`commissionValue`,"
                        "`stockPosition`,`rewardPointType`,`rewardPoint`) values('1','P-7','abc','2.50','1','')"));
    const auto attribute = VQProductCommomAttributeDao::findByProductUid(1);
    ASSERT_TRUE(attribute);
    const QJsonObject json = attribute->toJsonObject();
    EXPECT_EQ(json.value("pluCode"), QJsonValue("P-7"));
    EXPECT_EQ(json.value("commissionValue"), QJsonValue("0")) << "no number reads 0";
    EXPECT_EQ(json.value("stockPosition"), QJsonValue("2.5"));
    EXPECT_EQ(json.value("rewardPointType"), QJsonValue(1));
    EXPECT_EQ(json.value("rewardPoint"), QJsonValue("0"));
}

// Lines of parked orders (the product's price times the quantity), as the
// order engine would total them.
class ParkedOrdersTest : public TimedServicesTest {
protected:
    void SetUp() override
    {
        TimedServicesTest::SetUp();
        VQNHangOrderControl::setComputation([this](const VQHangOrder& hangOrder) {
            computed << hangOrder.markNO;
            auto order = std::make_shared<VQOrder>();
            order->netAmount = platform::Decimal(0);
            for (const auto& item : hangOrder.items)
                order->netAmount = order->netAmount
                    + item->product()->sellingPrice * platform::Decimal::fromString(QString::number(item->quantity));
            return order;
        });
    }

    std::shared_ptr<VQHangOrder> parked(
        const QString& markNO, int minutesAgo, const QList<std::shared_ptr<VQProduct>>& products)
    {
        exec(QStringLiteral("insert into `hang_order`(`mark_no`,`net_amount`) values(?,'1')"), {markNO});
        auto order = std::make_shared<VQHangOrder>();
        order->markNO = markNO;
        order->datetime = platform::Clock::now().addSecs(-60LL * minutesAgo - 20);
        order->netAmount = platform::Decimal(1);
        for (const auto& p : products) {
            auto item = std::make_shared<VQItem>();
            item->setProduct(p);
            item->quantity = 1;
            order->items << item;
        }
        return order;
    }

    QStringList computed;
};

TEST_F(ParkedOrdersTest, TimedOrdersAreRecomputedAndStoredOthersLeftAlone)
{
    const auto timedProduct = timed(1, 30, 60);
    const auto plain = product(2, "8.00");
    const auto withTimedLine = parked(QStringLiteral("A1"), 70, {timedProduct, plain}); // 71 minutes: 3 periods
    const auto withoutTimedLine = parked(QStringLiteral("A2"), 70, {plain});
    const auto justParked = parked(QStringLiteral("A3"), 0, {timedProduct}); // 1 minute: the minimum

    VQProductServiceControl::calculateHangOrder({withTimedLine, withoutTimedLine, justParked});

    EXPECT_EQ(computed, (QStringList {"A1", "A3"}));
    EXPECT_EQ(withTimedLine->items[0]->quantity, 3);
    EXPECT_EQ(withTimedLine->items[1]->quantity, 1) << "an untimed line keeps its quantity";
    EXPECT_EQ(justParked->items[0]->quantity, 2);
    EXPECT_EQ(withTimedLine->netAmount.stringValue(), QStringLiteral("158"));
    EXPECT_EQ(cell(QStringLiteral("select `net_amount` from `hang_order` where `mark_no`='A1'")).toString(),
        QStringLiteral("158"));
    EXPECT_EQ(cell(QStringLiteral("select `net_amount` from `hang_order` where `mark_no`='A3'")).toString(),
        QStringLiteral("100"));
    EXPECT_EQ(withoutTimedLine->netAmount.stringValue(), QStringLiteral("1"));
    EXPECT_EQ(cell(QStringLiteral("select `net_amount` from `hang_order` where `mark_no`='A2'")).toString(),
        QStringLiteral("1"));
}

TEST_F(ParkedOrdersTest, WithoutAnEngineNothingIsStored)
{
    VQNHangOrderControl::setComputation({});
    const auto order = parked(QStringLiteral("B1"), 70, {timed(1, 30, 60)});
    VQProductServiceControl::calculateHangOrder({order});
    EXPECT_EQ(order->items[0]->quantity, 3);
    EXPECT_EQ(cell(QStringLiteral("select `net_amount` from `hang_order` where `mark_no`='B1'")).toString(),
        QStringLiteral("1"));
}

} // namespace
