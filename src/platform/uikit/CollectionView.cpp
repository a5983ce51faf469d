#include "platform/uikit/CollectionView.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/CollectionReusableView.h"
#include "platform/uikit/CollectionViewCell.h"
#include "platform/uikit/CollectionViewDataSource.h"
#include "platform/uikit/CollectionViewDelegate.h"
#include "platform/uikit/CollectionViewLayout.h"

#include <QDebug>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUiCollectionView, "ledrix.platform.uikit")

namespace platform::ui {

namespace collectionview_detail {

QString cellPoolKey(const QString& identifier)
{
    return QStringLiteral("\ncell\n") + identifier;
}

QString supplementaryKey(const QString& kind, const QString& identifier)
{
    return kind + QLatin1Char('\n') + identifier;
}

// Views are kept this far beyond the visible area, as a fraction of its size
// on each side, so that a small scroll finds them ready.
constexpr qreal MarginFraction = 0.125;

} // namespace collectionview_detail

CollectionView::CollectionView(std::shared_ptr<CollectionViewLayout> layout, QWidget* parent)
    : ScrollView(parent)
{
    platform::assertMainThread();
    setCollectionViewLayout(std::move(layout));
    // A drag that starts on a pressed cell takes the touch from it.
    connect(this, &ScrollView::willBeginDragging, this, [this] { cancelTouch(); });
}

CollectionView::~CollectionView()
{
    dataSource_ = nullptr;
    delegate_ = nullptr;
    ScrollView::setDelegate(nullptr);
}

std::shared_ptr<CollectionViewLayout> CollectionView::collectionViewLayout() const
{
    platform::assertMainThread();
    return layout_;
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout)
{
    platform::assertMainThread();
    if (layout == layout_)
        return;
    if (layout_ && layout_->collectionView_ == this)
        layout_->collectionView_ = nullptr;
    layout_ = std::move(layout);
    if (layout_)
        layout_->collectionView_ = this;
    invalidateLayout();
}

CollectionViewDataSource* CollectionView::dataSource() const
{
    platform::assertMainThread();
    return dataSource_;
}

void CollectionView::setDataSource(CollectionViewDataSource* dataSource)
{
    platform::assertMainThread();
    dataSource_ = dataSource;
    reloadData();
}

CollectionViewDelegate* CollectionView::delegate() const
{
    platform::assertMainThread();
    return delegate_;
}

void CollectionView::setDelegate(CollectionViewDelegate* delegate)
{
    platform::assertMainThread();
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
    // Flow layouts ask the delegate for sizes.
    invalidateLayout();
}

void CollectionView::registerCellClass(const ViewClass<CollectionViewCell>& cellClass, const QString& identifier)
{
    platform::assertMainThread();
    cellClasses_.insert(identifier, cellClass);
}

void CollectionView::registerSupplementaryViewClass(const ViewClass<CollectionReusableView>& viewClass,
                                                    const QString& kind, const QString& identifier)
{
    platform::assertMainThread();
    supplementaryClasses_.insert(collectionview_detail::supplementaryKey(kind, identifier), viewClass);
}

void CollectionView::adopt(CollectionReusableView* view, const QString& identifier)
{
    view->setParent(contentView());
    view->reuseIdentifier_ = identifier;
    view->collectionView_ = this;
    ++instantiated_;
}

CollectionViewCell* CollectionView::dequeueReusableCell(const QString& identifier, const IndexPath&)
{
    platform::assertMainThread();
    if (auto* cell = pools_.dequeue<CollectionViewCell>(collectionview_detail::cellPoolKey(identifier))) {
        cell->prepareForReuse();
        return cell;
    }
    const ViewClass<CollectionViewCell> cellClass = cellClasses_.value(identifier);
    CollectionViewCell* cell = cellClass ? cellClass.instantiate() : nullptr;
    if (!cell) {
        qCWarning(lcUiCollectionView) << "CollectionView: no cell class registered for" << identifier;
        cell = new CollectionViewCell;
    }
    adopt(cell, identifier);
    return cell;
}

CollectionReusableView* CollectionView::dequeueReusableSupplementaryView(const QString& kind,
                                                                         const QString& identifier,
                                                                         const IndexPath&)
{
    platform::assertMainThread();
    const QString key = collectionview_detail::supplementaryKey(kind, identifier);
    if (CollectionReusableView* view = pools_.dequeue(key)) {
        view->prepareForReuse();
        return view;
    }
    const ViewClass<CollectionReusableView> viewClass = supplementaryClasses_.value(key);
    CollectionReusableView* view = viewClass ? viewClass.instantiate() : nullptr;
    if (!view) {
        qCWarning(lcUiCollectionView) << "CollectionView: no view class registered for" << kind << identifier;
        view = new CollectionReusableView;
    }
    adopt(view, identifier);
    return view;
}

void CollectionView::reloadData()
{
    platform::assertMainThread();
    cancelTouch();
    countsValid_ = false;
    layoutValid_ = false;
    selected_.clear(selectionPainter());
    // The views on screen are handed back at the next pass, so that nothing
    // blank shows in between.
    reloadAll_ = true;
    setNeedsLayout();
}

void CollectionView::reloadItemsAtIndexPaths(const QList<IndexPath>& paths)
{
    platform::assertMainThread();
    for (const IndexPath& path : paths) {
        const ElementKey key{true, QString(), path};
        QPointer<CollectionReusableView> view = visible_.take(key);
        if (view)
            enqueue(key, view);
    }
    invalidateLayout();
    layoutNow();
}

void CollectionView::invalidateLayout()
{
    platform::assertMainThread();
    layoutValid_ = false;
    setNeedsLayout();
}

int CollectionView::numberOfSections()
{
    platform::assertMainThread();
    ensureCounts();
    return static_cast<int>(itemCounts_.size());
}

int CollectionView::numberOfItemsInSection(int section)
{
    platform::assertMainThread();
    ensureCounts();
    return section >= 0 && section < itemCounts_.size() ? itemCounts_.at(section) : 0;
}

QList<CollectionViewCell*> CollectionView::visibleCells()
{
    platform::assertMainThread();
    layoutNow();
    QList<CollectionViewCell*> cells;
    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it) {
        if (it.key().cell && it.value())
            cells.append(static_cast<CollectionViewCell*>(it.value().data()));
    }
    return cells;
}

