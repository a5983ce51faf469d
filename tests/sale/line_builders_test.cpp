// Working copies of cart lines, the stock check before a copy is taken over,
// member pass products, discount bookkeeping and lines built without the cart.
#include "EngineFixture.h"

#include "catalog/VQProductAttribute.h"
#include "catalog/VQProductLoader.h"
#include "members/VQCustomerPassProduct.h"
#include "members/VQMember.h"
#include "passes/VQPassProduct.h"
#include "passes/VQPassProductManager.h"
#include "reservations/VQNReservationDepositProduct.h"
#include "reservations/VQNReservationDepositProductAttribute.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "support/ScriptedPrompts.h"

#include <QCoreApplication>

namespace linebuilders_test {

class LineBuildersTest : public EngineTest {
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        prompts = testsupport::ScriptedPrompts::install();
        a = addProduct(1, QStringLiteral("12"), {{QStringLiteral("member_price"), QStringLiteral("11")}});
    }
    void TearDown() override
    {
        platform::Prompts::install(nullptr);
        VQPassProductManager::sharedInstance().clear();
        VQProductLoader::clear();
        EngineTest::TearDown();
    }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    std::shared_ptr<VQProduct> a;
};

TEST_F(LineBuildersTest, WorkingCopiesOfProductsAndLines)
{
    const auto fresh = VQNItemAssist::getNItemWithProduct(a, 2.5, dec("9.9"));
    EXPECT_EQ(fresh->itemUid, 0);
    EXPECT_EQ(fresh->quantity, 2.5);
    EXPECT_EQ(fresh->originalQuantity, 0);
    EXPECT_EQ(fresh->unitPrice, dec("9.9"));
    EXPECT_EQ(fresh->discount, platform::Decimal(100));
    EXPECT_EQ(fresh->netAmount, platform::Decimal(0));
    EXPECT_EQ(fresh->product, a);
    EXPECT_FALSE(fresh->productAttributes.has_value());
    EXPECT_EQ(VQNItemAssist::getNItemWithProduct(a, dec("9.9"))->quantity, 1);

    VQItem line;
    line.uid = 71;
    line.productUid = 1; // no product object: looked up
    line.quantity = 3;
    line.productSellingPrice = dec("12");
    line.discount = platform::Decimal(85);
    line.netAmount = dec("30.6");
    line.groupBatchUId = 8;
    line.order = 4;
    line.remark = QStringLiteral("少糖");
    line.existingRemark = {QJsonObject{{QStringLiteral("id"), QStringLiteral("31")},
                                       {QStringLiteral("group"), QStringLiteral("规格")},
                                       {QStringLiteral("name"), QStringLiteral("大杯")},
                                       {QStringLiteral("price"), QStringLiteral("2")},
                                       {QStringLiteral("packageUid"), 9001}}};
    const auto copy = VQNItemAssist::getNItemWithItem(line);
    EXPECT_EQ(copy->itemUid, 71);
    EXPECT_EQ(copy->quantity, 3);
    EXPECT_EQ(copy->originalQuantity, 3);
    EXPECT_EQ(copy->unitPrice, dec("12"));
    EXPECT_EQ(copy->discount, platform::Decimal(85));
    EXPECT_EQ(copy->groupBatchUId, 8);
    EXPECT_EQ(copy->order, 4);
    EXPECT_EQ(copy->remarks, QStringLiteral("少糖"));
    ASSERT_TRUE(copy->product);
    EXPECT_EQ(copy->product->uid, 1);
    ASSERT_TRUE(copy->productAttributes && copy->productAttributes->size() == 1);
    const auto& attribute = *copy->productAttributes->first();
    EXPECT_EQ(attribute.uid, 31);
    EXPECT_EQ(attribute.attributeName, QStringLiteral("大杯"));
    EXPECT_EQ(attribute.attributeValue, QStringLiteral("2"));
    EXPECT_EQ(attribute.packageUid, 9001);

    // No attributes: none at all, not an empty list; a missing product stays missing.
    line.existingRemark.clear();
    line.productUid = 404;
    const auto bare = VQNItemAssist::getNItemWithItem(line);
    EXPECT_FALSE(bare->productAttributes.has_value());
    EXPECT_FALSE(bare->product);
}

