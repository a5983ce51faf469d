#pragma once

#include <QRectF>
#include <QSizeF>

namespace platform::ui {

// Distances measured inwards from the four edges of a rectangle, in the
// order top, left, bottom, right.
struct EdgeInsets {
    qreal top = 0;
    qreal left = 0;
    qreal bottom = 0;
    qreal right = 0;

    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;

    qreal horizontal() const { return left + right; }
    qreal vertical() const { return top + bottom; }

    QRectF inset(const QRectF& rect) const
    {
        return rect.adjusted(left, top, -right, -bottom);
    }
};

} // namespace platform::ui
