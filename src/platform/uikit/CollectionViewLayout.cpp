#include "platform/uikit/CollectionViewLayout.h"

#include "platform/uikit/CollectionView.h"

namespace platform::ui {

CollectionViewLayout::CollectionViewLayout() = default;

CollectionViewLayout::~CollectionViewLayout() = default;

CollectionView* CollectionViewLayout::collectionView() const
{
    return collectionView_;
}

void CollectionViewLayout::prepareLayout()
{
}

QList<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForElementsInRect(const QRectF&)
{
    return {};
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewLayout::layoutAttributesForItemAtIndexPath(const IndexPath&)
{
    return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewLayout::layoutAttributesForSupplementaryViewOfKind(const QString&, const IndexPath&)
{
    return std::nullopt;
}

QSizeF CollectionViewLayout::collectionViewContentSize()
{
    return {};
}

bool CollectionViewLayout::shouldInvalidateLayoutForBoundsChange(const QRectF& newBounds)
{
    return newBounds.size() != preparedBounds_.size();
}

void CollectionViewLayout::invalidateLayout()
{
    if (collectionView_)
        collectionView_->invalidateLayout();
}

QRectF CollectionViewLayout::preparedBounds() const
{
    return preparedBounds_;
}

} // namespace platform::ui
