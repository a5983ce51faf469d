#include "sale/combo/screens/VQPromotionComboView.h"

#include "catalog/VQNProductAttributePackageManager.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductServiceControl.h"
#include "core/database/VQOptionDao.h"
#include "core/screens/InterfaceFiles.h"
#include "core/screens/VQViewManager.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/text/VQLocalization.h"
#include "platform/uikit/ScrollView.h"
#include "promotion/VQComboControl.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboPackage.h"
#include "promotion/VQPromotionCombos.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/VQNProductAssist.h"
#include "sale/attributes/screens/VQProductAttributeSelectView.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/combo/ComboGuiderCommissions.h"
#include "sale/combo/VQPromotionComboSummaryItem.h"
#include "sale/combo/screens/ComboTexts.h"
#include "sale/order/VQOrderManager.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace comboview_detail {

// The sale screens' attribute chooser, centred over the popup, which has
// laid its blur already: OK hands the request on (the popup takes its blur
// away), cancel takes the chooser down with that blur and hands nothing.
void showAttributeChooser(QWidget* host, const std::shared_ptr<VQProduct>& product,
                          const std::optional<QList<QJsonObject>>& selected,
                          std::function<void(const std::shared_ptr<VQSummaryItem>& confirmed)> completion)
{
    auto* chooser = VQViewManager::loadViewOfClass<VQProductAttributeSelectView>();
    if (!chooser || !host) {
        delete chooser;
        if (completion)
            completion(nullptr);
        return;
    }
    chooser->product = product;
    chooser->selectedProductDictList = selected;
    chooser->completionBlock = [completion](std::shared_ptr<VQSummaryItem> item) {
        if (completion)
            completion(item);
    };
    chooser->initData();
    chooser->initRemarks();
    foundation::addSubViewInCenter(host, chooser);
}

const bool registered = InterfaceFiles::registerView<VQPromotionComboView>(QStringLiteral("VQPromotionComboView"));

constexpr double kMargin = 16.5;
constexpr double kTileWidth = 210;
constexpr double kTileHeight = 60;
constexpr double kStep = kTileWidth + kMargin; // 226.5
constexpr double kRowStep = kTileHeight + kMargin; // 76.5
constexpr double kHeaderHeight = 60;
constexpr int kHeaderTag = 200;
constexpr int kTopHeight = 90;
constexpr int kBottomHeight = 70;
const QColor kRed(255, 84, 84);

bool isOptionGroup(const VQPromotionComboPackage& package)
{
    return package.optionQuantity != 0 && package.packageUid != 0;
}

