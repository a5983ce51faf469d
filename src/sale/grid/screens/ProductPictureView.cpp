#include "sale/grid/screens/ProductPictureView.h"

#include <QMouseEvent>
#include <QPainter>

ProductPictureView::ProductPictureView(QWidget* parent)
    : QWidget(parent)
{
}

void ProductPictureView::setImage(const QPixmap& image)
{
    image_ = image;
    update();
}

void ProductPictureView::setMode(Mode mode)
{
    if (mode_ == mode)
        return;
    mode_ = mode;
    update();
}

QRectF ProductPictureView::imageRect() const
{
    if (image_.isNull() || width() <= 0 || height() <= 0)
        return QRectF();
    const QSizeF source = image_.deviceIndependentSize();
    const QSizeF scaled = source.scaled(QSizeF(size()), mode_ == Mode::AspectFit ? Qt::KeepAspectRatio
                                                                                 : Qt::KeepAspectRatioByExpanding);
    return QRectF(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
}

void ProductPictureView::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(rect());
    p.drawPixmap(imageRect(), image_, QRectF(QPointF(0, 0), image_.size()));
}

void ProductPictureView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ProductPictureView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tap = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (tap)
        Q_EMIT tapped();
}
