// Combos: the stock test before the popup and its results in the cart; the
// product detail popup's new and changed lines.
#include "MainFixture.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductAttribute.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/order/VQDiscountDetail.h"

namespace maincombos_test {

using maintest::MainTest;

class MainCombosTest : public MainTest {
public:
    void SetUp() override
    {
        MainTest::SetUp();
        exec(QStringLiteral("insert into `promotion_rule`(`uid`,`start_date`,`end_date`,`enabled`) values"
                            "('50','2000-01-01 00:00:00','2999-01-01 00:00:00',1)"));
        group = std::make_shared<VQPromotionComboGroup>();
        group->uid = 41;
    }
    static void comboRow(std::int64_t uid, std::int64_t productUid, double quantity)
    {
        exec(QStringLiteral("insert into `promotion_combos`(`uid`,`rule_uid`,`product_uid`,`product_quantity`,"
                            "`combo_group_uid`,`combo_price`) values(?,'50',?,?,'41','19.9')"),
             {QString::number(uid), QString::number(productUid), quantity});
    }
    // A pick of `combos` combos of group 41 holding one of each product, as the popup makes it.
    static VQOrderManager::ComboPick pick(std::int32_t combos, const QList<std::shared_ptr<VQProduct>>& chosen)
    {
        VQOrderManager::ComboPick pick;
        pick.comboGroupUid = 41;
        pick.groupBatchUid = VQNRandomDigitManager::simpleRandomDigit();
        pick.quantity = combos;
        pick.comboPrice = dec("19.9");
        for (const auto& product : chosen) {
            auto request = std::make_shared<VQSummaryItem>(tap(product));
            request->comboGroupUid = 41;
            request->groupBatchUId = pick.groupBatchUid;
            request->package = std::make_shared<VQItemPackage>();
            request->package->promotionComboGroupUId = 41;
            request->package->groupBatchUId = pick.groupBatchUid;
            request->package->qty = combos;
            request->package->sellPrice = pick.comboPrice;
            request->package->price = pick.comboPrice * platform::Decimal(combos);
            pick.summaryItems << request;
        }
        return pick;
    }
    // The working copy of the cart's line at the index, as the detail popup opens it.
    VQNItem copyOf(std::int64_t index) const
    {
        const auto line = engine->itemAtIndex(index);
        VQNItem copy;
        copy.itemUid = line->uid;
        copy.order = line->order;
        copy.product = line->product();
        copy.quantity = copy.originalQuantity = line->quantity;
        copy.unitPrice = line->productSellingPrice;
        copy.discount = line->discount;
        copy.groupBatchUId = line->groupBatchUId;
        return copy;
    }
    static QStringList types(const VQItem& line)
    {
        QStringList out;
        for (const auto& detail : line.discountDetails)
            out << detail->discountType + QLatin1Char(' ') + detail->discountAmount.stringValue();
        return out;
    }

    std::shared_ptr<VQPromotionComboGroup> group;
};

TEST_F(MainCombosTest, ComboIsRefusedOnlyWhenNoneOfItsProductsCanBeSold)
{
    enforceStock(1);
    addProduct(1, QStringLiteral("10"), {{QStringLiteral("stock"), QStringLiteral("0")}});
    addProduct(2, QStringLiteral("6"), {{QStringLiteral("stock"), QStringLiteral("1")}});
    addProduct(3, QStringLiteral("8"), {{QStringLiteral("stock"), QStringLiteral("5")}});
    main->didSelectPromotionComboGroup(group); // no rows valid now: the popup opens
    comboRow(501, 1, 1);
    comboRow(502, 2, 2); // needs two, one in stock
    main->didSelectPromotionComboGroup(group);
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("该套餐促销包含的商品库存不足，无法购买")});
    comboRow(503, 99, 1); // a deleted product is not short: the popup opens
    main->didSelectPromotionComboGroup(group);
    exec(QStringLiteral("delete from `promotion_combos` where `uid`='503'"));
    comboRow(504, 3, 1);
    main->didSelectPromotionComboGroup(group); // one of them can be sold
    exec(QStringLiteral("delete from `promotion_combos` where `uid`='504'"));
    setMode(9); // appending is not a sale: nothing is short
    main->didSelectPromotionComboGroup(group);
    settle();
    EXPECT_EQ(events, QStringList(4, QStringLiteral("combo 41")));
    EXPECT_EQ(alerts().size(), 1);
}

TEST_F(MainCombosTest, RemovingAComboRemovesEveryBatch)
{
    useNewComboDisplay(true);
    auto a = addProduct(1, QStringLiteral("10"));
    auto b = addProduct(2, QStringLiteral("6"));
    auto plain = addProduct(3, QStringLiteral("8"));
    int reloads = 0;
    dvm->refreshTableStatus.changes()->subscribe([&](const bool& value) { reloads += value ? 1 : 0; });
    main->addFromComboView(pick(1, {a, b}));
    main->addFromComboView(pick(2, {a}));
    main->tapProductWithProduct(plain);
    ASSERT_EQ(engine->promotion->lockPromotionComboGroups.size(), 2);
    main->removeFromComboView(41);
    EXPECT_TRUE(engine->promotion->lockPromotionComboGroups.isEmpty());
    EXPECT_EQ(lines(), QStringList{QStringLiteral("3x1")});
    EXPECT_EQ(reloads, 4);
    main->refreshComputePromotion();
    EXPECT_EQ(lines(), QStringList{QStringLiteral("3x1")});
}

