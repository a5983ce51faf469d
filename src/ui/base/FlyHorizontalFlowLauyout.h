#pragma once

#include "platform/uikit/CollectionViewFlowLayout.h"

#include <QHash>
#include <QList>

// A flow layout that scrolls sideways page by page: each page is exactly the
// collection view's size and holds as many columns and rows of equal items
// as fit, with the spare room spread evenly between them; items fill a page
// row by row, and every section starts on a new page. The page margins are
// the interitem spacing (left and right) and the line spacing (top and
// bottom).
//
// Everything is recomputed on every bounds change, scrolling included, and
// every item is returned whatever the rectangle: it suits short lists such as
// a category bar.
class FlyHorizontalFlowLauyout : public platform::ui::CollectionViewFlowLayout {
public:
    FlyHorizontalFlowLauyout();
    ~FlyHorizontalFlowLauyout() override;

    // The placed items of the last preparation, in section and item order.
    QList<platform::ui::CollectionViewLayoutAttributes> allAttributes() const;
    // Section number as decimal text -> that section's page count.
    QHash<QString, qint64> sectionPageDictionary() const;

    void prepareLayout() override;
    std::optional<platform::ui::CollectionViewLayoutAttributes>
    layoutAttributesForItemAtIndexPath(const platform::ui::IndexPath& path) override;
    QList<platform::ui::CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF& rect) override;
    QSizeF collectionViewContentSize() override;
    bool shouldInvalidateLayoutForBoundsChange(const QRectF& newBounds) override;

    // Places one item; headers and footers are left as they are.
    void updateItemLayoutAttributes(platform::ui::CollectionViewLayoutAttributes& attributes);
    qreal evaluatedMinimumInteritemSpacingForSectionAtIndex(int section) const;
    qreal evaluatedMinimumLineSpacingForSectionAtIndex(int section) const;
    platform::ui::EdgeInsets evaluatedInsetForSectionAtIndex(int section) const;

private:
    QList<platform::ui::CollectionViewLayoutAttributes> allAttributes_;
    QHash<QString, qint64> sectionPageDictionary_;
};
