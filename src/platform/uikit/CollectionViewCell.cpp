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
    return backgroundView_;
}

void CollectionViewCell::setBackgroundView(QWidget* view)
{
    if (view == backgroundView_)
        return;
    delete backgroundView_.data();
    backgroundView_ = view;
    if (view) {
        view->setParent(this);
        view->setGeometry(rect());
        view->lower();
        view->show();
    }
}

QWidget* CollectionViewCell::selectedBackgroundView() const
{
    return selectedBackgroundView_;
}

void CollectionViewCell::setSelectedBackgroundView(QWidget* view)
{
    if (view == selectedBackgroundView_)
        return;
    delete selectedBackgroundView_.data();
    selectedBackgroundView_ = view;
    if (view) {
        view->setParent(this);
        view->setGeometry(rect());
        view->lower();
        if (backgroundView_)
            backgroundView_->lower();
    }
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
    if (backgroundView_)
        backgroundView_->setGeometry(rect());
    if (selectedBackgroundView_)
        selectedBackgroundView_->setGeometry(rect());
}

void CollectionViewCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    if (CollectionView* view = owningCollectionView())
        view->cellTouchBegan(this);
}

void CollectionViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    if (CollectionView* view = owningCollectionView())
        view->cellTouchEnded(this, rect().contains(event->position().toPoint()));
}

void CollectionViewCell::updateBackgrounds()
{
    if (selectedBackgroundView_)
        selectedBackgroundView_->setVisible(selected_ || highlighted_);
}

} // namespace platform::ui
