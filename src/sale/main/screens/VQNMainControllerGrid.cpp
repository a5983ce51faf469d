// The dining main screen's category bar, second-level popup and strip,
// product grid and the offer to add a category.
#include "sale/main/screens/VQNMainController.h"

#include "account/VQNTradeVersionControl.h"
#include "account/rights/VQCashierAuthControl.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductLoader.h"
#include "catalog/VQType.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/uikit/CollectionView.h"
#include "platform/uikit/CollectionViewFlowLayout.h"
#include "platform/uikit/ViewTag.h"
#include "sale/VQNOperationModeControl.h"
#include "sale/dining/screens/VQNShoppingCartView.h"
#include "sale/editor/screens/VQNNewCategoryButton.h"
#include "sale/editor/screens/VQNNewCategoryView.h"
#include "sale/grid/screens/VQNProductCellForLargePhoto.h"
#include "sale/grid/screens/VQNProductCellForNoPhoto.h"
#include "sale/grid/screens/VQNProductCellForSmallPhoto.h"
#include "sale/grid/screens/VQNSecondLevelTypeTextView.h"
#include "sale/grid/screens/VQNSecondLevelTypeView.h"
#include "sale/grid/screens/VQNTypeCell.h"
#include "sale/main/VQNMainViewModel.h"
#include "sale/main/screens/DiningLayout.h"
#include "ui/base/FlyHorizontalFlowLauyout.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/base/VQNCollectionViewFlowLayout.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QWidget>

#include <algorithm>

namespace {

constexpr std::int64_t kNone = VQNMainViewModel::kNotFound;
// A view the interface files may hold that stays in front of the bar.
constexpr int kFrontViewTag = 150;

VQNCollectionView::ModelList modelsOf(const QList<std::shared_ptr<VQType>>& types)
{
    VQNCollectionView::ModelList models;
    models.reserve(types.size());
    for (const auto& type : types)
        models << type;
    return models;
}

void bringTaggedViewToFront(QWidget* root)
{
    if (QWidget* front = platform::ui::viewWithTag(root, kFrontViewTag))
        front->raise();
}

} // namespace

bool VQNMainController::isBeautyEdition() const
{
    return VQNTradeVersionControl::isArtTrainVersionOrBeautyVersion();
}

bool VQNMainController::hasTypeList() const
{
    // The view model's list comes from the catalogue's; before the catalogue
    // has its categories there is no list at all (an empty one is a list).
    return VQProductLoader::getTypes().has_value();
}

// ---- Category bar ----

void VQNMainController::initTypeCellWidth()
{
    const double width = screenWidth() - dininglayout::kCartColumnWidth;
    if (width == lastScreenWidth)
        return;
    lastScreenWidth = width;
    const auto tiles = dininglayout::typeCellWidth(width);
    cellWidth = tiles.cellWidth;
    typeCellLineSpacing = 2;
    if (!productTypesCollectionView || isBeautyEdition())
        return;
    auto layout = std::make_shared<VQNCollectionViewFlowLayout>();
    layout->setSectionInset({});
    layout->setItemSize(QSizeF(cellWidth, dininglayout::kTypeCellHeight));
    layout->setMinimumLineSpacing(typeCellLineSpacing);
    layout->setMinimumInteritemSpacing(0);
    layout->setCustomizeLayout(true);
    productTypesCollectionView->setFlowLayout(layout);
    productTypesCollectionView->setupCollectionView();
    productTypesCollectionView->reloadData();
}

void VQNMainController::initProductTypeView()
{
    if (isBeautyEdition()) {
        // The beauty editions' category header is not in this build; the
        // two-row bar stands under its place.
        initBeautyProductTypeView(view()->size());
        refreshProductTypeViewAndProductView();
        return;
    }
    refreshProductTypeViewSubject()->send(false);
}