TEST_F(LineBuildersTest, StockCheckAsksForTheSignedChangeOnlyWhenEditingALine)
{
    setStockBelowZero(1); // stock limits sales
    VQOrderManager engine;
    VQSummaryItem three = tap(a, 3);
    engine.actualAddToSalesListFromSummaryItem(three);

    struct Case {
        const char* name;
        std::int64_t entrance; // 0 new product, 1 a cart line
        double original;
        double quantity;
        const char* stock;
        std::int64_t mode;
        bool allowed;
    };
    const Case cases[] = {
        {"line 3 to 4 asks 1", 1, 3, 4, "4", 1, true},
        {"line 3 to 5 asks 2", 1, 3, 5, "4", 1, false},
        {"line 3 to 2 asks -1, still above the stock", 1, 3, 2, "1", 1, false},
        {"line 3 to 2 with stock 2", 1, 3, 2, "2", 1, true},
        {"no stock refuses any change", 1, 3, 2, "0", 1, false},
        {"new product counts whole, plus the order", 0, 0, 4, "6", 1, false},
        {"new product within the stock", 0, 0, 4, "7", 1, true},
        {"outside the sale mode", 0, 0, 4, "0", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto product = std::make_shared<VQProduct>(*a);
        product->stock = dec(c.stock);
        auto copy = VQNItemAssist::getNItemWithProduct(product, c.quantity, product->sellingPrice);
        copy->originalQuantity = c.original;
        const auto before = prompts->requests(testsupport::ScriptedPrompts::Kind::Alert).size();
        EXPECT_EQ(VQNItemAssist::canBuyWithNItem(*copy, c.entrance, engine, c.mode), c.allowed);
        const auto alerts = prompts->requests(testsupport::ScriptedPrompts::Kind::Alert);
        ASSERT_EQ(alerts.size() - before, c.allowed ? 0 : 1);
        if (!c.allowed) {
            EXPECT_TRUE(alerts.last().title.isEmpty());
            EXPECT_EQ(alerts.last().message, QStringLiteral("该商品库存不足，无法购买"));
            EXPECT_EQ(alerts.last().buttons, QStringList{QStringLiteral("OK")});
        }
    }
    QCoreApplication::processEvents(); // the alerts' answers
}

TEST_F(LineBuildersTest, OnlyUsablePassProductsOfAMemberReachTheManager)
{
    ASSERT_TRUE(insertRow(QStringLiteral("pass_product"),
                          {{QStringLiteral("uid"), QStringLiteral("1")}, {QStringLiteral("showInRShop"), QStringLiteral("1")}}));
    auto owned = [](std::int64_t customer, std::int64_t passProduct, int times) {
        auto card = std::make_shared<VQCustomerPassProduct>();
        card->customerUid = customer;
        card->passProductUid = passProduct;
        card->availableTimes = times;
        return card;
    };
    const auto usable = owned(5, 1, 3);
    const QList<std::shared_ptr<VQCustomerPassProduct>> cards = {
        owned(5, 1, 0),  // used up
        owned(5, 9, 4),  // definition not loaded
        owned(0, 1, 4),  // no customer
        usable,
    };
    VQMember member;
    VQNItemAssist::refreshPassProductWithMember(&member, cards);
    EXPECT_EQ(VQPassProductManager::availableCustomerPassProductList(), (QList{usable}));
    const auto definitions = VQPassProductManager::getBuyPassProductMap();
    ASSERT_EQ(definitions.keys(), (QList<std::int64_t>{1}));
    EXPECT_EQ(definitions.value(1)->uid, 1);

    VQNItemAssist::refreshPassProductWithMember(nullptr, cards);
    EXPECT_TRUE(VQPassProductManager::availableCustomerPassProductList().isEmpty());
    EXPECT_TRUE(VQPassProductManager::getBuyPassProductMap().isEmpty());
}

TEST_F(LineBuildersTest, DiscountBookkeeping)
{
    QStringList codes = {QStringLiteral("CUSTOMER_DISCOUNT"), QStringLiteral("PROMOTION_GIFT"),
                         QStringLiteral("CUSTOMER_DISCOUNT")};
    EXPECT_TRUE(VQNItemAssist::hasDiscountType(QStringLiteral("PROMOTION_GIFT"), codes));
    EXPECT_FALSE(VQNItemAssist::hasDiscountType(QStringLiteral("PROMOTION"), codes));
    VQNItemAssist::removeDiscountType(QStringLiteral("CUSTOMER_DISCOUNT"), codes);
    EXPECT_EQ(codes, QStringList{QStringLiteral("PROMOTION_GIFT")});

    QList<std::shared_ptr<VQDiscountDetail>> details;
    for (const char* code : {"CUSTOMER_DISCOUNT", "ITEM_MANUAL_DISCOUNT", "CUSTOMER_DISCOUNT"}) {
        details << std::make_shared<VQDiscountDetail>();
        details.last()->discountType = QString::fromLatin1(code);
    }
    VQNItemAssist::removeDiscountType(QStringLiteral("CUSTOMER_DISCOUNT"), details);
    ASSERT_EQ(details.size(), 1);
    EXPECT_EQ(details.first()->discountType, QStringLiteral("ITEM_MANUAL_DISCOUNT"));

    const QList<std::pair<QStringList, bool>> byRate = {
        {{}, false},
        {{QStringLiteral("PROMOTION_COMBO")}, false},
        {{QStringLiteral("PROMOTION_COMBO"), QStringLiteral("ENTIRE_DISCOUNT")}, true},
        {{QStringLiteral("PROMOTION_GIFT")}, true},
        {{QStringLiteral("ITEM_MANUAL_DISCOUNT")}, true},
    };
    for (const auto& [types, expected] : byRate) {
        VQItem line;
        line.discountTypes = types;
        EXPECT_EQ(VQNItemAssist::isPointByDiscountRateWithItem(line), expected) << types.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(LineBuildersTest, GiftLinesAndComboGrouping)
{
    VQMember member;
    member.discount = platform::Decimal(90);
    const auto gift = VQNItemAssist::createCustomerGiftItemFromProduct(a, 2, &member);
    EXPECT_EQ(gift->quantity, 2);
    EXPECT_EQ(gift->netAmount, platform::Decimal(0));
    EXPECT_EQ(gift->netProfit, platform::Decimal(0));
    EXPECT_EQ(gift->discount, platform::Decimal(100));
    EXPECT_EQ(gift->productUid, 1);
    EXPECT_EQ(gift->productSellingPrice, platform::Decimal(12));
    EXPECT_EQ(gift->productMemberPrice, platform::Decimal(11));
    EXPECT_EQ(gift->memberDiscount, platform::Decimal(90));
    EXPECT_NE(gift->orderUid, 0);
    EXPECT_EQ(VQNItemAssist::createCustomerGiftItemFromProduct(a, 1, nullptr)->memberDiscount, platform::Decimal(100));

    auto line = [](std::int64_t uid, std::int64_t group) {
        auto made = std::make_shared<VQItem>();
        made->uid = uid;
        made->comboGroupUid = group;
        return made;
    };
    const auto grouped = VQNItemAssist::groupingComboPromotionResults({line(1, 0), line(2, 7), line(3, 0)});
    QList<std::int64_t> uids;
    for (const auto& each : grouped)
        uids << each->uid;
    // A and C together, B alone; which group comes first is not fixed.
    EXPECT_TRUE(uids == (QList<std::int64_t>{1, 3, 2}) || uids == (QList<std::int64_t>{2, 1, 3}));
}

TEST_F(LineBuildersTest, ReservedProductsBecomeLinesPricedByTheirReservation)
{
    auto reserved = [](const char* productUid, const char* amount, const char* discount) {
        auto product = std::make_shared<VQNReservationDepositProduct>();
        product->productUid = QString::fromLatin1(productUid);
        product->quantity = QStringLiteral("2");
        product->appointAmount = QString::fromLatin1(amount);
        product->appointDiscount = QString::fromLatin1(discount);
        return product;
    };
    auto withAttribute = reserved("1", "0", "0");
    withAttribute->remarks = QStringLiteral("预约");
    auto attribute = std::make_shared<VQNReservationDepositProductAttribute>();
    attribute->productAttributeUid = QStringLiteral("31");
    attribute->attributeGroup = QStringLiteral("规格");
    attribute->attributeName = QStringLiteral("大杯");
    withAttribute->attributes = QList{attribute};

    const auto lines = VQNItemAssist::itemsByOrderUid(
        500, {withAttribute, reserved("1", "", "80"), reserved("404", "0", "0"), reserved("1", "30", "80")});
    ASSERT_EQ(lines.size(), 3); // the missing product is left out
    EXPECT_EQ(lines.at(0)->netAmount, platform::Decimal(24));
    EXPECT_EQ(lines.at(0)->discount, platform::Decimal(100));
    EXPECT_EQ(lines.at(1)->netAmount, dec("19.2"));
    EXPECT_EQ(lines.at(1)->discount, platform::Decimal(80));
    EXPECT_EQ(lines.at(2)->netAmount, platform::Decimal(30));
    for (const auto& line : lines) {
        EXPECT_EQ(line->orderUid, 500);
        EXPECT_EQ(line->quantity, 2);
        EXPECT_EQ(line->productName, QStringLiteral("商品1"));
        EXPECT_EQ(line->productMemberPrice, platform::Decimal(11));
    }
    EXPECT_NE(lines.at(0)->uid, lines.at(1)->uid);
    EXPECT_EQ(lines.at(0)->remark, QStringLiteral("预约"));
    ASSERT_EQ(lines.at(0)->existingRemark.size(), 1);
    const QJsonObject dict = lines.at(0)->existingRemark.first();
    EXPECT_EQ(dict.value(QStringLiteral("id")).toString(), QStringLiteral("31"));
    EXPECT_EQ(dict.value(QStringLiteral("price")).toString(), QStringLiteral("0"));
    EXPECT_EQ(dict.value(QStringLiteral("packageUid")).toString(), QStringLiteral(""));
    EXPECT_EQ(dict.value(QStringLiteral("name")).toString(), QStringLiteral("大杯"));
}

} // namespace linebuilders_test
