#include "ui/touch/HBLockSliderView.h"

#include "platform/uikit/ImageView.h"
#include "platform/uikit/ViewAnimation.h"
#include "ui/touch/HBLockSliderDelegate.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <algorithm>

namespace {

void paintSliderPart(QWidget* view, const QColor& color)
{
    view->setAutoFillBackground(true);
    QPalette p = view->palette();
    p.setColor(QPalette::Window, color);
    view->setPalette(p);
}

} // namespace

HBLockSliderView::HBLockSliderView(QWidget* parent)
    : HBLockSliderView(QRect(), parent)
{
}

HBLockSliderView::HBLockSliderView(const QRect& frame, QWidget* parent)
    : QWidget(parent)
    , label(new QLabel)
    , foregroundView(new QWidget(this))
    , thumbImageView(new platform::ui::ImageView(this))
    , touchView(thumbImageView)
{
    if (frame.isValid())
        setGeometry(frame);
    setupUI();
}

HBLockSliderView::~HBLockSliderView()
{
    // The label belongs to the control only once it has a text.
    if (!label->parent())
        delete label;
}

void HBLockSliderView::setupUI()
{
    label->setGeometry(rect());
    label->setAlignment(Qt::AlignCenter);
    QFont system = label->font();
    system.setPixelSize(20);
    label->setFont(system);
    font = system;
    thumbImageView->setGeometry(0, 0, 0, 0);
    thumbImageView->raise();
    setSliderValue(0);
    thumbBack = true;
    setColorForBackgroud(QColor(Qt::darkGray), QColor(0xFF, 0xA5, 0x00), QColor(Qt::lightGray), QColor(Qt::black),
                         QColor(Qt::black));
    touchView = thumbImageView;
}

qreal HBLockSliderView::thumbWidth() const
{
    return thumbImage.isNull() ? DefaultThumbWidth : qreal(thumbImage.width());
}

void HBLockSliderView::setText(const QString& value)
{
    text = value;
    label->setText(value);
    if (label->parent() != this) {
        // Above the fill, under the thumb.
        label->setParent(this);
        label->setGeometry(rect());
        label->stackUnder(thumbImageView);
        label->show();
    }
}

void HBLockSliderView::setFont(const QFont& value)
{
    font = value;
    label->setFont(value);
}

void HBLockSliderView::setColorForBackgroud(const QColor& background, const QColor& foreground, const QColor& thumb,
                                            const QColor& border, const QColor& textColor)
{
    background_ = background;
    border_ = border;
    paintSliderPart(foregroundView, foreground);
    paintSliderPart(thumbImageView, thumb);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, textColor);
    label->setPalette(p);
    update();
}

void HBLockSliderView::setThumbImage(const QPixmap& image)
{
    thumbImage = image;
    thumbImageView->setImage(image);
    thumbImageView->resize(image.size());
    setSliderValue(0);
}

void HBLockSliderView::setThumbBeginImage(const QPixmap& image, const QPixmap& finish)
{
    setThumbImage(image);
    finishImage = finish;
}

void HBLockSliderView::setThumbHidden(bool hidden)
{
    thumbHidden = hidden;
    thumbImageView->setVisible(!hidden);
    touchView = hidden ? static_cast<QWidget*>(this) : static_cast<QWidget*>(thumbImageView);
}

void HBLockSliderView::removeRoundCorners(bool corners, bool border)
{
    if (corners)
        cornerRadius_ = 0;
    if (border)
        borderWidth_ = 0;
    update();
}

void HBLockSliderView::setSliderValue(double v)
{
    setSliderValue(v, false, {});
}

void HBLockSliderView::setSliderValue(double v, bool animation, std::function<void(bool finished)> completion)
{
    const double clampedValue = std::clamp(v, 0.0, 1.0);
    const qreal x = clampedValue * width();
    if (animation) {
        slideTo(x, ReturnSeconds, std::move(completion));
        return;
    }
    if (slide_)
        slide_->stop();
    fillForeGroundViewWithPoint(QPointF(x, 0));
    if (completion)
        completion(true);
}

void HBLockSliderView::slideTo(qreal x, double seconds, std::function<void(bool)> completion)
{
    if (slide_)
        slide_->stop();
    const qreal from = foregroundFrame_.width();
    slide_ = platform::ui::ViewAnimation::animate(
        this, seconds, [this, from, x](double t) { fillForeGroundViewWithPoint(QPointF(from + (x - from) * t, 0)); },
        std::move(completion));
}

void HBLockSliderView::fillForeGroundViewWithPoint(const QPointF& point)
{
    const qreal W = width();
    const qreal H = height();
    const qreal T = thumbWidth();
    const qreal x = point.x();
    const qreal P = std::clamp(x + T / 2, 0.0, std::max(W, 0.0));
    if (!finishImage.isNull())
        thumbImageView->setImage(x < W - T / 2 ? thumbImage : finishImage);
    // A control without width has nowhere to slide: it stays at the start.
    value = W > 0 ? P / W : 0;
    foregroundFrame_ = QRectF(0, 0, x, H);
    if (x <= 0)
        thumbFrame_ = QRectF(0, 0.2, T, H - 0.2);
    else if (x >= W)
        thumbFrame_ = QRectF(x - T, 0.2, T, H - 0.4);
    else
        thumbFrame_ = QRectF(x - T / 2, 0.2, T, H - 0.4);
    foregroundView->setGeometry(0, 0, std::max(0, qRound(x)), qRound(H));
    thumbImageView->setGeometry(thumbFrame_.toRect());
}

void HBLockSliderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), cornerRadius_, cornerRadius_);
    painter.fillPath(track, background_);
    if (borderWidth_ > 0) {
        painter.setPen(QPen(border_, borderWidth_));
        painter.drawPath(track);
    }
}

void HBLockSliderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (label->parent() == this)
        label->setGeometry(rect());
}

void HBLockSliderView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    tracking_ = touchView == this || thumbImageView->geometry().contains(at.toPoint());
    if (!tracking_)
        return;
    if (slide_)
        slide_->stop();
    if (thumbHidden)
        fillForeGroundViewWithPoint(at);
}

void HBLockSliderView::mouseMoveEvent(QMouseEvent* event)
{
    if (!tracking_)
        return;
    fillForeGroundViewWithPoint(event->position());
    if (delegate)
        delegate->sliderValueChanging(this);
}

void HBLockSliderView::mouseReleaseEvent(QMouseEvent*)
{
    if (!tracking_)
        return;
    tracking_ = false;
    if (delegate)
        delegate->sliderEndValueChanged(this);
    if (thumbBack)
        slideTo(0, ReturnSeconds, {});
}

QPixmap HBLockSliderView::imageAddCornerWithImage(const QPixmap& image, qreal radius, const QSizeF& size)
{
    const qreal scale = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    QPixmap result((size * scale).toSize());
    result.setDevicePixelRatio(scale);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    painter.setClipPath(clip);
    painter.drawPixmap(QRectF(QPointF(0, 0), size), image, QRectF(image.rect()));
    return result;
}

QPixmap HBLockSliderView::drawRoundedCornerImageWithSize(const QSizeF& size, qreal radius, qreal borderWidth,
                                                         const QColor& backgroundColor, const QColor& borderColor)
{
    QPixmap result(size.toSize());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = borderWidth / 2;
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.fillPath(path, backgroundColor);
    if (borderWidth > 0) {
        painter.setPen(QPen(borderColor, borderWidth));
        painter.drawPath(path);
    }
    return result;
}
