#include "core/screens/VQView.h"

VQView::VQView(QWidget* parent)
    : QWidget(parent)
{
}

VQView::~VQView() = default;

QVariant VQView::data() const
{
    return data_;
}

void VQView::setData(const QVariant& data)
{
    data_ = data;
}
