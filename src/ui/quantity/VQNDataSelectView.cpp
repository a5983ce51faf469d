#include "ui/quantity/VQNDataSelectView.h"

#include "catalog/VQProductUnit.h"
#include "core/screens/InterfaceFiles.h"
#include "core/screens/VQViewManager.h"
#include "platform/uikit/NibLoading.h"
#include "stock/VQDiscardReason.h"
#include "ui/quantity/VQNDataSelectViewCell.h"
#include "ui/tables/WELTableView.h"

#include <QColor>

#include <optional>
#include <utility>

namespace vqndataselectview_detail {

const bool registered = InterfaceFiles::registerView<VQNDataSelectView>(QStringLiteral("VQNDataSelectView"))
    && InterfaceFiles::registerView<VQNDataSelectViewCell>(QStringLiteral("VQNDataSelectViewCell"));

// The index of the element with the uid of the preselected reason or unit.
std::optional<int> preselectedIndex(const QList<std::shared_ptr<VQObject>>& objs,
                                    const std::shared_ptr<VQObject>& selectObj)
{
    auto find = [&objs](auto selected) -> std::optional<int> {
        using T = typename decltype(selected)::element_type;
        for (int i = 0; i < objs.size(); ++i) {
            const auto element = std::dynamic_pointer_cast<T>(objs.at(i));
            if (element && element->uid == selected->uid)
                return i;
        }
        return std::nullopt;
    };
    if (const auto reason = std::dynamic_pointer_cast<VQDiscardReason>(selectObj))
        return find(reason);
    if (const auto unit = std::dynamic_pointer_cast<VQProductUnit>(selectObj))
        return find(unit);
    return std::nullopt;
}

} // namespace vqndataselectview_detail

VQNDataSelectView::VQNDataSelectView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQNDataSelectView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#VQNDataSelectView { background: white; }"));
    resize(200, 300);
}

VQNDataSelectView::~VQNDataSelectView() = default;

void VQNDataSelectView::awakeFromNib()
{
    VQViewManager::modifyLayerForView(this, QColor(QStringLiteral("#cccccc")), 1, 1);
}

void VQNDataSelectView::initViewWithObjs(const QList<std::shared_ptr<VQObject>>& objects,
                                         const std::shared_ptr<VQObject>& selectObj, Block action)
{
    block = std::move(action);
    objs = objects;
    auto* table = new WELTableView(platform::ui::TableView::Style::Plain, this);
    table->setGeometry(rect());
    table->initData();
    table->show();
    tableView = table;
    QPointer<VQNDataSelectView> self(this);
    table->setupDataWithCellClass(platform::ui::ViewClass<platform::ui::TableViewCell>::of<VQNDataSelectViewCell>(),
                                  QStringLiteral("VQNDataSelectViewCellID"), 44,
                                  [self](const platform::ui::IndexPath& path) {
                                      if (!self || path.row() < 0 || path.row() >= self->objs.size())
                                          return;
                                      // Copied: the action may close the popup.
                                      const Block run = self->block;
                                      if (run)
                                          run(self->objs.at(path.row()));
                                  });
    table->addModels(objs);
    table->reloadData();
    if (const auto index = vqndataselectview_detail::preselectedIndex(objs, selectObj)) {
        const auto path = platform::ui::IndexPath::forRow(*index, 0);
        table->selectRowAtIndexPath(path, true, platform::ui::TableViewScrollPosition::Middle);
        if (table->delegate())
            table->delegate()->didSelectRowAtIndexPath(table, path);
    }
}

void VQNDataSelectView::resizeEvent(QResizeEvent*)
{
    if (!tableView)
        return;
    tableView->setGeometry(rect());
    // A reload clears the selection: keep the chosen row.
    const auto selected = tableView->indexPathForSelectedRow();
    tableView->reloadData();
    if (selected)
        tableView->selectRowAtIndexPath(*selected, false, platform::ui::TableViewScrollPosition::Middle);
}
