#include "CartPanelFixture.h"

#include "catalog/VQProductUnitDao.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "sale/cartpanel/screens/VQNRepastWithProductUnitCell.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartSaleCell.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartSaleCellHeaderView.h"
#include "sale/cartpanel/screens/VQNShoppingCartSaleCellNewHeaderView.h"
#include "sale/order/VQDiscountDetail.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQCount.h"
#include "foundation/text/VQLanguageBundle.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/uikit/NibLoading.h"
#include "ui/fields/VQTextField.h"
#include "ui/quantity/VQStepper.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace cartcellstest {

using namespace cartpaneltest;
using platform::Decimal;

class CartCellsTest : public CartPanelTest {
protected:
    void SetUp() override
    {
        CartPanelTest::SetUp();
        window.resize(900, 400);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override
    {
        VQInternationalControl::resetForTesting();
        platform::UserDefaults::standard().remove(QStringLiteral("vq_local_language"));
        CartPanelTest::TearDown();
    }

    // A line of the product outside any engine, priced as the engine would.
    static std::shared_ptr<VQItem> line(const std::shared_ptr<VQProduct>& product, double quantity, const char* net)
    {
        auto item = std::make_shared<VQItem>();
        item->setProduct(product);
        item->productUid = product->uid;
        item->quantity = quantity;
        item->productSellingPrice = product->sellingPrice;
        item->discount = Decimal(100);
        item->netAmount = dec(net);
        return item;
    }

    VQNRetailShoppingCartSaleCell* saleCell()
    {
        auto* cell = platform::ui::instantiateFromNib<VQNRetailShoppingCartSaleCell>();
        cell->setParent(&window);
        cell->setGeometry(0, 0, 900, 60);
        cell->show();
        cell->setModeStatus(1);
        return cell;
    }

    static void type(VQStepper* stepper, const QString& keys)
    {
        stepper->textField->becomeFirstResponder();
        stepper->textField->selectAll();
        QTest::keyClicks(stepper->textField, keys);
        stepper->textField->resignFirstResponder();
    }

    QWidget window;
};

TEST_F(CartCellsTest, TheLineCellShowsItsLineAndForgetsTheLastOne)
{
    auto cola = addProduct(1, QStringLiteral("12.50"));
    auto* cell = saleCell();

    auto discounted = line(cola, 2.5, "30"); // below 2.5 x 12.50: a promotion line
    discounted->remark = QStringLiteral("少冰");
    cell->configureCellWithModel(discounted);
    EXPECT_EQ(cell->stepper->textField->text(), QStringLiteral("2.5"));
    EXPECT_FALSE(cell->promotionImageView->isHidden());
    EXPECT_EQ(cell->promotionLabel->text(), QStringLiteral("折"));
    EXPECT_EQ(cell->barcodeLabel->text(), QStringLiteral("691"));
    EXPECT_EQ(cell->sellPriceLabel->text(), QStringLiteral("￥12.5"));
    EXPECT_EQ(cell->discountLabel->text(), QStringLiteral("100%"));
    EXPECT_EQ(cell->amountLabel->text(), QStringLiteral("￥30"));
    EXPECT_TRUE(cell->nameLabel->isHidden());
    EXPECT_FALSE(cell->nameHasAttributeLabel->isHidden());
    EXPECT_TRUE(cell->attributeLabel->text().contains(QStringLiteral("少冰")));

    // Reused for a plain line: no badge, the one-row name.
    cell->configureCellWithModel(line(cola, 3, "37.5"));
    EXPECT_EQ(cell->stepper->textField->text(), QStringLiteral("3"));
    EXPECT_TRUE(cell->promotionImageView->isHidden());
    EXPECT_FALSE(cell->nameLabel->isHidden());
    EXPECT_TRUE(cell->nameHasAttributeLabel->isHidden());
    EXPECT_TRUE(cell->attributeLabel->isHidden());
}

TEST_F(CartCellsTest, LoweringAsksTheRightRaisingNeverDoes)
{
    auto cola = addProduct(1, QStringLiteral("5"));
    auto* cell = saleCell();
    auto item = line(cola, 3, "15");
    cell->configureCellWithModel(item);
    QStringList sent;
    // Set after configuration: the next stepper event still reaches it.
    cell->modifyStepperQuantityBlock = [&](const std::shared_ptr<VQItem>& l, const Decimal& q) {
        EXPECT_EQ(l, item);
        sent << q.stringValue();
    };

    type(cell->stepper, QStringLiteral("3")); // the same quantity again
    EXPECT_TRUE(sent.isEmpty());

    cell->stepper->increase();
    EXPECT_EQ(sent, QStringList{QStringLiteral("4")});
    EXPECT_TRUE(prompts->requests().isEmpty());

    // No rights row at all: lowered at once.
    cell->stepper->setQuantity(3); // the line still holds 3
    sent.clear();
    cell->stepper->decrease();
    EXPECT_EQ(sent, QStringList{QStringLiteral("2")});
    EXPECT_TRUE(prompts->requests().isEmpty());

    // Withheld: the right is asked; a cancel puts the line's quantity back and sends nothing.
    right(kCashier, cashierauth::kReduceCartLines, 0);
    cell->configureCellWithModel(item);
    sent.clear();
    prompts->answerAlert(0);
    type(cell->stepper, QStringLiteral("1"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return cell->stepper->textField->text() == QStringLiteral("3"); }));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(alerts().size(), 1);

