#include "sale/search/screens/VQNSearchController.h"

#include "core/database/VQOptionDao.h"
#include "core/screens/InterfaceFiles.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/NibLoading.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/TableView.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/search/VQNSearchViewModel.h"
#include "sale/search/VQSearchProductsControl.h"
#include "sale/search/screens/VQNSearchCell.h"
#include "sale/search/screens/VQNSearchCellHeaderView.h"
#include "ui/controls/VQButton.h"
#include "ui/search/VQNSearchView.h"
#include "ui/tables/VQNTableView.h"
#include "ui/tables/WELTableView.h"

#include <QPalette>
#include <QResizeEvent>
#include <QWidget>

#include <optional>
#include <utility>

namespace vqnsearchcontroller_detail {

constexpr int kButtonSize = 60;

// The panel's root view: lays its parts out again whenever the main screen
// gives it a new frame.
class PanelView : public QWidget {
public:
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (onResize)
            onResize();
    }
};

} // namespace vqnsearchcontroller_detail

using namespace vqnsearchcontroller_detail;
using platform::ui::ControlEvent;
using platform::ui::IndexPath;

VQNSearchController::VQNSearchController(QObject* parent)
    : VQViewController(parent)
{
}

VQNSearchController::~VQNSearchController()
{
    // The list holds this controller as its data source and delegate.
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
}

VQNSearchViewModel* VQNSearchController::viewModel()
{
    if (!viewModel_) {
        viewModel_ = std::make_unique<VQNSearchViewModel>();
        viewModel_->types = types;
        // A row tap reaches the block the main screen holds now, also when it
        // set the block after the list was first used.
        const QPointer<VQNSearchController> self(this);
        viewModel_->selectProductBlock = [self](const std::shared_ptr<VQProduct>& product) {
            if (self)
                self->processSelectProduct(product);
        };
    }
    return viewModel_.get();
}

void VQNSearchController::loadView()
{
    auto* panel = new PanelView;
    panel->resize(800, 700);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(QStringLiteral("#F5F5F5")));
    panel->setPalette(p);

    topView = new QWidget(panel);
    searchBgView = new QWidget(topView);
    auto* scan = new VQButton(topView);
    scan->setText(VQInternationalControl::localizedText(QStringLiteral("扫码")));
    platform::ui::setStyleClass(scan, QStringLiteral("VQBlueBorderButton"));
    scanButton = scan;
    auto* close = new VQButton(topView);
    close->setText(QStringLiteral("×"));
    closeButton = close;

    auto* table = new VQNTableView(platform::ui::TableView::Style::Plain, panel);
    tableView = table;

    const QPointer<VQNSearchController> self(this);
    panel->onResize = [self] {
        if (self)
            self->layoutPanel();
    };
    setView(panel);
}

void VQNSearchController::viewDidLoad()
{
    VQViewController::viewDidLoad();

    auto* search = WELTableView::loadViewOfClass(VQNSearchView::staticMetaObject);
    searchView = qobject_cast<VQNSearchView*>(search);
    if (!searchView) {
        delete search;
        searchView = platform::ui::instantiateFromNib<VQNSearchView>();
    }
    searchView->setParent(searchBgView);
    const QPointer<VQNSearchController> self(this);
    // Whether the text was scanned is taken before the search runs, so a
    // product chosen by that search is reported with the flag of its own text.
    searchView->initWithPlaceholder(
        VQInternationalControl::localizedText(QStringLiteral("输入条码/拼音码/商品名称搜索")), false,
        [self](const QString& text) {
            if (!self)
                return;
            self->isScan = self->searchView && self->searchView->isScan;
            self->processSearchProductsWithKeywords(text);
        },
        true, VQOptionDao::statusForKey(QStringLiteral("vq_real_time_search"), true));
    searchView->show();

    platform::ui::addTarget(scanButton, ControlEvent::TouchUpInside, [this] { scan(); }, this);
    platform::ui::addTarget(closeButton, ControlEvent::TouchUpInside, [this] { close(); }, this);

    tableView->initData();
    tableView->registerCellClass<VQNSearchCell>(QStringLiteral("VQNSearchCellID"));
    tableView->setRowHeight(VQNSearchCell::RowHeight);
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    viewModel()->refreshTableViewStatus.changes()->subscribe(
        [self](bool) {
            if (self && self->tableView)
                self->tableView->reloadData();
        },
        this);
    layoutPanel();
}

