// The dining search panel driven as the cashier uses it: typing or scanning
// into its field, the choice of a unique match or scale label, the list, the
// row and detail taps, and the columns per edition.
#include "PanelFixture.h"

#include "foundation/money/VQCurrentLocaleControl.h"
#include "sale/search/VQNSearchViewModel.h"
#include "sale/search/screens/VQNSearchCell.h"
#include "sale/search/screens/VQNSearchCellHeaderView.h"
#include "sale/search/screens/VQNSearchController.h"
#include "platform/uikit/ControlEvents.h"
#include "ui/tables/VQNTableView.h"

#include <QAbstractButton>
#include <QLabel>

namespace search_panel_test {

using platform::ui::IndexPath;

class SearchPanelTest : public PanelTest {
public:
    void SetUp() override
    {
        PanelTest::SetUp();
        product(1, QStringLiteral("6901"), QStringLiteral("Cola Zero"), QStringLiteral("3.50"),
                {{QStringLiteral("cook_house_ip3"), QStringLiteral("SKU-1")}});
        product(2, QStringLiteral("6902"), QStringLiteral("Cola"), QStringLiteral("3"));
        product(3, QStringLiteral("7001"), QStringLiteral("Milk tea"), QStringLiteral("12"));
    }
    void TearDown() override
    {
        delete panel;
        testsupport::processEvents();
        PanelTest::TearDown();
    }

    // The panel as the main screen makes it: blocks first, then the view.
    void open()
    {
        panel = new VQNSearchController;
        panel->cancelBlock = [this] { events << QStringLiteral("cancel"); };
        panel->popupScanControllerBlock = [this] { events << QStringLiteral("scan"); };
        panel->selectProductBlock = [this](const std::shared_ptr<VQProduct>& p) {
            chosen << p->uid;
            scanFlags << panel->isScan;
        };
        panel->selectSummaryItemBlock = [this](const std::shared_ptr<VQSummaryItem>& r) { requests << r; };
        panel->popupProductDetailViewBlock = [this](const std::shared_ptr<VQProduct>& p) { details << p->uid; };
        panel->view()->resize(900, 700);
        panel->view()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel->view()));
        testsupport::processEvents();
    }

    QList<std::int64_t> listed() const { return uidsOf(panel->viewModel()->products); }
    int rows() const { return panel->tableView->numberOfRowsInSection(0); }
    VQNSearchCell* cell(int row) const
    {
        return qobject_cast<VQNSearchCell*>(panel->tableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }
    QString fieldText() const { return panel->searchView->searchTextField->text(); }

    VQNSearchController* panel = nullptr;
    QStringList events;
    QList<std::int64_t> chosen;
    QList<bool> scanFlags;
    QList<std::int64_t> details;
    QList<std::shared_ptr<VQSummaryItem>> requests;
};

TEST_F(SearchPanelTest, RealTimeSearchFollowsTheStoreOptionAndIsOnWithoutIt)
{
    struct Case {
        const char* option; // nullptr: no row
        bool realTime;
    };
    for (const Case& c : {Case {nullptr, true}, Case {"1", true}, Case {"0", false}, Case {"yes", false}}) {
        setRealTime(c.option);
        open();
        EXPECT_EQ(panel->searchView->realTimeStatus, c.realTime) << (c.option ? c.option : "none");
        EXPECT_EQ(panel->searchView->searchTextField->placeholderText(),
                  QStringLiteral("输入条码/拼音码/商品名称搜索"));
        delete panel;
        panel = nullptr;
    }
}

TEST_F(SearchPanelTest, TypingListsAsTheCashierTypesOrOnlyOnReturnWhenRealTimeIsOff)
{
    open();
    typeInto(panel->searchView, QStringLiteral("Cola"), false);
    EXPECT_EQ(listed(), uids({1, 2}));
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(chosen.isEmpty());
    delete panel;
    panel = nullptr;

    setRealTime("0");
    open();
    typeInto(panel->searchView, QStringLiteral("Milk"), false);
    EXPECT_TRUE(listed().isEmpty());
    QTest::keyClick(panel->searchView->searchTextField, Qt::Key_Return);
    testsupport::processEvents();
    EXPECT_EQ(listed(), uids({3}));
    EXPECT_TRUE(chosen.isEmpty()); // part of a name: listed, never chosen
}

TEST_F(SearchPanelTest, AUniqueExactMatchIsChosenAtOnceAndTheFieldAndListAreCleared)
{
    open();
    panel->processSearchProductsWithKeywords(QStringLiteral("690"));
    EXPECT_EQ(listed(), uids({1, 2}));
    EXPECT_TRUE(chosen.isEmpty());

    panel->processSearchProductsWithKeywords(QStringLiteral("6902"));
    EXPECT_EQ(chosen, uids({2}));
    EXPECT_TRUE(fieldText().isEmpty());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(panel->view()->isVisible()); // the panel stays for the next product
}

TEST_F(SearchPanelTest, AChoiceCarriesTheScanFlagOfItsOwnText)
{
    open();
    // Typed by hand: nothing chosen, and the flag says typed.
    typeInto(panel->searchView, QStringLiteral("Mil"), false);
    EXPECT_EQ(listed(), uids({3}));
    EXPECT_FALSE(panel->isScan);
    // A scanner's whole code right after it: chosen, and reported as scanned
    // although the text before it was typed.
    panel->searchView->searchTextField->setText(QStringLiteral("6901"));
    panel->searchView->searchTextField->sendActionsForControlEvents(platform::ui::ControlEvent::EditingChanged);
    testsupport::processEvents();
    ASSERT_EQ(chosen, uids({1}));
    EXPECT_EQ(scanFlags, QList<bool>({true}));
}

