#include "CartPanelFixture.h"

#include "platform/uikit/TableView.h"
#include "sale/cartpanel/screens/RetailCartListAdapter.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartSaleCell.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartSaleCellHeaderView.h"
#include "ui/fields/VQTextField.h"
#include "ui/quantity/VQStepper.h"

#include <QTest>

namespace cartlinestest {

using namespace cartpaneltest;
using platform::ui::IndexPath;
using platform::ui::TableView;

// The panel's list over the view model, in a shown window.
class CartLinesTest : public CartPanelTest {
protected:
    void SetUp() override
    {
        CartPanelTest::SetUp();
        window.resize(900, 500);
        table = new TableView(TableView::Style::Plain, &window);
        table->setGeometry(0, 0, 900, 500);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override
    {
        adapter.reset();
        CartPanelTest::TearDown();
    }

    void makeList(std::int64_t mode = 1)
    {
        makeViewModel(mode);
        adapter = std::make_unique<RetailCartListAdapter>(table, vm.get());
        vm->didSelectRowForSaleBlock = [this](const std::shared_ptr<VQItem>& item) { details << item->productUid; };
        table->reloadData();
        testsupport::processEvents();
    }
    VQNRetailShoppingCartSaleCell* cellAt(int row)
    {
        return qobject_cast<VQNRetailShoppingCartSaleCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }
    static void type(VQStepper* stepper, const QString& keys)
    {
        stepper->textField->becomeFirstResponder();
        stepper->textField->selectAll();
        QTest::keyClicks(stepper->textField, keys);
        stepper->textField->resignFirstResponder();
    }

    QWidget window;
    TableView* table = nullptr;
    std::unique_ptr<RetailCartListAdapter> adapter;
    QList<std::int64_t> details;
};

TEST_F(CartLinesTest, RowsAndLimitsFollowTheMode)
{
    auto cola = addProduct(1, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("7")}});
    addLine(cola, 2);
    makeList();
    ASSERT_EQ(table->numberOfRowsInSection(0), 1);
    EXPECT_EQ(cellAt(0)->stepper->actualMaxValue, 7);
    EXPECT_TRUE(qobject_cast<VQNRetailShoppingCartSaleCellHeaderView*>(table->headerViewForSection(0)));

    vm->modeStatus.set(2);
    settle();
    EXPECT_EQ(cellAt(0)->stepper->actualMaxValue, 100000);

    vm->modeStatus.set(9); // append to a parked order: no rows
    settle();
    EXPECT_EQ(table->numberOfRowsInSection(0), 0);
    vm->modeStatus.set(5);
    vm->modeDataList->append(std::make_shared<VQCount>());
    vm->refreshTableStatus.set(true);
    EXPECT_EQ(table->numberOfRowsInSection(0), 1);
}

TEST_F(CartLinesTest, SteppersChangeTheSaleThroughTheRightCheck)
{
    auto cola = addProduct(1, QStringLiteral("5"));
    addLine(cola, 3);
    makeList();

    cellAt(0)->stepper->increase();
    settle();
    EXPECT_EQ(engine->itemAtIndex(0)->quantity, 4);
    EXPECT_EQ(vm->quantity.get(), QStringLiteral("4"));

    // No rights row: lowered at once.
    type(cellAt(0)->stepper, QStringLiteral("2"));
    settle();
    EXPECT_EQ(engine->itemAtIndex(0)->quantity, 2);
    EXPECT_TRUE(prompts->requests().isEmpty());

    // Withheld and cancelled: the old quantity shows again, the sale stays.
    right(kCashier, cashierauth::kReduceCartLines, 0);
    prompts->answerAlert(0);
    cellAt(0)->stepper->decrease();
    ASSERT_TRUE(testsupport::waitUntil([&] { return cellAt(0)->stepper->textField->text() == QStringLiteral("2"); }));
    settle();
    EXPECT_EQ(engine->itemAtIndex(0)->quantity, 2);
    EXPECT_EQ(alerts().size(), 1);
}

TEST_F(CartLinesTest, ProtectedLinesAreRefusedWhateverTheWay)
{
    auto cola = addProduct(1, QStringLiteral("5"));
    addLine(cola, 3);
    makeList(2); // refund: the same protection
    engine->payFlag = 1;
    const QString refused = QStringLiteral("网络订单商品只能全部清空，不能修改");

    cellAt(0)->stepper->increase();
    EXPECT_EQ(alerts(), QStringList{refused});
    EXPECT_EQ(cellAt(0)->stepper->textField->text(), QStringLiteral("3"));
    EXPECT_EQ(engine->itemAtIndex(0)->quantity, 3);

    adapter->didSelectRowAtIndexPath(table, IndexPath::forRow(0, 0));
    EXPECT_EQ(alerts().size(), 2);
    EXPECT_TRUE(details.isEmpty());

    engine->payFlag = 0;
    table->selectRowAtIndexPath(IndexPath::forRow(0, 0), false, platform::ui::TableViewScrollPosition::None);
    adapter->didSelectRowAtIndexPath(table, IndexPath::forRow(0, 0));
    EXPECT_EQ(details, QList<std::int64_t>{1});
    EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(CartLinesTest, ATimedServiceBelowItsMinimumAsksToDelete)
{
    VQNTradeVersionControl::setVersion(6);
    auto massage = addProduct(7, QStringLiteral("50"));
    ASSERT_TRUE(insertRow(QStringLiteral("product_common_attribute"),
                          {{QStringLiteral("productUid"), QStringLiteral("7")}, {QStringLiteral("isTiming"), 1},
                           {QStringLiteral("minutesForSalePrice"), 30}, {QStringLiteral("atLeastMinutes"), 60}}));
    addLine(massage, 2);
    ASSERT_EQ(engine->itemAtIndex(0)->quantity, 2);
    makeList();

    prompts->answerAlert(0); // 取消
    cellAt(0)->stepper->decrease();
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().size() == 1; }));
    const auto alert = prompts->requests(Kind::Alert).first();
    EXPECT_EQ(alert.title, QStringLiteral("商品7"));
    EXPECT_EQ(alert.message, QStringLiteral("最低消费时长 60分钟"));
    EXPECT_EQ(alert.buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("删除")}));
    settle();
    EXPECT_EQ(cellAt(0)->stepper->textField->text(), QStringLiteral("2"));
    EXPECT_EQ(engine->itemCount(), 1);

    cellAt(0)->stepper->increase();
    settle();
    EXPECT_EQ(engine->itemAtIndex(0)->quantity, 3);

    cellAt(0)->stepper->decrease(); // 2 still meets the minimum
    settle();
    EXPECT_EQ(engine->itemAtIndex(0)->quantity, 2);
    prompts->answerAlert(1); // 删除
    cellAt(0)->stepper->decrease();
    ASSERT_TRUE(testsupport::waitUntil([&] { return engine->itemCount() == 0; }));
    settle();
    EXPECT_EQ(table->numberOfRowsInSection(0), 0);
}

