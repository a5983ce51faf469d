#include "platform/uikit/CollectionViewFlowLayout.h"

#include "platform/uikit/CollectionView.h"
#include "platform/uikit/CollectionViewDelegate.h"
#include "platform/uikit/CollectionViewDelegateFlowLayout.h"

#include <algorithm>

namespace platform::ui {

namespace collectionviewflowlayout_detail {

QString supplementaryKey(const QString& kind, int section)
{
    return kind + QLatin1Char('\n') + QString::number(section);
}

// Sizes and rectangles seen along the scrolling axis (main) and across it.
struct Axes {
    bool vertical = true;
    qreal main(const QSizeF& s) const { return vertical ? s.height() : s.width(); }
    qreal cross(const QSizeF& s) const { return vertical ? s.width() : s.height(); }
    qreal mainStart(const QRectF& r) const { return vertical ? r.top() : r.left(); }
    qreal mainEnd(const QRectF& r) const { return vertical ? r.bottom() : r.right(); }
    QRectF rect(qreal main, qreal cross, qreal mainLength, qreal crossLength) const
    {
        return vertical ? QRectF(cross, main, crossLength, mainLength) : QRectF(main, cross, mainLength, crossLength);
    }
    qreal insetMainStart(const EdgeInsets& i) const { return vertical ? i.top : i.left; }
    qreal insetMainEnd(const EdgeInsets& i) const { return vertical ? i.bottom : i.right; }
    qreal insetCrossStart(const EdgeInsets& i) const { return vertical ? i.left : i.top; }
    qreal insetCrossEnd(const EdgeInsets& i) const { return vertical ? i.right : i.bottom; }
};

} // namespace collectionviewflowlayout_detail

CollectionViewFlowLayout::CollectionViewFlowLayout() = default;

CollectionViewFlowLayout::~CollectionViewFlowLayout() = default;

QSizeF CollectionViewFlowLayout::itemSize() const
{
    return itemSize_;
}

void CollectionViewFlowLayout::setItemSize(const QSizeF& size)
{
    itemSize_ = size;
    invalidateLayout();
}

qreal CollectionViewFlowLayout::minimumLineSpacing() const
{
    return lineSpacing_;
}

void CollectionViewFlowLayout::setMinimumLineSpacing(qreal spacing)
{
    lineSpacing_ = spacing;
    invalidateLayout();
}

qreal CollectionViewFlowLayout::minimumInteritemSpacing() const
{
    return interitemSpacing_;
}

void CollectionViewFlowLayout::setMinimumInteritemSpacing(qreal spacing)
{
    interitemSpacing_ = spacing;
    invalidateLayout();
}

EdgeInsets CollectionViewFlowLayout::sectionInset() const
{
    return sectionInset_;
}

void CollectionViewFlowLayout::setSectionInset(const EdgeInsets& inset)
{
    sectionInset_ = inset;
    invalidateLayout();
}

QSizeF CollectionViewFlowLayout::headerReferenceSize() const
{
    return headerSize_;
}

void CollectionViewFlowLayout::setHeaderReferenceSize(const QSizeF& size)
{
    headerSize_ = size;
    invalidateLayout();
}

QSizeF CollectionViewFlowLayout::footerReferenceSize() const
{
    return footerSize_;
}

void CollectionViewFlowLayout::setFooterReferenceSize(const QSizeF& size)
{
    footerSize_ = size;
    invalidateLayout();
}

CollectionViewFlowLayout::ScrollDirection CollectionViewFlowLayout::scrollDirection() const
{
    return direction_;
}

void CollectionViewFlowLayout::setScrollDirection(ScrollDirection direction)
{
    direction_ = direction;
    invalidateLayout();
}

CollectionViewDelegateFlowLayout* CollectionViewFlowLayout::flowDelegate() const
{
    CollectionView* view = collectionView();
    return view ? dynamic_cast<CollectionViewDelegateFlowLayout*>(view->delegate()) : nullptr;
}

QSizeF CollectionViewFlowLayout::sizeForItemAtIndexPath(const IndexPath& path) const
{
    if (auto* d = flowDelegate()) {
        if (auto answer = d->sizeForItemAtIndexPath(collectionView(), const_cast<CollectionViewFlowLayout*>(this), path))
            return *answer;
    }
    return itemSize_;
}

EdgeInsets CollectionViewFlowLayout::insetForSection(int section) const
{
    if (auto* d = flowDelegate()) {
        if (auto answer = d->insetForSectionAtIndex(collectionView(), const_cast<CollectionViewFlowLayout*>(this), section))
            return *answer;
    }
    return sectionInset_;
}

qreal CollectionViewFlowLayout::lineSpacingForSection(int section) const
{
    if (auto* d = flowDelegate()) {
        if (auto answer = d->minimumLineSpacingForSectionAtIndex(collectionView(),
                                                                 const_cast<CollectionViewFlowLayout*>(this), section))
            return *answer;
    }
    return lineSpacing_;
}

qreal CollectionViewFlowLayout::interitemSpacingForSection(int section) const
{
    if (auto* d = flowDelegate()) {
        if (auto answer = d->minimumInteritemSpacingForSectionAtIndex(
                collectionView(), const_cast<CollectionViewFlowLayout*>(this), section))
            return *answer;
    }
    return interitemSpacing_;
}

QSizeF CollectionViewFlowLayout::headerSizeForSection(int section) const
{
    if (auto* d = flowDelegate()) {
        if (auto answer = d->referenceSizeForHeaderInSection(collectionView(),
                                                             const_cast<CollectionViewFlowLayout*>(this), section))
            return *answer;
    }
    return headerSize_;
}

QSizeF CollectionViewFlowLayout::footerSizeForSection(int section) const
{
    if (auto* d = flowDelegate()) {
        if (auto answer = d->referenceSizeForFooterInSection(collectionView(),
                                                             const_cast<CollectionViewFlowLayout*>(this), section))
            return *answer;
    }
    return footerSize_;
}

void CollectionViewFlowLayout::prepareLayout()
{
    using collectionviewflowlayout_detail::Axes;
    items_.clear();
    sectionStarts_.clear();
    lines_.clear();
    supplementary_.clear();
    supplementaryIndex_.clear();
    contentSize_ = QSizeF();
    CollectionView* view = collectionView();
    if (!view)
        return;

    const Axes axes{direction_ == ScrollDirection::Vertical};
    const QSizeF viewSize = preparedBounds().size();
    const qreal crossExtent = axes.cross(viewSize);
    const int sections = view->numberOfSections();
    qreal main = 0;

    auto addSupplementary = [&](const char* kind, int section, qreal length) {
        const QString k = QString::fromLatin1(kind);
        auto a = CollectionViewLayoutAttributes::forSupplementaryView(k, IndexPath(0, section),
                                                                     axes.rect(main, 0, length, crossExtent));
        a.zIndex = 10;
        supplementaryIndex_.insert(collectionviewflowlayout_detail::supplementaryKey(k, section),
                                   static_cast<int>(supplementary_.size()));
        supplementary_.append(a);
        main += length;
    };

    for (int s = 0; s < sections; ++s) {
        const int count = view->numberOfItemsInSection(s);
        sectionStarts_.append(static_cast<int>(items_.size()));
        const qreal header = axes.main(headerSizeForSection(s));
        if (header > 0)
            addSupplementary(CollectionElementKindSectionHeader, s, header);

        const EdgeInsets inset = insetForSection(s);
        const qreal lineSpacing = lineSpacingForSection(s);
        const qreal interitem = interitemSpacingForSection(s);
        const qreal crossStart = axes.insetCrossStart(inset);
        const qreal available = crossExtent - crossStart - axes.insetCrossEnd(inset);
        main += axes.insetMainStart(inset);

        std::optional<qreal> previousGap;
        int item = 0;
        bool firstLine = true;
        while (item < count) {
            // Fill one line greedily.
            const int first = item;
            QList<QSizeF> sizes;
            qreal used = 0;
            while (item < count) {
                const QSizeF size = sizeForItemAtIndexPath(IndexPath(item, s));
                const qreal extra = sizes.isEmpty() ? axes.cross(size) : interitem + axes.cross(size);
                if (!sizes.isEmpty() && used + extra > available)
                    break;
                sizes.append(size);
                used += extra;
                ++item;
            }
            const bool lastLine = item >= count;
            const int n = static_cast<int>(sizes.size());
            qreal itemsLength = used - interitem * (n - 1);
            qreal gap = interitem;
            if (n > 1) {
                const qreal spread = (available - itemsLength) / (n - 1);
                if (!lastLine)
                    gap = spread;
                else if (previousGap && itemsLength + *previousGap * (n - 1) <= available)
                    gap = *previousGap;
            }
            if (!lastLine && n > 1)
                previousGap = gap;

            if (!firstLine)
                main += lineSpacing;
            firstLine = false;
            qreal lineLength = 0;
            for (const QSizeF& size : std::as_const(sizes))
                lineLength = std::max(lineLength, axes.main(size));
            Line line;
            line.mainStart = main;
            line.mainEnd = main + lineLength;
            line.first = static_cast<int>(items_.size());
            qreal cross = crossStart;
            for (int i = 0; i < n; ++i) {
                const QSizeF& size = sizes.at(i);
                const qreal offset = (lineLength - axes.main(size)) / 2;
                items_.append(CollectionViewLayoutAttributes::forCell(
                    IndexPath(first + i, s), axes.rect(main + offset, cross, axes.main(size), axes.cross(size))));
                cross += axes.cross(size) + gap;
            }
            line.last = static_cast<int>(items_.size());
            lines_.append(line);
            main += lineLength;
        }
        main += axes.insetMainEnd(inset);
        const qreal footer = axes.main(footerSizeForSection(s));
        if (footer > 0)
            addSupplementary(CollectionElementKindSectionFooter, s, footer);
    }
    contentSize_ = axes.vertical ? QSizeF(crossExtent, main) : QSizeF(main, crossExtent);
}

QList<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElementsInRect(const QRectF& rect)
{
    using collectionviewflowlayout_detail::Axes;
    const Axes axes{direction_ == ScrollDirection::Vertical};
    const qreal start = axes.mainStart(rect);
    const qreal end = axes.mainEnd(rect);
    QList<CollectionViewLayoutAttributes> result;
    auto line = std::lower_bound(lines_.cbegin(), lines_.cend(), start,
                                 [](const Line& l, qreal value) { return l.mainEnd < value; });
    for (; line != lines_.cend() && line->mainStart <= end; ++line) {
        for (int i = line->first; i < line->last; ++i) {
            if (items_.at(i).frame.intersects(rect))
                result.append(items_.at(i));
        }
    }
    bool withSupplementary = false;
    for (const CollectionViewLayoutAttributes& a : std::as_const(supplementary_)) {
        if (a.frame.intersects(rect)) {
            result.append(a);
            withSupplementary = true;
        }
    }
    if (withSupplementary) {
        // In reading order: each section's header, its items, its footer.
        auto rank = [](const CollectionViewLayoutAttributes& a) {
            if (a.isCell())
                return 1;
            return a.elementKind == QLatin1String(CollectionElementKindSectionHeader) ? 0 : 2;
        };
        std::stable_sort(result.begin(), result.end(), [&](const auto& a, const auto& b) {
            if (a.indexPath.section != b.indexPath.section)
                return a.indexPath.section < b.indexPath.section;
            if (rank(a) != rank(b))
                return rank(a) < rank(b);
            return a.indexPath.item < b.indexPath.item;
        });
    }
    return result;
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(const IndexPath& path)
{
    if (path.section < 0 || path.section >= sectionStarts_.size() || path.item < 0)
        return std::nullopt;
    const int index = sectionStarts_.at(path.section) + path.item;
    const int end = path.section + 1 < sectionStarts_.size() ? sectionStarts_.at(path.section + 1)
                                                              : static_cast<int>(items_.size());
    if (index >= end)
        return std::nullopt;
    return items_.at(index);
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(const QString& kind, const IndexPath& path)
{
    const int index =
        supplementaryIndex_.value(collectionviewflowlayout_detail::supplementaryKey(kind, path.section), -1);
    if (index < 0)
        return std::nullopt;
    return supplementary_.at(index);
}

QSizeF CollectionViewFlowLayout::collectionViewContentSize()
{
    return contentSize_;
}

bool CollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(const QRectF& newBounds)
{
    const QSizeF before = preparedBounds().size();
    return direction_ == ScrollDirection::Vertical ? newBounds.width() != before.width()
                                                   : newBounds.height() != before.height();
}

} // namespace platform::ui
