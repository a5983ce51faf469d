// The retail search popup as the retail screen and the deposit editor open
// it: every match listed and only a tap choosing, the deposit filter, the
// price and stock columns, and searching on return when real-time is off.
#include "PanelFixture.h"

#include "core/screens/VQViewManager.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "sale/search/screens/VQNSearchProduct.h"
#include "sale/search/screens/VQNSearchProductCell.h"
#include "sale/search/screens/VQNSearchProductHeaderView.h"
#include "ui/tables/WELTableView.h"

#include <QAbstractButton>
#include <QLabel>

namespace search_popup_test {

using platform::ui::IndexPath;

class SearchPopupTest : public PanelTest {
public:
    void SetUp() override
    {
        PanelTest::SetUp();
        product(1, QStringLiteral("6901"), QStringLiteral("Cola Zero"), QStringLiteral("3.50"),
                {{QStringLiteral("stock"), QStringLiteral("12.5")}});
        product(2, QStringLiteral("6902"), QStringLiteral("Cola"), QStringLiteral("3"),
                {{QStringLiteral("stock"), QStringLiteral("-2")}});
        product(3, QStringLiteral("7001"), QStringLiteral("Milk tea"), QStringLiteral("12"));
    }
    void TearDown() override
    {
        popup.reset();
        testsupport::processEvents();
        PanelTest::TearDown();
    }

    // Loaded from its interface file and opened as the openers do; the
    // deposit editor sets its mode before the opening search.
    void open(const QString& keyword, bool deposit = false)
    {
        popup.reset(VQViewManager::loadViewOfClass<VQNSearchProduct>());
        ASSERT_NE(popup, nullptr);
        popup->setIsReservationDeposit(deposit);
        popup->initWithKeyword(
            keyword, {}, [this] { ++cancels; },
            [this](const std::shared_ptr<VQProduct>& p) { chosen << p->uid; });
        popup->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.get()));
        testsupport::processEvents();
    }

    QList<std::int64_t> shown() const
    {
        QList<std::int64_t> out;
        const int rows = popup->tableView->numberOfRowsInSection(0);
        for (int row = 0; row < rows; ++row) {
            const auto model =
                std::dynamic_pointer_cast<VQProduct>(popup->tableView->modelsAtIndexPath(IndexPath::forRow(row, 0)));
            out << (model ? model->uid : -1);
        }
        return out;
    }
    VQNSearchProductCell* cell(int row) const
    {
        return qobject_cast<VQNSearchProductCell*>(popup->tableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }

    std::unique_ptr<VQNSearchProduct> popup;
    QList<std::int64_t> chosen;
    int cancels = 0;
};

TEST_F(SearchPopupTest, OpensWithEveryMatchListedAndNoneChosen)
{
    open(QStringLiteral("Cola"));
    EXPECT_EQ(popup->titleLabel->text(), QStringLiteral("商品搜索"));
    EXPECT_EQ(popup->searchView->searchTextField->text(), QStringLiteral("Cola"));
    EXPECT_EQ(popup->searchView->searchTextField->placeholderText(), QStringLiteral("输入条码、拼音码、品名搜索"));
    EXPECT_EQ(shown(), uids({1, 2}));
    EXPECT_EQ(uidsOf(popup->products), uids({1, 2}));
    EXPECT_FALSE(popup->tableView->indexPathForSelectedRow());
    EXPECT_TRUE(chosen.isEmpty());

    auto* header = qobject_cast<VQNSearchProductHeaderView*>(popup->tableView->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->nameTitleLabel->text(), QStringLiteral("条码/名称"));
    EXPECT_EQ(header->articleNumberLabel->text(), QStringLiteral("货号"));
    EXPECT_EQ(header->priceTitleLabel->text(), QStringLiteral("单价/库存"));
    EXPECT_TRUE(popup->grab().save(artifactPath(QStringLiteral("retail_search_popup.png"))));
}

