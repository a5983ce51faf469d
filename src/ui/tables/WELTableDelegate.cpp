#include "ui/tables/WELTableDelegate.h"

#include "core/screens/VQViewManager.h"
#include "platform/uikit/TableView.h"
#include "platform/uikit/TableViewCell.h"

void WELTableDelegate::didSelectRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath& path)
{
    if (didSelectRowBlock)
        didSelectRowBlock(path);
}

void WELTableDelegate::didDeselectRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath& path)
{
    if (didDeselectRowBlock)
        didDeselectRowBlock(path);
}

void WELTableDelegate::willDisplayCell(platform::ui::TableView* tableView, platform::ui::TableViewCell* cell,
                                       const platform::ui::IndexPath&)
{
    // Rows reach the table's edges.
    if (tableView)
        tableView->setContentsMargins(0, 0, 0, 0);
    if (cell)
        cell->setContentsMargins(0, 0, 0, 0);
}

std::optional<qreal> WELTableDelegate::heightForRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath&)
{
    return cellHeight;
}

std::optional<qreal> WELTableDelegate::heightForHeaderInSection(platform::ui::TableView*, int)
{
    return headerViewHeight.value_or(0);
}

std::optional<qreal> WELTableDelegate::heightForFooterInSection(platform::ui::TableView*, int)
{
    return footerViewHeight.value_or(0);
}

namespace weltabledelegate_detail {

QWidget* loadView(const QMetaObject* viewClass)
{
    return viewClass ? qobject_cast<QWidget*>(VQViewManager::loadViewOfClass(*viewClass)) : nullptr;
}

} // namespace weltabledelegate_detail

QWidget* WELTableDelegate::viewForHeaderInSection(platform::ui::TableView*, int)
{
    headerView = weltabledelegate_detail::loadView(headerViewClass);
    return headerView;
}

QWidget* WELTableDelegate::viewForFooterInSection(platform::ui::TableView*, int)
{
    footerView = weltabledelegate_detail::loadView(footerViewClass);
    return footerView;
}
