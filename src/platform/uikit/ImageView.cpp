#include "platform/uikit/ImageView.h"

#include <QPainter>

namespace platform::ui {

ImageView::ImageView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ImageView::ImageView(const QPixmap& image, QWidget* parent)
    : ImageView(parent)
{
    image_ = image;
}

QPixmap ImageView::image() const
{
    return image_;
}

void ImageView::setImage(const QPixmap& image)
{
    image_ = image;
    updateGeometry();
    update();
}

bool ImageView::hasImage() const
{
    return !image_.isNull();
}

qreal ImageView::alpha() const
{
    return alpha_;
}

void ImageView::setAlpha(qreal alpha)
{
    alpha = std::clamp<qreal>(alpha, 0, 1);
    if (qFuzzyCompare(alpha, alpha_))
        return;
    alpha_ = alpha;
    update();
}

QSize ImageView::sizeHint() const
{
    return image_.isNull() ? QSize(0, 0) : image_.deviceIndependentSize().toSize();
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (image_.isNull() || alpha_ <= 0)
        return;
    QPainter painter(this);
    painter.setOpacity(alpha_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), image_);
}

} // namespace platform::ui
