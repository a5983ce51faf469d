#pragma once

#include "platform/uikit/CollectionViewFlowLayout.h"

#include <QSizeF>
#include <functional>

// The flow layout of the collection wrapper. It can place the items of a row
// from the left with fixed gaps (customizeLayout), and in a wrapper that fits
// its content it measures the content after each layout pass (the far corner
// of its last element) so that the wrapper can resize.
class VQNCollectionViewFlowLayout : public platform::ui::CollectionViewFlowLayout {
public:
    VQNCollectionViewFlowLayout();
    ~VQNCollectionViewFlowLayout() override;

    bool customizeLayout() const;
    void setCustomizeLayout(bool customize);
    bool isDisplayHeaderView() const;
    void setIsDisplayHeaderView(bool display);
    // The content size last measured.
    QSizeF actualContentSize() const;
    // Called with false and the new size when a measurement differs from the last.
    std::function<void(bool, QSizeF)> flowLayoutCompletionBlock() const;
    void setFlowLayoutCompletionBlock(std::function<void(bool, QSizeF)> block);

    QList<platform::ui::CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF& rect) override;

private:
    void placeFromTheLeft(QList<platform::ui::CollectionViewLayoutAttributes>& elements);

    bool customizeLayout_ = false;
    bool isDisplayHeaderView_ = false;
    QSizeF actualContentSize_{0, 0};
    std::function<void(bool, QSizeF)> flowLayoutCompletionBlock_;
};