    // Granted by a colleague who holds it.
    right(kManager, cashierauth::kReduceCartLines, 1);
    prompts->answerAlert(1);
    prompts->answerCredentials(platform::Prompts::Credentials{QStringLiteral("3003"), QStringLiteral("Pw3")});
    cell->stepper->decrease();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sent.isEmpty(); }));
    EXPECT_EQ(sent, QStringList{QStringLiteral("2")});

    // A refund lowers without the check, even with the right withheld.
    cell->setModeStatus(2);
    cell->configureCellWithModel(item);
    sent.clear();
    const int asked = prompts->requests().size();
    cell->stepper->decrease();
    EXPECT_EQ(sent, QStringList{QStringLiteral("2")});
    EXPECT_EQ(prompts->requests().size(), asked);
}

TEST_F(CartCellsTest, ATimedServiceRefusesTypingAndAReusedCellAcceptsItAgain)
{
    VQNTradeVersionControl::setVersion(6); // beauty: a service edition
    auto massage = addProduct(7, QStringLiteral("50"));
    ASSERT_TRUE(insertRow(QStringLiteral("product_common_attribute"),
                          {{QStringLiteral("productUid"), QStringLiteral("7")}, {QStringLiteral("isTiming"), 1},
                           {QStringLiteral("minutesForSalePrice"), 30}, {QStringLiteral("atLeastMinutes"), 60}}));
    auto cola = addProduct(1, QStringLiteral("5"));
    auto* cell = saleCell();

    cell->configureCellWithModel(line(massage, 2, "100"));
    EXPECT_TRUE(cell->stepper->textField->isReadOnly());
    EXPECT_EQ(cell->sellPriceLabel->text(), QStringLiteral("30分钟 = ￥50"));
    QTest::keyClicks(cell->stepper->textField, QStringLiteral("9"));
    EXPECT_EQ(cell->stepper->textField->text(), QStringLiteral("2"));

    cell->configureCellWithModel(line(cola, 1, "5"));
    EXPECT_FALSE(cell->stepper->textField->isReadOnly());
    EXPECT_FALSE(cell->stepper->textField->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(cell->sellPriceLabel->text(), QStringLiteral("￥5"));
}

TEST_F(CartCellsTest, TheRetailHeaderTitlesFollowALanguageChange)
{
    auto* header = platform::ui::instantiateFromNib<VQNRetailShoppingCartSaleCellHeaderView>();
    header->setParent(&window);
    const auto titles = [header] {
        return QStringList{header->barcodeLabel->text(), header->nameLabel->text(),   header->sellPriceLabel->text(),
                           header->discountLabel->text(), header->amountLabel->text(), header->quantityLabel->text()};
    };
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("条码"), QStringLiteral("商品名"), QStringLiteral("单价"),
                                     QStringLiteral("折扣"), QStringLiteral("小计"), QStringLiteral("数量")}));
    EXPECT_NE(header->lineView, nullptr);

    VQInternationalControl::sharedInstance().setBundle(std::make_shared<VQLanguageBundle>(
        QStringLiteral("en"), QHash<QString, QString>{{QStringLiteral("条码"), QStringLiteral("Barcode")},
                                                      {QStringLiteral("商品名"), QStringLiteral("Product")},
                                                      {QStringLiteral("单价"), QStringLiteral("Price")},
                                                      {QStringLiteral("折扣"), QStringLiteral("Discount")},
                                                      {QStringLiteral("小计"), QStringLiteral("Subtotal")},
                                                      {QStringLiteral("数量"), QStringLiteral("Qty")}}));
    platform::UserDefaults::standard().set(QStringLiteral("vq_local_language"), QStringLiteral("1"));
    platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(ChangeLanguageNotification));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Barcode"), QStringLiteral("Product"), QStringLiteral("Price"),
                                     QStringLiteral("Discount"), QStringLiteral("Subtotal"), QStringLiteral("Qty")}));
}

