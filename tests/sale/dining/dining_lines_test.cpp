// The dining cart's line list: sections, rows and heights of each list, taps,
// swipes and the edits of cells and headers, behind the reduce right.
#include "DiningCartFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProductCommomAttributeDao.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQItemPackage.h"
#include "stock/VQCount.h"

#include <functional>

namespace dininglinestest {

using namespace diningcarttest;
using IndexPath = platform::ui::IndexPath;
using ListKind = VQNRepastShoppingCartViewModel::ListKind;

class DiningLinesTest : public DiningCartTest {
public:
    void TearDown() override
    {
        VQNTradeVersionControl::reloadForTesting();
        DiningCartTest::TearDown();
    }
    // One combo pick of group 41 holding one of each product.
    void addCombo(const QList<std::shared_ptr<VQProduct>>& products, std::int32_t combos = 1)
    {
        VQOrderManager::ComboPick pick;
        pick.comboGroupUid = 41;
        pick.groupBatchUid = VQNRandomDigitManager::simpleRandomDigit();
        pick.quantity = combos;
        pick.comboPrice = dec("30");
        for (const auto& product : products) {
            auto request = std::make_shared<VQSummaryItem>(tap(product, 1));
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
        engine->addItemsForComboGroup(pick);
    }
    std::shared_ptr<VQNLockPromotionComboGroup> group() const
    {
        const auto& groups = engine->promotion->lockPromotionComboGroups;
        return groups.isEmpty() ? nullptr : groups.first();
    }
    // Whether an alert after the first `from` asked for the reduce right.
    bool askedForTheRight(qsizetype from) const
    {
        for (const QString& message : alerts().mid(from))
            if (message.contains(u("购物车删减商品")))
                return true;
        return false;
    }
};

TEST_F(DiningLinesTest, TheGroupedListShowsFreeLinesAsHeadersAndCombosWithRows)
{
    useNewComboDisplay(true);
    const auto dish = addProduct(1, QStringLiteral("20"));
    const QList<std::shared_ptr<VQProduct>> set{addProduct(2, QStringLiteral("10")), addProduct(3, QStringLiteral("10")),
                                                addProduct(4, QStringLiteral("10"))};
    makeDining();
    EXPECT_EQ(dvm->numberOfSections(), 1); // empty: one section, nothing in it
    EXPECT_EQ(dvm->heightForHeaderInSection(0), 0);
    addLine(dish);
    addCombo(set);
    ASSERT_EQ(dvm->listKind(), ListKind::Grouped);
    ASSERT_EQ(dvm->numberOfSections(), 2);
    const int free = std::holds_alternative<std::shared_ptr<VQItem>>(*dvm->sectionDataAtIndex(0)) ? 0 : 1;
    const int combo = 1 - free;
    EXPECT_EQ(dvm->numberOfRowsInSection(free), 0);
    EXPECT_EQ(dvm->numberOfRowsInSection(combo), 3);
    EXPECT_EQ(dvm->heightForHeaderInSection(free), 58);
    EXPECT_EQ(dvm->heightForHeaderInSection(combo), 58);
    EXPECT_EQ(dvm->heightForFooterInSection(free), 1); // sold at its list price
    EXPECT_EQ(dvm->heightForFooterInSection(combo), 38);
    EXPECT_EQ(dvm->heightForHeaderInSection(5), 0);
    EXPECT_EQ(dvm->heightForFooterInSection(5), 0);
    EXPECT_EQ(dvm->headerKindForSection(free), VQNRepastShoppingCartViewModel::HeaderKind::SaleNewHeader);
    EXPECT_EQ(dvm->cellIdentifierForRow(), QStringLiteral("VQNShoppingCartSaleNewCellID"));

    const auto row = dvm->itemForRowAtIndexPath(IndexPath::forRow(0, combo));
    ASSERT_TRUE(row);
    EXPECT_EQ(dvm->cellHeightForRowAtIndexPath(IndexPath::forRow(0, combo)), 38);
    row->remark = u("少冰");
    EXPECT_EQ(dvm->cellHeightForRowAtIndexPath(IndexPath::forRow(0, combo)), 65);

    const auto line = std::get<std::shared_ptr<VQItem>>(*dvm->sectionDataAtIndex(free));
    line->remark = u("不辣");
    EXPECT_EQ(dvm->heightForHeaderInSection(free), 88);
}

TEST_F(DiningLinesTest, TheFlatListIsOneSectionOfLinesSizedByTheirTexts)
{
    useNewComboDisplay(false);
    const auto dish = addProduct(1, QStringLiteral("20"));
    makeDining();
    addLine(dish);
    addLine(addProduct(2, QStringLiteral("5")));
    ASSERT_EQ(dvm->listKind(), ListKind::Flat);
    EXPECT_EQ(dvm->numberOfSections(), 1);
    EXPECT_EQ(dvm->numberOfRowsInSection(0), 2);
    EXPECT_EQ(dvm->heightForHeaderInSection(0), 40);
    EXPECT_EQ(dvm->heightForFooterInSection(0), 0);
    const IndexPath first = IndexPath::forRow(0, 0);
    const auto item = dvm->itemForRowAtIndexPath(first);
    ASSERT_TRUE(item);
    EXPECT_EQ(dvm->cellHeightForRowAtIndexPath(first), 60);
    item->remark = u("打包");
    EXPECT_EQ(dvm->cellHeightForRowAtIndexPath(first), 85);
    item->product()->cookHouse2 = u("辣");
    EXPECT_EQ(dvm->cellHeightForRowAtIndexPath(first), 110);
    EXPECT_EQ(dvm->itemForRowAtIndexPath(IndexPath::forRow(7, 0)), nullptr);
}

TEST_F(DiningLinesTest, BeautyRowsGrowWithOpenGuiderLists)
{
    VQNTradeVersionControl::setVersion(6);
    makeDining();
    addLine(addProduct(1, QStringLiteral("80")));
    ASSERT_EQ(dvm->listKind(), ListKind::Beauty);
    EXPECT_EQ(dvm->heightForHeaderInSection(0), 0.1);
    const IndexPath first = IndexPath::forRow(0, 0);
    EXPECT_EQ(dvm->cellHeightForRowAtIndexPath(first), 114);
    const auto item = dvm->itemForRowAtIndexPath(first);
    for (int i = 0; i < 3; ++i)
        item->guidersCommissionData << std::make_shared<VQGuiderCommission>();
    EXPECT_EQ(dvm->cellHeightForRowAtIndexPath(first), 198);
    item->isCellGuiderSelectedShow = true; // folded
    EXPECT_EQ(dvm->cellHeightForRowAtIndexPath(first), 114);
    setMode(3);
    EXPECT_EQ(dvm->heightForHeaderInSection(0), 40);
}

TEST_F(DiningLinesTest, StockCountRowsAreEntriesAndTheirButtonRemovesThem)
{
    for (int uid = 1; uid <= 5; ++uid)
        addProduct(uid, QStringLiteral("3"), {{QStringLiteral("enabled"), 1}});
    makeDining(3);
    for (int uid = 1; uid <= 5; ++uid)
        manager->processCountWithProductUid(uid, dec("2"), 0);
    ASSERT_EQ(dvm->listKind(), ListKind::NoSale);
    EXPECT_EQ(dvm->numberOfSections(), 1);
    EXPECT_EQ(dvm->numberOfRowsInSection(0), 5);
    EXPECT_EQ(dvm->cellHeightForRowAtIndexPath(IndexPath::forRow(4, 0)), 60);
    EXPECT_EQ(dvm->cellIdentifierForRow(), QStringLiteral("VQNRepastWithProductUnitCellID"));
    EXPECT_EQ(dvm->headerKindForSection(0), VQNRepastShoppingCartViewModel::HeaderKind::WithProductUnit);
    const auto second = *dvm->modeDataAtRow(1);
    dvm->removeDataForNOSaleMode(second);
    EXPECT_EQ(dvm->numberOfRowsInSection(0), 4);
    EXPECT_FALSE(dvm->modeDataList->contains(second));
    dvm->removeDataForNOSaleMode(second); // gone already: ignored
    EXPECT_EQ(dvm->numberOfRowsInSection(0), 4);
    dvm->commitEditingStyle(VQNRepastShoppingCartViewModel::kEditingStyleDelete, IndexPath::forRow(0, 0));
    EXPECT_EQ(dvm->numberOfRowsInSection(0), 3);
}

TEST_F(DiningLinesTest, FetchedAndProtectedLinesRefuseEveryChange)
{
    useNewComboDisplay(false);
    const auto dish = addProduct(1, QStringLiteral("20"));
    makeDining();
    addLine(dish, 2);
    const IndexPath first = IndexPath::forRow(0, 0);
    const auto item = dvm->itemForRowAtIndexPath(first);
    QList<std::shared_ptr<VQItem>> opened;
    dvm->didSelectRowForSaleBlock = [&](const std::shared_ptr<VQItem>& line) { opened << line; };

    dvm->setFetchFromHangOrderStatus(true);
    dvm->commitEditingStyle(VQNRepastShoppingCartViewModel::kEditingStyleDelete, first);
    dvm->editItemForNShoppingCartSaleCell(item, VQNRepastShoppingCartViewModel::kEditDelete);
    dvm->didSelectRowAtIndexPath(first); // a tap still opens the line
    EXPECT_EQ(alerts(), QStringList({u("请到取单界面删除"), u("请到取单界面删除")}));
    EXPECT_EQ(opened.size(), 1);
    dvm->setFetchFromHangOrderStatus(false);

    engine->payFlag = 1; // paid in part: cleared only as a whole
    dvm->didSelectRowAtIndexPath(first);
    dvm->editItemForNShoppingCartSaleCell(item, VQNRepastShoppingCartViewModel::kEditLower);
    dvm->commitEditingStyle(VQNRepastShoppingCartViewModel::kEditingStyleDelete, first);
    EXPECT_EQ(alerts().mid(2), QStringList(3, u("网络订单商品只能全部清空，不能修改")));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(engine->itemCount(), 1);
    EXPECT_EQ(engine->itemAtIndex(0)->quantity, 2);
}

TEST_F(DiningLinesTest, ATimedServiceAsksBeforeGoingBelowItsMinimum)
{
    VQNTradeVersionControl::setVersion(6);
    const auto massage = addProduct(1, QStringLiteral("50"));
    ASSERT_TRUE(insertRow(QStringLiteral("product_common_attribute"),
                          {{QStringLiteral("productUid"), QStringLiteral("1")},
                           {QStringLiteral("isTiming"), 1},
                           {QStringLiteral("minutesForSalePrice"), 30},
                           {QStringLiteral("atLeastMinutes"), 60}}));
    makeDining();
    addLine(massage, 2);
    const auto item = dvm->itemForRowAtIndexPath(IndexPath::forRow(0, 0));
    dvm->editItemForNShoppingCartBeautyCell(item, VQNRepastShoppingCartViewModel::kEditLower);
    auto asked = prompts->requests(Kind::Alert);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, massage->name);
    EXPECT_TRUE(asked[0].message.contains(QStringLiteral("60"))) << asked[0].message.toStdString();
    EXPECT_EQ(asked[0].buttons, QStringList({u("取消"), u("删除")}));
    EXPECT_EQ(engine->itemAtIndex(0)->quantity, 2); // "取消"

