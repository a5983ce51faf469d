#include "../pickers/PickersTestSupport.h"
#include "reservations/screens/FLGridItem.h"
#include "reservations/screens/FLGridView.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace gridviewtest {

TEST(GridViewTest, RowHeightsFollowItemsManualHeightsAndTheirFloors)
{
    FLGridView grid;
    grid.setNumberOfRow(4);
    grid.setNumberOfcolumn(3);
    grid.setRowItems({std::make_shared<FLGridItem>(QString()), std::make_shared<FLGridItem>(QString())}, 1);
    grid.setItem(std::make_shared<FLGridItem>(QStringLiteral("张三")), {2, 1});
    grid.setHeight(70, 3);
    grid.calculateForDisplay();
    EXPECT_EQ(grid.heightAtRow(0), 0);  // no items, no manual height
    EXPECT_EQ(grid.heightAtRow(1), 10); // empty texts: 5 above and below
    EXPECT_GT(grid.heightAtRow(2), 10);
    EXPECT_EQ(grid.heightAtRow(3), 70);

    grid.maxHeight = 44;
    grid.firstRowHeight = 30;
    grid.calculateForDisplay();
    EXPECT_EQ(grid.heightAtRow(0), 30);
    EXPECT_EQ(grid.heightAtRow(1), 44);
    grid.setMinHeight(50); // overwrites every manual height
    EXPECT_EQ(grid.heightAtRow(3), 50);
    grid.setNumberOfRow(4); // drops them
    grid.setMinHeight(0);
    grid.calculateForDisplay();
    EXPECT_EQ(grid.heightAtRow(3), 0);
}

TEST(GridViewTest, WidthsDefaultsFramesAndLookups)
{
    FLGridView grid;
    grid.setNumberOfRow(2);
    grid.setNumberOfcolumn(4);
    EXPECT_EQ(grid.widthAtColumn(0), 90);
    EXPECT_EQ(grid.firstColumnWidth, 90);
    EXPECT_EQ(grid.widthAtColumn(2), 120);
    auto a = std::make_shared<FLGridItem>(QStringLiteral("a"));
    auto c = std::make_shared<FLGridItem>(QStringLiteral("c"));
    grid.setItem(a, {1, 0});
    grid.setItem(c, {1, 2});
    grid.setHeight(40, 0);
    grid.setHeight(40, 1);
    grid.calculateForDisplay();
    grid.sizeToFit();
    EXPECT_EQ(grid.size(), QSize(90 + 3 * 120, 80));
    EXPECT_EQ(c->frame, QRectF(210, 40, 120, 40));
    EXPECT_EQ(grid.gridItemsAtRow(1, 0, 3), (QList<std::shared_ptr<FLGridItem>>{a, c}));
    EXPECT_EQ(grid.itemAtPoint({210, 40}), c); // top-left edge inside
    EXPECT_EQ(grid.itemAtPoint({209.9, 40}), nullptr); // empty cell
    EXPECT_EQ(grid.atPositionGridItem(c), (FLPosition{1, 2}));
    EXPECT_EQ(grid.atPositionGridItem(std::make_shared<FLGridItem>()), (FLPosition{10000, 10000}));
    EXPECT_EQ(grid.frameForItemAtPosition({0, 0}), QRectF());
}

// A scroll exposes the grid a piece at a time: drawn in tiles whose edges
// fall across lines and texts, it must look as when drawn whole.
TEST(GridViewTest, DrawnInPiecesItLooksAsDrawnWhole)
{
    FLGridView grid;
    grid.setNumberOfRow(6);
    grid.setNumberOfcolumn(5);
    for (int r = 0; r < 6; ++r)
        grid.setHeight(37, r);
    grid.setItem(std::make_shared<FLGridItem>(QStringLiteral("张三")), {2, 1});
    grid.setItem(std::make_shared<FLGridItem>(QStringLiteral("10:30")), {4, 3});
    grid.calculateForDisplay();
    grid.sizeToFit();

    QImage whole(grid.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::white);
    {
        QPainter painter(&whole);
        grid.render(&painter);
    }
    QImage pieces(grid.size(), QImage::Format_ARGB32_Premultiplied);
    pieces.fill(Qt::white);
    {
        QPainter painter(&pieces);
        const int step = 53; // no multiple of a row or a column
        for (int y = 0; y < grid.height(); y += step) {
            for (int x = 0; x < grid.width(); x += step) {
                const QRect tile(x, y, step, step);
                grid.render(&painter, tile.topLeft(), QRegion(tile));
            }
        }
    }
    EXPECT_EQ(whole, pieces);
}

TEST(GridViewTest, LinesSnapToHalfPixels)
{
    for (auto [v, line] : {std::pair{95.0, 94.5}, {95.3, 95.5}, {95.5, 95.5}, {94.7, 94.5}})
        EXPECT_EQ(FLGridView::snapToHalfPixel(v), line) << v;
}

class GridTouchTest : public pickerstest::KeyWindowTest {};

TEST_F(GridTouchTest, ATapRunsTheCallbacksAfterTheEventAndADragOffTheCellNothing)
{
    FLGridView grid(&window);
    grid.setNumberOfRow(1);
    grid.setNumberOfcolumn(2);
    grid.setMinHeight(40);
    QStringList log;
    auto item = std::make_shared<FLGridItem>(QStringLiteral("9:00"));
    item->clickHandleBlock = [&] { log << QStringLiteral("tap"); };
    item->clickHandleItemFrameBlock = [&](FLPosition p, QRectF f) {
        log << QStringLiteral("frame %1,%2 %3").arg(p.row).arg(p.column).arg(f.x());
    };
    grid.setItem(item, {0, 1});
    grid.setItem(std::make_shared<FLGridItem>(QStringLiteral("x")), {0, 0});
    grid.calculateForDisplay();
    grid.sizeToFit();
    grid.show();

    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_TRUE(log.isEmpty()); // on the next turn of the main queue
    testsupport::processEvents();
    EXPECT_EQ(log, (QStringList{QStringLiteral("tap"), QStringLiteral("frame 0,1 90")}));

    log.clear();
    QTest::mousePress(&grid, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mouseMove(&grid, QPoint(50, 20));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, QPoint(50, 20));
    testsupport::processEvents();
    EXPECT_TRUE(log.isEmpty());
}

} // namespace gridviewtest
