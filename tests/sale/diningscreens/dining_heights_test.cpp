#include "DiningScreensFixture.h"

#include "promotion/VQNLockPromotionComboGroup.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/cartpanel/screens/VQNRepastWithProductUnitCell.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "stock/VQCount.h"
#include "sale/dining/screens/VQNBeautyGuiderSelectedView.h"
#include "sale/dining/screens/VQNShoppingCartBeautyCell.h"
#include "sale/dining/screens/VQNShoppingCartSaleCell.h"
#include "sale/dining/screens/VQNShoppingCartSaleCellNewFooterView.h"
#include "sale/dining/screens/VQNShoppingCartSaleNewCell.h"
#include "sale/cartpanel/screens/VQNShoppingCartSaleCellNewHeaderView.h"
#include "sale/dining/screens/VQNShoppingCartView.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "ui/tables/VQNTableView.h"

#include <QDir>
#include <QMap>
#include <QLabel>
#include <QPushButton>

namespace diningheightstest {

using namespace diningscreenstest;
using platform::ui::IndexPath;

class DiningHeightsTest : public DiningScreensTest {
protected:
    void TearDown() override
    {
        delete panel.data();
        model.reset();
        DiningScreensTest::TearDown();
    }

    void makePanel(std::int64_t mode)
    {
        manager = std::make_shared<VQNShoppingCartManager>();
        model = std::make_shared<VQNRepastShoppingCartViewModel>();
        model->modeStatus.set(mode);
        model->setShoppingCartManager(manager);
        model->orderManager.set(engine);
        // As the dining screen does: the room the panel has, the bind, then the mode's layout.
        model->placeViewHeight.set(700);
        panel = new VQNShoppingCartView(&window);
        panel->resize(400, 700);
        panel->show();
        panel->initViewWithViewModel(model);
        model->refreshModeData();
        settle();
        settle();
        model->refreshTableStatus.set(true);
        settle();
        settle();
    }

    // A line of a new product: with an attribute text, a remark and staff as asked.
    std::shared_ptr<VQItem> addDish(std::int64_t uid, bool attributes, bool remark, double quantity = 1,
                                    const QList<std::shared_ptr<VQGuiderCommission>>& staff = {})
    {
        QVariantMap more;
        if (attributes)
            more.insert(QStringLiteral("cook_house_ip1"), QStringLiteral("热菜"));
        auto request = tap(addProduct(uid, QStringLiteral("20"), more), quantity);
        if (remark)
            request.remark = QStringLiteral("少盐");
        request.guidersCommissionData = staff;
        engine->actualAddToSalesListFromSummaryItem(request);
        return lineOf(uid);
    }

    // The engine's line of a product (the engine keeps its own order).
    std::shared_ptr<VQItem> lineOf(std::int64_t productUid)
    {
        for (std::int64_t i = 0; i < engine->itemCount(); ++i)
            if (engine->itemAtIndex(i)->productUid == productUid)
                return engine->itemAtIndex(i);
        ADD_FAILURE() << "no line of product " << productUid;
        return std::make_shared<VQItem>();
    }

    // A locked combo of the given products at 30.
    void addCombo(const QList<std::shared_ptr<VQProduct>>& products, std::int64_t remarkedUid = 0)
    {
        VQOrderManager::ComboPick pick;
        pick.comboGroupUid = 41;
        pick.groupBatchUid = VQNRandomDigitManager::simpleRandomDigit();
        pick.quantity = 1;
        pick.comboPrice = Decimal(30);
        for (const auto& product : products) {
            auto request = std::make_shared<VQSummaryItem>(tap(product, 1));
            request->comboGroupUid = pick.comboGroupUid;
            request->groupBatchUId = pick.groupBatchUid;
            request->package = std::make_shared<VQItemPackage>();
            request->package->promotionComboGroupUId = pick.comboGroupUid;
            request->package->groupBatchUId = pick.groupBatchUid;
            request->package->qty = 1;
            request->package->sellPrice = pick.comboPrice;
            request->package->price = pick.comboPrice;
            if (product->uid == remarkedUid)
                request->remark = QStringLiteral("加辣");
            pick.summaryItems << request;
        }
        engine->addItemsForComboGroup(pick);
    }

    static QString artifactPath(const QString& fileName)
    {
        QString dir = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
        if (dir.isEmpty())
            dir = QStringLiteral("test-artifacts");
        QDir().mkpath(dir);
        return QDir(dir).filePath(fileName);
    }

