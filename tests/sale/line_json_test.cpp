#include "CartLineFixture.h"

#include "foundation/json/JsonHelpers.h"
#include "support/LogGuard.h"

#include <QJsonArray>

namespace {

using platform::Decimal;

class LineJsonTest : public CartLineTest {
public:
    void SetUp() override
    {
        CartLineTest::SetUp();
        ASSERT_TRUE(insertRow(QStringLiteral("product"), {{QStringLiteral("uid"), QStringLiteral("1")},
                                                           {QStringLiteral("name"), QStringLiteral("拿铁")},
                                                           {QStringLiteral("selling_price"), QStringLiteral("18")},
                                                           {QStringLiteral("buying_price"), QStringLiteral("6")},
                                                           {QStringLiteral("enabled"), 1}}));
    }

    static void reprice(const char* selling, const char* buying, const char* name)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(
                QStringLiteral("update `product` set `selling_price`=?, `buying_price`=?, `name`=? where `uid`='1'"),
                {QString::fromLatin1(selling), QString::fromLatin1(buying), QString::fromUtf8(name)}));
        });
    }

    static VQItem line()
    {
        VQItem item;
        item.uid = 9007199254740993; // not exact as a double
        item.productUid = 1;
        item.productName = QStringLiteral("拿铁");
        item.quantity = 2;
        item.netAmount = Decimal(30);
        item.netProfit = Decimal(18);
        item.discount = Decimal(100);
        item.memberDiscount = Decimal(100);
        item.productBuyingPrice = Decimal(6);
        item.productSellingPrice = Decimal(15);
        item.productMemberPrice = Decimal(0);
        item.existingRemark = {attribute(11, QStringLiteral("加奶"), QStringLiteral("2.50"))};
        item.guiderUids = QList<std::int64_t>{5, 9};
        return item;
    }
};

TEST_F(LineJsonTest, RoundTripKeepsTheSoldPriceAndTakesTheCatalogue)
{
    VQItem item = line();
    const QJsonObject json = item.toJsonData();
    EXPECT_EQ(json.value(QStringLiteral("uid")).toString(), QStringLiteral("9007199254740993"));
    EXPECT_EQ(json.value(QStringLiteral("remark")).toString(QStringLiteral("x")), QString());
    EXPECT_FALSE(item.remark.isNull()); // the writer leaves an empty remark text
    EXPECT_EQ(json.value(QStringLiteral("comboGroupUid")).toString(), QStringLiteral("0"));
    EXPECT_EQ(json.value(QStringLiteral("GroupUId")).toString(), QStringLiteral("0"));
    EXPECT_EQ(json.value(QStringLiteral("existingRemarks")).toArray().first().toObject().value(QStringLiteral("price")),
              QJsonValue(2.5));
    EXPECT_EQ(json.value(QStringLiteral("specifiedPrice")).toDouble(), 15);
    EXPECT_EQ(json.value(QStringLiteral("eShopSellPrice")), QJsonValue(0));
    EXPECT_EQ(json.value(QStringLiteral("taxFeeRate")), QJsonValue(0));
    EXPECT_FALSE(json.contains(QStringLiteral("Package")));
    EXPECT_FALSE(json.contains(QStringLiteral("customerPassProductCost")));

    reprice("20", "7", "拿铁2");
    const auto read = VQItem::fromJsonData(json);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->uid, 9007199254740993);
    EXPECT_EQ(read->productSellingPrice, Decimal(15)); // as sold
    EXPECT_EQ(read->productBuyingPrice, Decimal(7));   // current
    EXPECT_EQ(read->productName, QStringLiteral("拿铁2"));
    EXPECT_EQ(read->existingRemark.first().value(QStringLiteral("price")), QJsonValue(QStringLiteral("2.5")));
    EXPECT_EQ(read->guiderUids, (QList<std::int64_t>{5, 9}));
    EXPECT_EQ(read->guiderUid, 5);
    EXPECT_EQ(read->remark, QString(QLatin1String("")));
    EXPECT_FALSE(read->remark.isNull());
    EXPECT_EQ(read->taxFeeRate, Decimal(0));
    EXPECT_FALSE(read->customerPassProductCost.has_value());
    EXPECT_TRUE(read->isEqualToItem(item));

    // Sold at 0: stays 0 whatever the catalogue says.
    VQItem free = line();
    free.productSellingPrice = Decimal(0);
    const auto freeRead = VQItem::fromJsonData(free.toJsonData());
    ASSERT_NE(freeRead, nullptr);
    EXPECT_EQ(freeRead->productSellingPrice, Decimal(0));
}

TEST_F(LineJsonTest, AbsentKeysAndFallbacks)
{
    const auto empty = VQItem::fromJsonData({});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->discount, Decimal(100));
    EXPECT_EQ(empty->memberDiscount, Decimal(100));
    EXPECT_EQ(empty->taxFeeRate, Decimal(0)); // a missing tax is no tax
    EXPECT_EQ(empty->taxFee, Decimal(0));
    EXPECT_EQ(empty->netAmount, Decimal(0));
    EXPECT_EQ(empty->productMemberPrice, Decimal(0));
    EXPECT_TRUE(empty->remark.isNull());
    EXPECT_EQ(empty->guiderUid, 0);
    EXPECT_FALSE(empty->guiderUids.has_value());

    const auto combo = VQItem::fromJsonData({{QStringLiteral("comboGroupUid"), QStringLiteral("0")},
                                             {QStringLiteral("GroupUId"), QStringLiteral("77")},
                                             {QStringLiteral("GroupBatchUId"), 12},
                                             {QStringLiteral("guiderUids"), QJsonArray()},
                                             {QStringLiteral("eShopSellPrice"), -1},
                                             {QStringLiteral("productUid"), 1}});
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->comboGroupUid, 77);
    EXPECT_EQ(combo->groupBatchUId, 12);
    EXPECT_EQ(combo->guiderUid, 0);
    EXPECT_EQ(combo->eShopSellPrice, Decimal(-1)); // a web-shop price keeps its sign
    EXPECT_EQ(combo->productSellingPrice, Decimal(18)); // no specified price: the catalogue's
}

TEST_F(LineJsonTest, RefusesValuesThatCannotStand)
{
    const QJsonObject good = line().toJsonData();
    struct Row {
        const char* key;
        QJsonValue value;
    };
    const Row rows[] = {
        {"quantity", -1},
        {"specifiedPrice", -0.5},
        {"productSellingPrice", QStringLiteral("NaN")},
        {"netAmount", QStringLiteral("abc")},
        {"discount", QStringLiteral("inf")},
        {"uid", QStringLiteral("abc")},
        {"productUid", 1.5},
        {"orderUid", QStringLiteral("99999999999999999999")},
    };
    for (const Row& row : rows) {
        QJsonObject json = good;
        json.insert(QLatin1String(row.key), row.value);
        testsupport::ExpectedLog refused(QStringLiteral("ledrix.sale.item"), QStringLiteral("refused"));
        EXPECT_EQ(VQItem::fromJsonData(json), nullptr) << row.key;
        EXPECT_EQ(refused.count(), 1) << row.key;
    }
    EXPECT_NE(VQItem::fromJsonData(good), nullptr);
}

} // namespace