TEST_F(SearchPanelTest, AnExpiredPassProductIsNeitherChosenNorListed)
{
    expiredPass(3);
    open();
    panel->processSearchProductsWithKeywords(QStringLiteral("7001"));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(fieldText(), QStringLiteral("7001")); // nothing chosen: the text stays
    // A name that also finds other products lists only those still on sale.
    panel->processSearchProductsWithKeywords(QStringLiteral("0"));
    EXPECT_EQ(listed(), uids({1, 2}));
}

TEST_F(SearchPanelTest, AScaleLabelIsHandedOnAsAnAddRequest)
{
    product(4, QStringLiteral("2123456"), QStringLiteral("Apples"), QStringLiteral("18.00"));
    VQProcessBarcodeScales::setBarcodeScalesForm(QStringLiteral("FWWWWWWNNNNNC"));
    open();
    panel->processSearchProductsWithKeywords(QStringLiteral("Cola"));
    ASSERT_EQ(rows(), 2);

    panel->processSearchProductsWithKeywords(QStringLiteral("2123456012503"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]->productUid, 4);
    EXPECT_DOUBLE_EQ(requests[0]->quantity, 1.25);
    EXPECT_EQ(requests[0]->sellPrice, dec("18"));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(fieldText().isEmpty());
}

TEST_F(SearchPanelTest, RowTapsChooseAndTheDetailButtonOnlyAsksForTheDetail)
{
    open();
    panel->processSearchProductsWithKeywords(QStringLiteral("Cola"));
    ASSERT_NE(cell(1), nullptr);
    QTest::mouseClick(cell(1), Qt::LeftButton, {}, QPoint(300, 30));
    testsupport::processEvents();
    EXPECT_EQ(chosen, uids({2}));
    EXPECT_EQ(rows(), 2); // a tap in the list leaves the list as it was

    panel->searchView->customBecomeFirstResponder();
    QTest::mouseClick(cell(0)->detailButton, Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_EQ(details, uids({1}));
    EXPECT_EQ(chosen, uids({2}));
    EXPECT_FALSE(panel->searchView->searchTextField->hasFocus());

    QTest::mouseClick(panel->scanButton, Qt::LeftButton);
    QTest::mouseClick(panel->closeButton, Qt::LeftButton);
    EXPECT_EQ(events, QStringList({QStringLiteral("scan"), QStringLiteral("cancel")}));

    // A row past the end of a list that changed under the tap chooses nothing.
    panel->viewModel()->didSelectWithIndexPath(IndexPath::forRow(5, 0));
    EXPECT_EQ(chosen, uids({2}));
}

TEST_F(SearchPanelTest, ColumnsAndRowTextsPerEdition)
{
    struct Case {
        std::int64_t version;
        bool articleColumn;
        QString articleText;
    };
    for (const Case& c : {Case {1, false, QString()}, Case {0, true, QStringLiteral("SKU-1")}}) {
        SCOPED_TRACE(c.version);
        VQNTradeVersionControl::setVersion(c.version);
        open();
        panel->processSearchProductsWithKeywords(QStringLiteral("Cola"));
        auto* header = qobject_cast<VQNSearchCellHeaderView*>(panel->tableView->headerViewForSection(0));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->barcodeLabel->text(), QStringLiteral("条码"));
        EXPECT_EQ(header->nameLabel->text(), QStringLiteral("商品名"));
        EXPECT_EQ(header->sellPriceLabel->text(), QStringLiteral("单价"));
        EXPECT_EQ(header->articleNumberLabel->text(), QStringLiteral("货号"));
        ASSERT_NE(cell(0), nullptr);
        for (QWidget* view : {static_cast<QWidget*>(header), static_cast<QWidget*>(cell(0))}) {
            auto* article = view == header ? header->articleNumberLabel.data() : cell(0)->articleNumberLabel.data();
            auto* price = view == header ? header->sellPriceLabel.data() : cell(0)->sellPriceLabel.data();
            EXPECT_EQ(article->isVisible(), c.articleColumn);
            EXPECT_EQ(price->x(), c.articleColumn ? VQNSearchCell::PriceColumnX + VQNSearchCell::ArticleNumberWidth
                                                  : VQNSearchCell::PriceColumnX);
        }
        ASSERT_NE(cell(1), nullptr);
        EXPECT_EQ(cell(1)->barcodeLabel->text(), QStringLiteral("6902"));
        EXPECT_EQ(cell(1)->nameLabel->text(), QStringLiteral("Cola"));
        EXPECT_EQ(cell(0)->sellPriceLabel->text(), VQCurrentLocaleControl::getMoneySign() + QStringLiteral("3.5"));
        EXPECT_EQ(cell(0)->articleNumberLabel->text(), c.articleText);
        delete panel;
        panel = nullptr;
    }
}

TEST_F(SearchPanelTest, ASelectedRowShowsItsTextsInWhite)
{
    open();
    panel->processSearchProductsWithKeywords(QStringLiteral("Cola"));
    ASSERT_NE(cell(0), nullptr);
    panel->tableView->selectRowAtIndexPath(IndexPath::forRow(0, 0), false,
                                           platform::ui::TableViewScrollPosition::None);
    testsupport::processEvents();
    for (const auto& label : cell(0)->labels)
        EXPECT_TRUE(label->styleSheet().contains(QStringLiteral("#FFFFFF"))) << qPrintable(label->text());
    for (const auto& label : cell(1)->labels)
        EXPECT_TRUE(label->styleSheet().contains(QStringLiteral("#666666"))) << qPrintable(label->text());
    EXPECT_TRUE(panel->view()->grab().save(artifactPath(QStringLiteral("dining_search_panel.png"))));
}

} // namespace search_panel_test
