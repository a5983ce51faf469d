#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QWidget;

namespace platform::ui {

// Where a popover's arrow sits: Up is an arrow on the popover's top edge
// pointing up at something above it, Down one on its bottom edge, and so on.
enum class PopoverArrowDirection { Up, Down, Left, Right };

// The arrow picture: a filled triangle of the colour, its tip at the middle of
// the edge it points to, `size` points at `scale` pixels per point.
QPixmap popoverArrowImage(PopoverArrowDirection direction, const QSizeF& size, const QColor& color,
                          qreal scale = 2.0);

// A popover anchored to a rectangle.
struct PopoverPlacement {
    // Centre of the popover in the host's coordinates.
    QPointF center;
    // Where along its edge the arrow's tip sits, from the popover's left
    // (Up, Down) or top (Left, Right) edge.
    qreal arrowOffset = 0;
};

// Places a popover of `size` (arrow included) against `anchor` (host
// coordinates): below it for Up, above it for Down, right of it for Left, left
// of it for Right; centred on the anchor along that edge but kept `margin`
// inside `hostBounds`; the arrow offset follows the anchor's middle, kept
// `arrowInset` away from the popover's corners.
PopoverPlacement placePopover(const QSizeF& size, const QRectF& anchor, PopoverArrowDirection direction,
                              const QRectF& hostBounds, qreal margin = 8, qreal arrowInset = 12);

// `rect` of `source` in the coordinates of `host` (both in one window).
QRectF anchorRectInView(const QWidget* source, const QRectF& rect, const QWidget* host);

} // namespace platform::ui
