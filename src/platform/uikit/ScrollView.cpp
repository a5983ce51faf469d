#include "platform/uikit/ScrollView.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/ScrollViewDelegate.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QPointer>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScroller>
#include <QScrollerProperties>
#include <QWheelEvent>
#include <cmath>

namespace platform::ui {

namespace scrollview_detail {

QEvent::Type layoutPassEventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// How long a glide to an offset set in code takes.
constexpr int ScrollAnimationMs = 250;
// One wheel notch: three lines of twenty points.
constexpr qreal WheelNotchPoints = 60.0;

bool hasTouchScreen()
{
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    for (const QInputDevice* device : devices) {
        if (device->type() == QInputDevice::DeviceType::TouchScreen)
            return true;
    }
    return false;
}

} // namespace scrollview_detail

ScrollView::ScrollView(QWidget* parent)
    : QWidget(parent)
    , content_(new QWidget(this))
{
    platform::assertMainThread();
    content_->setObjectName(QStringLiteral("ScrollViewContent"));
    // Touch screens send touches; everything else drags with the left button.
    QScroller::grabGesture(this, scrollview_detail::hasTouchScreen() ? QScroller::TouchGesture
                                                                      : QScroller::LeftMouseButtonGesture);
    QScroller* s = QScroller::scroller(this);
    connect(s, &QScroller::stateChanged, this,
            [this](QScroller::State state) { scrollerStateChanged(static_cast<int>(state)); });
    updateScrollerProperties();
    placeContentView();
}

ScrollView::~ScrollView()
{
    delegate_ = nullptr;
    QScroller::ungrabGesture(this);
}

QWidget* ScrollView::contentView() const
{
    platform::assertMainThread();
    return content_;
}

QPointF ScrollView::contentOffset() const
{
    platform::assertMainThread();
    return offset_;
}

void ScrollView::setContentOffset(const QPointF& offset, bool animated)
{
    platform::assertMainThread();
    const QPointF target = clamped(offset);
    QScroller* s = QScroller::scroller(this);
    if (animated && isVisible() && target != offset_) {
        animatingInCode_ = true;
        s->scrollTo(target, scrollview_detail::ScrollAnimationMs);
        if (s->state() == QScroller::Inactive) {
            // The scroller could not take it (not prepared): jump instead.
            animatingInCode_ = false;
            applyOffset(target, true);
        }
        return;
    }
    if (s->state() == QScroller::Scrolling && !dragging_) {
        // A jump ends a glide in progress.
        s->stop();
    }
    applyOffset(target, true);
}

QSizeF ScrollView::contentSize() const
{
    platform::assertMainThread();
    return contentSize_;
}

void ScrollView::setContentSize(const QSizeF& size)
{
    platform::assertMainThread();
    if (size == contentSize_)
        return;
    contentSize_ = size;
    const QPointF kept = clamped(offset_);
    if (kept != offset_ && !dragging_)
        applyOffset(kept, true);
    else
        placeContentView();
    QScroller* s = QScroller::scroller(this);
    if (s->state() != QScroller::Inactive)
        s->resendPrepareEvent();
}

QPointF ScrollView::maximumContentOffset() const
{
    platform::assertMainThread();
    return QPointF(std::max<qreal>(0, contentSize_.width() - width()),
                   std::max<qreal>(0, contentSize_.height() - height()));
}

QRectF ScrollView::bounds() const
{
    platform::assertMainThread();
    return QRectF(offset_, QSizeF(size()));
}

void ScrollView::scrollRectToVisible(const QRectF& rect, bool animated)
{
    platform::assertMainThread();
    const QRectF visible = bounds();
    QPointF target = offset_;
    if (rect.width() >= visible.width() || rect.left() < visible.left())
        target.setX(rect.left());
    else if (rect.right() > visible.right())
        target.setX(rect.right() - visible.width());
    if (rect.height() >= visible.height() || rect.top() < visible.top())
        target.setY(rect.top());
    else if (rect.bottom() > visible.bottom())
        target.setY(rect.bottom() - visible.height());
    setContentOffset(target, animated);
}

bool ScrollView::bounces() const
{
    platform::assertMainThread();
    return bounces_;
}

void ScrollView::setBounces(bool bounces)
{
    platform::assertMainThread();
    bounces_ = bounces;
    updateScrollerProperties();
}

bool ScrollView::isScrollEnabled() const
{
    platform::assertMainThread();
    return scrollEnabled_;
}

void ScrollView::setScrollEnabled(bool enabled)
{
    platform::assertMainThread();
    scrollEnabled_ = enabled;
    if (!enabled)
        QScroller::scroller(this)->stop();
}

bool ScrollView::isPagingEnabled() const
{
    platform::assertMainThread();
    return pagingEnabled_;
}

void ScrollView::setPagingEnabled(bool enabled)
{
    platform::assertMainThread();
    pagingEnabled_ = enabled;
}

bool ScrollView::showsHorizontalScrollIndicator() const
{
    platform::assertMainThread();
    return showsHorizontalIndicator_;
}

void ScrollView::setShowsHorizontalScrollIndicator(bool shows)
{
    platform::assertMainThread();
    showsHorizontalIndicator_ = shows;
}

bool ScrollView::showsVerticalScrollIndicator() const
{
    platform::assertMainThread();
    return showsVerticalIndicator_;
}

void ScrollView::setShowsVerticalScrollIndicator(bool shows)
{
    platform::assertMainThread();
    showsVerticalIndicator_ = shows;
}

bool ScrollView::isTracking() const
{
    platform::assertMainThread();
    return pressed_ || dragging_;
}

bool ScrollView::isDragging() const
{
    platform::assertMainThread();
    return dragging_;
}

bool ScrollView::isDecelerating() const
{
    platform::assertMainThread();
    return decelerating_;
}

ScrollViewDelegate* ScrollView::delegate() const
{
    platform::assertMainThread();
    return delegate_;
}

void ScrollView::setDelegate(ScrollViewDelegate* delegate)
{
    platform::assertMainThread();
    delegate_ = delegate;
}

QScroller* ScrollView::scroller() const
{
    platform::assertMainThread();
    return QScroller::scroller(const_cast<ScrollView*>(this));
}

void ScrollView::setNeedsLayout()
{
    platform::assertMainThread();
    if (layoutPending_)
        return;
    layoutPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(scrollview_detail::layoutPassEventType()));
}

