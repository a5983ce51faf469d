#include "RuleFixture.h"

#include "promotion/VQPromotionDBCacheOper.h"
#include "promotion/VQPromotionGift.h"
#include "promotion/VQPromotionProductSelectionRule.h"
#include "promotion/VQPromotionProductSelectionRuleItem.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/order/VQOrder.h"

#include <QPair>

#include <vector>

namespace {

using SelectionTest = RuleTest;
using Pairs = QList<QPair<std::int64_t, double>>;

Pairs pairs(const Items& items)
{
    Pairs out;
    for (const auto& item : items)
        out.append({item->productUid, item->quantity});
    return out;
}

std::shared_ptr<VQPromotionProductSelectionRuleItem> entry(const char* type, std::int64_t key, int includeType)
{
    auto item = std::make_shared<VQPromotionProductSelectionRuleItem>();
    item->entityType = QLatin1String(type);
    item->entityKey = key;
    item->includeType = includeType;
    return item;
}

} // namespace

TEST_F(SelectionTest, SetTextsKeepOnlyEntriesOfTwoFields)
{
    const struct {
        const char* text;
        Pairs lines;
    } cases[] = {
        {"1001:2|1002:1", {{1001, 2}, {1002, 1}}},
        {"1001:2|1001:5", {{1001, 2}, {1001, 5}}},
        {"1001:2|", {{1001, 2}}},
        {"|1001:2", {{1001, 2}}},
        {"1001", {}},
        {"1001:2:3", {}},
        {"", {}},
        {"abc:2", {{0, 2}}},
        {"1001:x", {{1001, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pairs(VQPromotionUtil::parseProductSetToItems(QLatin1String(c.text))), c.lines) << c.text;

    const struct {
        const char* text;
        int quantity;
    } quantities[] = {{"5001:3|5002:4", 3}, {"5001", 0}, {"x|5002:4", 4}, {"", 0}};
    for (const auto& c : quantities)
        EXPECT_EQ(VQPromotionUtil::getSelectionRuleItemQuantity(QLatin1String(c.text)), c.quantity) << c.text;
}

TEST_F(SelectionTest, RulesCoverLinesByProductCategoryAndTagEachLineOnce)
{
    addProduct({1001, 7});
    addProduct({1002, 7});
    addProduct({1003, 8});
    exec(QStringLiteral("insert into `producttagmapping`(`productUid`,`productTagUid`,`createdDateTime`) values"
                        "('1003','40','2026-01-01 00:00:00'),('9999','40','2026-01-01 00:00:00')"));
    const Items lines{productLine(1001, 1, "10"), productLine(1002, 1, "10"), productLine(1003, 1, "10"),
                      productLine(9999, 1, "10")};
    VQPromotionProductSelectionRule plain;
    VQPromotionProductSelectionRule all;
    all.isIncludeAll = true;

    const struct {
        const char* name;
        const VQPromotionProductSelectionRule* rule;
        QList<std::shared_ptr<VQPromotionProductSelectionRuleItem>> items;
        QList<std::int64_t> covered;
    } cases[] = {
        {"no rule", nullptr, {}, {1001, 1002, 1003, 9999}},
        {"neither include-all nor items", &plain, {}, {}},
        {"include-all, no items", &all, {}, {1001, 1002, 1003, 9999}},
        // A line without a catalogue product has no category to exclude it by.
        {"include-all less category 7", &all, {entry("category", 7, 2)}, {1003, 9999}},
        {"product and its category", &plain, {entry("product", 1001, 1), entry("category", 7, 1)}, {1001, 1002}},
        {"include-all and a product", &all, {entry("product", 1001, 1)}, {1001, 1002, 1003, 9999}},
        {"tag", &plain, {entry("productTag", 40, 1)}, {1003, 9999}},
        {"category less a product", &plain, {entry("category", 7, 1), entry("product", 1002, 2)}, {1001}},
        {"category less a tag", &plain, {entry("category", 8, 1), entry("productTag", 40, 2)}, {}},
        {"unknown include type", &plain, {entry("product", 1001, 3)}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(products(VQPromotionUtil::meetPromotionItemsInItems(lines, c.rule, c.items)), c.covered) << c.name;
    // The lines themselves, not copies.
    EXPECT_EQ(VQPromotionUtil::meetPromotionItemsInItems(lines, &plain, {entry("product", 1002, 1)}).first(), lines[1]);
}

TEST_F(SelectionTest, SelectionSetsNameIncludedProductsOnce)
{
    addSelectionRule(5001, false);
    addSelectionRule(5002, false);
    addSelectionItem(1, 5001, "product", 1001, 1);
    addSelectionItem(2, 5001, "product", 1002, 2);
    addSelectionItem(3, 5002, "product", 1001, 1);
    addSelectionItem(4, 5002, "product", 1003, 1);
    runData();
    EXPECT_EQ(pairs(VQPromotionUtil::parseRequireSelectionSetToRuleItem(QStringLiteral("5001:3|5002:4"))),
              (Pairs{{1001, 3}, {1003, 4}}));
    EXPECT_EQ(pairs(VQPromotionUtil::parseRequireSelectionSetToRuleItem(QStringLiteral("9:3|5002:1"))),
              (Pairs{{1001, 1}, {1003, 1}}));
}

TEST_F(SelectionTest, GiftSelectionsNeedBasketAndGiftUnits)
{
    VQPromotionGift gift;
    gift.basketProductOptionQuantity = 5;
    const Items required{line(1001, 2, "10")};
    const Items gifts{line(1001, 2, "10"), line(1002, 1, "10")};
    // U = 3 (the union counts product 1001 once), R = 2, G = 3.
    EXPECT_TRUE(VQPromotionUtil::isRequireSelectionItems(required, gifts, gift, 2, 1));
    EXPECT_FALSE(VQPromotionUtil::isRequireSelectionItems(required, gifts, gift, 2, 2));
    EXPECT_FALSE(VQPromotionUtil::isRequireSelectionItems({}, gifts, gift, 0, 0));
    // A required sum of exactly 0 counts as the row's basket quantity.
    EXPECT_TRUE(VQPromotionUtil::isRequireSelectionItems({line(1001, 0, "10")}, gifts, gift, 1, 0));
    gift.basketProductOptionQuantity = 0;
    EXPECT_FALSE(VQPromotionUtil::isRequireSelectionItems({line(1001, 0, "10")}, gifts, gift, 1, 0));

    VQOrder order;
    order.items = {line(1001, 2, "10"), line(1001, 5, "10", "100", QStringLiteral("R")), line(1002, 1, "10")};
    // Only the first sale line of a product counts.
    EXPECT_FALSE(VQPromotionUtil::isSelectionItems({line(1001, 1, "0")}, order, 3));
    EXPECT_TRUE(VQPromotionUtil::isSelectionItems({line(1001, 1, "0"), line(1002, 1, "0")}, order, 3));
    EXPECT_TRUE(VQPromotionUtil::isSelectionItems({}, order, 8));
    EXPECT_TRUE(VQPromotionUtil::isSelectionItems({}, VQOrder(), 0));
    EXPECT_FALSE(VQPromotionUtil::isRequiredItems({line(1001, 3, "0")}, order));
    EXPECT_TRUE(VQPromotionUtil::isRequiredItems({line(1001, 2, "0"), line(1002, 1, "0")}, order));
    EXPECT_FALSE(VQPromotionUtil::isRequiredItems({line(1003, 1, "0")}, order));
    EXPECT_TRUE(VQPromotionUtil::isRequiredItems({}, order));
}
