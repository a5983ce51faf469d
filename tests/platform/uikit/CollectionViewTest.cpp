#include "platform/uikit/CollectionView.h"
#include "platform/uikit/CollectionViewCell.h"
#include "platform/uikit/CollectionViewDataSource.h"
#include "platform/uikit/CollectionViewDelegate.h"
#include "platform/uikit/CollectionViewDelegateFlowLayout.h"
#include "platform/uikit/CollectionViewFlowLayout.h"
#include "support/EventLoop.h"

#include <QLabel>
#include <QScroller>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::ui;
using testsupport::waitUntil;

namespace collectionviewtest {

class NumberCell : public CollectionViewCell {
public:
    NumberCell()
        : label(new QLabel(this))
    {
    }
    void layoutSubviews() override
    {
        CollectionViewCell::layoutSubviews();
        label->setGeometry(rect());
    }
    QLabel* label;
};

class HeaderView : public CollectionReusableView {
};

// Items numbered across sections; records what the collection view tells it.
class Grid : public CollectionViewDataSource, public CollectionViewDelegate, public CollectionViewDelegateFlowLayout {
public:
    QList<int> counts{10000};
    QStringList log;
    bool allowSelect = true;
    bool allowHighlight = true;
    std::optional<QSizeF> header;

    int numberOfSectionsInCollectionView(CollectionView*) override { return static_cast<int>(counts.size()); }
    int numberOfItemsInSection(CollectionView*, int section) override { return counts.at(section); }
    CollectionViewCell* cellForItemAtIndexPath(CollectionView* view, const IndexPath& path) override
    {
        auto* cell = static_cast<NumberCell*>(view->dequeueReusableCell("NumberCell", path));
        cell->label->setText(QStringLiteral("%1-%2").arg(path.section).arg(path.item));
        return cell;
    }
    CollectionReusableView* viewForSupplementaryElementOfKind(CollectionView* view, const QString& kind,
                                                              const IndexPath& path) override
    {
        return view->dequeueReusableSupplementaryView(kind, "Header", path);
    }
    std::optional<QSizeF> referenceSizeForHeaderInSection(CollectionView*, CollectionViewLayout*, int) override
    {
        return header;
    }
    bool shouldHighlightItemAtIndexPath(CollectionView*, const IndexPath&) override { return allowHighlight; }
    bool shouldSelectItemAtIndexPath(CollectionView*, const IndexPath& p) override
    {
        log << QStringLiteral("should %1").arg(p.item);
        return allowSelect;
    }
    void didSelectItemAtIndexPath(CollectionView*, const IndexPath& p) override
    {
        log << QStringLiteral("select %1").arg(p.item);
    }
    void didDeselectItemAtIndexPath(CollectionView*, const IndexPath& p) override
    {
        log << QStringLiteral("deselect %1").arg(p.item);
    }
    void scrollViewWillBeginDragging(ScrollView*) override { log << "willBeginDragging"; }
    void scrollViewDidEndDragging(ScrollView*, bool) override { log << "didEndDragging"; }
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        layout->setItemSize(QSizeF(100, 50));
        layout->setMinimumInteritemSpacing(10);
        layout->setMinimumLineSpacing(10);
        view = new CollectionView(layout, &host);
        view->registerCellClass<NumberCell>("NumberCell");
        view->registerSupplementaryViewClass(ViewClass<CollectionReusableView>::of<HeaderView>(),
                                             CollectionElementKindSectionHeader, "Header");
        view->setGeometry(0, 0, 600, 400);
        view->setDataSource(&grid);
        view->setDelegate(&grid);
        host.resize(600, 400);
    }
    void show()
    {
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        testsupport::processEvents();
    }
    void TearDown() override
    {
        view->setDataSource(nullptr);
        view->setDelegate(nullptr);
    }

    // The cells on screen show the items their frames belong to.
    void expectCellsMatchTheirItems()
    {
        for (CollectionViewCell* cell : view->visibleCells()) {
            const std::optional<IndexPath> path = view->indexPathForCell(cell);
            ASSERT_TRUE(path);
            EXPECT_EQ(static_cast<NumberCell*>(cell)->label->text(),
                      QStringLiteral("%1-%2").arg(path->section).arg(path->item));
            EXPECT_EQ(QRectF(cell->geometry()), view->layoutAttributesForItemAtIndexPath(*path)->frame);
            EXPECT_TRUE(cell->isVisible());
        }
    }

