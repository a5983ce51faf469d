#include "../pickers/PickersTestSupport.h"
#include "reservations/screens/FLGridItem.h"
#include "reservations/screens/FLGridView.h"
#include "ui/grid/FLFormView.h"

#include <QPushButton>

namespace formviewtest {

// A 600 x 400 view over a grid of `rows` x 30 cells, 40 high, labelled "r,c".
class FormViewTest : public pickerstest::KeyWindowTest {
protected:
    void SetUp() override
    {
        KeyWindowTest::SetUp();
        view = new FLFormView(QRect(0, 0, 600, 400), &window);
        view->placeViewSize = QSizeF(600, 400);
        view->QWidget::show();
        fill(20);
    }
    void fill(int rows)
    {
        FLGridView* grid = view->contentView();
        grid->removeAllItems();
        grid->setNumberOfRow(std::uint64_t(rows));
        grid->setNumberOfcolumn(30);
        grid->firstColumnWidth = 90;
        grid->otherColumnWidth = 120;
        grid->setMinHeight(40);
        for (int r = 0; r < rows; ++r) {
            QList<std::shared_ptr<FLGridItem>> items;
            for (int c = 0; c < 30; ++c)
                items << std::make_shared<FLGridItem>(QStringLiteral("%1,%2").arg(r).arg(c));
            grid->setRowItems(items, std::uint64_t(r));
        }
    }
    // What the scroll view does with a finger: begin, move the content, let go.
    void drag(const QPointF& by, bool release = true)
    {
        view->scrollViewWillBeginDragging(view);
        view->platform::ui::ScrollView::setContentOffset(view->contentOffset() + by);
        if (release)
            view->scrollViewDidEndDragging(view, false);
    }

    FLFormView* view = nullptr;
};

TEST_F(FormViewTest, ADragMovesAlongItsLargerAxisOnlyAndADiagonalCountsAsHorizontal)
{
    view->scrollToNearestColumnLineWhenDidEndDecelerating = false;
    view->show();
    EXPECT_EQ(view->contentSize(), QSizeF(90 + 29 * 120, 20 * 40));
    struct Case {
        QPointF by, expected;
    };
    const QList<Case> cases = {
        {{50, 30}, {50, 0}},    // mostly right
        {{10, 60}, {50, 60}},   // mostly down
        {{40, 40}, {90, 60}},   // a tie is horizontal
        {{-5, -60}, {90, 0}},   // up
    };
    for (const Case& c : cases) {
        drag(c.by);
        EXPECT_EQ(view->contentOffset(), c.expected);
    }
}

TEST_F(FormViewTest, AHorizontalDragComesToRestOnAColumnLineInItsDirection)
{
    view->leftAnchorColumn = 1;
    view->show();
    drag({100, 0}); // forward: the first line past the right edge (810) comes onto it
    advance(0.07);
    const double halfway = view->contentOffset().x();
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 210);
    advance(0.08);
    EXPECT_EQ(view->contentOffset(), QPointF(210, 0));

    drag({-30, 0}); // backward: the first line left of the frozen column's edge (x 180 + 90)
    advance(0.15);
    EXPECT_EQ(view->contentOffset(), QPointF(120, 0)); // line 210 on the frozen edge at 90

    drag({0, 75}); // vertical: no snap
    advance(0.15);
    EXPECT_EQ(view->contentOffset(), QPointF(120, 75));
}

TEST_F(FormViewTest, UnequalWidthsSnapOntoTheRealColumnLines)
{
    // The list alone sets the widths: firstColumnWidth (90) is not column 0's width here.
    QList<double> widths{100};
    for (int c = 1; c < 30; ++c)
        widths << ((c - 1) % 3 == 0 ? 60 : 200);
    view->contentView()->columnWidthList = widths; // lines 100, 160, 360, 560, 620, 820, ...
    view->leftAnchorColumn = 1;
    view->show();
    drag({30, 0});
    advance(0.15);
    EXPECT_EQ(view->contentOffset().x(), 820 - 600); // line 820 on the right edge
    drag({-20, 0}); // x 200: the first line left of 200 + 100 is 160
    advance(0.15);
    EXPECT_EQ(view->contentOffset().x(), 160 - 100);
}

TEST_F(FormViewTest, FrozenHeaderRowStaysOnTopAndTheCornerOverBoth)
{
    view->topAnchorRow = 1;
    view->leftAnchorColumn = 1;
    view->show();
    drag({0, 200});
    EXPECT_EQ(view->topAnchorView->y(), 200);
    EXPECT_EQ(view->leftTopAnchorView->y(), 200);
    EXPECT_EQ(view->leftAnchorView->y(), 0);
    drag({130, 0});
    advance(0.15);
    EXPECT_EQ(view->leftAnchorView->x(), int(view->contentOffset().x()));
    EXPECT_EQ(view->leftTopAnchorView->pos(), view->contentOffset().toPoint());
    // The frozen copies hold the content's own items.
    EXPECT_EQ(view->topAnchorView->gridItemAtPosition({0, 5}), view->contentView()->gridItemAtPosition({0, 5}));
    EXPECT_EQ(view->leftTopAnchorView->gridItemAtPosition({0, 0})->text, QStringLiteral("0,0"));
}

TEST_F(FormViewTest, ASecondShowWithFewerRowsHoldsOnlyThem)
{
    view->leftAnchorColumn = 1;
    view->show();
    fill(5);
    view->show();
    EXPECT_EQ(view->leftAnchorView->numberOfRow(), 5u);
    EXPECT_NE(view->leftAnchorView->gridItemAtPosition({4, 0}), nullptr);
    EXPECT_EQ(view->leftAnchorView->gridItemAtPosition({5, 0}), nullptr);
    EXPECT_EQ(view->leftAnchorView->height(), 5 * 40);
}

TEST_F(FormViewTest, ANarrowGridIsAtBothEndsAndNeverSnaps)
{
    view->contentView()->setNumberOfcolumn(3);
    view->hideLeftButtonWhenCanNotScrollToLeft = true;
    view->show();
    EXPECT_TRUE(view->isAtLeft());
    EXPECT_TRUE(view->isAtRight());
    EXPECT_FALSE(view->leftButton()->isVisibleTo(view));
    view->scrollToNearestColumnLine(true);
    view->scrollToNearestColumnLine(false);
    advance(0.15);
    EXPECT_EQ(view->contentOffset(), QPointF(0, 0));
}

TEST_F(FormViewTest, TheButtonsStepAColumnAndTellTheirOwner)
{
    int rights = 0;
    view->rightBtnHandleBlock = [&] { ++rights; };
    view->show();
    QTest::mouseClick(view->rightButton(), Qt::LeftButton);
    advance(0.15);
    EXPECT_EQ(rights, 1);
    EXPECT_EQ(view->contentOffset().x(), 690 - 600);
    EXPECT_EQ(view->rightButton()->x(), int(view->contentOffset().x()) + 600 - 40);
    QTest::mouseClick(view->leftButton(), Qt::LeftButton);
    advance(0.15);
    EXPECT_EQ(view->contentOffset().x(), 0);
}

} // namespace formviewtest