QList<IndexPath> CollectionView::indexPathsForVisibleItems()
{
    platform::assertMainThread();
    layoutNow();
    QList<IndexPath> paths;
    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it) {
        if (it.key().cell && it.value())
            paths.append(it.key().path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

CollectionViewCell* CollectionView::cellForItemAtIndexPath(const IndexPath& path)
{
    platform::assertMainThread();
    layoutNow();
    return static_cast<CollectionViewCell*>(visible_.value(ElementKey{true, QString(), path}).data());
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell* cell) const
{
    platform::assertMainThread();
    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it) {
        if (it.key().cell && it.value() == cell)
            return it.key().path;
    }
    return std::nullopt;
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(const QPointF& point)
{
    platform::assertMainThread();
    layoutNow();
    if (!layout_)
        return std::nullopt;
    const QList<CollectionViewLayoutAttributes> attributes =
        layout_->layoutAttributesForElementsInRect(QRectF(point - QPointF(0.5, 0.5), QSizeF(1, 1)));
    for (const CollectionViewLayoutAttributes& a : attributes) {
        if (a.isCell() && !a.hidden && a.frame.contains(point) && isValid(a.indexPath))
            return a.indexPath;
    }
    return std::nullopt;
}

CollectionReusableView* CollectionView::supplementaryViewForElementKind(const QString& kind, const IndexPath& path)
{
    platform::assertMainThread();
    layoutNow();
    return visible_.value(ElementKey{false, kind, path}).data();
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItemAtIndexPath(const IndexPath& path)
{
    platform::assertMainThread();
    layoutNow();
    if (!layout_ || !isValid(path))
        return std::nullopt;
    return layout_->layoutAttributesForItemAtIndexPath(path);
}

bool CollectionView::allowsSelection() const
{
    platform::assertMainThread();
    return allowsSelection_;
}

void CollectionView::setAllowsSelection(bool allows)
{
    platform::assertMainThread();
    allowsSelection_ = allows;
}

bool CollectionView::allowsMultipleSelection() const
{
    platform::assertMainThread();
    return allowsMultipleSelection_;
}

void CollectionView::setAllowsMultipleSelection(bool allows)
{
    platform::assertMainThread();
    allowsMultipleSelection_ = allows;
}

QList<IndexPath> CollectionView::indexPathsForSelectedItems() const
{
    platform::assertMainThread();
    return selected_.sorted();
}

void CollectionView::selectItemAtIndexPath(const std::optional<IndexPath>& path, bool animated,
                                           unsigned scrollPosition)
{
    platform::assertMainThread();
    if (!path) {
        selected_.clear(selectionPainter());
        return;
    }
    if (!allowsSelection_ || !isValid(*path))
        return;
    selected_.select(*path, allowsMultipleSelection_, selectionPainter());
    if (scrollPosition != CollectionViewScrollPosition::None)
        scrollToItemAtIndexPath(*path, scrollPosition, animated);
}

void CollectionView::deselectItemAtIndexPath(const IndexPath& path, bool)
{
    platform::assertMainThread();
    selected_.deselect(path, selectionPainter());
}

void CollectionView::scrollToItemAtIndexPath(const IndexPath& path, unsigned position, bool animated)
{
    platform::assertMainThread();
    const std::optional<CollectionViewLayoutAttributes> attributes = layoutAttributesForItemAtIndexPath(path);
    if (!attributes)
        return;
    using namespace CollectionViewScrollPosition;
    // The first of the bits along each axis wins.
    const auto alignment = [position](unsigned start, unsigned center, unsigned end) {
        if (position & start)
            return ScrollAlignment::Start;
        if (position & center)
            return ScrollAlignment::Center;
        if (position & end)
            return ScrollAlignment::End;
        return ScrollAlignment::Keep;
    };
    const ScrollAlignment vertical = alignment(Top, CenteredVertically, Bottom);
    const ScrollAlignment horizontal = alignment(Left, CenteredHorizontally, Right);
    if (vertical == ScrollAlignment::Keep && horizontal == ScrollAlignment::Keep) {
        scrollRectToVisible(attributes->frame, animated);
        return;
    }
    setContentOffset(scrollOffsetForFrame(attributes->frame, bounds().size(), contentOffset(), vertical, horizontal),
                     animated);
}

int CollectionView::instantiatedViewCount() const
{
    platform::assertMainThread();
    return instantiated_;
}

void CollectionView::layoutNow()
{
    if (!countsValid_ || !layoutValid_ || reloadAll_ || bounds() != laidBounds_)
        setNeedsLayout();
    layoutIfNeeded();
}

void CollectionView::layoutSubviews()
{
    runLayoutPasses(inLayout_, relayout_, [this] { performLayout(); });
}

void CollectionView::cellTouchBegan(CollectionViewCell* cell)
{
    cancelTouch();
    const std::optional<IndexPath> path = indexPathForCell(cell);
    if (!path || !allowsSelection_)
        return;
    const bool highlight = !delegate_ || delegate_->shouldHighlightItemAtIndexPath(this, *path);
    touch_.begin(cell, *path, highlight);
    if (!highlight)
        return;
    cell->setHighlighted(true);
    if (delegate_)
        delegate_->didHighlightItemAtIndexPath(this, *path);
}

void CollectionView::cellTouchEnded(CollectionViewCell* cell, bool inside)
{
    const std::optional<IndexPath> touched = touch_.finish(cell);
    if (!touched)
        return;
    const IndexPath path = *touched;
    QPointer<CollectionView> self(this);
    cell->setHighlighted(false);
    if (delegate_)
        delegate_->didUnhighlightItemAtIndexPath(this, path);
    if (self && inside && !isDragging() && isValid(path))
        userSelect(path);
}

void CollectionView::cancelTouch()
{
    CollectionViewCell* cell = touch_.cancel();
    if (!cell)
        return;
    cell->setHighlighted(false);
    if (delegate_)
        delegate_->didUnhighlightItemAtIndexPath(this, touch_.path());
}

void CollectionView::userSelect(const IndexPath& path)
{
    QPointer<CollectionView> self(this);
    if (allowsMultipleSelection_ && selected_.contains(path)) {
        if (delegate_ && !delegate_->shouldDeselectItemAtIndexPath(this, path))
            return;
        if (!self)
            return;
        selected_.remove(path);
        setCellSelected(path, false);
        if (delegate_)
            delegate_->didDeselectItemAtIndexPath(this, path);
        return;
    }
    if (delegate_ && !delegate_->shouldSelectItemAtIndexPath(this, path))
        return;
    if (!self)
        return;
    if (!allowsMultipleSelection_) {
        const QList<IndexPath> previous = indexPathsForSelectedItems();
        for (const IndexPath& p : previous) {
            if (p == path)
                continue;
            selected_.remove(p);
            setCellSelected(p, false);
            if (delegate_)
                delegate_->didDeselectItemAtIndexPath(this, p);
            if (!self)
                return;
        }
    }
    selected_.insert(path);
    setCellSelected(path, true);
    if (delegate_)
        delegate_->didSelectItemAtIndexPath(this, path);
}

void CollectionView::setCellSelected(const IndexPath& path, bool selected)
{
    if (auto* cell = static_cast<CollectionViewCell*>(visible_.value(ElementKey{true, QString(), path}).data()))
        cell->setSelected(selected);
}

SelectionSet::Paint CollectionView::selectionPainter()
{
    return [this](const IndexPath& path, bool selected) { setCellSelected(path, selected); };
}

bool CollectionView::isValid(const IndexPath& path)
{
    ensureCounts();
    return path.section >= 0 && path.section < itemCounts_.size() && path.item >= 0
        && path.item < itemCounts_.at(path.section);
}

void CollectionView::ensureCounts()
{
    if (countsValid_)
        return;
    countsValid_ = true;
    itemCounts_.clear();
    if (!dataSource_)
        return;
    const int sections = std::max(0, dataSource_->numberOfSectionsInCollectionView(this));
    itemCounts_.reserve(sections);
    for (int s = 0; s < sections; ++s)
        itemCounts_.append(std::max(0, dataSource_->numberOfItemsInSection(this, s)));
}

void CollectionView::performLayout()
{
    ensureCounts();
    if (reloadAll_) {
        reloadAll_ = false;
        enqueueAllVisible();
    }
    if (!layout_) {
        enqueueAllVisible();
        return;
    }
    QRectF visible = bounds();
    if (layoutValid_ && layout_->shouldInvalidateLayoutForBoundsChange(visible))
        layoutValid_ = false;
    if (!layoutValid_) {
        layoutValid_ = true;
        layout_->preparedBounds_ = visible;
        layout_->prepareLayout();
        setContentSize(layout_->collectionViewContentSize());
        visible = bounds();
    }
    laidBounds_ = visible;

    const qreal mx = visible.width() * collectionview_detail::MarginFraction;
    const qreal my = visible.height() * collectionview_detail::MarginFraction;
    const QRectF area = visible.adjusted(-mx, -my, mx, my);
    const QList<CollectionViewLayoutAttributes> attributes = layout_->layoutAttributesForElementsInRect(area);

    // First hand back what leaves, so that what enters can reuse it.
    QHash<ElementKey, const CollectionViewLayoutAttributes*> wanted;
    wanted.reserve(attributes.size());
    for (const CollectionViewLayoutAttributes& a : attributes) {
        if (a.hidden || !a.frame.intersects(area))
            continue;
        if (a.isCell() && !isValid(a.indexPath))
            continue;
        wanted.insert(ElementKey{a.isCell(), a.isCell() ? QString() : a.elementKind, a.indexPath}, &a);
    }
    releaseUnwantedViews(visible_, wanted,
                         [this](const ElementKey& key, CollectionReusableView* view) { enqueue(key, view); });

    QPointer<CollectionView> self(this);
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const CollectionViewLayoutAttributes& a = *it.value();
        CollectionReusableView* view = visible_.value(it.key()).data();
        const bool entering = !view;
        if (entering) {
            view = viewFor(a);
            if (!self)
                return;
            if (!view)
                continue;
            visible_.insert(it.key(), view);
        }
        view->applyLayoutAttributes(a);
        if (!entering)
            continue;
        if (a.isCell()) {
            if (delegate_)
                delegate_->willDisplayCell(this, static_cast<CollectionViewCell*>(view), a.indexPath);
        } else {
            if (delegate_)
                delegate_->willDisplaySupplementaryView(this, view, a.elementKind, a.indexPath);
        }
        if (!self)
            return;
        view->show();
        if (!a.isCell())
            view->raise();
    }
}

CollectionReusableView* CollectionView::viewFor(const CollectionViewLayoutAttributes& a)
{
    if (!dataSource_)
        return nullptr;
    if (a.isCell()) {
        CollectionViewCell* cell = dataSource_->cellForItemAtIndexPath(this, a.indexPath);
        if (!cell) {
            qCWarning(lcUiCollectionView) << "CollectionView: the data source gave no cell for" << a.indexPath;
            return nullptr;
        }
        if (cell->collectionView_ != this)
            adopt(cell, cell->reuseIdentifier());
        cell->setHighlighted(false);
        cell->setSelected(selected_.contains(a.indexPath));
        return cell;
    }
    CollectionReusableView* view = dataSource_->viewForSupplementaryElementOfKind(this, a.elementKind, a.indexPath);
    if (view && view->collectionView_ != this)
        adopt(view, view->reuseIdentifier());
    return view;
}

void CollectionView::enqueue(const ElementKey& key, CollectionReusableView* view)
{
    if (!view)
        return;
    if (view == touch_.cell())
        cancelTouch();
    view->hide();
    if (key.cell) {
        if (delegate_)
            delegate_->didEndDisplayingCell(this, static_cast<CollectionViewCell*>(view), key.path);
        pools_.enqueue(collectionview_detail::cellPoolKey(view->reuseIdentifier()), view);
    } else {
        pools_.enqueue(collectionview_detail::supplementaryKey(key.kind, view->reuseIdentifier()), view);
    }
}

void CollectionView::enqueueAllVisible()
{
    releaseAllViews(visible_, [this](const ElementKey& key, CollectionReusableView* view) { enqueue(key, view); });
}

} // namespace platform::ui