    QWidget host;
    std::shared_ptr<CollectionViewFlowLayout> layout = std::make_shared<CollectionViewFlowLayout>();
    CollectionView* view = nullptr;
    Grid grid;
};

TEST_F(GridTest, OnlyItemsNearTheVisibleAreaHaveCellsAndReusedCellsShowTheirNewItem)
{
    show();
    // Five columns of rows 60 points apart; the area plus its margin (50
    // above and below) touches rows 0 to 7.
    EXPECT_EQ(view->visibleCells().size(), 40);
    EXPECT_EQ(view->instantiatedViewCount(), 40);
    expectCellsMatchTheirItems();

    // The area with its margin is 500 points high: it touches at most ten
    // rows of 50 points every 60, so 50 cells serve any offset.
    view->setContentOffset(QPointF(0, 1000 * 60 + 7));
    EXPECT_EQ(view->indexPathsForVisibleItems().first(), IndexPath(4995, 0));
    EXPECT_LE(view->instantiatedViewCount(), 50);
    expectCellsMatchTheirItems();

    // Small steps, as a drag makes them.
    for (int step = 0; step < 200; ++step)
        view->setContentOffset(view->contentOffset() + QPointF(0, 13));
    EXPECT_LE(view->instantiatedViewCount(), 50);
    expectCellsMatchTheirItems();

    view->setContentOffset(QPointF(0, 1e9));
    EXPECT_EQ(view->contentOffset().y(), view->contentSize().height() - 400);
    EXPECT_TRUE(view->cellForItemAtIndexPath(IndexPath(9999, 0)));
    expectCellsMatchTheirItems();
}

TEST_F(GridTest, ReloadAsksAgainAndKeepsNoStaleCells)
{
    show();
    grid.counts = {3};
    view->selectItemAtIndexPath(IndexPath(1, 0), false, CollectionViewScrollPosition::None);
    view->reloadData();
    EXPECT_EQ(view->numberOfItemsInSection(0), 3);
    EXPECT_EQ(view->visibleCells().size(), 3);
    EXPECT_TRUE(view->indexPathsForSelectedItems().isEmpty());
    EXPECT_FALSE(view->cellForItemAtIndexPath(IndexPath(4, 0)));
    expectCellsMatchTheirItems();
}

TEST_F(GridTest, TapsSelectAsTheDelegateAllows)
{
    show();
    auto tap = [&](int item) {
        CollectionViewCell* cell = view->cellForItemAtIndexPath(IndexPath(item, 0));
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(10, 10));
        testsupport::processEvents();
    };

    tap(1);
    tap(2);
    EXPECT_EQ(grid.log, QStringList({"should 1", "select 1", "should 2", "deselect 1", "select 2"}));
    EXPECT_EQ(view->indexPathsForSelectedItems(), QList<IndexPath>{IndexPath(2, 0)});
    EXPECT_TRUE(view->cellForItemAtIndexPath(IndexPath(2, 0))->isSelected());
    EXPECT_FALSE(view->cellForItemAtIndexPath(IndexPath(1, 0))->isSelected());

    grid.log.clear();
    grid.allowSelect = false;
    tap(3);
    EXPECT_EQ(grid.log, QStringList({"should 3"}));
    EXPECT_EQ(view->indexPathsForSelectedItems(), QList<IndexPath>{IndexPath(2, 0)});

    grid.log.clear();
    grid.allowSelect = true;
    grid.allowHighlight = false;
    tap(3);
    EXPECT_TRUE(grid.log.isEmpty());

    grid.log.clear();
    grid.allowHighlight = true;
    view->setAllowsMultipleSelection(true);
    tap(3);
    tap(3);
    EXPECT_EQ(grid.log, QStringList({"should 3", "select 3", "deselect 3"}));
    EXPECT_EQ(view->indexPathsForSelectedItems(), QList<IndexPath>{IndexPath(2, 0)});
}

