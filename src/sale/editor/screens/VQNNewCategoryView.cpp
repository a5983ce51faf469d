#include "sale/editor/screens/VQNNewCategoryView.h"

VQNNewCategoryView::VQNNewCategoryView(QWidget* parent)
    : QWidget(parent)
{
    resize(480, 320);
}

void VQNNewCategoryView::initViewWithCancelBlock(std::function<void()> cancel, OkBlock ok)
{
    cancelBlock = std::move(cancel);
    okBlock = std::move(ok);
}