TEST_F(SearchPopupTest, AnExactMatchIsOnlyListedAndATapChoosesIt)
{
    open(QStringLiteral("Cola"));
    popup->searchProduct(QStringLiteral("6902"));
    EXPECT_EQ(shown(), uids({2}));
    EXPECT_TRUE(chosen.isEmpty());

    ASSERT_NE(cell(0), nullptr);
    QTest::mouseClick(cell(0), Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_EQ(chosen, uids({2}));
    ASSERT_TRUE(popup->product);
    EXPECT_EQ(popup->product->uid, 2);
    EXPECT_EQ(cancels, 0);

    QTest::mouseClick(popup->closeButton, Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(chosen.size(), 1);
}

TEST_F(SearchPopupTest, AScaleLabelOfAKnownProductListsNothing)
{
    product(4, QStringLiteral("2123456"), QStringLiteral("Apples"));
    VQProcessBarcodeScales::setBarcodeScalesForm(QStringLiteral("FWWWWWWNNNNNC"));
    open(QStringLiteral("Cola"));
    popup->searchProduct(QStringLiteral("2123456012503"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(popup->products.isEmpty());
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(SearchPopupTest, DepositModeListsOnlyProductsThatCanBeReserved)
{
    exec(QStringLiteral("insert into `product_common_attribute`(`productUid`,`canAppointed`) values('1',0),('2',1)"));
    open(QStringLiteral("Cola"), true);
    EXPECT_EQ(shown(), uids({2})); // from the opening keyword on
    popup->searchProduct(QStringLiteral("7001"));
    EXPECT_TRUE(shown().isEmpty()); // no row at all: not reservable
    popup->setIsReservationDeposit(false);
    popup->searchProduct(QStringLiteral("7001"));
    EXPECT_EQ(shown(), uids({3}));
}

TEST_F(SearchPopupTest, StockShowsOnlyWithTheRightNeverForCasesAndFromItemsForCombinations)
{
    product(5, QStringLiteral("6905"), QStringLiteral("Cola case"), QStringLiteral("30"),
            {{QStringLiteral("is_case_product"), 1}, {QStringLiteral("stock"), QStringLiteral("4")}});
    product(6, QStringLiteral("6906"), QStringLiteral("Cola mix"), QStringLiteral("9"),
            {{QStringLiteral("attribute9"), QStringLiteral("1")}, {QStringLiteral("stock"), QStringLiteral("99")}});
    // The mix's stock is its items' positive stocks: 12.5 (product 1), product 2 below zero counts nothing.
    exec(QStringLiteral("insert into `combproductitem`(`uid`,`combProductUid`,`combItemProductUid`) values"
                        "('1','6','1'),('2','6','2')"));

    struct Case {
        bool right;
        QStringList stocks; // rows 1, 2, 5, 6
    };
    const Case cases[] = {
        {false, {QStringLiteral("***"), QStringLiteral("***"), QString(), QStringLiteral("***")}},
        {true, {QStringLiteral("12.5"), QStringLiteral("-2"), QString(), QStringLiteral("12.5")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        if (c.right)
            right(cartpaneltest::kCashier, cashierauth::kShowStockFigures, 1);
        open(QStringLiteral("Cola"));
        ASSERT_EQ(shown(), uids({1, 2, 5, 6}));
        QStringList stocks;
        for (int row = 0; row < 4; ++row) {
            ASSERT_NE(cell(row), nullptr);
            stocks << cell(row)->stockLabel->text();
        }
        EXPECT_EQ(stocks, c.stocks);
        EXPECT_EQ(cell(0)->barcodeLabel->text(), QStringLiteral("6901"));
        EXPECT_EQ(cell(0)->nameLabel->text(), QStringLiteral("Cola Zero"));
        EXPECT_EQ(cell(0)->priceLabel->text(), VQCurrentLocaleControl::getMoneySign() + QStringLiteral("3.5"));
    }
    // The stored figure of the combination itself is left as it was.
    EXPECT_EQ(VQProductDao::findByUid(6)->stock, dec("99"));
}

TEST_F(SearchPopupTest, WithRealTimeOffTheListChangesOnlyOnReturn)
{
    setRealTime("0");
    open(QStringLiteral("Cola"));
    ASSERT_FALSE(popup->searchView->realTimeStatus);
    popup->searchView->searchTextField->clear();
    typeInto(popup->searchView, QStringLiteral("Milk"), false);
    EXPECT_EQ(shown(), uids({1, 2}));
    QTest::keyClick(popup->searchView->searchTextField, Qt::Key_Return);
    testsupport::processEvents();
    EXPECT_EQ(shown(), uids({3}));
}

} // namespace search_popup_test
