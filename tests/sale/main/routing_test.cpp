// A tap on the grid: which chooser or popup it opens, which product it ends
// with, and the taps that are refused or ignored.
#include "MainFixture.h"

#include "catalog/VQProduct.h"
#include "catalog/VQType.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "orders/VQOrderNotice.h"

namespace mainrouting_test {

using maintest::MainTest;

class MainRoutingTest : public MainTest {
public:
    void SetUp() override
    {
        MainTest::SetUp();
        food = std::make_shared<VQType>();
        food->uid = 1;
        food->name = QStringLiteral("Food");
        main->types = {food};
        main->selectedTypeIndex.set(0);
    }

    // A product of category 1 (or the one given) with style prefix and SPU.
    std::shared_ptr<VQProduct> product(std::int64_t uid, const QString& pre = QString(), const QString& spu = QString(),
                                       std::int64_t category = 1)
    {
        QVariantMap more{{QStringLiteral("type_uid"), QString::number(category)}};
        if (!pre.isNull()) {
            more.insert(QStringLiteral("pre_barcode"), pre);
            more.insert(QStringLiteral("code"), QString(pre + QString::number(uid)));
        }
        if (!spu.isNull())
            more.insert(QStringLiteral("attribute5"), spu);
        return addProduct(uid, QStringLiteral("10"), more);
    }
    static void place(std::int64_t productUid, int position, int hidden = 0)
    {
        exec(QStringLiteral("insert into `product_option`(`productUid`,`productOrder`,`hideFromEShop`) values(?,?,?)"),
             {QString::number(productUid), position, hidden});
    }

    std::shared_ptr<VQType> food;
};

TEST_F(MainRoutingTest, NoCategoryChosenOrRowOutsideTheGridDoesNothing)
{
    main->products = {product(11)};
    for (std::int64_t index : {VQNMainViewModel::kNotFound, std::int64_t(1), std::int64_t(-1)}) {
        main->selectedTypeIndex.set(index);
        main->didSelectProductWithIndexRow(0);
    }
    main->selectedTypeIndex.set(0);
    main->didSelectProductWithIndexRow(1);
    settle();
    EXPECT_EQ(sounds(), 0);
    EXPECT_TRUE(lines().isEmpty());
    main->didSelectProductWithIndexRow(0);
    settle();
    EXPECT_EQ(sounds(), 1);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("11x1")});
}

TEST_F(MainRoutingTest, StyleVariantsOfTheTappedCategoryInStoreOrder)
{
    auto tapped = product(11, QStringLiteral("P-"));
    product(12, QStringLiteral("P-"));
    product(13, QStringLiteral("P-"));
    product(14, QStringLiteral("P-"), QString(), 2); // same style, other category
    product(15, QStringLiteral("Q-"));               // a style of one
    place(13, 1);
    place(11, 2);
    place(12, 3);
    main->products = {tapped, VQProductDao::findByUid(15)};
    main->didSelectProductWithIndexRow(0);
    ASSERT_EQ(events, QStringList{QStringLiteral("variants 0 sale [13,11,12]")});
    EXPECT_TRUE(lines().isEmpty());
    respond(chooser.at(2), 0);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("12x1")});

    main->didSelectProductWithIndexRow(1); // no chooser for one product
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("12x1"), QStringLiteral("15x1")}));
}

TEST_F(MainRoutingTest, SpuVariantsWithoutHiddenOnesAndChoosersPerMode)
{
    auto tapped = product(21, QString(), QStringLiteral("S1"));
    product(22, QString(), QStringLiteral("S1"));
    place(22, 1, 1); // hidden from the web shop
    main->didSelectProductWithProduct(tapped, 0);
    EXPECT_TRUE(events.isEmpty()); // the only variant shown: no chooser
    EXPECT_EQ(lines(), QStringList{QStringLiteral("21x1")});

    product(23, QString(), QStringLiteral("S1"));
    auto styled = product(31, QStringLiteral("P-"));
    product(32, QStringLiteral("P-"));
    struct Case {
        std::int64_t mode;
        QStringList events;
    };
    const Case cases[] = {
        {1, {"variants 0 sale [21,23]", "variants 0 sale [31,32]"}},
        {2, {"variants 0 other [21,23]", "variants 0 other [31,32]"}},
        {6, {"stock editor 21", "variants 0 other [31,32]"}}, // style only
        {3, {"stock editor 21", "stock editor 31"}},          // neither
    };
    for (const Case& c : cases) {
        events.clear();
        setMode(c.mode);
        main->didSelectProductWithProduct(tapped, 0);
        main->didSelectProductWithProduct(styled, 0);
        EXPECT_EQ(events, c.events) << c.mode;
    }
}

