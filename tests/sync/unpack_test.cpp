#include "CloudSyncFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductStock.h"
#include "catalog/unpack/VQPackAndUnpackControl.h"
#include "core/options/VQUserConfigAssist.h"
#include "promotion/VQPromotionCacheOper.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QJsonArray>
#include <QJsonObject>

#include <atomic>
#include <map>
#include <optional>

namespace unpacktest {
namespace {

using Control = VQPackAndUnpackControl;
constexpr const char* kUnpack = "pos/v1/product/unPackByNeedStock";

// A retail store that enforces its stock, with the cloud's unpacking on: item
// 201 (stock 2) comes in cases 301 (stock 3) of 12.
class UnpackTest : public CloudSyncTest {
protected:
    void SetUp() override
    {
        CloudSyncTest::SetUp();
        VQNTradeVersionControl::setVersion(0);
        exec("insert into `user_config`(`configTypeNumber`,`configValue`) values(126,'1')");
        VQUserConfigAssist::clearCache();
        exec("insert into `user_option`(`rid`,`stockBelowZero`) values('1',1)");
        addProduct(201, "2");
        addProduct(301, "3");
        addCase(301, 201, "12");
        cloud->clearRequests();
    }
    void TearDown() override
    {
        VQUserConfigAssist::clearCache();
        VQPromotionCacheOper::resetForTesting();
        CloudSyncTest::TearDown();
    }

    static void addProduct(std::int64_t uid, const QString& stock)
    {
        exec("insert or replace into `product`(`uid`,`name`,`stock`,`enabled`) values(?,?,?,1)",
             {QString::number(uid), QStringLiteral("商品%1").arg(uid), stock});
    }
    static void addCase(std::int64_t caseUid, std::int64_t itemUid, const QString& perCase)
    {
        exec("insert into `caseproductitemforretail`(`uid`,`case_product_uid`,`case_item_product_uid`,"
             "`caseProductUnitUid`,`caseItemProductUnitUid`,`case_item_product_quantity`) values(?,?,?,'0','0',?)",
             {QString::number(caseUid * 1000 + itemUid), QString::number(caseUid), QString::number(itemUid), perCase});
    }

