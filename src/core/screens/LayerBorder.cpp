#include "core/screens/LayerBorder.h"

#include <QChildEvent>
#include <QPainter>
#include <QPainterPath>

namespace layerborder_detail {

constexpr char ObjectName[] = "ledrix_layer_border";

} // namespace layerborder_detail

LayerBorder::LayerBorder(QWidget* view)
    : QWidget(view)
{
    setObjectName(QLatin1String(layerborder_detail::ObjectName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(view->rect());
    view->installEventFilter(this);
    show();
    raise();
}

LayerBorder* LayerBorder::apply(QWidget* view, const QColor& color, double width, double cornerRadius)
{
    if (!view)
        return nullptr;
    LayerBorder* border = of(view);
    if (!border)
        border = new LayerBorder(view);
    border->color_ = color;
    border->width_ = width;
    border->radius_ = cornerRadius;
    border->raise();
    border->update();
    return border;
}

LayerBorder* LayerBorder::of(const QWidget* view)
{
    if (!view)
        return nullptr;
    return view->findChild<LayerBorder*>(QLatin1String(layerborder_detail::ObjectName), Qt::FindDirectChildrenOnly);
}

bool LayerBorder::isLayerBorder(const QObject* widget)
{
    return qobject_cast<const LayerBorder*>(widget) != nullptr;
}

QColor LayerBorder::color() const
{
    return color_;
}

double LayerBorder::borderWidth() const
{
    return width_;
}

double LayerBorder::cornerRadius() const
{
    return radius_;
}

void LayerBorder::paintEvent(QPaintEvent*)
{
    if (width_ <= 0 || !color_.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The line lies inside the bounds, as a layer's border does.
    const double half = width_ / 2;
    const QRectF line = QRectF(rect()).adjusted(half, half, -half, -half);
    const double radius = std::max(0.0, radius_ - half);
    painter.setPen(QPen(color_, width_));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(line, radius, radius);
}

bool LayerBorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // Subviews added later still lie below the border.
        else if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child() != this)
            QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}
