#include "ui/touch/STImageVIew.h"

#include "platform/uikit/PinchGestureRecognizer.h"
#include "platform/uikit/ScrollView.h"
#include "platform/uikit/TapGestureRecognizer.h"
#include "platform/uikit/ViewAnimation.h"
#include "ui/touch/STImageViewDelegate.h"

#include <QMouseEvent>
#include <QScroller>
#include <QScrollerProperties>
#include <algorithm>

using platform::ui::ImageView;
using platform::ui::PinchGestureRecognizer;
using platform::ui::ScrollView;
using platform::ui::TapGestureRecognizer;

STImageVIew::STImageVIew(QWidget* parent)
    : ImageView(parent)
{
    setUp();
}

STImageVIew::STImageVIew(const QRect& frame, QWidget* parent)
    : ImageView(parent)
{
    setGeometry(frame);
    setUp();
}

STImageVIew::~STImageVIew() = default;

void STImageVIew::setUp()
{
    lastScale = 1;
    pinch_ = new PinchGestureRecognizer(this);
    pinch_->setView(this);
    connect(pinch_, &PinchGestureRecognizer::recognized, this, [this] { scaleImageViewAction(pinch_); });

    doubleTap_ = new TapGestureRecognizer(this);
    doubleTap_->setNumberOfTapsRequired(2);
    doubleTap_->setView(this);
    connect(doubleTap_, &TapGestureRecognizer::recognized, this, [this] { doubleClick(doubleTap_); });

    // A double tap never also reports a single tap.
    singleTap_ = new TapGestureRecognizer(this);
    singleTap_->setView(this);
    singleTap_->requireToFail(doubleTap_);
    connect(singleTap_, &TapGestureRecognizer::recognized, this, [this] { singleClick(singleTap_); });
}

ScrollView* STImageVIew::scaleScrollView()
{
    if (!zoomLayer_) {
        auto* layer = new ScrollView(this);
        layer->setGeometry(0, 0, width(), height());
        layer->setBounces(false);
        layer->setAutoFillBackground(true);
        QPalette p = layer->palette();
        p.setColor(QPalette::Window, Qt::black);
        layer->setPalette(p);
        layer->setContentSize(QSizeF(size()));
        // Taps reach the view's recognizers at once, not after the scroller's
        // wait for a drag.
        QScrollerProperties properties = layer->scroller()->scrollerProperties();
        properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0);
        layer->scroller()->setScrollerProperties(properties);
        layer->show();
        zoomLayer_ = layer;
    }
    return zoomLayer_;
}

ImageView* STImageVIew::scaleImgV()
{
    ScrollView* layer = scaleScrollView();
    if (!copy_) {
        auto* copy = new ImageView(image(), layer->contentView());
        copy->setGeometry(0, 0, width(), height());
        copy->show();
        copy_ = copy;
    }
    return copy_;
}

bool STImageVIew::hasZoomLayer() const
{
    return !zoomLayer_.isNull();
}

double STImageVIew::shownScale() const
{
    return shownScale_;
}

ScrollView* STImageVIew::scrollView()
{
    if (!scrollView_) {
        scrollView_ = new ScrollView(this);
        scrollView_->setGeometry(rect());
        scrollView_->show();
    }
    return scrollView_;
}

ImageView* STImageVIew::scrollImgV()
{
    if (!scrollImage_) {
        scrollImage_ = new ImageView(image(), scrollView()->contentView());
        scrollImage_->setGeometry(rect());
        scrollImage_->show();
    }
    return scrollImage_;
}

void STImageVIew::setScaleImageWithScale(double scale)
{
    lastScale = std::clamp(scale, MinimumScale, MaximumScale);
    showScale(lastScale);
}

void STImageVIew::showScale(double scale)
{
    shownScale_ = scale;
    ImageView* copy = scaleImgV();
    ScrollView* layer = scaleScrollView();
    const qreal W = width();
    const qreal H = height();
    const qreal w = W * scale;
    const qreal h = H * scale;
    if (scale <= 1) {
        copy->setGeometry(QRectF(W / 2 - w / 2, H / 2 - h / 2, w, h).toRect());
        layer->setContentSize(QSizeF(0, 0));
        return;
    }
    // The middle of the picture stays in the middle of the view.
    const qreal tall = std::max(h, H);
    layer->raise();
    copy->setGeometry(QRectF(0, tall / 2 - h / 2, w, h).toRect());
    layer->setContentSize(QSizeF(w, tall));
    layer->setContentOffset(QPointF((w - W) / 2, (tall - H) / 2));
}

void STImageVIew::resetView()
{
    if (zoom_)
        zoom_->stop();
    if (zoomLayer_) {
        zoomLayer_->hide();
        delete zoomLayer_.data();
    }
    shownScale_ = 1;
}

void STImageVIew::scaleImageViewAction(PinchGestureRecognizer* pinch)
{
    setScaleImageWithScale(lastScale + (pinch->scale() - 1));
    pinch->setScale(1);
}

void STImageVIew::singleClick(TapGestureRecognizer*)
{
    if (delegate)
        delegate->stImageVIewSingleClick(this);
}

void STImageVIew::doubleClick(TapGestureRecognizer*)
{
    lastScale = lastScale > 1 ? 1 : 2;
    if (zoom_)
        zoom_->stop();
    const double from = zoomLayer_ ? shownScale_ : 1.0;
    const double to = lastScale;
    zoom_ = platform::ui::ViewAnimation::animate(
        this, ZoomSeconds, [this, from, to](double t) { showScale(from + (to - from) * t); },
        [this](bool finished) {
            if (finished && lastScale == 1)
                resetView();
        });
}

void STImageVIew::mousePressEvent(QMouseEvent* event)
{
    beginPoint = event->position();
    moveState = false;
}

void STImageVIew::mouseMoveEvent(QMouseEvent* event)
{
    endPoint = event->position();
    moveState = true;
}

void STImageVIew::mouseReleaseEvent(QMouseEvent*)
{
    if (moveState && delegate)
        delegate->swipeDirection(beginPoint.x() > endPoint.x() ? 2 : 1);
    moveState = false;
}