TEST_F(MainRoutingTest, StyleChoiceGoesOnToItsSpuVariants)
{
    auto tapped = product(41, QStringLiteral("P-"));
    auto chosen = product(42, QStringLiteral("P-"), QStringLiteral("S4"));
    product(43, QString(), QStringLiteral("S4"));
    main->didSelectProductWithProduct(tapped, 1);
    ASSERT_EQ(events, QStringList{QStringLiteral("variants 1 sale [41,42]")});
    respond(chosen, 1);
    EXPECT_EQ(events.last(), QStringLiteral("variants 1 sale [42,43]"));
    respond(chosen, 1);
    EXPECT_TRUE(lines().isEmpty()); // a photo tap ends in the product detail
    EXPECT_EQ(events.last(), QStringLiteral("detail 42"));
}

TEST_F(MainRoutingTest, AnOnlineOrderInTheCartRefusesEveryProductTap)
{
    auto plain = product(11);
    auto combo = std::make_shared<VQPromotionComboGroup>();
    combo->uid = 60;
    main->products = {plain, combo, std::make_shared<VQProduct>()};
    for (int way = 0; way < 2; ++way) {
        if (way == 0)
            dvm->orderNotice.set(std::make_shared<VQOrderNotice>());
        else {
            dvm->orderNotice.set(nullptr);
            engine->payFlag = 1; // a parked online order taken over
        }
        for (std::int64_t mode : {1, 3}) {
            setMode(mode);
            main->didSelectProductWithIndexRow(0);
        }
    }
    main->didSelectProductWithIndexRow(1);
    main->didSelectProductWithIndexRow(2);
    settle();
    EXPECT_EQ(alerts(), QStringList(4, QStringLiteral("网络订单商品不能添加商品")));
    EXPECT_EQ(events, (QStringList{QStringLiteral("combo 60"), QStringLiteral("new product 1")}));
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(MainRoutingTest, CombosPassProductsAndTheAddTile)
{
    auto combo = std::make_shared<VQPromotionComboGroup>();
    combo->uid = 60;
    auto card = product(70);
    auto offer = std::make_shared<VQLocalPassProductPromotion>();
    offer->productUid = 70;
    offer->price = dec("30");
    offer->product = card;
    main->products = {combo, offer, std::make_shared<VQProduct>()};

    setMode(3);
    main->didSelectProductWithIndexRow(0);          // a combo tile opens its popup in any mode
    main->didSelectProductWithProduct(combo, 1);    // routed: only in modes 1, 2 and 9
    main->didSelectProductWithIndexRow(2);          // the add-product tile
    settle();
    EXPECT_EQ(events, (QStringList{QStringLiteral("combo 60"), QStringLiteral("new product 1")}));
    EXPECT_EQ(sounds(), 1);

    setMode(1);
    main->didSelectProductWithIndexRow(1); // a tile tap: its product at its own price
    ASSERT_EQ(engine->itemCount(), 1);
    EXPECT_EQ(engine->itemAtIndex(0)->productSellingPrice, dec("10"));
    main->didSelectProductWithProduct(offer, 1); // a photo tap: at the pass price
    ASSERT_TRUE(detail && detail->product);
    EXPECT_EQ(detail->product->uid, 70);
    EXPECT_EQ(detail->unitPrice, dec("30"));
    settle();
    EXPECT_EQ(sounds(), 3);
}

} // namespace mainrouting_test
