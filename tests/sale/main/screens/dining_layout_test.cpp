// The dining main screen's sizes as functions of the screen and the data.
#include "sale/main/screens/DiningLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace dininglayout;

TEST(DiningLayout, CategoryTilesShareTheBarWidth)
{
    struct Case {
        double screenWidth;
        int perRow;
        int cellWidth;
    };
    for (const Case c : {Case{1366, 9, 113}, Case{1024, 6, 114}, Case{1280, 8, 117}, Case{329 + 115, 1, 115},
                         // Narrower than one tile: one tile as wide as the bar.
                         Case{329 + 60, 1, 60}}) {
        SCOPED_TRACE(c.screenWidth);
        const auto tiles = typeCellWidth(c.screenWidth - kCartColumnWidth);
        EXPECT_EQ(tiles.perRow, c.perRow);
        EXPECT_EQ(tiles.cellWidth, c.cellWidth);
    }
    EXPECT_EQ(placeViewHeight(768), 708);
}

TEST(DiningLayout, ProductTileSizeByDisplayType)
{
    struct Case {
        double screenWidth;
        std::int64_t displayType;
        QSizeF size;
    };
    for (const Case c : {Case{1366, 1, {239, 80}}, Case{1366, 2, {239, 238}}, Case{1366, 3, {239, 238}},
                         Case{1366, 0, {210, 80}}, Case{1366, 7, {210, 80}}, Case{1024, 1, {210, 80}},
                         Case{1024, 2, {210, 238}}, Case{1024, 0, {210, 80}}}) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << " type " << c.displayType);
        EXPECT_EQ(productItemSize(c.screenWidth, c.displayType), c.size);
    }
}

TEST(DiningLayout, BeautyBarTakesASecondRowWhenTheCategoriesOverflowOne)
{
    EXPECT_EQ(beautyProductTypeBarHeight(1366, 0), 44);
    EXPECT_EQ(beautyProductTypeBarHeight(1366, 9), 44);
    EXPECT_EQ(beautyProductTypeBarHeight(1366, 10), 68);
    EXPECT_EQ(beautyProductTypeBarHeight(1024, 7), 68);
}

TEST(DiningLayout, SecondLevelPopupStaysInsideTheProductSide)
{
    struct Case {
        const char* what;
        double tileX;
        QSizeF content;
        QRectF frame;
    };
    // Tiles 113 wide at the bar's top on a 1366-point screen.
    for (const Case c : {Case{"near the right end: moved left", 920, {300, 120}, {1056, 70, 300, 120}},
                         Case{"wider than the side: the left margin wins", 920, {1100, 300}, {339, 70, 1100, 300}},
                         Case{"room enough: centred under the tile", 230, {300, 120}, {329 + 230 + 56 - 150, 70, 300, 120}},
                         Case{"near the left end: moved right", 0, {300, 120}, {339, 70, 300, 120}}}) {
        SCOPED_TRACE(c.what);
        const QRectF inBar(c.tileX, 0, 113, 60);
        const QRectF inScreen = inBar.translated(329, 0);
        const auto placed = secondLevelTypeViewPlacement(1366, inBar, inScreen, 113, 113, 60, c.content);
        EXPECT_EQ(placed.frame, c.frame);
        // The arrow still points at the tile's centre.
        EXPECT_DOUBLE_EQ(placed.frame.x() + placed.arrowCenterX, inScreen.center().x());
    }
}

} // namespace
