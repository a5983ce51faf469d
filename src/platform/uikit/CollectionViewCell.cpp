#include "platform/uikit/CollectionViewCell.h"

#include "platform/uikit/CollectionView.h"

#include <QMouseEvent>

namespace platform::ui {

CollectionViewCell::CollectionViewCell(QWidget* parent)
    : CollectionReusableView(parent)
{
}

CollectionViewCell::~CollectionViewCell() = default;

bool CollectionViewCell::isSelected() const
{
    return selected_;
}

void CollectionViewCell::setSelected(bool selected)
{
    selected_ = selected;
    updateBackgrounds();
}

bool CollectionViewCell::isHighlighted() const
{
    return highlighted_;
}

void CollectionViewCell::setHighlighted(bool highlighted)
{
    highlighted_ = highlighted;
    updateBackgrounds();
}

QWidget* CollectionViewCell::backgroundView() const
{
    return backgrounds_.background();
}

void CollectionViewCell::setBackgroundView(QWidget* view)
{
    backgrounds_.setBackground(this, view);
}

QWidget* CollectionViewCell::selectedBackgroundView() const
{
    return backgrounds_.selectedBackground();
}

void CollectionViewCell::setSelectedBackgroundView(QWidget* view)
{
    if (backgrounds_.setSelectedBackground(this, view))
        updateBackgrounds();
}

void CollectionViewCell::prepareForReuse()
{
    CollectionReusableView::prepareForReuse();
    selected_ = false;
    highlighted_ = false;
    updateBackgrounds();
}

void CollectionViewCell::layoutSubviews()
{
    backgrounds_.layout(rect());
}

void CollectionViewCell::mousePressEvent(QMouseEvent* event)
{
    if (!acceptLeftButton(event))
        return;
    if (CollectionView* view = owningCollectionView())
        view->cellTouchBegan(this);
}

void CollectionViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (!acceptLeftButton(event))
        return;
    if (CollectionView* view = owningCollectionView())
        view->cellTouchEnded(this, rect().contains(event->position().toPoint()));
}

void CollectionViewCell::updateBackgrounds()
{
    backgrounds_.showSelected(selected_ || highlighted_);
}

} // namespace platform::ui
