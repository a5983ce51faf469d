#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

class QScroller;

namespace platform::ui {

class ScrollViewDelegate;

// A view that shows a window onto a larger content area. Subviews of the
// content go into contentView(), positioned in content coordinates; the
// content offset is the content point shown at the view's top-left corner.
//
// Dragging with the mouse or a finger scrolls with kinetic gliding (QScroller);
// the wheel scrolls too. Without bouncing the content never moves past its
// edges. Main thread only.
class ScrollView : public QWidget {
    Q_OBJECT
public:
    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    // Holds the content's subviews; owned by the scroll view.
    QWidget* contentView() const;

    QPointF contentOffset() const;
    // Moves the content; outside a bouncing drag the offset is kept between 0
    // and maximumContentOffset(). Animated moves glide and end with
    // scrollViewDidEndScrollingAnimation.
    void setContentOffset(const QPointF& offset, bool animated = false);
    QSizeF contentSize() const;
    void setContentSize(const QSizeF& size);
    QPointF maximumContentOffset() const;
    // The visible part of the content: (contentOffset, size of the view).
    QRectF bounds() const;

    // Scrolls as little as needed to show the rectangle (content coordinates).
    void scrollRectToVisible(const QRectF& rect, bool animated);

    bool bounces() const;
    void setBounces(bool bounces);
    bool isScrollEnabled() const;
    void setScrollEnabled(bool enabled);
    bool isPagingEnabled() const;
    void setPagingEnabled(bool enabled);
    bool showsHorizontalScrollIndicator() const;
    void setShowsHorizontalScrollIndicator(bool shows);
    bool showsVerticalScrollIndicator() const;
    void setShowsVerticalScrollIndicator(bool shows);

    // A press or drag is in progress.
    bool isTracking() const;
    // The content follows a drag.
    bool isDragging() const;
    // The content glides on after a drag.
    bool isDecelerating() const;

    // Not owned; clear it before the delegate goes.
    ScrollViewDelegate* delegate() const;
    void setDelegate(ScrollViewDelegate* delegate);

    QScroller* scroller() const;

    // Asks for a layout pass on the next turn of the event loop.
    void setNeedsLayout();
    // Runs a pending layout pass now.
    void layoutIfNeeded();

Q_SIGNALS:
    void didScroll();
    void willBeginDragging();
    void didEndDragging(bool willDecelerate);
    void didEndDecelerating();
    void didEndScrollingAnimation();

protected:
    // Called after every change of size or content offset, and for a pending
    // layout request. The default does nothing.
    virtual void layoutSubviews();

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyOffset(const QPointF& offset, bool clamp);
    void placeContentView();
    void runLayoutPass();
    void updateScrollerProperties();
    void scrollerStateChanged(int state);
    QPointF clamped(const QPointF& offset) const;

    QWidget* content_;
    QPointF offset_;
    QSizeF contentSize_;
    ScrollViewDelegate* delegate_ = nullptr;
    bool bounces_ = true;
    bool scrollEnabled_ = true;
    bool pagingEnabled_ = false;
    bool showsHorizontalIndicator_ = true;
    bool showsVerticalIndicator_ = true;
    bool dragging_ = false;
    bool decelerating_ = false;
    bool pressed_ = false;
    bool animatingInCode_ = false;
    bool layoutPending_ = false;
    bool inLayout_ = false;
};

} // namespace platform::ui