    std::shared_ptr<VQNRepastShoppingCartViewModel> model;
    QPointer<VQNShoppingCartView> panel;
};

TEST_F(DiningHeightsTest, FlatCellsMeasureAsTheViewModelDoes)
{
    setConfig(181, QStringLiteral("1")); // combos match by themselves: the flat list
    VQNTradeVersionControl::setVersion(1);
    addDish(1, false, false);
    addDish(2, true, false);
    addDish(3, false, true);
    addDish(4, true, true);
    makePanel(1);
    ASSERT_EQ(model->listKind(), VQNRepastShoppingCartViewModel::ListKind::Flat);
    // By product: none, attributes, remark, both.
    const QMap<std::int64_t, int> expected{{1, 60}, {2, 85}, {3, 85}, {4, 110}};
    ASSERT_EQ(model->numberOfRowsInSection(0), 4);
    for (int row = 0; row < 4; ++row) {
        const IndexPath path = IndexPath::forRow(row, 0);
        const auto line = model->itemForRowAtIndexPath(path);
        ASSERT_NE(line, nullptr);
        const int height = expected.value(line->productUid);
        EXPECT_EQ(model->cellHeightForRowAtIndexPath(path), height) << line->productUid;
        auto* cell = qobject_cast<VQNShoppingCartSaleCell*>(panel->tableView->cellForRowAtIndexPath(path));
        ASSERT_NE(cell, nullptr) << row;
        cell->refreshUI(line);
        EXPECT_EQ(cell->height(), height) << line->productUid;
    }
}

TEST_F(DiningHeightsTest, BeautyCellsMeasureAsTheViewModelDoesFoldedAndOpen)
{
    VQNTradeVersionControl::setVersion(6);
    addDish(1, false, false);
    addDish(2, true, true, 1, {guider("李", "01")});
    addDish(3, false, false, 1, {guider("李", "01"), guider("王", "02"), guider("赵", "03")});
    addDish(4, true, false, 1, {guider("李", "01"), guider("王", "02")});
    makePanel(1);
    // The fold state lives in the line the list shows.
    for (int row = 0; row < 4; ++row) {
        const auto line = model->itemForRowAtIndexPath(IndexPath::forRow(row, 0));
        if (line && line->productUid == 4)
            line->isCellGuiderSelectedShow = true;
    }
    ASSERT_EQ(model->listKind(), VQNRepastShoppingCartViewModel::ListKind::Beauty);
    // By product: no staff; one entry with both extra lines; three open; two folded.
    const QMap<std::int64_t, int> expected{{1, 114}, {2, 154}, {3, 198}, {4, 134}};
    ASSERT_EQ(model->numberOfRowsInSection(0), 4);
    int threeRow = -1;
    for (int row = 0; row < 4; ++row) {
        const IndexPath path = IndexPath::forRow(row, 0);
        const auto line = model->itemForRowAtIndexPath(path);
        ASSERT_NE(line, nullptr);
        if (line->productUid == 3)
            threeRow = row;
        const int height = expected.value(line->productUid);
        EXPECT_EQ(model->cellHeightForRowAtIndexPath(path), height) << line->productUid;
        auto* cell = qobject_cast<VQNShoppingCartBeautyCell*>(panel->tableView->cellForRowAtIndexPath(path));
        ASSERT_NE(cell, nullptr) << row;
        cell->refreshUI(line);
        EXPECT_EQ(cell->height(), height) << line->productUid;
        waitApplied(cell);
    }
    // A header tap folds the line, and the reloaded row measures 114.
    const IndexPath threePath = IndexPath::forRow(threeRow, 0);
    auto* cell = qobject_cast<VQNShoppingCartBeautyCell*>(panel->tableView->cellForRowAtIndexPath(threePath));
    ASSERT_NE(cell, nullptr);
    QTest::mouseClick(cell->guiderSelectedView->headerButton, Qt::LeftButton);
    settle();
    settle();
    EXPECT_EQ(model->cellHeightForRowAtIndexPath(threePath), 114);
    EXPECT_EQ(panel->tableView->rectForRowAtIndexPath(threePath).height(), 114);
}

TEST_F(DiningHeightsTest, TheGroupedCartShowsHeadersFootersAndMemberRows)
{
    setConfig(181, QStringLiteral("0"));
    VQNTradeVersionControl::setVersion(1);
    auto plainLine = addDish(1, false, false);
    addDish(2, false, true, 2); // quantity 2: its footer shows
    auto plain = addProduct(10, QStringLiteral("8"));
    auto spicy = addProduct(11, QStringLiteral("9"));
    addCombo({plain, spicy}, 11);
    makePanel(1);
    ASSERT_EQ(model->listKind(), VQNRepastShoppingCartViewModel::ListKind::Grouped);
    ASSERT_EQ(model->numberOfSections(), 3);
    // Finds each entry's section, whatever order the engine keeps.
    int plainSection = -1, remarkedSection = -1, comboSection = -1;
    for (int s = 0; s < 3; ++s) {
        const auto datum = model->sectionDataAtIndex(s);
        ASSERT_TRUE(datum.has_value());
        if (const auto* line = std::get_if<std::shared_ptr<VQItem>>(&*datum))
            ((*line)->productUid == plainLine->productUid ? plainSection : remarkedSection) = s;
        else
            comboSection = s;
    }
    ASSERT_GE(plainSection, 0);
    ASSERT_GE(remarkedSection, 0);
    ASSERT_GE(comboSection, 0);
    struct SectionCase {
        int section;
        double header;
        double footer;
        int rows;
    };
    for (const SectionCase c : {SectionCase{plainSection, 58, 1, 0}, SectionCase{remarkedSection, 88, 38, 0},
                                SectionCase{comboSection, 58, 38, 2}}) {
        SCOPED_TRACE(c.section);
        EXPECT_EQ(model->heightForHeaderInSection(c.section), c.header);
        EXPECT_EQ(model->heightForFooterInSection(c.section), c.footer);
        EXPECT_EQ(model->numberOfRowsInSection(c.section), c.rows);
        auto* header = qobject_cast<VQNShoppingCartSaleCellNewHeaderView*>(panel->tableView->headerViewForSection(c.section));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->height(), c.header);
        auto* footer = qobject_cast<VQNShoppingCartSaleCellNewFooterView*>(panel->tableView->footerViewForSection(c.section));
        ASSERT_NE(footer, nullptr);
        waitApplied(footer);
        EXPECT_EQ(footer->totalAmountLabel->isVisible(), c.footer == 38);
    }
    const auto group = std::get<std::shared_ptr<VQNLockPromotionComboGroup>>(*model->sectionDataAtIndex(comboSection));
    const int spicyRow = group->items.at(0)->productUid == 11 ? 0 : 1;
    EXPECT_EQ(model->cellHeightForRowAtIndexPath(IndexPath::forRow(1 - spicyRow, comboSection)), 38);
    EXPECT_EQ(model->cellHeightForRowAtIndexPath(IndexPath::forRow(spicyRow, comboSection)), 65);
    auto* comboFooter = qobject_cast<VQNShoppingCartSaleCellNewFooterView*>(panel->tableView->footerViewForSection(comboSection));
    EXPECT_EQ(comboFooter->totalAmountLabel->text(), QStringLiteral("小计:￥30"));
    auto* member = qobject_cast<VQNShoppingCartSaleNewCell*>(
        panel->tableView->cellForRowAtIndexPath(IndexPath::forRow(spicyRow, comboSection)));
    ASSERT_NE(member, nullptr);
    waitApplied(member);
    EXPECT_FALSE(member->remarksView->isHidden());
    EXPECT_EQ(member->height(), 65);
    EXPECT_TRUE(panel->grab().save(artifactPath(QStringLiteral("dining_cart_grouped_sale.png"))));
}

TEST_F(DiningHeightsTest, TheStockCountCartListsItsRows)
{
    makePanel(3);
    ASSERT_EQ(model->listKind(), VQNRepastShoppingCartViewModel::ListKind::NoSale);
    for (std::int64_t uid : {1, 2}) {
        auto count = std::make_shared<VQCount>();
        count->uid = uid;
        count->product = addProduct(uid, QStringLiteral("5"));
        count->cloudStock = 350;
        count->actualStock = Decimal(2);
        model->modeDataList->append(count);
    }
    model->refreshTableStatus.set(true);
    settle();
    settle();
    ASSERT_EQ(model->numberOfRowsInSection(0), 2);
    auto* row = qobject_cast<VQNRepastWithProductUnitCell*>(panel->tableView->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nameLabel->text(), QStringLiteral("商品2"));
    // A row's delete button removes its own entry.
    QTest::mouseClick(row->deleteButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(model->modeDataList->size(), 1);
    model->refreshTableStatus.set(true);
    settle();
    settle();
    EXPECT_TRUE(panel->grab().save(artifactPath(QStringLiteral("dining_cart_stock_count.png"))));
}

} // namespace diningheightstest
