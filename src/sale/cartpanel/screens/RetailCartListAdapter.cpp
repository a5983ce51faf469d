#include "sale/cartpanel/screens/RetailCartListAdapter.h"

#include "platform/prompts/Prompts.h"
#include "platform/uikit/NibLoading.h"
#include "platform/uikit/TableView.h"
#include "platform/uikit/TableViewCell.h"
#include "foundation/text/VQInternationalControl.h"
#include "sale/cart/VQItem.h"
#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"
#include "sale/cartpanel/screens/RetailCartNoSaleCell.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartSaleCell.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartSaleCellHeaderView.h"
#include "ui/quantity/VQStepper.h"

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace retailcartlist_detail {

const QString kSaleCellID = QStringLiteral("VQNRetailShoppingCartSaleCellID");
const QString kNoSaleCellID = QStringLiteral("VQNRetailStockCountCellID");

} // namespace retailcartlist_detail

RetailCartListAdapter::RetailCartListAdapter(TableView* tableView, VQNRetailShoppingCartViewModel* viewModel)
    : tableView_(tableView)
    , viewModel_(viewModel)
{
    tableView->registerCellClass<VQNRetailShoppingCartSaleCell>(retailcartlist_detail::kSaleCellID);
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    // Every raised refresh reloads the list (a lowered one asks nothing); the
    // totals wait for the end of a burst.
    viewModel->refreshTableStatus.changes()->subscribe(
        [table = QPointer<TableView>(tableView)](const bool& refresh) {
            if (table && refresh)
                table->reloadData();
        },
        tableView);
}

RetailCartListAdapter::~RetailCartListAdapter()
{
    if (tableView_) {
        if (tableView_->dataSource() == this)
            tableView_->setDataSource(nullptr);
        if (tableView_->delegate() == this)
            tableView_->setDelegate(nullptr);
    }
}

int RetailCartListAdapter::numberOfSectionsInTableView(TableView*)
{
    return VQNRetailShoppingCartViewModel::numberOfSections();
}

int RetailCartListAdapter::numberOfRowsInSection(TableView*, int section)
{
    return viewModel_ ? viewModel_->numberOfRowsInSection(section) : 0;
}

std::optional<qreal> RetailCartListAdapter::heightForRowAtIndexPath(TableView*, const IndexPath& path)
{
    return VQNRetailShoppingCartViewModel::cellHeightForRowAtIndexPath(path);
}

std::optional<qreal> RetailCartListAdapter::heightForHeaderInSection(TableView*, int section)
{
    return VQNRetailShoppingCartViewModel::heightForHeaderInSection(section);
}

TableViewCell* RetailCartListAdapter::cellForRowAtIndexPath(TableView* tableView, const IndexPath& path)
{
    if (!viewModel_)
        return tableView->dequeueReusableCell(retailcartlist_detail::kNoSaleCellID, path);
    const std::int64_t mode = viewModel_->modeStatus.get();
    if (mode == 1 || mode == 2)
        return saleCell(tableView, path);
    return noSaleCell(tableView, path);
}