TEST_F(CartCellsTest, StockFiguresHideWithoutTheRightAndUnitsShowWhenEnabled)
{
    auto flour = addProduct(3, QStringLiteral("8"));
    ASSERT_TRUE(insertRow(QStringLiteral("product_unit"),
                          {{QStringLiteral("uid"), QStringLiteral("70")}, {QStringLiteral("name"), QStringLiteral("袋")},
                           {QStringLiteral("enable"), 1}}));
    ASSERT_TRUE(insertRow(QStringLiteral("product_unit"),
                          {{QStringLiteral("uid"), QStringLiteral("71")}, {QStringLiteral("name"), QStringLiteral("箱")},
                           {QStringLiteral("enable"), 0}}));
    auto count = std::make_shared<VQCount>();
    count->product = flour;
    count->cloudStock = 12.345;
    count->actualStock = dec("12.5");
    count->productUnitUid = 70;
    auto estimate = std::make_shared<VQAuditStockRecord>();
    estimate->product = flour;
    estimate->stock = dec("40");
    estimate->auditStock = dec("3");
    estimate->productUnitUid = 71; // disabled: no unit text

    auto* cell = platform::ui::instantiateFromNib<VQNRepastWithProductUnitCell>();
    cell->setParent(&window);
    std::shared_ptr<VQObject> deleted;
    cell->delShoppingCartForNOSaleMode = [&](const std::shared_ptr<VQObject>& row) { deleted = row; };

    cell->refreshUI(count);
    EXPECT_EQ(cell->nameLabel->text(), QStringLiteral("商品3"));
    EXPECT_EQ(cell->extended1Label->text(), QStringLiteral("***"));
    EXPECT_EQ(cell->extended2Label->text(), QStringLiteral("12.5袋"));
    cell->refreshUI(estimate);
    EXPECT_EQ(cell->extended1Label->text(), QStringLiteral("***"));
    EXPECT_EQ(cell->extended2Label->text(), QStringLiteral("3"));

    right(kCashier, cashierauth::kShowStockFigures, 1); // read again on every refresh
    cell->refreshUI(count);
    EXPECT_EQ(cell->extended1Label->text(), QStringLiteral("12.35"));
    cell->refreshUI(estimate);
    EXPECT_EQ(cell->extended1Label->text(), QStringLiteral("40"));
    QTest::mouseClick(cell->deleteButton, Qt::LeftButton);
    EXPECT_EQ(deleted, estimate);
}

// The dining line header: the delegate's requests are recorded.
class RecordingHeaderDelegate : public VQNShoppingCartSaleCellNewHeaderViewDelegate {
public:
    void editItemForShoppingCartSaleCellNewHeaderViewForItem(const std::shared_ptr<VQItem>& item,
                                                             std::int64_t editType) override
    {
        calls << QStringLiteral("item %1 %2").arg(item ? item->productUid : -1).arg(editType);
    }
    void editItemForShoppingCartSaleCellNewHeaderViewForCombo(const std::shared_ptr<VQNLockPromotionComboGroup>& combo,
                                                              std::int64_t editType) override
    {
        calls << QStringLiteral("combo %1 %2").arg(combo ? combo->comboGroupUid : -1).arg(editType);
    }
    QStringList calls;
};

class DiningHeaderTest : public CartCellsTest {
protected:
    void SetUp() override
    {
        CartCellsTest::SetUp();
        header = platform::ui::instantiateFromNib<VQNShoppingCartSaleCellNewHeaderView>();
        header->setParent(&window);
        header->resize(400, 110);
        header->show();
        header->delegate = &recorder;
    }
    void show(const std::shared_ptr<VQObject>& data)
    {
        header->refreshUIWithData(data);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !header->hasPendingRefresh(); }));
    }
    static std::shared_ptr<VQDiscountDetail> detail(const char* amount)
    {
        auto d = std::make_shared<VQDiscountDetail>();
        d->discountAmount = dec(amount);
        return d;
    }

    VQNShoppingCartSaleCellNewHeaderView* header = nullptr;
    RecordingHeaderDelegate recorder;
};