void VQNMainController::refreshProductTypeView()
{
    if (isBeautyEdition())
        refreshBeautyProductTypeViewFrame();
    else
        initUniversalProductTypeView();
    VQNCollectionView* bar = productTypesCollectionView;
    bar->scrollToTop();
    bar->setModelList(hasTypeList() ? std::optional(modelsOf(viewModel->types)) : std::nullopt);
    bar->reloadData();
    if (!hasTypeList()) {
        if (VQUserConfigAssist::isChainStoreAddProduct()
            && VQCashierAuthControl::hasCashierAuthWithAuthID(VQNMainViewModel::kAddProductAuthID)
            && VQNOperationModeControl::isSaleMode())
            popupNewCategoryButton();
        return;
    }
    QPointer<VQNMainController> self(this);
    platform::dispatchMainAfter(0.1, [self] {
        if (!self || !self->nNewCategoryButton)
            return;
        delete self->nNewCategoryButton.data();
    });
    std::int64_t index = viewModel->selectedTypeIndex.get();
    if (index == kNone && !viewModel->types.isEmpty() && viewModel->types.first()
        && viewModel->types.first()->uid != VQProductLoader::kAddTypeUid)
        index = 0;
    bar->selectItemAtIndexPath(index);
    // Once more for the state behind the bar (an index out of range does nothing there either).
    if (index >= 0 && index < viewModel->types.size())
        selectTypeWithIndexPath(IndexPath(static_cast<int>(index), 0));
}

void VQNMainController::initUniversalProductTypeView()
{
    delete productTypesCollectionView.data();
    const int left = int(dininglayout::kCartColumnWidth);
    const QRect frame(left, 0, int(screenWidth()) - left, int(dininglayout::kTopBarHeight));
    productsCollectionViewYPos = dininglayout::kTopBarHeight;
    auto* bar = new VQNCollectionView(frame);
    bar->setObjectName(QStringLiteral("productTypesCollectionView"));
    bar->setMaxHeight(180);
    bar->setAutoFitContentSize(true);
    bar->setCellClass<VQNTypeCell>();
    bar->setCellReuseIdentifier(QStringLiteral("VQNTypeCellID"));
    auto layout = std::make_shared<VQNCollectionViewFlowLayout>();
    layout->setSectionInset({});
    layout->setItemSize(QSizeF(cellWidth, dininglayout::kTypeCellHeight));
    layout->setMinimumLineSpacing(typeCellLineSpacing);
    layout->setMinimumInteritemSpacing(0);
    layout->setCustomizeLayout(true);
    bar->setFlowLayout(layout);
    QPointer<VQNMainController> self(this);
    bar->didScrollBlock = [self] {
        if (self)
            self->clearSecondLevelViewWithDelay(0.1);
    };
    bar->didSelectCompletionBlock = [self](VQNCollectionView*, const IndexPath& path) {
        if (self)
            self->selectTypeWithIndexPath(path);
    };
    bar->flowLayoutCompletionBlock = [self](bool, QSizeF size) {
        if (!self)
            return;
        self->productsCollectionViewYPos = size.height();
        self->layoutProductTypeViewAndProductView();
        self->isRefreshProductView.set(true);
    };
    bar->setupCollectionView();
    bar->setParent(view());
    bar->show();
    bringTaggedViewToFront(view());
    productTypesCollectionView = bar;
    refreshProductCollectionViewCellAndLayout();
    layoutProductTypeViewAndProductView();
}

QRect VQNMainController::beautyProductTypeViewFrame(const QSize& size)
{
    const double height = dininglayout::beautyProductTypeBarHeight(size.width(), viewModel->types.size());
    productTypeCollectViewMaxHeight = height;
    const int left = int(dininglayout::kCartColumnWidth);
    return QRect(left, int(dininglayout::kTopBarHeight), int(screenWidth()) - left, int(height));
}

void VQNMainController::initBeautyProductTypeView(const QSize& size)
{
    delete productTypesCollectionView.data();
    auto* bar = new VQNCollectionView(beautyProductTypeViewFrame(size));
    bar->setObjectName(QStringLiteral("productTypesCollectionView"));
    bar->setMaxWidth(view()->width() - (shoppingCartView_ ? shoppingCartView_->width() : 0));
    bar->setCellClass<VQNTypeCell>();
    bar->setCellReuseIdentifier(QStringLiteral("VQNTypeCellID"));
    auto layout = std::make_shared<FlyHorizontalFlowLauyout>();
    layout->setSectionInset({0, 2, 4, 0});
    layout->setItemSize(QSizeF(dininglayout::kBeautyTypeCellWidth, dininglayout::kBeautyTypeCellHeight));
    layout->setMinimumLineSpacing(4);
    layout->setMinimumInteritemSpacing(2);
    bar->setFlowLayout(layout);
    QPointer<VQNMainController> self(this);
    bar->didSelectCompletionBlock = [self](VQNCollectionView*, const IndexPath& path) {
        if (self)
            self->selectTypeWithIndexPath(path);
    };
    bar->setupCollectionView();
    if (auto* inner = bar->collectonView())
        inner->setGeometry(0, 8, bar->width(), bar->height() - 16);
    bar->setAutoFillBackground(true);
    bar->setStyleSheet(QStringLiteral("background: white;"));
    bar->setParent(view());
    bar->show();
    bringTaggedViewToFront(view());
    productTypesCollectionView = bar;
}