QPushButton* button(QWidget* parent, const char* name, const QString& title)
{
    auto* b = new QPushButton(title, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace comboview_detail


VQPromotionComboView::VQPromotionComboView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQPromotionComboView"));
    productAttributeSelectViewBlock = &comboview_detail::showAttributeChooser;
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#VQPromotionComboView { background-color: white; }"));
    resize(700, 600);
    topView = new QWidget(this);
    topView->setObjectName(QStringLiteral("topView"));
    nameLabel = new QLabel(topView);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    QFont big = nameLabel->font();
    big.setPointSize(20);
    nameLabel->setFont(big);
    sellPriceLabel = new QLabel(topView);
    sellPriceLabel->setObjectName(QStringLiteral("sellPriceLabel"));
    sellPriceLabel->setStyleSheet(QStringLiteral("color: #FF5454;"));
    scrollView = new platform::ui::ScrollView(this);
    scrollView->setObjectName(QStringLiteral("scrollView"));
    scrollView->setDelegate(this);
    coverMiddleView = new QWidget(scrollView->contentView());
    coverMiddleView->setObjectName(QStringLiteral("coverMiddleView"));
    bottomView = new QWidget(this);
    bottomView->setObjectName(QStringLiteral("bottomView"));
    bottomView->setAttribute(Qt::WA_StyledBackground);
    bottomView->setStyleSheet(QStringLiteral("#bottomView { background-color: #F2F2F2; }"));
    decreaseButton = comboview_detail::button(bottomView, "decreaseButton", QStringLiteral("−"));
    quantityTextField = new QLineEdit(QStringLiteral("0"), bottomView);
    quantityTextField->setObjectName(QStringLiteral("quantityTextField"));
    quantityTextField->setReadOnly(true);
    quantityTextField->setAlignment(Qt::AlignCenter);
    increaseButton = comboview_detail::button(bottomView, "increaseButton", QStringLiteral("+"));
    delButton = comboview_detail::button(bottomView, "delButton", QString());
    addButton = comboview_detail::button(bottomView, "addButton", QString());
    cancelButton = comboview_detail::button(bottomView, "cancelButton", combotexts::localized("取消"));
    connect(decreaseButton, &QPushButton::clicked, this, [this] { decrease(); });
    connect(increaseButton, &QPushButton::clicked, this, [this] { increase(); });
    connect(delButton, &QPushButton::clicked, this, [this] { remove(); });
    connect(addButton, &QPushButton::clicked, this, [this] { add(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
}

VQPromotionComboView::~VQPromotionComboView()
{
    // The product area and its tiles outlive this part of the popup while
    // Qt deletes its children: they must not call back into it.
    if (scrollView) {
        scrollView->setDelegate(nullptr);
        scrollView->contentView()->removeEventFilter(this);
    }
    for (const auto& tile : std::as_const(promotionComboProductViewList)) {
        if (tile) {
            tile->delegate = nullptr;
            tile->tapBlock = nullptr;
        }
    }
    if (comboModifyProductQuantityView)
        comboModifyProductQuantityView->delegate = nullptr;
}

void VQPromotionComboView::initViewWithComboGroup(std::shared_ptr<VQPromotionComboGroup> group)
{
    comboGroup = std::move(group);
    initUI();
    initCombosData();
    customConstraints();
}

void VQPromotionComboView::initUI()
{
    const QString sign = VQCurrentLocaleControl::getMoneySign();
    nameLabel->setText(comboGroup ? comboGroup->comboName : QString());
    sellPriceLabel->setText(sign + combotexts::priceText(comboGroup ? comboGroup->comboPrice : platform::Decimal()));
    quantity = 0;
    quantityTextField->setText(QStringLiteral("0"));
    if (isFromComboPassproduct) {
        delButton->hide();
        addButton->setText(combotexts::localized("消费"));
    } else {
        delButton->setText(combotexts::localized("删除"));
        addButton->setText(combotexts::localized("加入"));
    }
}

void VQPromotionComboView::initCombosData()
{
    // A tap on the product area outside the tiles leaves the selected tile.
    scrollView->contentView()->installEventFilter(this);
    const auto children = scrollView->contentView()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child != coverMiddleView)
            delete child;
    }
    promotionComboProductViewList.clear();
    headerLabels_.clear();
    tileFrames_.clear();

    const double w = width();
    const int columns = std::max(1, int((w - comboview_detail::kMargin) / comboview_detail::kStep));
    double y = 0;
    comboPackageList = comboGroup ? VQPromotionUtil::getComboPackageList(*comboGroup, true)
                                  : QList<std::shared_ptr<VQPromotionComboPackage>>();
    QWidget* area = scrollView->contentView();
    for (int i = 0; i < comboPackageList.size(); ++i) {
        const auto& package = comboPackageList.at(i);
        auto* header = new QLabel(area);
        header->setObjectName(QStringLiteral("packageNameLabel%1").arg(i));
        header->setProperty("tag", comboview_detail::kHeaderTag + i);
        QFont font = header->font();
        font.setPixelSize(20);
        header->setFont(font);
        header->setTextFormat(Qt::RichText);
        header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setGeometry(QRectF(comboview_detail::kMargin, y, w - 2 * comboview_detail::kMargin, comboview_detail::kHeaderHeight).toRect());
        header->show();
        headerLabels_.append(header);
        y += comboview_detail::kHeaderHeight;

        // Rows whose product is missing here are not offered.
        QList<std::shared_ptr<VQProduct>> products;
        for (auto it = package->promotionComboList.begin(); it != package->promotionComboList.end();) {
            auto product = VQProductDao::findByUid((*it)->productUid);
            if (!product) {
                it = package->promotionComboList.erase(it);
                continue;
            }
            products.append(product);
            ++it;
        }
        const int n = package->promotionComboList.size();
        for (int j = 0; j < n; ++j) {
            auto* tile = platform::ui::instantiateFromNib<VQPromotionComboProductView>();
            tile->setParent(area);
            tile->delegate = this;
            const QRectF frame(comboview_detail::kMargin + (j % columns) * comboview_detail::kStep, y + (j / columns) * comboview_detail::kRowStep, comboview_detail::kTileWidth, comboview_detail::kTileHeight);
            tile->setGeometry(frame.toRect());
            tileFrames_.append(frame);
            if (showProductDetailViewBlock)
                tile->showProductDetailViewBlock = showProductDetailViewBlock;
            tile->initViewWithPromotionComboPackage(package, package->promotionComboList.at(j), products.at(j));
            tile->show();
            tile->raise();
            QPointer<VQPromotionComboView> self(this);
            tile->tapBlock = [self](VQPromotionComboProductView* tapped) {
                if (self)
                    self->tapPromotionComboProductView(tapped);
            };
            setBorder(tile, Qt::transparent, 1);
            if (!VQNProductAttributePackageManager::hasRequiredWithProductUid(products.at(j)->uid)) {
                const double pieces = package->promotionComboList.at(j)->productQuantity;
                if (package->optionQuantity == 1 && package->packageUid != 0) {
                    if (j == 0)
                        tile->selectedQuantity.set(1);
                } else if (package->optionQuantity == 0 || package->packageUid == 0) {
                    tile->selectedQuantity.set(pieces > 0 ? static_cast<std::uint64_t>(std::trunc(pieces)) : 0);
                }
            }
            promotionComboProductViewList.append(tile);
        }
        if (n > 0)
            y += std::ceil(double(n) / columns) * comboview_detail::kRowStep - comboview_detail::kMargin;
    }
    const QSizeF content(w, y + 20);
    scrollView->setContentSize(content);
    coverMiddleView->setGeometry(QRectF(QPointF(0, 0), content).toRect());
    coverMiddleView->lower();
    quantity = isFitPromotionCombo() ? 1 : 0;
    showQuantity();
    refreshAllPackageNameLabels();
}

void VQPromotionComboView::customConstraints()
{
    resizeEvent(nullptr);
}

void VQPromotionComboView::resizeEvent(QResizeEvent* event)
{
    if (event)
        QWidget::resizeEvent(event);
    const int w = width();
    topView->setGeometry(0, 0, w, comboview_detail::kTopHeight);
    nameLabel->setGeometry(20, 10, w - 40, 40);
    sellPriceLabel->setGeometry(20, 50, w - 40, 30);
    bottomView->setGeometry(0, height() - comboview_detail::kBottomHeight, w, comboview_detail::kBottomHeight);
    // Product area: from under the combo price to the bottom bar, as wide as the top bar.
    scrollView->setGeometry(0, topView->y() + sellPriceLabel->geometry().bottom() + 1, w,
                            std::max(0, bottomView->y() - (sellPriceLabel->geometry().bottom() + 1)));
    decreaseButton->setGeometry(20, 15, 40, 40);
    quantityTextField->setGeometry(64, 15, 60, 40);
    increaseButton->setGeometry(128, 15, 40, 40);
    cancelButton->setGeometry(w - 380, 15, 110, 40);
    delButton->setGeometry(w - 260, 15, 110, 40);
    addButton->setGeometry(w - 140, 15, 120, 40);
}

QLabel* VQPromotionComboView::packageNameLabel(int index) const
{
    return index >= 0 && index < headerLabels_.size() ? headerLabels_.at(index).data() : nullptr;
}

QRectF VQPromotionComboView::frameOfTile(const VQPromotionComboProductView* tile) const
{
    for (int i = 0; i < promotionComboProductViewList.size() && i < tileFrames_.size(); ++i) {
        if (promotionComboProductViewList.at(i) == tile)
            return tileFrames_.at(i);
    }
    return {};
}

std::uint64_t VQPromotionComboView::totalOfPackage(std::int64_t packageUid) const
{
    std::uint64_t total = 0;
    for (const auto& tile : promotionComboProductViewList) {
        if (tile && tile->promotionComboPackage && tile->promotionComboPackage->packageUid == packageUid)
            total += tile->selectedQuantity.get();
    }
    return total;
}

void VQPromotionComboView::refreshPackageNameLabelWithComboPackage(const VQPromotionComboPackage& package)
{
    int index = -1;
    for (int i = 0; i < comboPackageList.size(); ++i) {
        if (comboPackageList.at(i)->packageUid == package.packageUid) {
            index = i;
            break;
        }
    }
    QLabel* label = packageNameLabel(index);
    if (!label)
        return;
    const auto escape = [](const QString& text) { return text.toHtmlEscaped(); };
    QString html;
    QString plain;
    if (package.packageUid == 0) {
        plain = combotexts::localized("默认分组");
        html = escape(plain);
    } else {
        QString choice;
        if (package.optionQuantity != 0)
            choice = combotexts::localized("%lu选%d")
                         .replace(QLatin1String("%lu"), QString::number(package.promotionComboList.size()))
                         .replace(QLatin1String("%d"), QString::number(package.optionQuantity));
        const std::uint64_t total = totalOfPackage(package.packageUid);
        if (comboview_detail::isOptionGroup(package) && total < static_cast<std::uint64_t>(package.optionQuantity)) {
            const QString remaining = QString::number(static_cast<std::uint64_t>(package.optionQuantity) - total);
            const QString format = combotexts::localized("%@ %@ 请再选择 %lu 件");
            plain = format;
            plain.replace(plain.indexOf(QLatin1String("%@")), 2, package.packageName);
            plain.replace(plain.indexOf(QLatin1String("%@")), 2, choice);
            plain.replace(QLatin1String("%lu"), remaining);
            QString rich = escape(format);
            rich.replace(rich.indexOf(QLatin1String("%@")), 2, escape(package.packageName));
            rich.replace(rich.indexOf(QLatin1String("%@")), 2, escape(choice));
            // The remaining count stands out in red in the Chinese interface only.
            rich.replace(QLatin1String("%lu"), VQLocalization::isChineseLanguage()
                                                   ? QStringLiteral("<span style=\"color:#FF5454\">%1</span>").arg(remaining)
                                                   : remaining);
            html = rich;
        } else {
            plain = package.packageName;
            html = escape(plain);
        }
    }
    label->setText(QStringLiteral("<span style=\"color:#333333\">%1</span>").arg(html));
    label->setProperty("plainText", plain);
}

void VQPromotionComboView::refreshAllPackageNameLabels()
{
    for (const auto& package : std::as_const(comboPackageList))
        refreshPackageNameLabelWithComboPackage(*package);
}

bool VQPromotionComboView::isFitPromotionCombo() const
{
    for (const auto& package : comboPackageList) {
        if (comboview_detail::isOptionGroup(*package)) {
            if (totalOfPackage(package->packageUid) != static_cast<std::uint64_t>(package->optionQuantity))
                return false;
            continue;
        }
        int matches = 0;
        for (const auto& row : package->promotionComboList) {
            for (const auto& tile : promotionComboProductViewList) {
                if (tile && tile->promotionComboPackage && tile->promotionComboPackage->packageUid == package->packageUid
                    && tile->product && tile->product->uid == row->productUid
                    && static_cast<double>(tile->selectedQuantity.get()) == row->productQuantity) {
                    ++matches;
                    break;
                }
            }
        }
        if (matches != package->promotionComboList.size())
            return false;
    }
    return true;
}

void VQPromotionComboView::showQuantity()
{
    quantityTextField->setText(QString::number(quantity));
}

void VQPromotionComboView::retest(VQPromotionComboProductView* tile)
{
    quantity = isFitPromotionCombo() ? 1 : 0;
    showQuantity();
    if (tile && tile->promotionComboPackage)
        refreshPackageNameLabelWithComboPackage(*tile->promotionComboPackage);
}

void VQPromotionComboView::setBorder(QWidget* view, const QColor& color, int width)
{
    if (!view)
        return;
    const QString colour = color.alpha() == 0 ? QStringLiteral("transparent") : color.name();
    view->setStyleSheet(QStringLiteral("#%1 { background-color: #F5F5F5; border: %2px solid %3; border-radius: 0px; }")
                            .arg(view->objectName())
                            .arg(width)
                            .arg(colour));
    view->setProperty("borderWidth", width);
    view->setProperty("borderColor", color);
}

void VQPromotionComboView::hideEditor()
{
    if (comboModifyProductQuantityView)
        comboModifyProductQuantityView->hide();
}

void VQPromotionComboView::tapPromotionComboProductView(VQPromotionComboProductView* tile)
{
    if (!tile)
        return;
    selectedComboProductView = tile;
    if (VQNProductAttributePackageManager::hasRequiredWithProduct(tile->product.get())) {
        popupProductAttributeSelectView(tile);
        return;
    }
    processTapPromotionComboProductView(tile);
}

void VQPromotionComboView::popupProductAttributeSelectView(VQPromotionComboProductView* tile)
{
    // Without a chooser its attributes cannot be chosen, so neither can it.
    if (!productAttributeSelectViewBlock)
        return;
    VQBlurViewControl::addRealTimeBlurViewToView(this);
    QPointer<VQPromotionComboView> self(this);
    QPointer<VQPromotionComboProductView> chosen(tile);
    productAttributeSelectViewBlock(this, tile->product, tile->selectedExistingRemark,
                                    [self, chosen](const std::shared_ptr<VQSummaryItem>& confirmed) {
                                        if (!self)
                                            return;
                                        VQBlurViewControl::removeRealTimeBlurViewFromeView(self);
                                        if (!confirmed || !chosen)
                                            return;
                                        chosen->selectedExistingRemark = confirmed->existingRemarks;
                                        self->processTapPromotionComboProductView(chosen);
                                    });
}

void VQPromotionComboView::clearOtherTilesOfPackage(VQPromotionComboProductView* tile)
{
    for (const auto& other : std::as_const(promotionComboProductViewList)) {
        if (other && other != tile && other->promotionComboPackage
            && other->promotionComboPackage->packageUid == tile->promotionComboPackage->packageUid)
            other->selectedQuantity.set(0);
    }
}

void VQPromotionComboView::processTapPromotionComboProductView(VQPromotionComboProductView* tile)
{
    for (const auto& other : std::as_const(promotionComboProductViewList))
        setBorder(other, Qt::transparent, 1);
    setBorder(tile, comboview_detail::kRed, 2);

    if (!comboModifyProductQuantityView) {
        comboModifyProductQuantityView = platform::ui::instantiateFromNib<VQPromotionComboModifyProductQuantityView>();
        comboModifyProductQuantityView->delegate = this;
    }
    VQPromotionComboModifyProductQuantityView* editor = comboModifyProductQuantityView;
    editor->setParent(scrollView->contentView());
    const QRectF frame = frameOfTile(tile);
    const QPointF centre(frame.center().x(), frame.center().y() - frame.height() / 2 - editor->height() / 2.0 + 5);
    editor->move((centre - QPointF(editor->width() / 2.0, editor->height() / 2.0)).toPoint());
    editor->promotionComboProductViewList = promotionComboProductViewList;
    editor->promotionComboProductView = tile;
    editor->setQuanaityText(QString::number(tile->selectedQuantity.get()));
    editor->show();
    editor->raise();

    const auto& package = *tile->promotionComboPackage;
    const std::uint64_t mine = tile->selectedQuantity.get();
    if (package.packageUid == 0) {
        // The default group is fixed: a tap takes the row's pieces or none.
        hideEditor();
        const double pieces = tile->promotionCombo ? tile->promotionCombo->productQuantity : 0;
        tile->selectedQuantity.set(mine != 0 ? 0 : (pieces > 0 ? static_cast<std::uint64_t>(std::trunc(pieces)) : 0));
    } else if (package.optionQuantity == 0) {
        if (tile->promotionCombo && static_cast<double>(mine) < tile->promotionCombo->productQuantity) {
            tile->selectedQuantity.set(mine + 1);
            editor->setQuanaityText(QString::number(mine + 1));
        }
    } else if (package.optionQuantity == 1) {
        hideEditor();
        clearOtherTilesOfPackage(tile);
        tile->selectedQuantity.set(mine != 0 ? 0 : 1);
    } else if (totalOfPackage(package.packageUid) < static_cast<std::uint64_t>(package.optionQuantity)) {
        tile->selectedQuantity.set(mine + 1);
        editor->setQuanaityText(QString::number(mine + 1));
    } else if (mine == 0) {
        hideEditor();
    }
    retest(tile);
}

void VQPromotionComboView::decreaseForPromotionComboModifyProductQuantityView(VQPromotionComboProductView* tile)
{
    retest(tile);
}

void VQPromotionComboView::increaseForPromotionComboModifyProductQuantityView(VQPromotionComboProductView* tile)
{
    retest(tile);
}

void VQPromotionComboView::intoProductDetailForPromotionComboProductView()
{
    hideEditor();
}

void VQPromotionComboView::refreshAddFromProductDetail(VQPromotionComboProductView* tile)
{
    if (!tile || !tile->promotionComboPackage)
        return;
    if (comboview_detail::isOptionGroup(*tile->promotionComboPackage) && tile->promotionComboPackage->optionQuantity == 1) {
        hideEditor();
        clearOtherTilesOfPackage(tile);
    }
    if (comboModifyProductQuantityView)
        comboModifyProductQuantityView->setQuanaityText(QString::number(tile->selectedQuantity.get()));
    retest(tile);
}

void VQPromotionComboView::cancelComboProductViewSelect()
{
    hideEditor();
    setBorder(selectedComboProductView, Qt::transparent, 1);
}

void VQPromotionComboView::scrollViewDidScroll(platform::ui::ScrollView*)
{
    cancelComboProductViewSelect();
}

void VQPromotionComboView::tapScrollView()
{
    cancelComboProductViewSelect();
}

bool VQPromotionComboView::eventFilter(QObject* watched, QEvent* event)
{
    // A press that no tile took lands on the product area itself.
    if (scrollView && watched == scrollView->contentView() && event->type() == QEvent::MouseButtonPress)
        tapScrollView();
    return QWidget::eventFilter(watched, event);
}

void VQPromotionComboView::decrease()
{
    if (isFitPromotionCombo()) {
        if (quantity >= 2)
            --quantity;
        else
            combotexts::alert(combotexts::localized("选择的商品已满足套餐规则"));
    } else {
        quantity = 0;
    }
    showQuantity();
}

void VQPromotionComboView::increase()
{
    if (isFitPromotionCombo()) {
        ++quantity;
    } else {
        combotexts::alert(combotexts::localized("未满足套餐规则，请选择商品"));
        quantity = 0;
    }
    showQuantity();
}

bool VQPromotionComboView::canBuy(double wanted, const VQProduct& product) const
{
    const std::shared_ptr<VQOrder> order = orderManager ? orderManager->getOrder() : nullptr;
    const double inOrder = VQNOrderAssist::getOrderProductQuantity(product.uid, order.get());
    return VQNOrderAssist::canBuy(product, modeStatus != 2, wanted, inOrder, order.get());
}

void VQPromotionComboView::add()
{
    const QString unmet = combotexts::localized("为满足套餐促销规则，请正确选择商品");
    if (quantity == 0 || !comboGroup) {
        combotexts::alert(unmet);
        return;
    }
    std::int64_t batchUid = 0;
    std::shared_ptr<VQItemPackage> packageRecord;
    if (!VQComboControl::hasUseOldUI()) {
        batchUid = VQComboControl::getGroupBatchUId();
        packageRecord = VQComboControl::comboInfoForItemWithCombo(*comboGroup, quantity, batchUid);
    }
    auto summary = std::make_shared<VQPromotionComboSummaryItem>();
    summary->comboGroupUid = comboGroup->uid;
    summary->groupBatchUid = batchUid;
    summary->quantity = quantity;
    summary->comboPrice = comboGroup->comboPrice;

    auto guiders = ComboGuiderCommissions::shared();
    const bool withCommission = VQOptionDao::statusForKey(QStringLiteral("OptionSelectedGuiderApplyNextProduct"), false)
                                && guiders->useNewGuideData();
    QList<std::shared_ptr<VQSummaryItem>> items;
    for (const auto& tile : std::as_const(promotionComboProductViewList)) {
        if (!tile || tile->selectedQuantity.get() == 0 || !tile->promotionCombo)
            continue;
        const auto product = VQProductDao::findByUid(tile->promotionCombo->productUid);
        if (!product)
            continue; // gone since the popup was built
        const double pieces = static_cast<double>(tile->selectedQuantity.get());
        // Checked for what will be sold: the pieces of every combo taken.
        if (!canBuy(pieces * quantity, *product)) {
            combotexts::alert(combotexts::localized("%@库存不足，无法购买")
                                  .replace(QLatin1String("%@"), VQNProductAssist::getFulLProductNameWithProduct(*product)));
            return;
        }
        auto item = std::make_shared<VQSummaryItem>();
        item->productUid = tile->promotionCombo->productUid;
        item->product = product;
        item->quantity = pieces;
        item->comboGroupUid = comboGroup->uid;
        item->groupBatchUId = batchUid;
        item->package = packageRecord;
        item->discount = platform::Decimal(100);
        item->remark = tile->remark;
        item->existingRemarks = tile->selectedExistingRemark;
        if (withCommission) {
            const QList<std::int64_t> uids = orderManager ? orderManager->getBeautyGuiderUids() : QList<std::int64_t>();
            item->guidersCommissionData = guiders->getBeautyGuiderCommissionDataWithGuiderUids(
                guiders->getFilterGuiderUidProductWithProductUid(product->uid, uids),
                VQProductServiceControl::hasProductServiceWithProduct(*product));
        }
        items.append(item);
    }
    if (items.isEmpty()) {
        combotexts::alert(unmet);
        return;
    }
    summary->summaryItems = items;
    if (addBlock)
        addBlock(summary);
}

void VQPromotionComboView::remove()
{
    if (removeBlock && comboGroup)
        removeBlock(comboGroup->uid);
}

void VQPromotionComboView::cancel()
{
    if (cancelBlock)
        cancelBlock();
}

void VQPromotionComboView::modifyLockPromotionComboGroup(std::shared_ptr<VQNLockPromotionComboGroup> lock)
{
    lockComboGroup = std::move(lock);
    if (!promotionComboProductViewList.isEmpty())
        refreshComboViewWithLockComboGroup();
    addButton->setText(combotexts::localized("更改"));
}

void VQPromotionComboView::refreshComboViewWithLockComboGroup()
{
    for (const auto& tile : std::as_const(promotionComboProductViewList)) {
        if (!tile)
            continue;
        tile->selectedQuantity.set(0);
        tile->selectedExistingRemark.reset();
        tile->remark = QStringLiteral("");
    }
    const QList<std::shared_ptr<VQItem>> items = lockComboGroup ? lockComboGroup->items : QList<std::shared_ptr<VQItem>>();
    for (const auto& tile : std::as_const(promotionComboProductViewList)) {
        if (!tile || !tile->product)
            continue;
        for (const auto& line : items) {
            if (!line || line->productUid != tile->product->uid)
                continue;
            const double sets = line->package ? line->package->qty : 0;
            // A line without a combo count cannot say its pieces per combo.
            const double perCombo = sets > 0 ? std::trunc(line->quantity / sets) : 0;
            tile->selectedQuantity.set(perCombo > 0 ? static_cast<std::uint64_t>(perCombo) : 0);
            tile->selectedExistingRemark = line->existingRemark;
            tile->remark = line->remark;
        }
    }
    const double first = !items.isEmpty() && items.first() && items.first()->package ? items.first()->package->qty : 0;
    quantity = first > 0 ? static_cast<std::int32_t>(std::trunc(first)) : 0;
    showQuantity();
    refreshAllPackageNameLabels();
}
