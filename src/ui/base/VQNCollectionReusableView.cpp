#include "ui/base/VQNCollectionReusableView.h"

VQNCollectionReusableView::VQNCollectionReusableView(QWidget* parent)
    : platform::ui::CollectionReusableView(parent)
{
}

VQNCollectionReusableView::~VQNCollectionReusableView() = default;

void VQNCollectionReusableView::refreshHeaderView(const std::shared_ptr<VQObject>&, qint64)
{
}