void VQNMainController::refreshBeautyProductTypeViewFrame()
{
    if (!productTypesCollectionView) {
        initBeautyProductTypeView(view()->size());
        return;
    }
    const QRect frame = beautyProductTypeViewFrame(view()->size());
    productsCollectionViewYPos = frame.height();
    productTypesCollectionView->setGeometry(frame);
    if (auto* inner = productTypesCollectionView->collectonView())
        inner->setGeometry(0, 8, frame.width(), frame.height() - 16);
    layoutProductTypeViewAndProductView();
}

void VQNMainController::refreshProductTypeViewAndProductView()
{
    refreshProductTypeViewSubject()->send(false);
    refreshProductViewShow();
    layoutProductTypeViewAndProductView();
}

void VQNMainController::selectTypeWithIndexPath(const IndexPath& indexPath)
{
    const std::int64_t row = indexPath.row();
    if (row < 0 || row >= viewModel->types.size())
        return;
    clearSecondLevelTypeTextView();
    updatePrimaryProductViewConstraints();
    if (viewModel->lastSelectedTypeIndex != row)
        viewModel->checkRefershProductTypes();
    if (row >= viewModel->types.size())
        return; // the categories were reloaded shorter
    const std::shared_ptr<VQType> type = viewModel->types.at(row);
    if (type && type->uid == VQProductLoader::kAddTypeUid) {
        popupNewCategoryView();
        const std::int64_t last = viewModel->lastSelectedTypeIndex;
        if (last >= 0 && last < viewModel->types.size() && viewModel->types.size() > 1 && productTypesCollectionView)
            productTypesCollectionView->selectItemAtIndexPath(last);
        return;
    }
    viewModel->currType = type;
    viewModel->selectedTypeIndex.set(row);
    const auto secondTypes = type && VQOptionDao::isDisplaySecondProductType()
                                 ? VQProductLoader::secondTypesByTypeUid(type->uid)
                                 : VQProductLoader::Types();
    if (!secondTypes.isEmpty()) {
        if (row != viewModel->lastSelectedTypeIndex)
            popupSecondLevelTypeViewWithTypes(secondTypes, indexPath);
        else if (isPopupSecondLevelTypeView)
            clearSecondLevelViewWithDelay(0);
        else
            popupSecondLevelTypeViewWithTypes(secondTypes, indexPath);
        isRefreshProductView.set(true);
    } else {
        clearSecondLevelViewWithDelay(0.1);
        viewModel->selectedSecondLevelTypeIndex.set(kNone);
        isRefreshProductView.set(true);
    }
    viewModel->lastSelectedTypeIndex = row;
}

// ---- Second-level popup and strip ----

void VQNMainController::popupSecondLevelTypeViewWithTypes(const QList<std::shared_ptr<VQType>>& types,
                                                          const IndexPath& indexPath)
{
    clearSecondLevelViewWithDelay(0);
    isPopupSecondLevelTypeView = true;
    auto* popup = new VQNSecondLevelTypeView(view());
    popup->setObjectName(QStringLiteral("secondLevelTypeView"));
    popup->show();
    secondLevelTypeView = popup;
    const QSizeF tile = isBeautyEdition()
                            ? QSizeF(dininglayout::kBeautyTypeCellWidth, dininglayout::kBeautyTypeCellHeight)
                            : QSizeF(cellWidth, dininglayout::kTypeCellHeight);
    QPointer<VQNMainController> self(this);
    QPointer<VQNSecondLevelTypeView> guard(popup);
    popup->refreshUIWithTypes(
        types, tile,
        [self, guard, indexPath](qreal width, qreal height) {
            // Only the popup shown now is placed.
            if (self && guard && self->secondLevelTypeView == guard)
                self->placeSecondLevelTypeViewWithContentSize(QSizeF(width, height), indexPath);
        },
        [self](const IndexPath& chosen) {
            if (!self)
                return;
            self->viewModel->selectedSecondLevelTypeIndex.set(chosen.row());
            self->popupSecondLevelTypeTextView();
            self->updatePrimaryProductViewConstraints();
            self->refreshProductView();
            self->clearSecondLevelViewWithDelay(0.1);
        });
}