TEST_F(MainCombosTest, NewLineFromTheDetailPopup)
{
    auto product = addProduct(5, QStringLiteral("12"));
    VQNItem copy;
    copy.product = product;
    copy.quantity = 2;
    copy.unitPrice = dec("11");
    copy.discount = dec("90");
    copy.remarks = QStringLiteral("少冰");
    auto attribute = std::make_shared<VQProductAttribute>();
    attribute->uid = 7;
    attribute->attributeName = QStringLiteral("辣");
    attribute->attributeValue = QStringLiteral("1");
    copy.productAttributes = QList<std::shared_ptr<VQProductAttribute>>{attribute};
    copy.guiderUids = QList<std::int64_t>{4};
    main->addItemFromNItem(copy);
    ASSERT_EQ(engine->itemCount(), 1);
    const auto line = engine->itemAtIndex(0);
    EXPECT_EQ(line->quantity, 2);
    EXPECT_EQ(line->productSellingPrice, dec("11"));
    EXPECT_EQ(line->discount, dec("90"));
    EXPECT_EQ(line->remark, QStringLiteral("少冰"));
    ASSERT_EQ(line->existingRemark.size(), 1);
    EXPECT_EQ(line->existingRemark.first().value(QStringLiteral("name")).toString(), QStringLiteral("辣"));
    EXPECT_EQ(line->guiderUids, (QList<std::int64_t>{4}));
}

TEST_F(MainCombosTest, ChangedLineFromTheDetailPopup)
{
    auto product = addProduct(5, QStringLiteral("10"));
    addLine(product, 3);
    VQNItem copy = copyOf(0);
    copy.quantity = 1;
    copy.remarks = QStringLiteral("去葱");
    main->modifyItemFromProductDetailView(copy, false);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("5x1")}); // 3 -> 1: by -2
    EXPECT_TRUE(engine->itemAtIndex(0)->discountDetails.isEmpty());
    EXPECT_EQ(engine->itemAtIndex(0)->remark, QStringLiteral("去葱"));

    // A member discount is replaced by the manual one, computed on the new price.
    {
        const auto shown = engine->itemAtIndex(0);
        shown->discountTypes << QStringLiteral("CUSTOMER_DISCOUNT");
        auto member = std::make_shared<VQDiscountDetail>();
        member->discountType = QStringLiteral("CUSTOMER_DISCOUNT");
        member->discountAmount = dec("1");
        shown->discountDetails << member;
        ASSERT_EQ(types(*engine->itemAtIndex(0)), QStringList{QStringLiteral("CUSTOMER_DISCOUNT 1")});
    }
    copy = copyOf(0);
    copy.discount = dec("80");
    main->modifyItemFromProductDetailView(copy, true);
    auto line = engine->itemAtIndex(0);
    EXPECT_TRUE(line->discountTypes.contains(QStringLiteral("ITEM_MANUAL_DISCOUNT")));
    EXPECT_FALSE(line->discountTypes.contains(QStringLiteral("CUSTOMER_DISCOUNT")));
    EXPECT_EQ(types(*line), QStringList{QStringLiteral("ITEM_MANUAL_DISCOUNT 2")});

    // A second manual discount, at a new price, replaces the first.
    copy = copyOf(0);
    copy.unitPrice = dec("20");
    copy.discount = dec("50");
    main->modifyItemFromProductDetailView(copy, true);
    line = engine->itemAtIndex(0);
    EXPECT_EQ(types(*line), QStringList{QStringLiteral("ITEM_MANUAL_DISCOUNT 10")});
    EXPECT_EQ(line->discountTypes.count(QStringLiteral("ITEM_MANUAL_DISCOUNT")), 1);
    EXPECT_EQ(line->productSellingPrice, dec("20"));

    // A copy whose line has gone changes nothing.
    copy.itemUid = 987654;
    copy.quantity = 9;
    main->modifyItemFromProductDetailView(copy, false);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("5x1")});
}

TEST_F(MainCombosTest, LockedComboLineChangesOnlyRemarksAttributesAndGuiders)
{
    useNewComboDisplay(true);
    auto a = addProduct(1, QStringLiteral("10"));
    main->addFromComboView(pick(1, {a}));
    const auto& groups = engine->promotion->lockPromotionComboGroups;
    ASSERT_EQ(groups.size(), 1);
    const auto inGroup = groups.first()->items.first();
    VQNItem copy;
    copy.itemUid = inGroup->uid;
    copy.groupBatchUId = inGroup->groupBatchUId;
    copy.product = a;
    copy.originalQuantity = 1;
    copy.quantity = 5;
    copy.unitPrice = dec("1");
    copy.discount = dec("10");
    copy.remarks = QStringLiteral("打包");
    copy.guiderUids = QList<std::int64_t>{8};
    main->modifyItemFromProductDetailView(copy, true);
    const auto after = engine->promotion->lockPromotionComboGroups.first()->items.first();
    EXPECT_EQ(after->remark, QStringLiteral("打包"));
    EXPECT_EQ(after->guiderUids, (QList<std::int64_t>{8}));
    EXPECT_EQ(after->quantity, 1);
    EXPECT_TRUE(after->discountDetails.isEmpty());
    EXPECT_NE(after->productSellingPrice, dec("1"));

    // An unknown uid inside the combos changes nothing.
    copy.itemUid = 424242;
    main->modifyItemFromProductDetailView(copy, false);
    EXPECT_EQ(engine->promotion->lockPromotionComboGroups.first()->items.size(), 1);
}

} // namespace maincombos_test
