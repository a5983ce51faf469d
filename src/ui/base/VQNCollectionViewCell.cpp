#include "ui/base/VQNCollectionViewCell.h"

#include "platform/uikit/CollectionView.h"
#include "ui/base/VQNCollectionViewCellDelegate.h"

VQNCollectionViewCell::VQNCollectionViewCell(QWidget* parent)
    : platform::ui::CollectionViewCell(parent)
{
}

VQNCollectionViewCell::~VQNCollectionViewCell() = default;

VQNCollectionViewCellDelegate* VQNCollectionViewCell::delegate() const
{
    if (delegateIsObject_ && !delegateObject_)
        return nullptr;
    return delegate_;
}

void VQNCollectionViewCell::setDelegate(VQNCollectionViewCellDelegate* delegate)
{
    delegate_ = delegate;
    delegateObject_ = dynamic_cast<QObject*>(delegate);
    delegateIsObject_ = !delegateObject_.isNull();
}

platform::ui::CollectionView* VQNCollectionViewCell::collectonView() const
{
    return collectonView_;
}

void VQNCollectionViewCell::setCollectonView(platform::ui::CollectionView* collectionView)
{
    collectonView_ = collectionView;
}

std::shared_ptr<VQObject> VQNCollectionViewCell::data() const
{
    return data_;
}

void VQNCollectionViewCell::setData(const std::shared_ptr<VQObject>& data)
{
    data_ = data;
}

void VQNCollectionViewCell::awakeFromNib()
{
    platform::ui::CollectionViewCell::awakeFromNib();
}

void VQNCollectionViewCell::refreshUI(const std::shared_ptr<VQObject>& model, qint64)
{
    data_ = model;
}

void VQNCollectionViewCell::refreshHeaderView(const std::shared_ptr<VQObject>&, qint64)
{
}

void VQNCollectionViewCell::didSelectItem(const platform::ui::IndexPath&)
{
}

void VQNCollectionViewCell::didDeselectItem(const platform::ui::IndexPath&)
{
}

void VQNCollectionViewCell::didHighlightItem(const platform::ui::IndexPath&)
{
}

void VQNCollectionViewCell::didUnhighlightItem(const platform::ui::IndexPath&)
{
}
