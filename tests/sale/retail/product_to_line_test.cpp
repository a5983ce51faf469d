#include "RetailFixture.h"

#include "catalog/VQCurrentProductManager.h"
#include "catalog/VQProductAttribute.h"
#include "sale/cart/VQNItem.h"
#include "sale/order/VQDiscountDetail.h"

namespace retailproducttest {

using retailtest::RetailTest;

// Sale starts at the stock when it is a fraction of one, else at 1; with the
// stock checks in force it starts at 1, and a stock under 1 then refuses.
TEST_F(RetailTest, StartingQuantityFollowsStockAndOption)
{
    struct Case {
        const char* stock;
        int stockBelowZero;
        std::int64_t mode;
        QList<double> lines;
    };
    const Case cases[] = {
        {"0.4", 0, 1, {0.4}}, {"-0.5", 0, 1, {0.5}}, {"0", 0, 1, {1}}, {"1", 0, 1, {1}}, {"3", 0, 1, {1}},
        {"3", 1, 1, {1}},     {"0.4", 1, 1, {}},      // 1 is asked, more than the stock
        {"0", 1, 2, {1}},     // refund: 1, no stock check
    };
    std::int64_t uid = 1000;
    for (const Case& c : cases) {
        engine->clearItems();
        enforceStock(c.stockBelowZero);
        retail->switchModeWithModeStatus(c.mode);
        auto product = addProduct(++uid, QStringLiteral("5"), {{QStringLiteral("stock"), QString::fromLatin1(c.stock)}});
        retail->didSelectProductWithProduct(product);
        settle();
        EXPECT_EQ(quantities(), c.lines) << "stock " << c.stock << " option " << c.stockBelowZero << " mode " << c.mode;
        EXPECT_EQ(retail->selectedProduct, product);
    }
}

TEST_F(RetailTest, ModeDispatchOfAPick)
{
    auto product = addProduct(1001, QStringLiteral("5"));
    auto casePack = addProduct(1002, QStringLiteral("50"), {{QStringLiteral("is_case_product"), 1}});
    for (std::int64_t mode : {3, 4, 7, 8, 10, 6, 0, 5, 9, 42}) {
        retail->switchModeWithModeStatus(mode);
        retail->actualTapProduct(product);
    }
    retail->switchModeWithModeStatus(6);
    retail->actualTapProduct(casePack);
    retail->actualTapProduct(nullptr);
    settle();
    EXPECT_EQ(events, (QStringList{QStringLiteral("stock editor 1001"), QStringLiteral("stock editor 1001"),
                                   QStringLiteral("stock editor 1001"), QStringLiteral("stock editor 1001"),
                                   QStringLiteral("stock editor 1001"), QStringLiteral("stock editor 1001")}));
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("原材料配方成品不能估清")});
    EXPECT_FALSE(engine->hasItem());
}

// A scale product takes the weight as its quantity, two decimals at most.
TEST_F(RetailTest, ScaleReadingBecomesTheQuantity)
{
    struct Case {
        const char* cookHouse3;
        const char* reading; // nullptr: no reading is asked for
        QList<double> lines;
    };
    const Case cases[] = {
        {"Y", "2.346", {2.35}}, {"y", "3.000kg", {3}}, {"Y", "", {}}, {"yes", nullptr, {1}}, {"", nullptr, {1}},
    };
    std::int64_t uid = 2000;
    for (const Case& c : cases) {
        engine->clearItems();
        auto product = addProduct(++uid, QStringLiteral("8"),
                                  {{QStringLiteral("cook_house_ip3"), QString::fromLatin1(c.cookHouse3)}});
        retail->didSelectProductWithProduct(product);
        settle();
        if (c.reading) {
            ASSERT_TRUE(scale->answer(QString::fromLatin1(c.reading))) << c.cookHouse3;
            settle();
        }
        EXPECT_TRUE(scale->waiting.empty()) << c.cookHouse3;
        EXPECT_EQ(quantities(), c.lines) << c.cookHouse3 << " " << (c.reading ? c.reading : "-");
    }
}