void ScrollView::layoutIfNeeded()
{
    platform::assertMainThread();
    if (!layoutPending_ || inLayout_)
        return;
    runLayoutPass();
}

void ScrollView::runLayoutPass()
{
    layoutPending_ = false;
    const bool outer = std::exchange(inLayout_, true);
    layoutSubviews();
    inLayout_ = outer;
}

void ScrollView::layoutSubviews()
{
}

bool ScrollView::event(QEvent* event)
{
    if (event->type() == scrollview_detail::layoutPassEventType()) {
        layoutIfNeeded();
        return true;
    }
    switch (event->type()) {
    case QEvent::ScrollPrepare: {
        auto* prepare = static_cast<QScrollPrepareEvent*>(event);
        const QPointF max = maximumContentOffset();
        const bool canScroll = max.x() > 0 || max.y() > 0;
        if (!scrollEnabled_ || (!canScroll && !bounces_ && !animatingInCode_)) {
            // Nothing to drag: presses go straight to the content.
            prepare->ignore();
            return true;
        }
        if (pagingEnabled_) {
            QScroller* s = QScroller::scroller(this);
            s->setSnapPositionsX(0, std::max(1, width()));
            s->setSnapPositionsY(0, std::max(1, height()));
        } else {
            QScroller* s = QScroller::scroller(this);
            s->setSnapPositionsX(QList<qreal>());
            s->setSnapPositionsY(QList<qreal>());
        }
        prepare->setViewportSize(QSizeF(size()));
        prepare->setContentPosRange(QRectF(QPointF(0, 0), QSizeF(max.x(), max.y())));
        prepare->setContentPos(clamped(offset_));
        prepare->accept();
        return true;
    }
    case QEvent::Scroll: {
        auto* scroll = static_cast<QScrollEvent*>(event);
        QPointF position = scroll->contentPos();
        if (bounces_)
            position += scroll->overshootDistance();
        applyOffset(position, !bounces_);
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void ScrollView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QPointF kept = clamped(offset_);
    if (kept != offset_ && !dragging_) {
        applyOffset(kept, true);
        return;
    }
    placeContentView();
    runLayoutPass();
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    if (!scrollEnabled_) {
        event->ignore();
        return;
    }
    QPointF delta = event->pixelDelta().isNull()
        ? QPointF(event->angleDelta()) / 120.0 * scrollview_detail::WheelNotchPoints
        : QPointF(event->pixelDelta());
    const QPointF max = maximumContentOffset();
    // A content that only scrolls sideways takes the ordinary wheel sideways.
    if (max.y() <= 0 && max.x() > 0 && qFuzzyIsNull(delta.x()))
        delta = QPointF(delta.y(), 0);
    const QPointF target = clamped(offset_ - delta);
    if (target == offset_) {
        event->ignore();
        return;
    }
    event->accept();
    applyOffset(target, true);
}

void ScrollView::applyOffset(const QPointF& offset, bool clamp)
{
    const QPointF next = clamp ? clamped(offset) : offset;
    if (next == offset_)
        return;
    offset_ = next;
    placeContentView();
    QPointer<ScrollView> self(this);
    runLayoutPass();
    if (self && delegate_)
        delegate_->scrollViewDidScroll(this);
    if (self)
        Q_EMIT didScroll();
}

void ScrollView::placeContentView()
{
    const int w = static_cast<int>(std::ceil(std::max<qreal>(contentSize_.width(), width())));
    const int h = static_cast<int>(std::ceil(std::max<qreal>(contentSize_.height(), height())));
    content_->setGeometry(-qRound(offset_.x()), -qRound(offset_.y()), w, h);
}

void ScrollView::updateScrollerProperties()
{
    QScroller* s = QScroller::scroller(this);
    QScrollerProperties properties = s->scrollerProperties();
    const QVariant policy = QVariant::fromValue(bounces_ ? QScrollerProperties::OvershootWhenScrollable
                                                         : QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, policy);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, policy);
    s->setScrollerProperties(properties);
}

void ScrollView::scrollerStateChanged(int value)
{
    QPointer<ScrollView> self(this);
    switch (static_cast<QScroller::State>(value)) {
    case QScroller::Pressed:
        pressed_ = true;
        // A press catches a glide: it simply stops.
        decelerating_ = false;
        animatingInCode_ = false;
        break;
    case QScroller::Dragging:
        pressed_ = true;
        if (!dragging_) {
            dragging_ = true;
            decelerating_ = false;
            if (delegate_)
                delegate_->scrollViewWillBeginDragging(this);
            if (self)
                Q_EMIT willBeginDragging();
        }
        break;
    case QScroller::Scrolling:
        pressed_ = false;
        if (dragging_) {
            dragging_ = false;
            decelerating_ = true;
            if (delegate_)
                delegate_->scrollViewDidEndDragging(this, true);
            if (self)
                Q_EMIT didEndDragging(true);
        }
        break;
    case QScroller::Inactive:
        pressed_ = false;
        if (dragging_) {
            dragging_ = false;
            if (delegate_)
                delegate_->scrollViewDidEndDragging(this, false);
            if (self)
                Q_EMIT didEndDragging(false);
        } else if (decelerating_) {
            decelerating_ = false;
            if (delegate_)
                delegate_->scrollViewDidEndDecelerating(this);
            if (self)
                Q_EMIT didEndDecelerating();
        } else if (animatingInCode_) {
            animatingInCode_ = false;
            if (delegate_)
                delegate_->scrollViewDidEndScrollingAnimation(this);
            if (self)
                Q_EMIT didEndScrollingAnimation();
        }
        // A bounce may have left the content past an edge.
        if (self && clamped(offset_) != offset_)
            applyOffset(offset_, true);
        break;
    }
}

QPointF ScrollView::clamped(const QPointF& offset) const
{
    const QPointF max = maximumContentOffset();
    return QPointF(std::clamp<qreal>(offset.x(), 0, max.x()), std::clamp<qreal>(offset.y(), 0, max.y()));
}

} // namespace platform::ui
