#pragma once

#include "platform/uikit/CollectionViewLayout.h"
#include "platform/uikit/EdgeInsets.h"

#include <QHash>

namespace platform::ui {

class CollectionViewDelegateFlowLayout;

// Places items in lines: in vertical scrolling, rows that fill the width and
// stack downwards; in horizontal scrolling, columns that fill the height and
// follow each other to the right. Each section starts with its header, then
// its inset, its lines and its footer. Full lines spread their spare room
// evenly between their items; a section's last, shorter line keeps the gaps
// of the line before it so that a grid of equal items stays aligned.
//
// Item size, spacings, insets and header and footer sizes come from the
// collection view's delegate when it implements
// CollectionViewDelegateFlowLayout and answers, else from the settings here.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    enum class ScrollDirection { Vertical, Horizontal };

    CollectionViewFlowLayout();
    ~CollectionViewFlowLayout() override;

    QSizeF itemSize() const;
    void setItemSize(const QSizeF& size);
    // Between lines: rows when vertical, columns when horizontal.
    qreal minimumLineSpacing() const;
    void setMinimumLineSpacing(qreal spacing);
    // Between the items of one line.
    qreal minimumInteritemSpacing() const;
    void setMinimumInteritemSpacing(qreal spacing);
    EdgeInsets sectionInset() const;
    void setSectionInset(const EdgeInsets& inset);
    // Only the height counts when vertical, the width when horizontal; zero
    // means no header (footer).
    QSizeF headerReferenceSize() const;
    void setHeaderReferenceSize(const QSizeF& size);
    QSizeF footerReferenceSize() const;
    void setFooterReferenceSize(const QSizeF& size);
    ScrollDirection scrollDirection() const;
    void setScrollDirection(ScrollDirection direction);

    void prepareLayout() override;
    QList<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF& rect) override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& path) override;
    std::optional<CollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryViewOfKind(const QString& kind, const IndexPath& path) override;
    QSizeF collectionViewContentSize() override;
    // Only a change of the width (vertical) or height (horizontal) re-flows.
    bool shouldInvalidateLayoutForBoundsChange(const QRectF& newBounds) override;

protected:
    // The delegate's answers when it gives them, else the settings.
    CollectionViewDelegateFlowLayout* flowDelegate() const;
    QSizeF sizeForItemAtIndexPath(const IndexPath& path) const;
    EdgeInsets insetForSection(int section) const;
    qreal lineSpacingForSection(int section) const;
    qreal interitemSpacingForSection(int section) const;
    QSizeF headerSizeForSection(int section) const;
    QSizeF footerSizeForSection(int section) const;

private:
    struct Line {
        qreal mainStart = 0;
        qreal mainEnd = 0;
        int first = 0; // index into items_
        int last = 0;  // one past the end
    };

    QSizeF itemSize_{50, 50};
    qreal lineSpacing_ = 10;
    qreal interitemSpacing_ = 10;
    EdgeInsets sectionInset_;
    QSizeF headerSize_;
    QSizeF footerSize_;
    ScrollDirection direction_ = ScrollDirection::Vertical;

    QList<CollectionViewLayoutAttributes> items_;
    QList<int> sectionStarts_;
    QList<Line> lines_;
    QList<CollectionViewLayoutAttributes> supplementary_;
    QHash<QString, int> supplementaryIndex_;
    QSizeF contentSize_;
};

} // namespace platform::ui
