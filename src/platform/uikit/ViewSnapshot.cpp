#include "platform/uikit/ViewSnapshot.h"

#include <QPainter>
#include <QWidget>

namespace viewsnapshot_detail {

QImage canvas(QSize size, qreal scale, const QColor& base)
{
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(base);
    return image;
}

} // namespace viewsnapshot_detail

namespace platform::ui {

QImage renderViewImage(const QWidget* view, qreal scale, bool opaque)
{
    if (!view || view->width() <= 0 || view->height() <= 0 || scale <= 0)
        return QImage();
    QImage image = viewsnapshot_detail::canvas(
        view->size(), scale, opaque ? view->window()->palette().color(QPalette::Window) : QColor(Qt::transparent));
    QPainter painter(&image);
    const_cast<QWidget*>(view)->render(&painter, QPoint(), QRegion(),
                                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    if (opaque)
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

QImage renderBackdrop(const QWidget* layer, qreal scale)
{
    QWidget* parent = layer ? layer->parentWidget() : nullptr;
    if (!parent || layer->width() <= 0 || layer->height() <= 0 || scale <= 0)
        return QImage();
    const QRect area = layer->geometry();
    QImage image = viewsnapshot_detail::canvas(area.size(), scale, parent->window()->palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    // The parent without its children, then each child below the layer.
    parent->render(&painter, area.topLeft(), QRegion(area), QWidget::DrawWindowBackground);
    for (QObject* child : parent->children()) {
        if (child == layer)
            break;
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisibleTo(parent))
            continue;
        const QRect shown = widget->geometry().intersected(area);
        if (shown.isEmpty())
            continue;
        widget->render(&painter, shown.topLeft(), QRegion(shown.translated(-widget->pos())),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.end();
    return image;
}

} // namespace platform::ui
