#include "ui/base/VQNCollectionViewFlowLayout.h"

#include "platform/uikit/CollectionView.h"
#include "ui/base/VQNCollectionView.h"

VQNCollectionViewFlowLayout::VQNCollectionViewFlowLayout() = default;

VQNCollectionViewFlowLayout::~VQNCollectionViewFlowLayout() = default;

bool VQNCollectionViewFlowLayout::customizeLayout() const
{
    return customizeLayout_;
}

void VQNCollectionViewFlowLayout::setCustomizeLayout(bool customize)
{
    customizeLayout_ = customize;
    invalidateLayout();
}

bool VQNCollectionViewFlowLayout::isDisplayHeaderView() const
{
    return isDisplayHeaderView_;
}

void VQNCollectionViewFlowLayout::setIsDisplayHeaderView(bool display)
{
    isDisplayHeaderView_ = display;
}

QSizeF VQNCollectionViewFlowLayout::actualContentSize() const
{
    return actualContentSize_;
}

std::function<void(bool, QSizeF)> VQNCollectionViewFlowLayout::flowLayoutCompletionBlock() const
{
    return flowLayoutCompletionBlock_;
}

void VQNCollectionViewFlowLayout::setFlowLayoutCompletionBlock(std::function<void(bool, QSizeF)> block)
{
    flowLayoutCompletionBlock_ = std::move(block);
}

void VQNCollectionViewFlowLayout::placeFromTheLeft(QList<platform::ui::CollectionViewLayoutAttributes>& elements)
{
    // Rows from the left with the line spacing as the gap, as long as the
    // item still fits before the content's right edge.
    const qreal contentWidth = collectionViewContentSize().width();
    const qreal gap = minimumLineSpacing();
    for (qsizetype i = 1; i < elements.size(); ++i) {
        const QRectF before = elements.at(i - 1).frame;
        QRectF& frame = elements[i].frame;
        const qreal origin = before.x() + before.width();
        if (contentWidth > origin + gap + frame.width())
            frame.moveLeft(origin + gap);
    }
}

QList<platform::ui::CollectionViewLayoutAttributes>
VQNCollectionViewFlowLayout::layoutAttributesForElementsInRect(const QRectF& rect)
{
    QList<platform::ui::CollectionViewLayoutAttributes> elements =
        platform::ui::CollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    if (customizeLayout_)
        placeFromTheLeft(elements);

    platform::ui::CollectionView* view = collectionView();
    auto* wrapper = view ? qobject_cast<VQNCollectionView*>(view->parentWidget()) : nullptr;
    if (!wrapper || !wrapper->autoFitContentSize())
        return elements;

    // The collection view asks only for what lies near its visible area; a
    // wrapper that starts small must see its whole content to grow to it.
    const QSizeF content = collectionViewContentSize();
    QList<platform::ui::CollectionViewLayoutAttributes> all =
        platform::ui::CollectionViewFlowLayout::layoutAttributesForElementsInRect(
            QRectF(QPointF(0, 0), content.expandedTo(QSizeF(1, 1))));
    if (customizeLayout_)
        placeFromTheLeft(all);
    QSizeF measured(0, 0);
    if (!all.isEmpty()) {
        const QRectF last = all.constLast().frame;
        measured = QSizeF(last.x() + last.width(), last.y() + last.height());
    }
    if (measured != actualContentSize_) {
        actualContentSize_ = measured;
        if (flowLayoutCompletionBlock_) {
            // A copy: the block may replace itself.
            const auto block = flowLayoutCompletionBlock_;
            block(false, measured);
        }
    }
    return elements;
}