TEST_F(RetailTest, ReadingThatArrivesAfterAnotherPickIsDropped)
{
    auto weighed = addProduct(2101, QStringLiteral("8"), {{QStringLiteral("cook_house_ip3"), QStringLiteral("Y")}});
    auto other = addProduct(2102, QStringLiteral("3"));
    retail->didSelectProductWithProduct(weighed);
    retail->didSelectProductWithProduct(other);
    settle();
    ASSERT_TRUE(scale->answer(QStringLiteral("1.5")));
    settle();
    ASSERT_EQ(engine->itemCount(), 1);
    EXPECT_EQ(engine->itemAtIndex(0)->productUid, 2102);
    EXPECT_EQ(quantities(), QList<double>{1});

    // A mode change drops it as well.
    retail->didSelectProductWithProduct(weighed);
    retail->switchModeWithModeStatus(2);
    ASSERT_TRUE(scale->answer(QStringLiteral("1.5")));
    settle();
    EXPECT_EQ(engine->itemCount(), 1);
}

TEST_F(RetailTest, ManualDiscountFromTheDetailPopup)
{
    auto product = addProduct(3001, QStringLiteral("20"));
    retail->didSelectProductWithProduct(product);
    settle();
    retail->tapProductWithSummaryItem(tap(product, 2));
    ASSERT_EQ(quantities(), QList<double>{3});
    const auto line = engine->itemAtIndex(0);

    VQNItem copy;
    copy.itemUid = line->uid;
    copy.originalQuantity = 3;
    copy.quantity = 5;
    copy.discount = dec("85");
    copy.remarks = QStringLiteral("少冰");
    copy.guiderUids = QList<std::int64_t>{7};
    int redraws = 0;
    vm->refreshTableStatus.changes()->subscribe([&](const bool&) { ++redraws; });
    retail->modifyItemFromProductDetailView(copy, true);
    ASSERT_EQ(engine->itemCount(), 1);
    const auto edited = engine->itemAtIndex(0);
    EXPECT_EQ(quantities(), QList<double>{5});
    EXPECT_EQ(edited->discountTypes, QStringList{QStringLiteral("ITEM_MANUAL_DISCOUNT")});
    ASSERT_EQ(edited->discountDetails.size(), 1);
    EXPECT_EQ(edited->discountDetails.at(0)->discountType, QStringLiteral("ITEM_MANUAL_DISCOUNT"));
    EXPECT_EQ(edited->discountDetails.at(0)->discountRate, dec("85"));
    EXPECT_EQ(edited->discountDetails.at(0)->discountAmount, dec("3"));
    EXPECT_EQ(edited->remark, QStringLiteral("少冰"));
    EXPECT_EQ(edited->guiderUids, (QList<std::int64_t>{7}));
    EXPECT_EQ(redraws, 1);

    // A line that is gone meanwhile: nothing changes.
    copy.itemUid = 987654;
    retail->modifyItemFromProductDetailView(copy, true);
    EXPECT_EQ(quantities(), QList<double>{5});
    EXPECT_EQ(edited->discountDetails.size(), 1);
    EXPECT_EQ(redraws, 1);
}

TEST_F(RetailTest, ReadyRequestChecksStockOnlyInSale)
{
    enforceStock(1);
    auto product = addProduct(3101, QStringLiteral("4"), {{QStringLiteral("stock"), QStringLiteral("2")}});
    retail->tapProductWithSummaryItem(tap(product, 3));
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("该商品库存不足，无法购买")});
    EXPECT_FALSE(engine->hasItem());
    retail->switchModeWithModeStatus(2);
    retail->tapProductWithSummaryItem(tap(product, 3));
    EXPECT_EQ(quantities(), QList<double>{3});
}

} // namespace retailproducttest
