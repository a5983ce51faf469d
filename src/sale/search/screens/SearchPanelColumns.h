#pragma once

#include <QRect>

// The columns the dining search panel's header and rows share: barcode, name,
// article number (possibly 0 wide) and price, then the detail button.
namespace searchpanel {

inline constexpr int kBarcodeX = 20;
inline constexpr int kNameX = 200;
inline constexpr int kArticleNumberX = 500;
inline constexpr int kDetailWidth = 80;

struct Columns {
    QRect barcode, name, articleNumber, price, detail;
};

inline Columns columns(int width, int height, int articleNumberWidth)
{
    Columns c;
    c.barcode = QRect(kBarcodeX, 0, kNameX - kBarcodeX - 10, height);
    c.name = QRect(kNameX, 0, kArticleNumberX - kNameX - 10, height);
    c.articleNumber = QRect(kArticleNumberX, 0, articleNumberWidth, height);
    const int priceX = kArticleNumberX + articleNumberWidth;
    c.detail = QRect(width - kDetailWidth - 10, 0, kDetailWidth, height);
    c.price = QRect(priceX, 0, qMax(0, c.detail.x() - priceX - 10), height);
    return c;
}

} // namespace searchpanel
