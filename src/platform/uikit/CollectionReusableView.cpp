#include "platform/uikit/CollectionReusableView.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/CollectionView.h"
#include "platform/uikit/CollectionViewLayoutAttributes.h"

#include <QCoreApplication>
#include <cmath>

namespace platform::ui {

namespace collectionreusableview_detail {

QEvent::Type layoutEventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace collectionreusableview_detail

CollectionReusableView::CollectionReusableView(QWidget* parent)
    : QWidget(parent)
{
    platform::assertMainThread();
}

CollectionReusableView::~CollectionReusableView() = default;

QString CollectionReusableView::reuseIdentifier() const
{
    platform::assertMainThread();
    return reuseIdentifier_;
}

void CollectionReusableView::awakeFromNib()
{
    platform::assertMainThread();
}

void CollectionReusableView::prepareForReuse()
{
    platform::assertMainThread();
}

void CollectionReusableView::applyLayoutAttributes(const CollectionViewLayoutAttributes& attributes)
{
    platform::assertMainThread();
    const QRectF& f = attributes.frame;
    // Whole points, edges rounded so that neighbours never overlap or part.
    const int left = static_cast<int>(std::lround(f.left()));
    const int top = static_cast<int>(std::lround(f.top()));
    const int right = static_cast<int>(std::lround(f.left() + f.width()));
    const int bottom = static_cast<int>(std::lround(f.top() + f.height()));
    const QRect frame(left, top, right - left, bottom - top);
    if (geometry() != frame)
        setGeometry(frame);
    if (attributes.hidden == isVisible())
        setVisible(!attributes.hidden);
}

void CollectionReusableView::layoutSubviews()
{
    platform::assertMainThread();
}

void CollectionReusableView::setNeedsLayout()
{
    platform::assertMainThread();
    if (layoutPending_)
        return;
    layoutPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(collectionreusableview_detail::layoutEventType()));
}

void CollectionReusableView::layoutIfNeeded()
{
    platform::assertMainThread();
    if (!layoutPending_)
        return;
    layoutPending_ = false;
    layoutSubviews();
}

CollectionView* CollectionReusableView::owningCollectionView() const
{
    platform::assertMainThread();
    return collectionView_;
}

void CollectionReusableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPending_ = false;
    layoutSubviews();
}

bool CollectionReusableView::event(QEvent* event)
{
    if (event->type() == collectionreusableview_detail::layoutEventType()) {
        layoutIfNeeded();
        return true;
    }
    return QWidget::event(event);
}

} // namespace platform::ui
