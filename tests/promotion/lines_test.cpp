#include "EngineFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "promotion/VQComboControl.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/order/VQDiscountDetail.h"

#include <QSet>

namespace {

struct Piece {
    double quantity;
    QString remark;
};

std::vector<Piece> piecesOf(const Items& items)
{
    std::vector<Piece> pieces;
    for (const auto& item : items)
        pieces.push_back({item->quantity, item->remark});
    return pieces;
}

void expectPieces(const Items& items, const std::vector<Piece>& expected)
{
    const auto actual = piecesOf(items);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(actual[i].quantity, expected[i].quantity) << "piece " << i;
        EXPECT_EQ(actual[i].remark, expected[i].remark) << "piece " << i;
        // Every piece is priced at its own quantity.
        EXPECT_EQ(items[i]->netAmount, items[i]->productSellingPrice * platform::Decimal::fromDouble(expected[i].quantity))
            << "piece " << i;
    }
}

} // namespace

using LinesTest = EngineTest;

TEST_F(LinesTest, CollectingAndFoldingKeepTheFirstLinesAndSumQuantities)
{
    auto first = line(1001, 1, "10");
    first->promotionUid = 7;
    auto second = line(1001, 5, "10");
    second->promotionUid = 8;
    Items list{first, second};
    VQPromotionUtil::addItem(line(1001, 2, "10"), list);
    EXPECT_EQ(list.size(), 2);
    EXPECT_DOUBLE_EQ(first->quantity, 3);
    EXPECT_DOUBLE_EQ(second->quantity, 5);

    Items empty;
    auto added = line(1002, 1, "4");
    VQPromotionUtil::addItem(added, empty);
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty.first(), added);

    auto a = line(1001, 1, "10");
    auto b = line(1001, 2, "10");
    auto c = withAttribute(line(1001, 1, "10"), "9", "1");
    const Items folded = VQPromotionUtil::mergeQuantityWithItems({a, b, c});
    ASSERT_EQ(folded.size(), 2);
    EXPECT_EQ(folded[0], a);
    EXPECT_DOUBLE_EQ(a->quantity, 3);
    EXPECT_DOUBLE_EQ(b->quantity, 2);
    EXPECT_EQ(folded[1], c);

    const Items passed = VQPromotionUtil::processItems({a, b, c});
    EXPECT_EQ(passed, (Items{a, b, c}));
    EXPECT_TRUE(VQPromotionUtil::processItems({}).isEmpty());
}

TEST_F(LinesTest, PromotedLineIsLaidBackOntoTheEnteredLines)
{
    // Two entered lines of one product: the promoted 3 draw 1 from A, 2 from B.
    Items pool{line(1001, 1, "10", "100", QStringLiteral("A")), line(1001, 5, "10", "100", QStringLiteral("B"))};
    Items out;
    auto promoted = line(1001, 3, "10", "80");
    VQPromotionUtil::newProcessRemarkForPromotion(*promoted, pool, out, true);
    expectPieces(out, {{1, QStringLiteral("A")}, {2, QStringLiteral("B")}});
    EXPECT_DOUBLE_EQ(promoted->quantity, 3);
    EXPECT_EQ(out[0]->discount, dec("80"));
    ASSERT_EQ(pool.size(), 1);
    EXPECT_DOUBLE_EQ(pool[0]->quantity, 3);
    EXPECT_EQ(pool[0]->remark, QStringLiteral("B"));

    // More promoted than entered: the rest is kept without remarks, not lost.
    Items small{line(1001, 3, "10", "100", QStringLiteral("C"))};
    Items out2;
    VQPromotionUtil::newProcessRemarkForPromotion(*line(1001, 5, "10"), small, out2, true);
    expectPieces(out2, {{3, QStringLiteral("C")}, {2, QString()}});
    EXPECT_TRUE(small.isEmpty());

    // Batches must agree without automatic matching: no entered line is drawn on.
    auto entered = line(1001, 2, "10", "100", QStringLiteral("D"));
    entered->groupBatchUId = 7;
    Items batchPool{entered};
    auto batchPromoted = line(1001, 2, "10");
    batchPromoted->groupBatchUId = 9;
    Items out3;
    VQPromotionUtil::newProcessRemarkForPromotion(*batchPromoted, batchPool, out3, false);
    expectPieces(out3, {{2, QString()}});
    EXPECT_DOUBLE_EQ(entered->quantity, 2);

    // An empty pool adds the whole line.
    Items none;
    Items out4;
    VQPromotionUtil::newProcessRemarkForPromotion(*line(1001, 1, "3"), none, out4, true);
    expectPieces(out4, {{1, QString()}});
}

