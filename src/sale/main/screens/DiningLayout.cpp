#include "sale/main/screens/DiningLayout.h"

#include <algorithm>
#include <cmath>

namespace dininglayout {

TypeCellWidth typeCellWidth(double barWidth)
{
    TypeCellWidth result;
    result.perRow = std::max(1, static_cast<int>(barWidth / 115));
    result.cellWidth = static_cast<int>((barWidth - 2.0 * (result.perRow - 1)) / result.perRow);
    return result;
}

QSizeF productItemSize(double screenWidth, std::int64_t displayType)
{
    const double available = screenWidth - kCartColumnWidth;
    const double columns = std::max(1.0, std::floor(available / 210));
    const double width = std::floor((available - 16 * (columns + 1)) / columns);
    switch (displayType) {
    case 1:
        return {width, 80};
    case 2:
    case 3:
        return {width, 238};
    default:
        return {210, 80};
    }
}

double beautyProductTypeBarHeight(double screenWidth, qsizetype typeCount)
{
    const auto perRow = static_cast<qsizetype>((screenWidth - kCartColumnWidth) / kBeautyTypeCellWidth);
    return typeCount <= perRow ? kBeautyTypeCellHeight + 4 * 4 : 2 * kBeautyTypeCellHeight + 3 * 4;
}

SecondLevelPlacement secondLevelTypeViewPlacement(double screenWidth, const QRectF& tileInBar,
                                                  const QRectF& tileInScreen, int cellWidth, double tileWidth,
                                                  double tileHeight, const QSizeF& content)
{
    const double side = screenWidth - kCartColumnWidth;
    const double margin = 10;
    const double w = content.width();
    double x = tileInBar.x() + cellWidth / 2; // integer halving
    // Step left by whole points until the right edge is inside, then right
    // until the left edge is: the left margin wins.
    if (x + w / 2 + margin > side)
        x -= std::ceil(x + w / 2 + margin - side);
    if (x - w / 2 - margin < 0)
        x += std::ceil(w / 2 + margin - x);
    SecondLevelPlacement placement;
    placement.frame = QRectF(kCartColumnWidth + x - w / 2, tileInScreen.y() + tileHeight + 10, w, content.height());
    placement.arrowCenterX = tileInScreen.x() + tileWidth / 2 - placement.frame.x();
    return placement;
}

} // namespace dininglayout
