#include "ui/base/VQNCollectionView.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/CollectionView.h"
#include "platform/uikit/CollectionViewFlowLayout.h"
#include "ui/base/VQNCollectionReusableView.h"
#include "ui/base/VQNCollectionViewCell.h"
#include "ui/base/VQNCollectionViewFlowLayout.h"

#include <limits>

using platform::ui::CollectionElementKindSectionHeader;
using platform::ui::CollectionView;
using platform::ui::CollectionViewScrollPosition::None;

VQNCollectionView::VQNCollectionView(const QRect& frame, QWidget* parent)
    : QWidget(parent)
    , maxWidth_(frame.width())
    , maxHeight_(frame.height())
{
    platform::assertMainThread();
    setGeometry(frame);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

VQNCollectionView::~VQNCollectionView()
{
    // The collection view goes with its parent; it must not ask a half-gone wrapper.
    if (collectonView_) {
        collectonView_->setDataSource(nullptr);
        collectonView_->setDelegate(nullptr);
    }
}

CollectionView* VQNCollectionView::collectonView() const
{
    platform::assertMainThread();
    return collectonView_;
}

bool VQNCollectionView::autoFitContentSize() const
{
    platform::assertMainThread();
    return autoFitContentSize_;
}

void VQNCollectionView::setAutoFitContentSize(bool autoFit)
{
    platform::assertMainThread();
    autoFitContentSize_ = autoFit;
}

qreal VQNCollectionView::maxWidth() const
{
    platform::assertMainThread();
    return maxWidth_;
}

void VQNCollectionView::setMaxWidth(qreal width)
{
    platform::assertMainThread();
    maxWidth_ = width;
}

qreal VQNCollectionView::maxHeight() const
{
    platform::assertMainThread();
    return maxHeight_;
}

void VQNCollectionView::setMaxHeight(qreal height)
{
    platform::assertMainThread();
    maxHeight_ = height;
}

std::shared_ptr<platform::ui::CollectionViewFlowLayout> VQNCollectionView::flowLayout() const
{
    platform::assertMainThread();
    return flowLayout_;
}

void VQNCollectionView::setFlowLayout(std::shared_ptr<platform::ui::CollectionViewFlowLayout> layout)
{
    platform::assertMainThread();
    flowLayout_ = std::move(layout);
}

QSizeF VQNCollectionView::headerViewSize() const
{
    platform::assertMainThread();
    return headerViewSize_;
}

void VQNCollectionView::setHeaderViewSize(const QSizeF& size)
{
    platform::assertMainThread();
    headerViewSize_ = size;
}

QString VQNCollectionView::headerViewReuseIdentifier() const
{
    platform::assertMainThread();
    return headerViewReuseIdentifier_;
}

void VQNCollectionView::setHeaderViewReuseIdentifier(const QString& identifier)
{
    platform::assertMainThread();
    headerViewReuseIdentifier_ = identifier;
}

platform::ui::ViewClass<platform::ui::CollectionReusableView> VQNCollectionView::headerViewClass() const
{
    platform::assertMainThread();
    return headerViewClass_;
}

void VQNCollectionView::setHeaderViewClass(const platform::ui::ViewClass<platform::ui::CollectionReusableView>& viewClass)
{
    platform::assertMainThread();
    headerViewClass_ = viewClass;
}

QString VQNCollectionView::cellReuseIdentifier() const
{
    platform::assertMainThread();
    return cellReuseIdentifier_;
}

void VQNCollectionView::setCellReuseIdentifier(const QString& identifier)
{
    platform::assertMainThread();
    cellReuseIdentifier_ = identifier;
}

platform::ui::ViewClass<platform::ui::CollectionViewCell> VQNCollectionView::cellClass() const
{
    platform::assertMainThread();
    return cellClass_;
}

void VQNCollectionView::setCellClass(const platform::ui::ViewClass<platform::ui::CollectionViewCell>& cellClass)
{
    platform::assertMainThread();
    cellClass_ = cellClass;
}

platform::ui::EdgeInsets VQNCollectionView::itemEdgeInsets() const
{
    platform::assertMainThread();
    return itemEdgeInsets_;
}

void VQNCollectionView::setItemEdgeInsets(const platform::ui::EdgeInsets& insets)
{
    platform::assertMainThread();
    itemEdgeInsets_ = insets;
}

std::optional<VQNCollectionView::ModelList> VQNCollectionView::modelList() const
{
    platform::assertMainThread();
    return modelList_;
}

void VQNCollectionView::setModelList(std::optional<ModelList> models)
{
    platform::assertMainThread();
    modelList_ = std::move(models);
}

std::optional<VQNCollectionView::ModelList> VQNCollectionView::sectionDatas() const
{
    platform::assertMainThread();
    return sectionDatas_;
}

void VQNCollectionView::setSectionDatas(std::optional<ModelList> sections)
{
    platform::assertMainThread();
    sectionDatas_ = std::move(sections);
}

std::map<VQNCollectionView::Model, VQNCollectionView::ModelList> VQNCollectionView::sectionAndCellMap() const
{
    platform::assertMainThread();
    return sectionAndCellMap_;
}

void VQNCollectionView::setSectionAndCellMap(std::map<Model, ModelList> map)
{
    platform::assertMainThread();
    sectionAndCellMap_ = std::move(map);
}

void VQNCollectionView::setupCollectionView()
{
    platform::assertMainThread();
    if (collectonView_) {
        collectonView_->setDataSource(nullptr);
        collectonView_->setDelegate(nullptr);
        delete collectonView_.data();
    }
    if (!flowLayout_)
        flowLayout_ = std::make_shared<platform::ui::CollectionViewFlowLayout>();
    auto* view = new CollectionView(flowLayout_, this);
    view->setGeometry(0, 0, width(), height());
    view->setBounces(true);
    view->setPagingEnabled(false);
    view->setShowsHorizontalScrollIndicator(false);
    view->setObjectName(QStringLiteral("VQNCollectionViewCollectionView"));
    collectonView_ = view;
    if (cellClass_)
        view->registerCellClass(cellClass_, cellReuseIdentifier_);
    if (headerViewClass_ && !headerViewReuseIdentifier_.isEmpty())
        view->registerSupplementaryViewClass(headerViewClass_, QString::fromLatin1(CollectionElementKindSectionHeader),
                                             headerViewReuseIdentifier_);
    if (autoFitContentSize_) {
        if (auto layout = std::dynamic_pointer_cast<VQNCollectionViewFlowLayout>(view->collectionViewLayout())) {
            if (sectionDatas_) {
                layout->setHeaderReferenceSize(headerViewSize_);
                layout->setIsDisplayHeaderView(true);
            }
            layout->setFlowLayoutCompletionBlock([self = QPointer<VQNCollectionView>(this)](bool flag, QSizeF size) {
                if (self)
                    self->fitToContent(flag, size);
            });
        }
    }
    view->setDataSource(this);
    view->setDelegate(this);
    view->show();
}

void VQNCollectionView::fitToContent(bool flag, const QSizeF& measured)
{
    if (measured == QSizeF(0, 0)) {
        if (flowLayoutCompletionBlock)
            flowLayoutCompletionBlock(flag, QSizeF(size()));
        return;
    }
    // The width only grows (up to the maximum); the height follows the content.
    const qreal w = std::max<qreal>(std::min(measured.width(), maxWidth_), width());
    const qreal h = std::min(measured.height(), maxHeight_);
    const QSize fitted(qRound(w), qRound(h));
    resize(fitted);
    if (collectonView_)
        collectonView_->setGeometry(QRect(collectonView_->pos(), fitted));
    if (flowLayoutCompletionBlock)
        flowLayoutCompletionBlock(flag, QSizeF(w, h));
}

void VQNCollectionView::reloadData()
{
    platform::assertMainThread();
    if (collectonView_)
        collectonView_->reloadData();
}

void VQNCollectionView::reloadItemsAtIndexPaths(const QList<IndexPath>& paths)
{
    platform::assertMainThread();
    if (collectonView_)
        collectonView_->reloadItemsAtIndexPaths(paths);
}

void VQNCollectionView::allowsMultipleSelection(bool allow)
{
    platform::assertMainThread();
    if (!collectonView_)
        return;
    collectonView_->setAllowsMultipleSelection(allow);
    collectonView_->reloadData();
}

void VQNCollectionView::selectItemAtIndexPaths(const QList<IndexPath>& paths)
{
    platform::assertMainThread();
    if (!collectonView_)
        return;
    for (const IndexPath& path : paths)
        collectonView_->selectItemAtIndexPath(path, false, None);
}

void VQNCollectionView::selectItemAtIndexPath(qint64 row)
{
    platform::assertMainThread();
    const qint64 count = modelList_ ? modelList_->size() : 0;
    if (row < 0 || row == std::numeric_limits<qint64>::max() || row >= count || !collectonView_)
        return;
    const IndexPath path(static_cast<int>(row), 0);
    collectonView_->reloadItemsAtIndexPaths({path});
    collectonView_->selectItemAtIndexPath(path, false, None);
    collectonView_->scrollToItemAtIndexPath(path, None, false);
    // As for a tap, without asking whether it may.
    didSelectItemAtIndexPath(collectonView_, path);
}

void VQNCollectionView::selectItemOnlyRefreshUIAtIndexPath(qint64 row)
{
    platform::assertMainThread();
    if (collectonView_)
        collectonView_->selectItemAtIndexPath(IndexPath(static_cast<int>(row), 0), true, None);
}

void VQNCollectionView::deSelectItemAtIndexPath(qint64 row)
{
    platform::assertMainThread();
    if (!collectonView_)
        return;
    const IndexPath path(static_cast<int>(row), 0);
    collectonView_->deselectItemAtIndexPath(path, true);
    collectonView_->reloadItemsAtIndexPaths({path});
}

void VQNCollectionView::scrollToTop()
{
    platform::assertMainThread();
    if (!collectonView_)
        return;
    collectonView_->scrollRectToVisible(QRectF(0, 0, 1, 1), true);
    if (modelList_ && !modelList_->isEmpty())
        collectonView_->scrollToItemAtIndexPath(IndexPath(0, 0), None, true);
}

const VQNCollectionView::ModelList* VQNCollectionView::itemsOfSection(int section) const
{
    if (sectionDatas_) {
        if (section < 0 || section >= sectionDatas_->size())
            return nullptr;
        const auto it = sectionAndCellMap_.find(sectionDatas_->at(section));
        return it == sectionAndCellMap_.end() ? nullptr : &it->second;
    }
    return modelList_ ? &*modelList_ : nullptr;
}

VQNCollectionViewCell* VQNCollectionView::tileAt(const IndexPath& path) const
{
    return collectonView_ ? qobject_cast<VQNCollectionViewCell*>(collectonView_->cellForItemAtIndexPath(path))
                          : nullptr;
}

int VQNCollectionView::numberOfSectionsInCollectionView(CollectionView*)
{
    platform::assertMainThread();
    if (sectionDatas_)
        return static_cast<int>(sectionDatas_->size());
    return modelList_ ? 1 : 0;
}

int VQNCollectionView::numberOfItemsInSection(CollectionView*, int section)
{
    platform::assertMainThread();
    const ModelList* items = itemsOfSection(section);
    return items ? static_cast<int>(items->size()) : 0;
}

platform::ui::CollectionViewCell* VQNCollectionView::cellForItemAtIndexPath(CollectionView* view,
                                                                           const IndexPath& path)
{
    platform::assertMainThread();
    platform::ui::CollectionViewCell* cell = view->dequeueReusableCell(cellReuseIdentifier_, path);
    if (auto* tile = qobject_cast<VQNCollectionViewCell*>(cell)) {
        tile->setCollectonView(view);
        tile->setDelegate(this);
        const ModelList* items = itemsOfSection(path.section);
        const Model model = items && path.item < items->size() ? items->at(path.item) : Model();
        tile->refreshUI(model, path.item);
    }
    return cell;
}

platform::ui::CollectionReusableView* VQNCollectionView::viewForSupplementaryElementOfKind(CollectionView* view,
                                                                                         const QString& kind,
                                                                                         const IndexPath& path)
{
    platform::assertMainThread();
    if (kind != QLatin1String(CollectionElementKindSectionHeader))
        return nullptr;
    platform::ui::CollectionReusableView* header =
        view->dequeueReusableSupplementaryView(kind, headerViewReuseIdentifier_, path);
    if (auto* sectionHeader = qobject_cast<VQNCollectionReusableView*>(header)) {
        const Model section =
            sectionDatas_ && path.section < sectionDatas_->size() ? sectionDatas_->at(path.section) : Model();
        sectionHeader->refreshHeaderView(section, path.section);
    }
    return header;
}

std::optional<QSizeF> VQNCollectionView::sizeForItemAtIndexPath(CollectionView*, platform::ui::CollectionViewLayout*,
                                                                const IndexPath&)
{
    platform::assertMainThread();
    return flowLayout_ ? flowLayout_->itemSize() : QSizeF();
}

std::optional<platform::ui::EdgeInsets>
VQNCollectionView::insetForSectionAtIndex(CollectionView*, platform::ui::CollectionViewLayout*, int)
{
    platform::assertMainThread();
    return itemEdgeInsets_;
}

std::optional<qreal> VQNCollectionView::minimumLineSpacingForSectionAtIndex(CollectionView* view,
                                                                            platform::ui::CollectionViewLayout*, int)
{
    platform::assertMainThread();
    auto layout = std::dynamic_pointer_cast<platform::ui::CollectionViewFlowLayout>(view->collectionViewLayout());
    return layout ? std::optional<qreal>(layout->minimumLineSpacing()) : std::nullopt;
}

std::optional<qreal> VQNCollectionView::minimumInteritemSpacingForSectionAtIndex(CollectionView* view,
                                                                                 platform::ui::CollectionViewLayout*,
                                                                                 int)
{
    platform::assertMainThread();
    auto layout = std::dynamic_pointer_cast<platform::ui::CollectionViewFlowLayout>(view->collectionViewLayout());
    return layout ? std::optional<qreal>(layout->minimumInteritemSpacing()) : std::nullopt;
}

std::optional<QSizeF> VQNCollectionView::referenceSizeForHeaderInSection(CollectionView*,
                                                                         platform::ui::CollectionViewLayout*, int)
{
    platform::assertMainThread();
    return sectionDatas_ ? headerViewSize_ : QSizeF(0, 0);
}

bool VQNCollectionView::shouldHighlightItemAtIndexPath(CollectionView*, const IndexPath&)
{
    platform::assertMainThread();
    return true;
}

void VQNCollectionView::didHighlightItemAtIndexPath(CollectionView*, const IndexPath& path)
{
    platform::assertMainThread();
    if (VQNCollectionViewCell* tile = tileAt(path))
        tile->didHighlightItem(path);
}

void VQNCollectionView::didUnhighlightItemAtIndexPath(CollectionView*, const IndexPath& path)
{
    platform::assertMainThread();
    if (VQNCollectionViewCell* tile = tileAt(path))
        tile->didUnhighlightItem(path);
}

bool VQNCollectionView::shouldSelectItemAtIndexPath(CollectionView*, const IndexPath& path)
{
    platform::assertMainThread();
    return shouldSelectItemForCollectionViewCompletionBlock
        ? shouldSelectItemForCollectionViewCompletionBlock(this, path)
        : true;
}

bool VQNCollectionView::shouldDeselectItemAtIndexPath(CollectionView*, const IndexPath& path)
{
    platform::assertMainThread();
    return shouldDeselectItemForCollectionViewCompletionBlock
        ? shouldDeselectItemForCollectionViewCompletionBlock(this, path)
        : true;
}

void VQNCollectionView::didSelectItemAtIndexPath(CollectionView*, const IndexPath& path)
{
    platform::assertMainThread();
    QPointer<VQNCollectionView> self(this);
    if (VQNCollectionViewCell* tile = tileAt(path))
        tile->didSelectItem(path);
    if (self && didSelectCompletionBlock)
        didSelectCompletionBlock(this, path);
}

void VQNCollectionView::didDeselectItemAtIndexPath(CollectionView*, const IndexPath& path)
{
    platform::assertMainThread();
    QPointer<VQNCollectionView> self(this);
    if (VQNCollectionViewCell* tile = tileAt(path))
        tile->didDeselectItem(path);
    if (self && didDeselectCompletionBlock)
        didDeselectCompletionBlock(this, path);
}

void VQNCollectionView::scrollViewDidScroll(platform::ui::ScrollView*)
{
    platform::assertMainThread();
    if (didScrollBlock)
        didScrollBlock();
}

void VQNCollectionView::actionForCollectionViewCell(VQNCollectionViewCell* cell, const Model& data)
{
    platform::assertMainThread();
    if (actionCompletionBlock)
        actionCompletionBlock(cell, data);
}

void VQNCollectionView::actionForCollectionViewCell(VQNCollectionViewCell* cell, const QString& selectorName,
                                                    const Model& data)
{
    platform::assertMainThread();
    if (actionSelectorNameCompletionBlock)
        actionSelectorNameCompletionBlock(cell, selectorName, data);
}

void VQNCollectionView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The collection view keeps the wrapper's four edges.
    if (collectonView_)
        collectonView_->setGeometry(rect());
}