TEST_F(GridTest, SelectionSurvivesScrollingAwayAndBack)
{
    show();
    view->selectItemAtIndexPath(IndexPath(0, 0), false, CollectionViewScrollPosition::None);
    view->scrollToItemAtIndexPath(IndexPath(5000, 0), CollectionViewScrollPosition::Top, false);
    EXPECT_EQ(view->contentOffset().y(), 1000 * 60);
    for (CollectionViewCell* cell : view->visibleCells())
        EXPECT_FALSE(cell->isSelected());
    view->scrollToItemAtIndexPath(IndexPath(0, 0), CollectionViewScrollPosition::None, false);
    EXPECT_EQ(view->contentOffset().y(), 0);
    EXPECT_TRUE(view->cellForItemAtIndexPath(IndexPath(0, 0))->isSelected());
    EXPECT_TRUE(grid.log.isEmpty());
}

TEST_F(GridTest, ADragScrollsAndSelectsNothing)
{
    show();
    CollectionViewCell* cell = view->cellForItemAtIndexPath(IndexPath(12, 0));
    ASSERT_TRUE(cell);
    QWidget* target = cell;
    QPoint at(50, 25);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    for (int i = 1; i <= 10; ++i) {
        at.ry() -= 15;
        QTest::mouseMove(target, at, 16);
    }
    // The content follows the finger on the scroller's own frame ticks: wait for
    // them before lifting, so a busy machine cannot turn the drag into a tap.
    ASSERT_TRUE(waitUntil([&] { return view->contentOffset().y() > 50; }));
    QTest::mouseRelease(target, Qt::LeftButton, {}, at, 16);
    ASSERT_TRUE(waitUntil([&] { return grid.log.contains("didEndDragging"); }));
    view->scroller()->stop();
    EXPECT_TRUE(grid.log.contains("willBeginDragging"));
    EXPECT_TRUE(grid.log.contains("didEndDragging"));
    EXPECT_FALSE(grid.log.join(' ').contains("select"));
    expectCellsMatchTheirItems();
}

TEST_F(GridTest, FlowLayoutSpreadsFullLinesAndKeepsTheGridInTheLastOne)
{
    grid.counts = {7, 2};
    grid.header = QSizeF(0, 30);
    layout->setSectionInset(EdgeInsets{5, 20, 5, 20});
    // 560 points between the insets: five items of 100 fill a line with gaps
    // of 15; the short last line keeps them; a one-line section has the
    // minimum gap.
    struct Case {
        IndexPath path;
        QRectF frame;
    };
    const Case cases[] = {
        {{0, 0}, {20, 35, 100, 50}},  {{3, 0}, {365, 35, 100, 50}},  {{4, 0}, {480, 35, 100, 50}},
        {{5, 0}, {20, 95, 100, 50}},  {{6, 0}, {135, 95, 100, 50}},  {{0, 1}, {20, 185, 100, 50}},
        {{1, 1}, {130, 185, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.path.section).arg(c.path.item).toStdString());
        EXPECT_EQ(view->layoutAttributesForItemAtIndexPath(c.path)->frame, c.frame);
    }
    EXPECT_EQ(layout->layoutAttributesForSupplementaryViewOfKind(CollectionElementKindSectionHeader, IndexPath(0, 1))
                  ->frame,
              QRectF(0, 150, 600, 30));
    EXPECT_EQ(view->contentSize(), QSizeF(600, 240));

    show();
    EXPECT_TRUE(view->supplementaryViewForElementKind(CollectionElementKindSectionHeader, IndexPath(0, 1)));

    // Horizontal: columns fill the height and follow each other to the right.
    layout->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::Horizontal);
    grid.header.reset();
    layout->setSectionInset({});
    grid.counts = {20};
    view->reloadData();
    EXPECT_EQ(view->layoutAttributesForItemAtIndexPath(IndexPath(5, 0))->frame, QRectF(0, 350, 100, 50));
    EXPECT_EQ(view->layoutAttributesForItemAtIndexPath(IndexPath(6, 0))->frame, QRectF(110, 0, 100, 50));
    EXPECT_EQ(view->layoutAttributesForItemAtIndexPath(IndexPath(19, 0))->frame, QRectF(330, 70, 100, 50));
    EXPECT_EQ(view->contentSize(), QSizeF(430, 400));
}

} // namespace collectionviewtest