void VQNMainController::placeSecondLevelTypeViewWithContentSize(const QSizeF& size, const IndexPath& indexPath)
{
    if (!secondLevelTypeView || !productTypesCollectionView)
        return;
    platform::ui::CollectionView* inner = productTypesCollectionView->collectonView();
    const auto attributes = inner ? inner->layoutAttributesForItemAtIndexPath(indexPath) : std::nullopt;
    if (!attributes)
        return;
    // The tile in the bar's coordinates, then in the screen view's.
    const QPointF scroll = inner->contentOffset();
    const QRectF inBar = attributes->frame.translated(-scroll + QPointF(inner->pos()));
    const QRectF inScreen = inBar.translated(productTypesCollectionView->pos());
    const bool beauty = isBeautyEdition();
    const auto placement = dininglayout::secondLevelTypeViewPlacement(
        screenWidth(), inBar, inScreen, cellWidth, beauty ? dininglayout::kBeautyTypeCellWidth : cellWidth,
        beauty ? dininglayout::kBeautyTypeCellHeight : dininglayout::kTypeCellHeight, size);
    secondLevelTypeView->setGeometry(placement.frame.toRect());
    secondLevelTypeView->setUpArrowImageViewCenterX(placement.arrowCenterX);
    secondLevelTypeView->raise();
}

void VQNMainController::clearSecondLevelViewWithDelay(double seconds)
{
    QPointer<VQNMainController> self(this);
    auto close = [self] {
        if (!self)
            return;
        delete self->secondLevelTypeView.data();
        self->isPopupSecondLevelTypeView = false;
    };
    if (seconds > 0)
        platform::dispatchMainAfter(seconds, std::move(close));
    else
        close();
}

void VQNMainController::popupSecondLevelTypeTextView()
{
    clearSecondLevelTypeTextView();
    const QString text = viewModel->getTypeAndSecondLevelTypeNameText();
    auto* strip = new VQNSecondLevelTypeTextView(view());
    strip->setObjectName(QStringLiteral("secondLevelTypeTextView"));
    const int left = int(dininglayout::kCartColumnWidth);
    strip->setGeometry(left, int(productsCollectionViewYPos), int(screenWidth()) - left,
                       int(secondLevelTypeTextViewHeight));
    strip->setDisplayText(text);
    strip->show();
    secondLevelTypeTextView = strip;
    updatePrimaryProductViewConstraints();
}

void VQNMainController::clearSecondLevelTypeTextView()
{
    delete secondLevelTypeTextView.data();
}

// ---- Product grid ----

void VQNMainController::initProductView()
{
    delete productsCollectionView.data();
    auto* grid = new VQNCollectionView(QRect());
    grid->setObjectName(QStringLiteral("productsCollectionView"));
    QPointer<VQNMainController> self(this);
    grid->didSelectCompletionBlock = [self](VQNCollectionView*, const IndexPath& path) {
        if (self)
            self->viewModel->didSelectProductWithIndexRow(path.row());
    };
    grid->actionCompletionBlock = [self](VQNCollectionViewCell*, const VQNCollectionView::Model& model) {
        const auto product = std::dynamic_pointer_cast<VQProduct>(model);
        if (self)
            self->record(QStringLiteral("tapProductPhoto %1").arg(product ? product->uid : 0));
    };
    grid->actionSelectorNameCompletionBlock = [self](VQNCollectionViewCell*, const QString&,
                                                     const VQNCollectionView::Model& model) {
        if (!self)
            return;
        if (auto product = std::dynamic_pointer_cast<VQProduct>(model))
            self->viewModel->tapProductWithProduct(product);
    };
    grid->setParent(view());
    grid->show();
    productsCollectionView = grid;
    if (isPopupSecondLevelTypeView && secondLevelTypeView)
        secondLevelTypeView->raise();
    updatePrimaryProductViewConstraints();
}

