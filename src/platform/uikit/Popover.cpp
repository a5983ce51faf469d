#include "platform/uikit/Popover.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

namespace popover_detail {

qreal clampCentre(qreal wanted, qreal half, qreal low, qreal high)
{
    if (high - low < 2 * half)
        return (low + high) / 2;
    return std::clamp(wanted, low + half, high - half);
}

qreal clampOffset(qreal offset, qreal length, qreal inset)
{
    if (length < 2 * inset)
        return length / 2;
    return std::clamp(offset, inset, length - inset);
}

} // namespace popover_detail

namespace platform::ui {

QPixmap popoverArrowImage(PopoverArrowDirection direction, const QSizeF& size, const QColor& color, qreal scale)
{
    if (size.isEmpty() || scale <= 0)
        return QPixmap();
    QPixmap pixmap((size * scale).toSize());
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath path;
    switch (direction) {
    case PopoverArrowDirection::Up:
        path.moveTo(0, h);
        path.lineTo(w / 2, 0);
        path.lineTo(w, h);
        break;
    case PopoverArrowDirection::Down:
        path.moveTo(0, 0);
        path.lineTo(w / 2, h);
        path.lineTo(w, 0);
        break;
    case PopoverArrowDirection::Left:
        path.moveTo(w, 0);
        path.lineTo(0, h / 2);
        path.lineTo(w, h);
        break;
    case PopoverArrowDirection::Right:
        path.moveTo(0, 0);
        path.lineTo(w, h / 2);
        path.lineTo(0, h);
        break;
    }
    path.closeSubpath();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, color);
    return pixmap;
}

PopoverPlacement placePopover(const QSizeF& size, const QRectF& anchor, PopoverArrowDirection direction,
                              const QRectF& hostBounds, qreal margin, qreal arrowInset)
{
    const QRectF inner = hostBounds.adjusted(margin, margin, -margin, -margin);
    PopoverPlacement placement;
    const bool vertical = direction == PopoverArrowDirection::Up || direction == PopoverArrowDirection::Down;
    if (vertical) {
        const qreal x = popover_detail::clampCentre(anchor.center().x(), size.width() / 2, inner.left(), inner.right());
        const qreal y = direction == PopoverArrowDirection::Up ? anchor.bottom() + size.height() / 2
                                                               : anchor.top() - size.height() / 2;
        placement.center = QPointF(x, y);
        placement.arrowOffset = popover_detail::clampOffset(anchor.center().x() - (x - size.width() / 2),
                                                            size.width(), arrowInset);
    } else {
        const qreal y =
            popover_detail::clampCentre(anchor.center().y(), size.height() / 2, inner.top(), inner.bottom());
        const qreal x = direction == PopoverArrowDirection::Left ? anchor.right() + size.width() / 2
                                                                 : anchor.left() - size.width() / 2;
        placement.center = QPointF(x, y);
        placement.arrowOffset = popover_detail::clampOffset(anchor.center().y() - (y - size.height() / 2),
                                                            size.height(), arrowInset);
    }
    return placement;
}

QRectF anchorRectInView(const QWidget* source, const QRectF& rect, const QWidget* host)
{
    if (!source || !host)
        return rect;
    const QPointF topLeft = host->mapFromGlobal(source->mapToGlobal(rect.topLeft()));
    return QRectF(topLeft, rect.size());
}

} // namespace platform::ui