TableViewCell* RetailCartListAdapter::saleCell(TableView* tableView, const IndexPath& path)
{
    VQNRetailShoppingCartViewModel* vm = viewModel_;
    TableViewCell* dequeued = tableView->dequeueReusableCell(retailcartlist_detail::kSaleCellID, path);
    auto* cell = qobject_cast<VQNRetailShoppingCartSaleCell*>(dequeued);
    const std::shared_ptr<VQItem> line = vm->itemAtRow(path.row());
    if (!cell || !line)
        return dequeued;
    const QPointer<VQNRetailShoppingCartViewModel> model(vm);
    const QPointer<VQNRetailShoppingCartSaleCell> guard(cell);
    cell->setModeStatus(vm->modeStatus.get());
    cell->verifyCanModifyQuantityBlock = [model, line](double increment, std::function<void(bool)> completion) {
        if (model)
            model->verifyCanModifyQuantity(line, increment, std::move(completion));
        else
            completion(false);
    };
    cell->configureCellWithModel(line);
    if (vm->modeStatus.get() == 2)
        cell->setStepperMaxValue(100000);
    cell->isFirstResponderBlock = [model, path](bool focused) {
        if (model)
            model->firstResponderForIndexPath.set(focused ? std::optional<IndexPath>(path) : std::nullopt);
    };
    cell->modifyStepperQuantityBlock = [model, guard](const std::shared_ptr<VQItem>& item,
                                                      const platform::Decimal& quantity) {
        if (!model)
            return;
        model->changeItemQuantity(item, quantity, [guard, item] {
            if (guard && guard->stepper)
                guard->stepper->setQuantity(item->quantity);
        });
    };
    cell->textFieldDidBeginEditingBlock = [model, path](VQTextField* field) {
        if (!model)
            return;
        model->addSmallDigitalKeyboardToTextField(field, path);
        model->firstResponderForIndexPath.set(path);
    };
    cell->textFieldDidEndEditingBlock = [model](VQTextField*) {
        if (model)
            model->removeSmallDigitalKeyboard();
    };
    cell->overMaxQuantityBlock = [] {
        platform::Prompts::shared().alert(
            {QString(), VQInternationalControl::localizedText(QStringLiteral("购买数量不能超过最大库存")),
             {{VQInternationalControl::localizedText(QStringLiteral("OK"))}}},
            [](int) {});
    };
    // A reload keeps the focus on its row and on no other.
    const std::optional<IndexPath> focus = vm->firstResponderForIndexPath.get();
    if (focus && *focus == path)
        cell->customBecomeFirstResponder();
    else
        cell->customResignFirstResponder();
    return cell;
}

TableViewCell* RetailCartListAdapter::noSaleCell(TableView* tableView, const IndexPath& path)
{
    VQNRetailShoppingCartViewModel* vm = viewModel_;
    TableViewCell* dequeued = tableView->dequeueReusableCell(retailcartlist_detail::kNoSaleCellID, path);
    auto* cell = dynamic_cast<RetailCartNoSaleCell*>(dequeued);
    const std::optional<VQModeDataEntry> found = vm->modeDataAtRow(path.row());
    if (!cell || !found)
        return dequeued;
    const VQModeDataEntry row = *found;
    const QPointer<VQNRetailShoppingCartViewModel> model(vm);
    cell->configureCellWithModel(row);
    cell->modifyStepperQuantityBlock = [model](const VQModeDataEntry& entry, const platform::Decimal& quantity) {
        if (model)
            model->modifyNoSaleRowQuantity(entry, quantity);
    };
    cell->textFieldDidBeginEditingBlock = [model, path](VQTextField* field) {
        if (!model)
            return;
        // Any open keypad goes first, then one opens for this row.
        model->removeSmallDigitalKeyboard();
        model->addSmallDigitalKeyboardToTextField(field, path);
    };
    cell->textFieldDidEndEditingBlock = [model](VQTextField*) {
        if (model)
            model->removeSmallDigitalKeyboard();
    };
    cell->selectSupplierBlock = [model, row] {
        if (model)
            model->selectSupplierForRow(row);
    };
    return dequeued;
}

QWidget* RetailCartListAdapter::viewForHeaderInSection(TableView*, int)
{
    if (!viewModel_)
        return nullptr;
    const std::int64_t mode = viewModel_->modeStatus.get();
    if (mode == 1 || mode == 2)
        return platform::ui::instantiateFromNib<VQNRetailShoppingCartSaleCellHeaderView>();
    if (!noSaleHeaderBlock)
        return nullptr;
    const auto t = viewModel_->retailStockCountCellHeaderViewTitles();
    return noSaleHeaderBlock(t.code, t.name, t.additional, t.quantity, t.supplier);
}

void RetailCartListAdapter::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path)
{
    if (!viewModel_)
        return;
    // A refused protected line stays selected under its alert.
    if (!viewModel_->didSelectRowAtIndexPath(path))
        tableView->deselectRowAtIndexPath(path, false);
}

void RetailCartListAdapter::setfirstResponderForIndexPathNil(TableView* tableView)
{
    if (!viewModel_)
        return;
    const std::optional<IndexPath> focus = viewModel_->firstResponderForIndexPath.get();
    if (!focus)
        return;
    viewModel_->firstResponderForIndexPath.set(std::nullopt);
    tableView->reloadRowsAtIndexPaths({*focus});
}
