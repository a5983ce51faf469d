#pragma once

#include <QRectF>
#include <QSizeF>

#include <cstdint>

// The sizes of the dining main screen, as plain functions of the screen's
// size and the data shown, so that they can be checked without widgets.
// All values are points.
namespace dininglayout {

// Width of the left column: top menu bar over the cart panel.
inline constexpr double kCartColumnWidth = 329;
// Height of the top menu bar, and of the single category bar before it grows.
inline constexpr double kTopBarHeight = 60;
// Height of a category tile in the single bar.
inline constexpr double kTypeCellHeight = 60;
// Category tiles of the beauty and art-training editions.
inline constexpr double kBeautyTypeCellWidth = 104;
inline constexpr double kBeautyTypeCellHeight = 28;

// The room the cart panel has under the top menu bar.
inline double placeViewHeight(double viewHeight) { return viewHeight - kTopBarHeight; }

struct TypeCellWidth {
    int perRow = 1;
    int cellWidth = 0;
};
// The category tiles of the single bar for a bar `barWidth` wide: as many
// tiles of at least 115 as fit, 2 apart, sharing the width (at least one
// tile, however narrow the bar).
TypeCellWidth typeCellWidth(double barWidth);

// A product tile of the grid on a screen `screenWidth` wide for a display
// type (0 no photo, 1 small photo, 2 large photo, 3 immersed): the columns of
// at least 210 that fit with 16 around each share the width; a no-photo
// tile (and an unknown type) keeps 210 x 80.
QSizeF productItemSize(double screenWidth, std::int64_t displayType);

// Height of the two-row category bar of the beauty and art-training
// editions: one row when all categories fit on it, else two.
double beautyProductTypeBarHeight(double screenWidth, qsizetype typeCount);

struct SecondLevelPlacement {
    QRectF frame;        // in the screen's coordinates
    double arrowCenterX; // in the popup's coordinates
};
// Where the second-level popup of a category goes: centred under the tile
// and kept 10 inside the product side (the left margin wins when the popup
// is wider than that side).
//   tileInBar, tileInScreen: the tile's frame in the bar's and the screen's coordinates
//   cellWidth: the single bar's tile width (its half is the anchor in every edition)
//   tileWidth, tileHeight: the tile's nominal size in the current edition
SecondLevelPlacement secondLevelTypeViewPlacement(double screenWidth, const QRectF& tileInBar,
                                                  const QRectF& tileInScreen, int cellWidth, double tileWidth,
                                                  double tileHeight, const QSizeF& content);

} // namespace dininglayout
