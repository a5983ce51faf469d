// A tapped product becoming a cart line: the refusals, the quantity a tap
// adds and the stock test for it, the modes, and ready-made requests.
#include "MainFixture.h"

#include "catalog/VQProduct.h"
#include "sale/main/VQCustomerPointExchangeProductUIManager.h"

namespace mainadd_test {

using maintest::MainTest;

TEST_F(MainTest, RefusalsOfATap)
{
    enforceStock(1);
    auto mixed = addProduct(11, QStringLiteral("5"), {{QStringLiteral("attribute9"), QStringLiteral("1")}});
    auto empty = addProduct(12, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("0")}});
    auto recipe = addProduct(13, QStringLiteral("5"), {{QStringLiteral("is_case_product"), 1}});
    auto plain = addProduct(14, QStringLiteral("5"));
    struct Case {
        std::int64_t mode;
        std::shared_ptr<VQProduct> product;
        const char* alert; // nullptr: no alert
        QStringList lines;
    };
    const Case cases[] = {
        {9, mixed, "商品11是混售商品", {}},
        {3, mixed, "商品11是混售商品", {}}, // before the mode's own handling
        {1, empty, "该商品库存不足，无法购买", {}},
        {9, empty, nullptr, {"12x1"}},  // appending does not test the stock as a sale
        {2, empty, nullptr, {"12x1"}},  // refund: no stock test, one
        {6, recipe, "原材料配方成品不能估清", {}},
        {5, plain, nullptr, {}},        // delivery request: nothing
    };
    for (const Case& c : cases) {
        engine->clearItems();
        prompts = testsupport::ScriptedPrompts::install();
        events.clear();
        const auto before = main->selectedProduct;
        setMode(c.mode);
        main->tapProductWithProduct(c.product);
        settle();
        EXPECT_EQ(alerts(), c.alert ? QStringList{QString::fromUtf8(c.alert)} : QStringList()) << c.mode;
        EXPECT_EQ(lines(), c.lines) << c.mode;
        EXPECT_TRUE(events.isEmpty()) << c.mode;
        if (c.product == mixed)
            EXPECT_EQ(main->selectedProduct, before) << "a mixed-sale refusal keeps the earlier product";
        else
            EXPECT_EQ(main->selectedProduct, c.product) << c.mode;
    }
    main->tapProductWithProduct(nullptr);
}

TEST_F(MainTest, NoSaleModesHandTheProductOn)
{
    auto plain = addProduct(14, QStringLiteral("5"));
    for (std::int64_t mode : {3, 8, 6}) {
        setMode(mode);
        main->tapProductWithProduct(plain);
    }
    EXPECT_EQ(events, QStringList(3, QStringLiteral("stock editor 14")));
    // Transfer-in, goods ordering and purchasing each put an entry in the mode's list.
    for (std::int64_t mode : {4, 7, 10}) {
        dvm->modeStatus.set(mode);
        manager->modeDataList()->clear();
        setMode(mode);
        main->tapProductWithProduct(plain);
        EXPECT_EQ(manager->modeDataList()->size(), 1) << mode;
    }
    setMode(42);
    main->tapProductWithProduct(plain);
    EXPECT_EQ(events.size(), 3);
    EXPECT_TRUE(lines().isEmpty());
}

// The quantity a tap adds and the stock it is tested against.
TEST_F(MainTest, QuantityOfATapAndItsStockTest)
{
    struct Case {
        const char* stock;
        int stockBelowZero;
        double already; // a line holding this much before the tap
        QStringList lines;
        bool refused;
    };
    const Case cases[] = {
        {"100", 1, 0, {"%1x1"}, false},
        {"1.5", 1, 0.5, {"%1x1.5"}, false},  // a line of half a unit grows by one
        {"1.4", 1, 0.5, {"%1x0.5"}, true},   // ... tested for that one
        {"0.5", 1, 0, {}, true},             // one would be more than the stock
        {"0.5", 1, 0.5, {"%1x0.5"}, true},   // the half left is already in the cart
        {"-3", 1, 0, {}, true},
        {"-3", 0, 0, {"%1x1"}, false},       // no stock limit: one
        {"0.5", 0, 0, {"%1x1"}, false},
    };
    std::int64_t uid = 100;
    for (const Case& c : cases) {
        engine->clearItems();
        prompts = testsupport::ScriptedPrompts::install();
        enforceStock(c.stockBelowZero);
        auto product = addProduct(++uid, QStringLiteral("5"), {{QStringLiteral("stock"), QString::fromLatin1(c.stock)}});
        if (c.already > 0)
            addLine(product, c.already);
        main->tapProductWithProduct(product);
        settle();
        QStringList expected;
        for (const QString& line : c.lines)
            expected << line.arg(uid);
        EXPECT_EQ(lines(), expected) << c.stock << " after " << c.already;
        EXPECT_EQ(alerts().size(), c.refused ? 1 : 0) << c.stock << " after " << c.already;
    }
}

TEST_F(MainTest, TimedServiceStartsAtItsMinimum)
{
    VQNTradeVersionControl::setVersion(3); // life services
    auto service = addProduct(31, QStringLiteral("20"));
    exec(QStringLiteral("insert into `product_common_attribute`(`productUid`,`isTiming`,`minutesForSalePrice`,"
                        "`atLeastMinutes`) values('31',1,30,90)"));
    main->tapProductWithProduct(service);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("31x3")});
    main->tapProductWithProduct(service);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("31x4")});
}

TEST_F(MainTest, EveryAddPassesThePointExchangeAndReloadsTheCart)
{
    auto plain = addProduct(14, QStringLiteral("5"));
    int reloads = 0;
    dvm->refreshTableStatus.changes()->subscribe([&](const bool& value) { reloads += value ? 1 : 0; });
    const int asked = VQCustomerPointExchangeProductUIManager::verifiedCount();
    main->tapProductWithProduct(plain);
    main->tapProductWithSummaryItem(tap(plain, 2.5));
    EXPECT_EQ(VQCustomerPointExchangeProductUIManager::verifiedCount(), asked + 2);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("14x3.5")});
    EXPECT_EQ(reloads, 2);
    main->refreshComputePromotion();
    EXPECT_EQ(reloads, 3);
}

TEST_F(MainTest, ReadyRequestIsTestedForItsQuantityInEveryMode)
{
    enforceStock(1);
    auto product = addProduct(41, QStringLiteral("4"), {{QStringLiteral("stock"), QStringLiteral("2")}});
    main->tapProductWithSummaryItem(tap(product, 1.5));
    main->tapProductWithSummaryItem(tap(product, 0.6));
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("该商品库存不足，无法购买")});
    EXPECT_EQ(lines(), QStringList{QStringLiteral("41x1.5")});
    setMode(2); // refund: the test is not one of a sale
    main->tapProductWithSummaryItem(tap(product, 3));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("41x4.5")});
}

TEST_F(MainTest, RequiredAttributesOpenTheChooserInsteadOfAdding)
{
    auto product = addProduct(51, QStringLiteral("8"));
    makeRequired(51);
    main->tapProductWithProduct(product);
    EXPECT_EQ(events, QStringList{QStringLiteral("attributes 51")});
    EXPECT_TRUE(lines().isEmpty());
    main->addItemForProduct(tap(product)); // the chooser's request
    EXPECT_EQ(lines(), QStringList{QStringLiteral("51x1")});
}

} // namespace mainadd_test
