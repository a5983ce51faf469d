#include "ui/base/FlyHorizontalFlowLauyout.h"

#include "platform/uikit/CollectionView.h"

#include <cmath>

using platform::ui::CollectionViewLayoutAttributes;
using platform::ui::IndexPath;

FlyHorizontalFlowLauyout::FlyHorizontalFlowLauyout()
{
    setScrollDirection(ScrollDirection::Horizontal);
}

FlyHorizontalFlowLauyout::~FlyHorizontalFlowLauyout() = default;

QList<CollectionViewLayoutAttributes> FlyHorizontalFlowLauyout::allAttributes() const
{
    return allAttributes_;
}

QHash<QString, qint64> FlyHorizontalFlowLauyout::sectionPageDictionary() const
{
    return sectionPageDictionary_;
}

void FlyHorizontalFlowLauyout::prepareLayout()
{
    platform::ui::CollectionViewFlowLayout::prepareLayout();
    sectionPageDictionary_.clear();
    allAttributes_.clear();
    platform::ui::CollectionView* view = collectionView();
    if (!view)
        return;
    const int sections = view->numberOfSections();
    for (int s = 0; s < sections; ++s) {
        const int items = view->numberOfItemsInSection(s);
        for (int i = 0; i < items; ++i) {
            if (auto attributes = layoutAttributesForItemAtIndexPath(IndexPath(i, s)))
                allAttributes_.append(*attributes);
        }
    }
}

std::optional<CollectionViewLayoutAttributes>
FlyHorizontalFlowLauyout::layoutAttributesForItemAtIndexPath(const IndexPath& path)
{
    std::optional<CollectionViewLayoutAttributes> attributes =
        platform::ui::CollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(path);
    if (attributes)
        updateItemLayoutAttributes(*attributes);
    return attributes;
}

QList<CollectionViewLayoutAttributes> FlyHorizontalFlowLauyout::layoutAttributesForElementsInRect(const QRectF&)
{
    return allAttributes_;
}

QSizeF FlyHorizontalFlowLauyout::collectionViewContentSize()
{
    platform::ui::CollectionView* view = collectionView();
    if (!view)
        return {};
    qint64 pages = 0;
    for (qint64 count : std::as_const(sectionPageDictionary_))
        pages += count;
    return QSizeF(static_cast<qreal>(pages) * view->width(), view->contentSize().height());
}

bool FlyHorizontalFlowLauyout::shouldInvalidateLayoutForBoundsChange(const QRectF&)
{
    return true;
}

void FlyHorizontalFlowLauyout::updateItemLayoutAttributes(CollectionViewLayoutAttributes& attributes)
{
    platform::ui::CollectionView* view = collectionView();
    if (!view || !attributes.elementKind.isEmpty() || !attributes.isCell())
        return;
    const int section = attributes.indexPath.section;
    const qint64 index = attributes.indexPath.item;
    const qreal W = view->width();
    const qreal H = view->height();
    const qreal w = attributes.frame.width();
    const qreal h = attributes.frame.height();
    const qreal I = evaluatedMinimumInteritemSpacingForSectionAtIndex(section);
    const qreal L = evaluatedMinimumLineSpacingForSectionAtIndex(section);
    const qint64 n = view->numberOfItemsInSection(section);

    // Columns per page, and the gap that makes the last column end at the right margin.
    qint64 columns = w > 0 ? static_cast<qint64>(std::floor((W - 2 * I) / w)) : 1;
    if (columns * w + 2 * I + (columns - 1) * I > W)
        --columns;
    columns = std::max<qint64>(columns, 1);
    const qreal columnGap = columns > 1 ? (W - 2 * I - columns * w) / (columns - 1) : I;

    // Rows per page, likewise.
    qint64 rows = h > 0 ? static_cast<qint64>((H - 2 * L) / h) : 1;
    if (rows * h + 2 * L + (rows - 1) * L > H)
        --rows;
    rows = std::max<qint64>(rows, 1);
    const qreal rowGap = rows > 1 ? (H - 2 * L - rows * h) / (rows - 1) : L;

    const qint64 perPage = columns * rows;
    const qint64 page = index / perPage;
    const qint64 column = index % columns;
    const qint64 row = (index - page * perPage) / columns;
    qreal x = I + column * (w + columnGap);
    qreal y = L + row * (h + rowGap);

    sectionPageDictionary_.insert(QString::number(section), (n + perPage - 1) / perPage);

    if (scrollDirection() == ScrollDirection::Horizontal) {
        // Every section begins on a page of its own.
        qint64 earlierPages = 0;
        for (int s = 0; s < section; ++s)
            earlierPages += sectionPageDictionary_.value(QString::number(s), 0);
        x += W * static_cast<qreal>(earlierPages + page);
    } else {
        y += H * section;
    }
    attributes.frame = QRectF(x, y, w, h);
}

qreal FlyHorizontalFlowLauyout::evaluatedMinimumInteritemSpacingForSectionAtIndex(int section) const
{
    return interitemSpacingForSection(section);
}

qreal FlyHorizontalFlowLauyout::evaluatedMinimumLineSpacingForSectionAtIndex(int section) const
{
    return lineSpacingForSection(section);
}

platform::ui::EdgeInsets FlyHorizontalFlowLauyout::evaluatedInsetForSectionAtIndex(int section) const
{
    return insetForSection(section);
}