    prompts->answerAlert(1);
    dvm->editItemForNShoppingCartBeautyCell(item, VQNRepastShoppingCartViewModel::kEditLower);
    settle();
    EXPECT_FALSE(engine->hasItem()); // "删除" takes the whole line
}

TEST_F(DiningLinesTest, CombosAreRemovedOrLoweredFromTheirHeader)
{
    useNewComboDisplay(true);
    const QList<std::shared_ptr<VQProduct>> set{addProduct(2, QStringLiteral("10")), addProduct(3, QStringLiteral("10"))};
    makeDining();
    addCombo(set, 2);
    ASSERT_TRUE(group());
    dvm->editItemForShoppingCartSaleCellNewHeaderViewForCombo(group(), VQNRepastShoppingCartViewModel::kEditLower);
    ASSERT_TRUE(group());
    EXPECT_EQ(group()->multiple, 1);
    dvm->editItemForShoppingCartSaleCellNewHeaderViewForCombo(group(), VQNRepastShoppingCartViewModel::kEditDelete);
    EXPECT_FALSE(group());
    EXPECT_FALSE(engine->hasItem());
}

TEST_F(DiningLinesTest, EverySaleRemovalPathAsksTheReduceRight)
{
    useNewComboDisplay(true);
    const auto dish = addProduct(1, QStringLiteral("20"));
    const QList<std::shared_ptr<VQProduct>> set{addProduct(2, QStringLiteral("10"))};
    right(kCashier, cashierauth::kReduceCartLines, 0);
    using VM = VQNRepastShoppingCartViewModel;
    struct Path {
        const char* name;
        std::function<void(DiningLinesTest&, VM&)> run;
    };
    const auto freeLine = [](DiningLinesTest& t) {
        for (const auto& section : t.engine->datasFromResult())
            if (const auto* line = std::get_if<std::shared_ptr<VQItem>>(&section))
                return *line;
        return std::shared_ptr<VQItem>();
    };
    const Path paths[] = {
        {"cell delete", [&](DiningLinesTest& t, VM& vm) { vm.editItemForNShoppingCartSaleCell(freeLine(t), VM::kEditDelete); }},
        {"cell lower", [&](DiningLinesTest& t, VM& vm) { vm.editItemForNShoppingCartSaleCell(freeLine(t), VM::kEditLower); }},
        {"beauty cell", [&](DiningLinesTest& t, VM& vm) { vm.editItemForNShoppingCartBeautyCell(freeLine(t), VM::kEditDelete); }},
        {"line header",
         [&](DiningLinesTest& t, VM& vm) { vm.editItemForShoppingCartSaleCellNewHeaderViewForItem(freeLine(t), VM::kEditLower); }},
        {"combo delete",
         [](DiningLinesTest& t, VM& vm) { vm.editItemForShoppingCartSaleCellNewHeaderViewForCombo(t.group(), VM::kEditDelete); }},
        {"combo lower",
         [](DiningLinesTest& t, VM& vm) { vm.editItemForShoppingCartSaleCellNewHeaderViewForCombo(t.group(), VM::kEditLower); }},
        {"swipe",
         [](DiningLinesTest&, VM& vm) {
             for (int s = 0; s < vm.numberOfSections(); ++s)
                 if (vm.numberOfRowsInSection(s) > 0)
                     vm.commitEditingStyle(VM::kEditingStyleDelete, IndexPath::forRow(0, s));
         }},
        {"clear", [](DiningLinesTest&, VM& vm) { vm.clearForSaleWithAuth(); }},
    };
    makeDining();
    addLine(dish, 2);
    addCombo(set, 2);
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        const auto from = alerts().size();
        path.run(*this, *dvm);
        settle();
        EXPECT_TRUE(askedForTheRight(from));
        // Cancelled: the cart is as it was.
        EXPECT_EQ(engine->datasFromResult().size(), 2);
        EXPECT_EQ(freeLine(*this)->quantity, 2);
        EXPECT_EQ(group()->multiple, 2);
    }
    // Outside sale mode the right is not asked: refund lowers at once.
    setMode(2);
    const auto from = alerts().size();
    dvm->editItemForNShoppingCartSaleCell(freeLine(*this), VM::kEditLower);
    EXPECT_FALSE(askedForTheRight(from));
    EXPECT_EQ(freeLine(*this)->quantity, 1);
}

TEST_F(DiningLinesTest, ACashierWithoutARightsRowRemovesAtOnce)
{
    useNewComboDisplay(false);
    makeDining();
    addLine(addProduct(1, QStringLiteral("20")));
    dvm->commitEditingStyle(VQNRepastShoppingCartViewModel::kEditingStyleDelete, IndexPath::forRow(0, 0));
    EXPECT_FALSE(engine->hasItem());
    EXPECT_TRUE(alerts().isEmpty());
}

} // namespace dininglinestest
