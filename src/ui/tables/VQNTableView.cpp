#include "ui/tables/VQNTableView.h"

#include <QWidget>

VQNTableView::VQNTableView(Style style, QWidget* parent)
    : platform::ui::TableView(style, parent)
{
    adapt();
}

VQNTableView::~VQNTableView() = default;

void VQNTableView::awakeFromNib()
{
    adapt();
}

void VQNTableView::adapt()
{
    // The platform table puts no padding above section headers.
}

void VQNTableView::initData()
{
    auto* footer = new QWidget;
    footer->resize(0, 0);
    setTableFooterView(footer);
}