TEST_F(LinesTest, ManualLineTakesRemarksInOnePass)
{
    Items pool{line(1001, 1, "10", "100", QStringLiteral("A")), line(1001, 1, "10", "100", QStringLiteral("B"))};
    auto manual = line(1001, 3, "10", "80");
    Items out;
    VQPromotionUtil::processRemarkForManual(manual, pool, out, true);
    expectPieces(out, {{1, QStringLiteral("A")}, {1, QStringLiteral("B")}, {1, QString()}});
    EXPECT_DOUBLE_EQ(manual->quantity, 1);
    EXPECT_TRUE(pool.isEmpty());

    // A line of a combo pick is not drawn on without automatic matching.
    auto comboLine = line(1002, 2, "5", "100", QStringLiteral("K"));
    comboLine->groupBatchUId = 4;
    Items comboPool{comboLine};
    auto manual2 = line(1002, 2, "5", "90");
    Items out2;
    VQPromotionUtil::processRemarkForManual(manual2, comboPool, out2, false);
    expectPieces(out2, {{2, QString()}});
    EXPECT_DOUBLE_EQ(comboLine->quantity, 2);
}

TEST_F(LinesTest, FiltersCutIntoUnitsOnlyWithMergingOff)
{
    setMergeProduct(false);
    struct Case {
        double quantity;
        std::vector<double> pieces;
        double left;
    };
    for (const Case& c : std::vector<Case>{{3, {1, 1, 1}, 1}, {2.5, {1, 1, 0.5}, 0.5}, {0.4, {0.4}, 0.4}, {0, {}, 0}}) {
        Items pool{line(1001, 10, "10")};
        auto promoted = line(1001, c.quantity, "10");
        const Items out = VQPromotionUtil::filterItemsForPromotion({promoted}, pool);
        ASSERT_EQ(out.size(), c.pieces.size()) << c.quantity;
        for (std::size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_DOUBLE_EQ(out[i]->quantity, c.pieces[i]) << c.quantity;
        EXPECT_DOUBLE_EQ(promoted->quantity, c.left) << c.quantity;
        EXPECT_DOUBLE_EQ(pool[0]->quantity, 10 - c.quantity) << c.quantity;
    }

    // A combo pick line stays whole for promotions, and is cut when no bundle took it.
    auto makeBatch = [] {
        auto item = line(1001, 2, "10");
        item->groupBatchUId = 12;
        return item;
    };
    Items pool{makeBatch()};
    expectPieces(VQPromotionUtil::filterItemsForPromotion({makeBatch()}, pool), {{2, QString()}});
    Items pool2{makeBatch()};
    expectPieces(VQPromotionUtil::filterItems({makeBatch()}, pool2), {{1, QString()}, {1, QString()}});
}

TEST_F(LinesTest, MergingOnLaysTheWholeLineBackOverEveryEnteredLine)
{
    Items pool{line(1001, 1, "10", "100", QStringLiteral("A")), line(1001, 2, "10", "100", QStringLiteral("B"))};
    const Items out = VQPromotionUtil::filterItemsForPromotion({line(1001, 3, "10")}, pool);
    expectPieces(out, {{1, QStringLiteral("A")}, {2, QStringLiteral("B")}});
    EXPECT_TRUE(pool.isEmpty());
}

TEST_F(LinesTest, LookupsAndCopies)
{
    const Items cart{line(1001, 5, "10"), line(1002, 1, "3"), line(1001, 2, "10")};
    EXPECT_EQ(VQPromotionUtil::itemWithProductUid(1001, cart), cart[0]);
    EXPECT_EQ(VQPromotionUtil::itemWithProductUid(9999, cart), nullptr);
    const Items copies = VQPromotionUtil::itemsWithProductUid(1001, cart);
    ASSERT_EQ(copies.size(), 2);
    EXPECT_NE(copies[0], cart[0]);
    EXPECT_DOUBLE_EQ(copies[1]->quantity, 2);

    const Items selected = VQPromotionUtil::itemsCopyFromSelectionItems({line(1001, 1, "0"), line(7, 1, "0")}, cart);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_DOUBLE_EQ(selected[0]->quantity, 5);

    EXPECT_FALSE(VQPromotionUtil::itemsCopyFromMatch({line(1001, 2, "0"), line(1003, 1, "0")}, cart));
    const auto matched = VQPromotionUtil::itemsCopyFromMatch({line(1001, 2, "0"), line(1002, 1, "0")}, cart);
    ASSERT_TRUE(matched);
    ASSERT_EQ(matched->size(), 2);
    EXPECT_DOUBLE_EQ(matched->at(0)->quantity, 2);
    EXPECT_EQ(matched->at(0)->productSellingPrice, dec("10"));
    EXPECT_DOUBLE_EQ(cart[0]->quantity, 5);

    const Items same = VQPromotionUtil::newItemsCopyFromMatch(QSet<QString>{QStringLiteral("1002")}, cart);
    EXPECT_EQ(same, (Items{cart[1]}));
}

TEST_F(LinesTest, ResetClearsPromotionMarksOnly)
{
    auto item = withAttribute(line(1001, 2, "10", "80", QStringLiteral("R")), "1", "2");
    item->comboGroupUid = 3;
    item->groupBatchUId = 8;
    item->promotionUid = 77;
    item->promotionRuleUid = 5;
    item->isDiscount = true;
    item->discountType = 1;
    item->discountTypes = {QStringLiteral("PROMOTION_COMBO")};
    item->discountDetails = {std::make_shared<VQDiscountDetail>(), std::make_shared<VQDiscountDetail>()};
    item->package = std::make_shared<VQItemPackage>();
    item->customerPassProductCost = QJsonObject{{QStringLiteral("unitPrice"), 3}};
    item->netAmount = dec("16");
    VQPromotionUtil::resetPromotionByItem(*item);
    EXPECT_EQ(item->comboGroupUid, 0);
    EXPECT_EQ(item->groupBatchUId, 0);
    EXPECT_EQ(item->promotionUid, 0);
    EXPECT_EQ(item->promotionRuleUid, 0);
    EXPECT_EQ(item->discount, dec("100"));
    EXPECT_FALSE(item->isDiscount);
    EXPECT_EQ(item->discountType, 0);
    EXPECT_TRUE(item->discountTypes.isEmpty());
    EXPECT_TRUE(item->discountDetails.isEmpty());
    EXPECT_EQ(item->package, nullptr);
    EXPECT_FALSE(item->customerPassProductCost.has_value());
    EXPECT_DOUBLE_EQ(item->quantity, 2);
    EXPECT_EQ(item->remark, QStringLiteral("R"));
    EXPECT_EQ(item->existingRemark.size(), 1);
    EXPECT_EQ(item->netAmount, dec("16"));
}

TEST_F(LinesTest, ComboSwitchesFollowConfigurationAndEdition)
{
    struct Case {
        const char* config; // nullptr: no row
        std::int64_t edition;
        bool autoMatch;
        bool oldUI;
    };
    // Editions: 0 retail, 1 dining, 6 beauty.
    const Case cases[] = {{nullptr, 1, true, true}, {"1", 1, true, true}, {"0", 1, false, false},
                          {"0", 6, false, true},    {"0", 0, true, true}};
    for (const Case& c : cases) {
        setComboConfig(c.config ? QString::fromLatin1(c.config) : QString());
        VQNTradeVersionControl::setVersion(c.edition);
        const QString name = QStringLiteral("%1/%2").arg(QLatin1String(c.config ? c.config : "none")).arg(c.edition);
        EXPECT_EQ(VQComboControl::hasComboShallAutoMatch(), c.autoMatch) << qPrintable(name);
        EXPECT_EQ(VQComboControl::hasUseOldUI(), c.oldUI) << qPrintable(name);
        EXPECT_EQ(VQComboControl::hasUseNewUI(), !c.oldUI) << qPrintable(name);
    }
    VQNTradeVersionControl::clearVerison();
    VQNTradeVersionControl::waitForStoredVersion();
}