TEST_F(CartLinesTest, ACaseProductIsJudgedByOneCase)
{
    auto loose = addProduct(20, QStringLiteral("1"), {{QStringLiteral("stock"), QStringLiteral("12")}});
    auto caseOf6 = addProduct(21, QStringLiteral("6"), {{QStringLiteral("is_case_product"), 1}});
    ASSERT_TRUE(caseOf6->isCaseProduct);
    ASSERT_TRUE(insertRow(QStringLiteral("case_product"),
                          {{QStringLiteral("uid"), QStringLiteral("1")}, {QStringLiteral("case_product_uid"), QStringLiteral("21")},
                           {QStringLiteral("case_item_product_uid"), QStringLiteral("20")},
                           {QStringLiteral("case_item_product_quantity"), QStringLiteral("6")}}));
    addLine(caseOf6, 1);
    makeList();

    // Four more cases would take 30 of 12, one more takes 12: the typed 5 passes.
    type(cellAt(0)->stepper, QStringLiteral("5"));
    settle();
    EXPECT_EQ(engine->itemAtIndex(0)->quantity, 5);
    EXPECT_TRUE(alerts().isEmpty());

    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("update `product` set `stock`='11' where `uid`='20'")));
    });
    cellAt(0)->stepper->increase();
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("购买数量不能超过最大库存")});
    EXPECT_EQ(engine->itemAtIndex(0)->quantity, 5);
}

TEST_F(CartLinesTest, TheNoSaleHeaderTitlesFollowTheModeAndTheSupplierOption)
{
    makeList(3);
    struct Case {
        std::int64_t mode;
        const char* option; // the supplier option
        QStringList titles; // additional, quantity, supplier
    };
    const Case cases[] = {
        {3, "1", {"原库存", "变更", ""}}, {4, "1", {"单位", "数量", "供应商"}}, {4, "0", {"单位", "数量", ""}},
        {10, "1", {"单位", "数量", "供应商"}}, {7, "1", {"单位", "数量", ""}}, {6, "1", {"单位", "数量", ""}},
        {8, "1", {"原因", "数量", ""}},  {5, "1", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(VQOptionDao::setOptionValue(QString::fromLatin1(c.option), QStringLiteral("进货前先选择供货商")));
        vm->modeStatus.set(c.mode);
        const auto t = vm->retailStockCountCellHeaderViewTitles();
        EXPECT_EQ(t.code, QStringLiteral("条码"));
        EXPECT_EQ(t.name, QStringLiteral("商品名"));
        EXPECT_EQ((QStringList{t.additional, t.quantity, t.supplier}), c.titles);
    }
}

TEST_F(CartLinesTest, TheFocusStaysOnItsRowAcrossReloads)
{
    auto cola = addProduct(1, QStringLiteral("5"));
    auto tea = addProduct(2, QStringLiteral("6"));
    addLine(cola, 1);
    addLine(tea, 1);
    makeList();
    QList<int> keypads;
    vm->addSmallDigitalKeyboardToTextFieldBlock = [&](VQTextField*, const IndexPath& path) { keypads << path.row(); };

    cellAt(1)->stepper->textField->becomeFirstResponder();
    ASSERT_TRUE(vm->firstResponderForIndexPath.get());
    EXPECT_EQ(vm->firstResponderForIndexPath.get()->row(), 1);
    EXPECT_EQ(keypads, QList<int>{1});

    vm->refreshTableStatus.set(true);
    testsupport::processEvents();
    EXPECT_TRUE(cellAt(1)->stepper->textField->hasFocus());
    EXPECT_FALSE(cellAt(0)->stepper->textField->hasFocus());

    // The + button is a focus-lost event; resetting the focus reloads that row only.
    cellAt(1)->stepper->increase();
    EXPECT_FALSE(vm->firstResponderForIndexPath.get());
    vm->firstResponderForIndexPath.set(IndexPath::forRow(0, 0));
    adapter->setfirstResponderForIndexPathNil(table);
    EXPECT_FALSE(vm->firstResponderForIndexPath.get());
}

} // namespace cartlinestest