TEST_F(DiningHeaderTest, DiscountTextsAndTheRowsStackInTheirOrder)
{
    auto noodles = addProduct(4, QStringLiteral("12.50"), {{QStringLiteral("attribute6"), QStringLiteral("大碗")}});
    struct Case {
        const char* name;
        QList<const char*> amounts;
        double quantity;
        const char* text; // null: the row is hidden
    };
    const Case cases[] = {
        {"a saving", {"2.5"}, 2, "折扣:-5"},
        {"a surcharge", {"-1.5"}, 2, "折扣:3"},
        {"details adding up to zero", {"2", "-2"}, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = line(noodles, c.quantity, "20");
        for (const char* a : c.amounts)
            item->discountDetails << detail(a);
        show(item);
        EXPECT_EQ(header->priceLabel->text(), QStringLiteral("￥ 12.5"));
        EXPECT_EQ(header->nameLabel->text(), QStringLiteral("商品4(大碗)"));
        EXPECT_EQ(header->discountPriceView->isHidden(), c.text == nullptr);
        if (c.text) {
            EXPECT_EQ(header->discountPriceLabel->text(), QString::fromUtf8(c.text));
        }
    }

    // Remarks alone take the first position; all three rows then stack in order.
    auto plain = line(noodles, 1, "12.5");
    plain->remark = QStringLiteral("不要葱");
    show(plain);
    EXPECT_TRUE(header->extendInfoView->isHidden());
    EXPECT_EQ(header->remarksView->y(), VQNShoppingCartSaleCellNewHeaderView::rowTop(1));
    EXPECT_EQ(header->editButtonImageName(), QStringLiteral("delete_for_shopping_cart"));
    EXPECT_EQ(header->shoppingCartEditType, 0);

    noodles->cookHouse1 = QStringLiteral("微辣"); // a free attribute of the product
    auto full = line(noodles, 1.5, "18");
    full->remark = QStringLiteral("不要葱");
    full->discountDetails << detail("1");
    show(full);
    EXPECT_FALSE(header->extendInfoView->isHidden());
    EXPECT_EQ(header->extendInfoLabel->text(), QStringLiteral("微辣"));
    EXPECT_EQ(header->extendInfoView->y(), VQNShoppingCartSaleCellNewHeaderView::rowTop(1));
    EXPECT_EQ(header->discountPriceView->y(), VQNShoppingCartSaleCellNewHeaderView::rowTop(2));
    EXPECT_EQ(header->remarksView->y(), VQNShoppingCartSaleCellNewHeaderView::rowTop(3));
    EXPECT_EQ(header->editButtonImageName(), QStringLiteral("decrease_for_shopping_cart"));
    EXPECT_EQ(header->shoppingCartEditType, 1);
}

TEST_F(DiningHeaderTest, ALaterEntryWinsOverAnEarlierLinesBackgroundStep)
{
    auto noodles = addProduct(4, QStringLiteral("12.50"));
    auto item = line(noodles, 2, "20");
    item->discountDetails << detail("2.5");
    auto combo = std::make_shared<VQNLockPromotionComboGroup>();
    combo->comboGroupUid = 77;
    combo->multiple = 1;
    combo->comboPrice = dec("19.875"); // all its decimals, no space after the sign
    header->refreshUIWithData(item);
    header->refreshUIWithData(combo); // before the line's step comes back
    ASSERT_TRUE(testsupport::waitUntil([&] { return !header->hasPendingRefresh(); }));
    EXPECT_EQ(header->promotionLabel->text(), QStringLiteral("套"));
    EXPECT_TRUE(header->discountPriceView->isHidden());
    EXPECT_EQ(header->priceLabel->text(), QStringLiteral("￥19.875"));
    EXPECT_EQ(header->quantityLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(header->nameLabel->text(), QString()); // not in the promotion cache
    EXPECT_EQ(header->shoppingCartEditType, 0);
}

// The right to remove products is the caller's to ask: the header forwards
// every request at once, even for a cashier whose right is disabled.
TEST_F(DiningHeaderTest, TheEditButtonForwardsTheEntryWithItsEditType)
{
    auto noodles = addProduct(4, QStringLiteral("12.50"));
    right(kCashier, cashierauth::kReduceCartLines, 0);
    auto combo = std::make_shared<VQNLockPromotionComboGroup>();
    combo->comboGroupUid = 77;
    combo->multiple = 2;

    show(combo);
    QTest::mouseClick(header->editButton, Qt::LeftButton);
    show(line(noodles, 1, "12.5"));
    QTest::mouseClick(header->editButton, Qt::LeftButton);
    show(line(noodles, 1.5, "18"));
    QTest::mouseClick(header->editButton, Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_EQ(recorder.calls,
              (QStringList{QStringLiteral("combo 77 1"), QStringLiteral("item 4 0"), QStringLiteral("item 4 1")}));
    EXPECT_TRUE(prompts->requests().isEmpty());
}

} // namespace cartcellstest
