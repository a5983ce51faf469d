#include "platform/uikit/VisualEffectView.h"

#include "platform/uikit/ImageBlur.h"
#include "platform/uikit/ViewSnapshot.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace visualeffectview_detail {

// The backdrop is taken small and blurred there: a quarter of the points
// blurred by a few pixels looks like a wide blur and costs little.
constexpr qreal SnapshotScale = 0.25;
constexpr double BlurRadiusPixels = 4.0;

} // namespace visualeffectview_detail

namespace platform::ui {

VisualEffectView::VisualEffectView(BlurEffectStyle style, QWidget* parent)
    : QWidget(parent)
    , style_(style)
{
}

VisualEffectView::~VisualEffectView() = default;

BlurEffectStyle VisualEffectView::effectStyle() const
{
    return style_;
}

qreal VisualEffectView::alpha() const
{
    return alpha_;
}

void VisualEffectView::setAlpha(qreal alpha)
{
    alpha_ = std::clamp<qreal>(alpha, 0, 1);
    update();
}

QColor VisualEffectView::tintColor() const
{
    switch (style_) {
    case BlurEffectStyle::ExtraLight:
        return QColor(255, 255, 255, 204);
    case BlurEffectStyle::Light:
        return QColor(255, 255, 255, 110);
    case BlurEffectStyle::Dark:
        break;
    }
    return QColor(17, 17, 17, 184);
}

QImage VisualEffectView::blurredBackdrop() const
{
    return backdrop_;
}

void VisualEffectView::refresh()
{
    refreshPending_ = false;
    // Painting below one pixel per point is not dependable: take the picture
    // at full size and shrink it.
    const QImage picture = renderBackdrop(this, 1.0);
    if (picture.isNull()) {
        backdrop_ = QImage();
    } else {
        const QSize small =
            (QSizeF(picture.size()) * visualeffectview_detail::SnapshotScale).toSize().expandedTo(QSize(1, 1));
        backdrop_ = boxBlurred(picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                               boxSizeForBlurRadius(visualeffectview_detail::BlurRadiusPixels));
    }
    update();
}

void VisualEffectView::scheduleRefresh()
{
    if (refreshPending_)
        return;
    refreshPending_ = true;
    // After the pending layout has settled the views below.
    QTimer::singleShot(0, this, [this] {
        if (refreshPending_)
            refresh();
    });
}

bool VisualEffectView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::ParentChange:
        scheduleRefresh();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void VisualEffectView::paintEvent(QPaintEvent*)
{
    if (alpha_ <= 0)
        return;
    QPainter painter(this);
    painter.setOpacity(alpha_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!backdrop_.isNull())
        painter.drawImage(rect(), backdrop_);
    painter.fillRect(rect(), tintColor());
}

} // namespace platform::ui