void VQNMainController::refreshPrimaryProductView()
{
    const auto found = viewModel->getDatasFromType();
    const std::optional<VQNCollectionView::ModelList> list =
        found ? std::optional(VQNMainViewModel::sortProductList(*found)) : std::nullopt;
    viewModel->products = list.value_or(VQNCollectionView::ModelList());
    if (!productsCollectionView)
        return;
    updatePrimaryProductViewConstraints();
    productsCollectionView->setModelList(list);
    productsCollectionView->reloadData();
    platform::ui::CollectionView* inner = productsCollectionView->collectonView();
    if (list && !list->isEmpty() && inner)
        inner->scrollToItemAtIndexPath(IndexPath(0, 0), platform::ui::CollectionViewScrollPosition::CenteredVertically,
                                       false);
    refreshProductCollectionViewCellAndLayout();
    inner = productsCollectionView->collectonView();
    if (!inner || !list)
        return;
    const QList<IndexPath> visible = inner->indexPathsForVisibleItems();
    if (visible.isEmpty() || list->size() < visible.size())
        return;
    const QList<IndexPath> selected = inner->indexPathsForSelectedItems();
    const IndexPath target = selected.isEmpty() ? *std::max_element(visible.begin(), visible.end(),
                                                                    [](const IndexPath& a, const IndexPath& b) {
                                                                        return a.row() < b.row();
                                                                    })
                                                : selected.last();
    if (target.row() < list->size())
        inner->scrollToItemAtIndexPath(target, platform::ui::CollectionViewScrollPosition::CenteredVertically, false);
}

void VQNMainController::refreshProductView()
{
    const auto found = viewModel->getDatasFromType();
    if (!found)
        return;
    const VQNCollectionView::ModelList list = VQNMainViewModel::sortProductList(*found);
    viewModel->products = list;
    if (!productsCollectionView)
        initProductView();
    updatePrimaryProductViewConstraints();
    productsCollectionView->setModelList(list);
    productsCollectionView->reloadData();
    refreshProductCollectionViewCellAndLayout();
}

void VQNMainController::refreshProductCollectionViewCellAndLayout()
{
    VQNCollectionView* grid = productsCollectionView;
    if (!grid)
        return;
    const QSizeF item = dininglayout::productItemSize(screenWidth(), productCellDisplayType);
    switch (productCellDisplayType) {
    case 1:
        grid->setCellClass<VQNProductCellForSmallPhoto>();
        grid->setCellReuseIdentifier(QStringLiteral("VQNProductCellForSmallPhotoID"));
        break;
    case 2:
    case 3:
        grid->setCellClass<VQNProductCellForLargePhoto>();
        grid->setCellReuseIdentifier(QStringLiteral("VQNProductCellForLargePhotoID"));
        break;
    default:
        grid->setCellClass<VQNProductCellForNoPhoto>();
        grid->setCellReuseIdentifier(QStringLiteral("VQNProductCellForNoPhotoID"));
        break;
    }
    auto layout = std::make_shared<VQNCollectionViewFlowLayout>();
    layout->setSectionInset({});
    layout->setItemSize(item);
    layout->setMinimumLineSpacing(16);
    layout->setMinimumInteritemSpacing(16);
    grid->setFlowLayout(layout);
    grid->setItemEdgeInsets({16, 16, 16, 16});
    grid->setupCollectionView();
}

// ---- Adding a category ----

void VQNMainController::popupNewCategoryButton()
{
    delete nNewCategoryButton.data();
    auto* button = new VQNNewCategoryButton(view());
    button->setObjectName(QStringLiteral("nNewCategoryButton"));
    const int left = int(dininglayout::kCartColumnWidth);
    button->move(left + (int(screenWidth()) - left - button->width()) / 2, 260);
    button->show();
    button->raise();
    nNewCategoryButton = button;
    QPointer<VQNMainController> self(this);
    button->initViewWithOKBlock([self] {
        if (!self)
            return;
        // Tapped: it goes at once from the view, and from memory after its click.
        if (QPointer<VQNNewCategoryButton> button = self->nNewCategoryButton) {
            self->nNewCategoryButton = nullptr;
            button->hide();
            button->setParent(nullptr);
            button->deleteLater();
        }
        self->popupNewCategoryView();
    });
}

void VQNMainController::popupNewCategoryView()
{
    auto* popup = new VQNNewCategoryView;
    popup->setObjectName(QStringLiteral("newCategoryView"));
    QPointer<VQNMainController> self(this);
    QPointer<VQNNewCategoryView> guard(popup);
    const auto close = [self, guard] {
        if (!self || !guard)
            return;
        VQBlurViewControl::removeRealTimeBlurViewFromeView(self->view());
        // Its own button may be running this block.
        guard->hide();
        guard->setParent(nullptr);
        guard->deleteLater();
    };
    popup->initViewWithCancelBlock(close, [self, close](const QStringList& names) {
        close();
        if (self)
            self->viewModel->addCategorys(names);
    });
    VQBlurViewControl::addRealTimeBlurViewToView(view());
    popup->setParent(view());
    popup->move((view()->width() - popup->width()) / 2, (view()->height() - popup->height()) / 2);
    popup->show();
    popup->raise();
}