    struct Answer {
        bool done = false;
        bool canBuy = false;
        std::optional<VQError> error;
    };
    // Checks adding `quantity` of the product with `onOrder` already on the order.
    Answer verify(std::int64_t uid, double quantity, std::map<std::int64_t, double> onOrder = {})
    {
        auto answer = std::make_shared<Answer>();
        Control::verifyCanBuyProduct(
            VQProductDao::findByUid(uid), quantity,
            [onOrder](std::int64_t productUid, const std::function<void(double)>& reply) {
                const auto it = onOrder.find(productUid);
                reply(it == onOrder.end() ? 0 : it->second);
            },
            [](const std::optional<Control::StockList>&) {},
            [answer](bool canBuy, const std::optional<VQError>& error) {
                EXPECT_FALSE(answer->done) << "the completion runs once";
                answer->done = true;
                answer->canBuy = canBuy;
                answer->error = error;
            });
        wait([answer] { return answer->done; });
        return *answer;
    }
    QStringList sentStocks() const
    {
        QStringList sent;
        for (const auto& request : cloud->requests(kUnpack))
            sent << request.json().value("atLeastNeedCaseItemProductStock").toString();
        return sent;
    }
    static QString stockOf(std::int64_t uid)
    {
        return strings("stock", "select `stock` from `product` where `uid`=?", {QString::number(uid)}).value(0);
    }
};

TEST_F(UnpackTest, AShortfallTheCasesCoverIsUnpackedAndAnyOtherIsRefused)
{
    struct Case {
        const char* name;
        QString caseStock;
        double quantity;
        std::map<std::int64_t, double> onOrder;
        bool canBuy;
        QStringList sent;
    };
    const Case cases[] = {
        {"covered by the stock", "3", 2, {}, true, {}},
        {"10 from 3 cases of 12", "3", 10, {}, true, {"10.000000"}},
        {"40 is more than 12 x 3 + 2", "3", 40, {}, false, {}},
        {"3.9 cases count as 3", "3.9", 39, {}, false, {}},
        {"cases already on the order", "3.9", 10, {{301, 3}}, false, {}},
        {"the item already on the order counts", "3", 8, {{201, 4}}, true, {"12.000000"}},
    };
    for (const Case& c : cases) {
        addProduct(201, "2");
        addProduct(301, c.caseStock);
        cloud->clearRequests();
        const int alertsBefore = static_cast<int>(alerts().size());
        const Answer answer = verify(201, c.quantity, c.onOrder);
        EXPECT_EQ(answer.canBuy, c.canBuy) << c.name;
        EXPECT_EQ(sentStocks(), c.sent) << c.name;
        EXPECT_EQ(alerts().size() - alertsBefore, c.canBuy ? 0 : 1) << c.name;
        if (!c.canBuy) {
            EXPECT_EQ(alerts().last(), "购买数量不能超过最大库存 [OK]") << c.name;
        }
    }
    // The stand-in raised the item's stock to what was asked.
    EXPECT_EQ(stockOf(201).toDouble(), 12.0);
}

TEST_F(UnpackTest, AnAnswerThatEmptiesACaseOrNeverRaisesTheStockEndsTheSale)
{
    std::atomic<int> mode{0};
    cloud->route(kUnpack, [&](const testsupport::StandinCloud::Request&) {
        QJsonArray stocks{QJsonObject{{"productUid", 201}, {"stock", mode == 0 ? "20" : "2"}}};
        if (mode == 0)
            stocks.append(QJsonObject{{"productUid", 301}, {"stock", 0}});
        return testsupport::StandinCloud::Answer::json({{"status", "success"}, {"errorCode", 0}, {"data", stocks}});
    });
    Answer answer = verify(201, 10);
    EXPECT_FALSE(answer.canBuy);
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(answer.error->errorMessage, "数据错误");
    EXPECT_EQ(stockOf(301).toDouble(), 0.0);

    addProduct(201, "2");
    addProduct(301, "3");
    mode = 1;
    cloud->clearRequests();
    answer = verify(201, 10);
    EXPECT_FALSE(answer.canBuy);
    EXPECT_EQ(cloud->requestCount(kUnpack), 2);
    EXPECT_EQ(alerts().last(), "购买数量不能超过最大库存 [OK]");
}

TEST_F(UnpackTest, CloudErrorsCorrectTheLocalRows)
{
    addProduct(5014, "0");
    addCase(301, 5014, "12");
    const Answer answer = verify(5014, 1);
    EXPECT_FALSE(answer.canBuy);
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(answer.error->serverErrorCode, 5014);
    EXPECT_EQ(count("caseproductitemforretail"), 1) << "only the item's own case rows go";
    // Without its case rows the item is refused at once, without a request.
    cloud->clearRequests();
    EXPECT_FALSE(verify(5014, 1).canBuy);
    EXPECT_EQ(cloud->requestCount(kUnpack), 0);
}

TEST_F(UnpackTest, AnOfflineUnpackLetsTheSaleGoOnAndIsAskedForAfterTheNextUpload)
{
    cloud.reset(); // nothing listens any more
    const Answer answer = verify(201, 10);
    EXPECT_TRUE(answer.canBuy);
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(strings("v", "select `_productUid`||'/'||`_atLeastNeedCaseItemProductStock` v from `VQOfflineUnPackCaseProduct`"),
              QStringList{"201/10.000000"});

    startCloud();
    auto order = std::make_shared<VQOrder>();
    auto line = std::make_shared<VQItem>();
    line->productUid = 201;
    line->quantity = 10;
    order->items << line;
    Control::processOfflineUnpackWithOrders({order});
    wait([&] { return count("VQOfflineUnPackCaseProduct") == 0; });
    EXPECT_EQ(cloud->requestCount(kUnpack), 1);
    EXPECT_EQ(stockOf(201).toDouble(), 10.0);
}

TEST_F(UnpackTest, UnpackedStocksReachTheCartLinesOfTheirProductOnly)
{
    VQOrderManager engine;
    for (const std::int64_t uid : {201, 301}) {
        VQSummaryItem tap;
        tap.product = VQProductDao::findByUid(uid);
        tap.productUid = uid;
        tap.quantity = 1;
        tap.discount = platform::Decimal(100);
        engine.actualAddToSalesListFromSummaryItem(tap);
    }
    ASSERT_EQ(engine.resItems().size(), 2);

    auto stock = [](std::int64_t uid, const char* figure) {
        auto made = std::make_shared<VQProductStock>();
        made->productUid = uid;
        made->stock = platform::Decimal::fromString(QString::fromLatin1(figure));
        return made;
    };
    Control::refreshShoppingCartStock(engine, {stock(201, "14"), stock(999, "5"), nullptr});
    for (const auto& line : engine.resItems())
        EXPECT_EQ(line->product()->stock.stringValue(), line->productUid == 201 ? "14" : "3") << line->productUid;
    // The cart only: the table keeps its figure until the cloud's answer writes it.
    EXPECT_EQ(stockOf(201).toDouble(), 2.0);
}

} // namespace
} // namespace unpacktest
