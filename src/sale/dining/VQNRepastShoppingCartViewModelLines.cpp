// The dining cart view model: the line list (sections, rows, heights) and its edits.
#include "sale/dining/VQNRepastShoppingCartViewModel.h"

#include "account/VQCashier.h"
#include "account/VQNTradeVersionControl.h"
#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductServiceControl.h"
#include "core/database/VQOptionDao.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"
#include "promotion/VQComboControl.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/cart/VQNShoppingCartManager.h"

#include <QPointer>

#include <variant>

namespace repastcartlines_detail {

QString tr(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

void plainAlert(const char* message)
{
    platform::Prompts::shared().alert({QString(), tr(message), {{tr("OK")}}}, [](int) {});
}

constexpr const char* kFetchedRefusal = "请到取单界面删除";
constexpr const char* kNoticeRefusal = "网络订单商品只能全部清空，不能修改";

} // namespace repastcartlines_detail


VQNRepastShoppingCartViewModel::ListKind VQNRepastShoppingCartViewModel::listKind() const
{
    if (isSaleMode()) {
        if (VQNTradeVersionControl::isArtTrainVersionOrBeautyVersion())
            return ListKind::Beauty;
        return VQComboControl::hasComboShallAutoMatch() ? ListKind::Flat : ListKind::Grouped;
    }
    return isNoSaleListMode() ? ListKind::NoSale : ListKind::None;
}

int VQNRepastShoppingCartViewModel::numberOfSections() const
{
    // The no-sale list is one section whatever the sale cart holds.
    if (listKind() == ListKind::NoSale)
        return 1;
    const auto engine = orderManager.get();
    return engine ? static_cast<int>(engine->countOfSectionsDatas()) : 1;
}

int VQNRepastShoppingCartViewModel::numberOfRowsInSection(int section) const
{
    const auto engine = orderManager.get();
    switch (listKind()) {
    case ListKind::Beauty:
    case ListKind::Flat:
        return engine ? static_cast<int>(engine->itemCount()) : 0;
    case ListKind::Grouped:
        return engine ? static_cast<int>(engine->countOfRowsAtIndex(section)) : 0;
    case ListKind::NoSale:
        return modeDataList ? static_cast<int>(modeDataList->size()) : 0;
    case ListKind::None:
        break;
    }
    return 0;
}

std::optional<VQNRepastShoppingCartViewModel::Section>
VQNRepastShoppingCartViewModel::sectionDataAtIndex(int section) const
{
    const auto engine = orderManager.get();
    if (!engine || section < 0)
        return std::nullopt;
    return engine->sectionDataAtIndex(section);
}

double VQNRepastShoppingCartViewModel::getHeaderViewHeitWithData(const std::optional<Section>& data)
{
    if (!data)
        return 0;
    if (const auto* line = std::get_if<std::shared_ptr<VQItem>>(&*data)) {
        if (!*line)
            return 0;
        double height = 58;
        if ((*line)->hasExtendInfo())
            height += 30;
        if ((*line)->hasDiscountPrice())
            height += 30;
        if ((*line)->hasRemarks())
            height += 30;
        return height;
    }
    return std::get<std::shared_ptr<VQNLockPromotionComboGroup>>(*data) ? 58 : 0;
}

double VQNRepastShoppingCartViewModel::getFooterViewHeitWithData(const std::optional<Section>& data) const
{
    const ListKind kind = listKind();
    if (!data || kind == ListKind::Beauty || kind == ListKind::Flat)
        return 0;
    if (const auto* line = std::get_if<std::shared_ptr<VQItem>>(&*data)) {
        if (!*line)
            return 0;
        const VQItem& item = **line;
        const bool differs = item.productSellingPrice.isNaN() != item.netAmount.isNaN()
                             || (!item.netAmount.isNaN() && item.productSellingPrice != item.netAmount);
        return item.hasDiscountPrice() || differs ? 38 : 1;
    }
    return std::get<std::shared_ptr<VQNLockPromotionComboGroup>>(*data) ? 38 : 0;
}

double VQNRepastShoppingCartViewModel::heightForHeaderInSection(int section) const
{
    if (VQNTradeVersionControl::isArtTrainVersionOrBeautyVersion()) {
        switch (mode()) {
        case 3:
        case 4:
        case 7:
        case 8:
        case 10:
            return 40;
        default:
            return 0.1;
        }
    }
    if (VQComboControl::hasComboShallAutoMatch())
        return 40;
    return getHeaderViewHeitWithData(sectionDataAtIndex(section));
}

double VQNRepastShoppingCartViewModel::heightForFooterInSection(int section) const
{
    return getFooterViewHeitWithData(sectionDataAtIndex(section));
}

VQNRepastShoppingCartViewModel::HeaderKind VQNRepastShoppingCartViewModel::headerKindForSection(int) const
{
    switch (listKind()) {
    case ListKind::Beauty:
        return HeaderKind::Empty;
    case ListKind::Flat:
        return HeaderKind::SaleHeader;
    case ListKind::Grouped:
        return HeaderKind::SaleNewHeader;
    default:
        break;
    }
    switch (mode()) {
    case 3:
        return HeaderKind::WithProductUnit;
    case 6:
        return HeaderKind::ProductAudit;
    case 4:
    case 7:
    case 8:
    case 10:
        return HeaderKind::Discardt;
    default:
        return HeaderKind::None;
    }
}

VQNRepastShoppingCartViewModel::FooterKind VQNRepastShoppingCartViewModel::footerKindForSection(int) const
{
    switch (listKind()) {
    case ListKind::Beauty:
    case ListKind::Flat:
        return FooterKind::Empty;
    case ListKind::Grouped:
        return FooterKind::SubtotalFooter;
    default:
        return FooterKind::None;
    }
}

QString VQNRepastShoppingCartViewModel::cellIdentifierForRow() const
{
    switch (listKind()) {
    case ListKind::Beauty:
        return QStringLiteral("VQNShoppingCartBeautyCellID");
    case ListKind::Flat:
        return QStringLiteral("VQNShoppingCartSaleCellID");
    case ListKind::Grouped:
        return QStringLiteral("VQNShoppingCartSaleNewCellID");
    case ListKind::NoSale:
        return mode() == 3 || mode() == 6 ? QStringLiteral("VQNRepastWithProductUnitCellID")
                                          : QStringLiteral("VQNRepastDiscardtCellID");
    case ListKind::None:
        break;
    }
    return QString();
}

double VQNRepastShoppingCartViewModel::groupedCellHeightForItem(const VQItem& item)
{
    return VQNItemAssist::getRemarkStringFromItem(item).isEmpty() ? 38 : 65;
}

namespace repastcartlines_detail {

// How many of the line's attribute and remark texts are shown: 0, 1 or 2.
int textRows(VQItem& item)
{
    const auto product = item.product();
    const bool attributes = product && !VQNProductAssist::getProductAttributesWithProduct(*product).isEmpty();
    const bool remarks = !VQNItemAssist::getRemarkStringFromItem(item).isEmpty();
    return (attributes ? 1 : 0) + (remarks ? 1 : 0);
}

} // namespace repastcartlines_detail

double VQNRepastShoppingCartViewModel::flatCellHeightForItem(VQItem& item)
{
    static constexpr double heights[] = {60, 85, 110};
    return heights[repastcartlines_detail::textRows(item)];
}

double VQNRepastShoppingCartViewModel::beautyCellHeightForItem(VQItem& item)
{
    static constexpr double heights[] = {68, 88, 108};
    double guiders = 36;
    const auto entries = item.guidersCommissionData.size();
    if (entries > 1 && !item.isCellGuiderSelectedShow)
        guiders = 36 + 28 * static_cast<double>(entries);
    return heights[repastcartlines_detail::textRows(item)] + guiders + 10;
}

double VQNRepastShoppingCartViewModel::cellHeightForRowAtIndexPath(const IndexPath& indexPath) const
{
    const ListKind kind = listKind();
    if (kind != ListKind::Beauty && kind != ListKind::Flat && kind != ListKind::Grouped)
        return 60;
    const auto item = itemForRowAtIndexPath(indexPath);
    if (!item)
        return kind == ListKind::Grouped ? 38 : 60;
    if (kind == ListKind::Grouped)
        return groupedCellHeightForItem(*item);
    return kind == ListKind::Flat ? flatCellHeightForItem(*item) : beautyCellHeightForItem(*item);
}

std::shared_ptr<VQItem> VQNRepastShoppingCartViewModel::itemForRowAtIndexPath(const IndexPath& indexPath) const
{
    const auto engine = orderManager.get();
    if (!engine || indexPath.row() < 0)
        return nullptr;
    switch (listKind()) {
    case ListKind::Beauty:
    case ListKind::Flat:
        return indexPath.row() < engine->itemCount() ? engine->itemAtIndex(indexPath.row()) : nullptr;
    case ListKind::Grouped:
        return engine->itemFromComboAtIndexPath(indexPath.section, indexPath.row());
    default:
        return nullptr;
    }
}

std::optional<VQModeDataEntry> VQNRepastShoppingCartViewModel::modeDataAtRow(int row) const
{
    if (!modeDataList || row < 0 || row >= modeDataList->size())
        return std::nullopt;
    return modeDataList->at(row);
}

bool VQNRepastShoppingCartViewModel::isProtectedItem(const VQItem& item) const
{
    const auto engine = orderManager.get();
    return engine && (engine->isModifyOrderNoticeItem(item) || engine->payFlag > 0);
}

// ---- Taps and swipes ----

void VQNRepastShoppingCartViewModel::didSelectRowAtIndexPath(const IndexPath& indexPath)
{
    if (isSaleMode()) {
        const auto item = itemForRowAtIndexPath(indexPath);
        if (!item)
            return;
        if (isProtectedItem(*item)) {
            repastcartlines_detail::plainAlert(repastcartlines_detail::kNoticeRefusal);
            return;
        }
        didSelectRowForSaleAtItem(item);
        return;
    }
    if (const auto entry = modeDataAtRow(indexPath.row()); entry && shoppingCartManager_)
        shoppingCartManager_->didSelectRowForNOSale(*entry);
}

void VQNRepastShoppingCartViewModel::commitEditingStyle(int editingStyle, const IndexPath& indexPath)
{
    if (isSaleMode()) {
        if (isFetchFromHangOrderStatus()) {
            repastcartlines_detail::plainAlert(repastcartlines_detail::kFetchedRefusal);
            return;
        }
        if (editingStyle != kEditingStyleDelete)
            return;
        const auto item = itemForRowAtIndexPath(indexPath);
        if (!item)
            return;
        if (isProtectedItem(*item)) {
            repastcartlines_detail::plainAlert(repastcartlines_detail::kNoticeRefusal);
            return;
        }
        QPointer<VQNRepastShoppingCartViewModel> self(this);
        guardReduce([self, item] {
            if (!self)
                return;
            if (const auto engine = self->orderManager.get())
                engine->removeItem(item);
            self->refreshTableStatus.set(true);
        });
        return;
    }
    if (isNoSaleListMode() && editingStyle == kEditingStyleDelete)
        removeShoppingCartWithIndexPath(indexPath);
}

void VQNRepastShoppingCartViewModel::didSelectedShoppingCartHeaderView(
    const std::shared_ptr<VQNLockPromotionComboGroup>& group)
{
    if (isFetchFromHangOrderStatus()) {
        repastcartlines_detail::plainAlert(repastcartlines_detail::kFetchedRefusal);
        return;
    }
    if (popupSelectedShoppingCartHeaderViewBlock)
        popupSelectedShoppingCartHeaderViewBlock(group);
}

// ---- Edits ----

void VQNRepastShoppingCartViewModel::guardReduce(std::function<void()> action)
{
    if (mode() != 1) {
        action();
        return;
    }
    VQCashierAuthControl::verifyCashierAuthWithAuthID(
        cashierauth::kReduceCartLines, false, true, [action](std::shared_ptr<const VQCashier>) { action(); }, {});
}

void VQNRepastShoppingCartViewModel::editItemForNShoppingCartSaleCell(const std::shared_ptr<VQItem>& item, int editType)
{
    editItem(item, editType);
}

void VQNRepastShoppingCartViewModel::editItemForNShoppingCartBeautyCell(const std::shared_ptr<VQItem>& item, int editType)
{
    editItem(item, editType);
}

void VQNRepastShoppingCartViewModel::editItemForShoppingCartSaleCellNewHeaderViewForItem(
    const std::shared_ptr<VQItem>& item, int editType)
{
    editItem(item, editType);
}

void VQNRepastShoppingCartViewModel::editItem(const std::shared_ptr<VQItem>& item, int editType)
{
    if (!item)
        return;
    if (isFetchFromHangOrderStatus()) {
        repastcartlines_detail::plainAlert(repastcartlines_detail::kFetchedRefusal);
        return;
    }
    if (isProtectedItem(*item)) {
        repastcartlines_detail::plainAlert(repastcartlines_detail::kNoticeRefusal);
        return;
    }
    if (editType != kEditDelete && editType != kEditLower) {
        refreshTableStatus.set(true);
        return;
    }
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    guardReduce([self, item, editType] {
        if (self)
            self->applyItemEdit(item, editType);
    });
}

void VQNRepastShoppingCartViewModel::applyItemEdit(const std::shared_ptr<VQItem>& item, int editType)
{
    const auto engine = orderManager.get();
    if (!engine)
        return;
    const auto product = item->product();
    if (product && VQProductServiceControl::hasProductIsTiming(*product)) {
        const double minimum = VQProductServiceControl::loadProductMinConsumptionQuantity(*product, 1, 0);
        const double inOrder = VQNOrderAssist::getOrderProductQuantity(item->productUid, engine->getOrder().get());
        const bool merging = VQOptionDao::statusForKey(QStringLiteral("vq_merge_product"), true);
        if ((merging && minimum > item->quantity - 1) || (!merging && minimum > inOrder - 1)) {
            QPointer<VQNRepastShoppingCartViewModel> self(this);
            const std::weak_ptr<VQOrderManager> weakEngine = engine;
            platform::Prompts::shared().alert(
                {product->name, VQInternationalControl::localizedText(VQProductServiceControl::loadProductMinTiming(*product)),
                 {{repastcartlines_detail::tr("取消")}, {repastcartlines_detail::tr("删除")}}},
                [self, weakEngine, item, merging, inOrder](int index) {
                    const auto held = weakEngine.lock();
                    if (!self || !held || index != 1)
                        return;
                    if (merging)
                        held->removeItem(item);
                    else
                        held->traverseItem(item, -inOrder);
                    self->refreshTableStatus.set(true);
                });
            return;
        }
    }
    if (editType == kEditDelete)
        engine->removeItem(item);
    else
        engine->traverseItem(item, -1);
    refreshTableStatus.set(true);
}

void VQNRepastShoppingCartViewModel::editItemForShoppingCartSaleCellNewHeaderViewForCombo(
    const std::shared_ptr<VQNLockPromotionComboGroup>& group, int editType)
{
    if (!group)
        return;
    if (isFetchFromHangOrderStatus()) {
        repastcartlines_detail::plainAlert(repastcartlines_detail::kFetchedRefusal);
        return;
    }
    if (editType != kEditDelete && editType != kEditLower) {
        refreshTableStatus.set(true);
        return;
    }
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    guardReduce([self, group, editType] {
        if (!self)
            return;
        if (const auto engine = self->orderManager.get()) {
            if (editType == kEditDelete)
                engine->removeLockPromotionComboGroup(*group);
            else
                engine->modifyLockPromotionComboGroup(*group, -1);
        }
        self->refreshTableStatus.set(true);
    });
}

void VQNRepastShoppingCartViewModel::changeGuiderShowState()
{
    refreshTableStatus.set(true);
}

void VQNRepastShoppingCartViewModel::didSelectRowForSaleAtItem(const std::shared_ptr<VQItem>& item)
{
    if (didSelectRowForSaleBlock)
        didSelectRowForSaleBlock(item);
}

void VQNRepastShoppingCartViewModel::processModifyItemForSale(const std::shared_ptr<VQItem>& item, double incQuantity)
{
    if (const auto engine = orderManager.get())
        engine->traverseItem(item, incQuantity);
    refreshTableStatus.set(true);
}

void VQNRepastShoppingCartViewModel::processDeleteItemForSale(const std::shared_ptr<VQItem>& item)
{
    if (const auto engine = orderManager.get())
        engine->removeItem(item);
    refreshTableStatus.set(true);
}

void VQNRepastShoppingCartViewModel::removeShoppingCartWithIndexPath(const IndexPath& indexPath)
{
    const auto entry = modeDataAtRow(indexPath.row());
    if (!entry)
        return;
    if (shoppingCartManager_)
        (void)shoppingCartManager_->delShoppingCartDataWithObj(*entry, mode());
    refreshTableStatus.set(true);
}

void VQNRepastShoppingCartViewModel::removeDataForNOSaleMode(const VQModeDataEntry& entry)
{
    if (!modeDataList)
        return;
    const auto row = modeDataList->indexOf(entry);
    if (row < 0)
        return;
    removeShoppingCartWithIndexPath(IndexPath::forRow(static_cast<int>(row), 0));
}