void VQNSearchController::layoutPanel()
{
    QWidget* panel = viewIfLoaded();
    if (!panel || !topView)
        return;
    const int w = panel->width();
    const int h = panel->height();
    topView->setGeometry(0, 0, w, SearchBarHeight);
    const int buttonsX = w - ListMargin - 2 * kButtonSize - 10;
    const int buttonY = (SearchBarHeight - kButtonSize) / 2;
    searchBgView->setGeometry(ListMargin, buttonY, qMax(0, buttonsX - ListMargin - 10), kButtonSize);
    if (searchView)
        searchView->setGeometry(searchBgView->rect());
    scanButton->setGeometry(buttonsX, buttonY, kButtonSize, kButtonSize);
    closeButton->setGeometry(buttonsX + kButtonSize + 10, buttonY, kButtonSize, kButtonSize);
    tableView->setGeometry(ListMargin, SearchBarHeight, qMax(0, w - 2 * ListMargin), qMax(0, h - SearchBarHeight));
}

void VQNSearchController::processSearchProductsWithKeywords(const QString& keywords)
{
    // The scan panel hands codes over before the panel was ever shown.
    loadViewIfNeeded();
    const QPointer<VQNSearchController> self(this);
    if (searchView)
        searchView->setSearchTextFieldText(keywords);

    std::optional<VQSearchProductsControl::Products> found;
    std::shared_ptr<VQObject> result;
    VQSearchProductsControl::searchProductsWithKeywords(
        keywords, [&](const std::optional<VQSearchProductsControl::Products>& products,
                      const std::shared_ptr<VQObject>& match) {
            found = products;
            result = match;
        });
    // Pass products that can no longer be sold are never offered.
    const auto shown = VQNProductAssist::filterPassproductsEnableWithProducts(found.value_or(VQNProductAssist::Products {}));

    VQNSearchViewModel* model = viewModel();
    model->products = shown;
    model->refreshTableViewStatus.set(true);
    if (!self)
        return;

    if (const auto product = std::dynamic_pointer_cast<VQProduct>(result); product && !shown.isEmpty()) {
        processSelectProduct(product);
        if (self && self->searchView)
            self->searchView->clear();
    } else if (const auto request = std::dynamic_pointer_cast<VQSummaryItem>(result)) {
        // Copied: the main screen may drop the panel from inside the block.
        if (const SummaryItemBlock block = selectSummaryItemBlock)
            block(request);
        if (self && self->searchView)
            self->searchView->clear();
    }
}

void VQNSearchController::processSelectProduct(const std::shared_ptr<VQProduct>& product)
{
    if (!product)
        return;
    if (const ProductBlock block = selectProductBlock)
        block(product);
}

void VQNSearchController::scan()
{
    if (const auto block = popupScanControllerBlock)
        block();
}

void VQNSearchController::close()
{
    if (const auto block = cancelBlock)
        block();
}

void VQNSearchController::popupProductDetailView(const std::shared_ptr<VQProduct>& product)
{
    const QPointer<VQNSearchController> self(this);
    if (searchView)
        searchView->customResignFirstResponder();
    if (!self)
        return;
    if (const ProductBlock block = popupProductDetailViewBlock)
        block(product);
}

int VQNSearchController::numberOfRowsInSection(platform::ui::TableView*, int)
{
    return static_cast<int>(viewModel()->products.size());
}

platform::ui::TableViewCell* VQNSearchController::cellForRowAtIndexPath(platform::ui::TableView* table,
                                                                        const IndexPath& path)
{
    auto* cell = qobject_cast<VQNSearchCell*>(table->dequeueReusableCell(QStringLiteral("VQNSearchCellID"), path));
    if (!cell)
        return table->dequeueReusableCell(QStringLiteral("VQNSearchCellPlainID"), path);
    const auto& products = viewModel()->products;
    cell->configureCellWithModel(path.row() < products.size() ? products.at(path.row()) : nullptr);
    const QPointer<VQNSearchController> self(this);
    cell->popupProductDetailViewBlock = [self](const std::shared_ptr<VQProduct>& product) {
        if (self)
            self->popupProductDetailView(product);
    };
    return cell;
}

std::optional<qreal> VQNSearchController::heightForRowAtIndexPath(platform::ui::TableView*, const IndexPath&)
{
    return VQNSearchCell::RowHeight;
}

std::optional<qreal> VQNSearchController::heightForHeaderInSection(platform::ui::TableView*, int)
{
    return VQNSearchCellHeaderView::Height;
}

std::optional<qreal> VQNSearchController::heightForFooterInSection(platform::ui::TableView*, int)
{
    return 0.0;
}

QWidget* VQNSearchController::viewForHeaderInSection(platform::ui::TableView*, int)
{
    return platform::ui::instantiateFromNib<VQNSearchCellHeaderView>();
}

void VQNSearchController::didSelectRowAtIndexPath(platform::ui::TableView*, const IndexPath& path)
{
    viewModel()->didSelectWithIndexPath(path);
}
