#pragma once

#include "platform/uikit/CollectionViewLayoutAttributes.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace platform::ui {

class CollectionView;

// Decides where a collection view's elements go. A collection view asks its
// layout to prepare before the first layout pass and again after the layout
// was invalidated (data reloaded, settings changed, or a bounds change the
// layout asked to be told about); between preparations it only queries.
// Layouts are shared: the collection view and its owner both hold them.
class CollectionViewLayout {
public:
    CollectionViewLayout();
    virtual ~CollectionViewLayout();
    CollectionViewLayout(const CollectionViewLayout&) = delete;
    CollectionViewLayout& operator=(const CollectionViewLayout&) = delete;

    // The collection view using the layout, or null.
    CollectionView* collectionView() const;

    // Computes what the queries below answer. The default does nothing.
    virtual void prepareLayout();
    // The elements that intersect the rectangle (content coordinates).
    virtual QList<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF& rect);
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& path);
    virtual std::optional<CollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryViewOfKind(const QString& kind, const IndexPath& path);
    virtual QSizeF collectionViewContentSize();
    // Whether a change of the visible rectangle to newBounds needs a new
    // preparation; by default when the size changes.
    virtual bool shouldInvalidateLayoutForBoundsChange(const QRectF& newBounds);

    // Asks the collection view to prepare the layout again before its next pass.
    void invalidateLayout();

protected:
    // The collection view's bounds when the layout was last prepared.
    QRectF preparedBounds() const;

private:
    friend class CollectionView;
    QPointer<CollectionView> collectionView_;
    QRectF preparedBounds_;
};

} // namespace platform::ui
