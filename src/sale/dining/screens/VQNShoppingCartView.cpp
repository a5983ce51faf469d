#include "sale/cartpanel/screens/CartPanelSupport.h"
#include "sale/dining/screens/VQNShoppingCartView.h"

#include "core/options/VQNConfigControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/uikit/Control.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/NibLoading.h"
#include "platform/uikit/TableViewCell.h"
#include "platform/uikit/ValueStream.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "sale/cart/VQItem.h"
#include "sale/cartpanel/screens/VQNRepastWithProductUnitCell.h"
#include "sale/cartpanel/screens/VQNRepastWithProductUnitHeaderView.h"
#include "sale/cartpanel/screens/VQNShoppingCartSaleCellHeaderView.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/dining/screens/DiningCellSupport.h"
#include "sale/dining/screens/VQNNotificationCenterView.h"
#include "sale/dining/screens/VQNRepastDiscardtCell.h"
#include "sale/dining/screens/VQNShoppingCartSaleCellNewFooterView.h"
#include "sale/dining/screens/VQNShoppingCartSaleNewCell.h"
#include "ui/tables/VQNTableView.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <variant>

namespace diningpanel_detail {

using diningcells::label;

// Heights of the fixed rows of the sale area, top to bottom; the pay row sits
// on the area's bottom edge wherever the view model puts it.
constexpr int kParkRow = 50;
constexpr int kMemberRow = 50;
constexpr int kTotalRow = 50;
constexpr int kFeeRow = 40;
constexpr int kPayRow = 80;
constexpr int kModeRow = 60;
constexpr int kOkRow = 60;

QPushButton* button(QWidget* parent, const char* name, QList<QPushButton*>& all)
{
    QPushButton* b = diningcells::button(parent, name);
    all.append(b);
    return b;
}

QWidget* view(QWidget* parent, const char* name)
{
    auto* v = new QWidget(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setAttribute(Qt::WA_StyledBackground);
    return v;
}

platform::ui::Control* control(QWidget* parent, const char* name)
{
    auto* c = new platform::ui::Control(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setAttribute(Qt::WA_StyledBackground);
    return c;
}

void background(QWidget* view, const QColor& color)
{
    if (view)
        view->setStyleSheet(QStringLiteral("#%1 { background-color: %2; }").arg(view->objectName(), color.name()));
}

void textColor(QLabel* label, const QColor& color)
{
    cartpanel::setTextColor(label, color);
}

std::shared_ptr<VQObject> sectionObject(const VQOrderManager::Section& section)
{
    return std::visit([](const auto& value) -> std::shared_ptr<VQObject> { return value; }, section);
}

std::shared_ptr<VQObject> entryObject(const VQModeDataEntry& entry)
{
    return std::visit([](const auto& value) -> std::shared_ptr<VQObject> { return value; }, entry);
}

} // namespace diningpanel_detail

VQNShoppingCartView::VQNShoppingCartView(QWidget* parent)
    : QWidget(parent)
{
    using diningpanel_detail::label;
    setObjectName(QStringLiteral("VQNShoppingCartView"));
    resize(400, 768);
    topView = diningpanel_detail::view(this, "topView");
    nameLabel = label(topView, "nameLabel", Qt::AlignCenter);
    quantityLabel = label(topView, "quantityLabel", Qt::AlignCenter);
    subTotalLabel = label(topView, "subTotalLabel", Qt::AlignCenter);
    topView->hide(); // the column header strip is not part of the panel's layout
    tableView = new VQNTableView(VQNTableView::Style::Plain, this);
    tableView->setObjectName(QStringLiteral("tableView"));
    buildSaleArea();
    buildNoSaleArea();
}

VQNShoppingCartView::~VQNShoppingCartView()
{
    // The table must not ask a view model that is going away.
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
    viewModel.reset();
}

void VQNShoppingCartView::buildSaleArea()
{
    using namespace diningpanel_detail;
    saleView = view(this, "saleView");
    hangOrderControlView = view(saleView, "hangOrderControlView");
    clearForHangOrderButton = button(hangOrderControlView, "clearForHangOrderButton", buttons);
    hangOrderForHangOrderButton = button(hangOrderControlView, "hangOrderForHangOrderButton", buttons);
    fetchOrderControlView = view(saleView, "fetchOrderControlView");
    fetchOrderButton = button(fetchOrderControlView, "fetchOrderButton", buttons);
    fetchCountDot = diningcells::button(fetchOrderControlView, "fetchCountDot");
    fetchCountDot->setAttribute(Qt::WA_TransparentForMouseEvents);
    fetchCountDot->setStyleSheet(
        QStringLiteral("#fetchCountDot { background-color: #FF3B30; color: white; border-radius: 10px; }"));
    fetchCountDot->hide();

    chooseMemberView = control(saleView, "chooseMemberView");
    chooseMemberLabel = label(chooseMemberView, "chooseMemberLabel", Qt::AlignLeft | Qt::AlignVCenter);
    chooseMemberButton = diningcells::button(chooseMemberView, "chooseMemberButton");
    chooseMemberButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    memberView = control(saleView, "memberView");
    memberButton = diningcells::button(memberView, "memberButton");
    memberButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    memberNameLabel = label(memberView, "memberNameLabel", Qt::AlignLeft | Qt::AlignVCenter);
    memberPointLabel = label(memberView, "memberPointLabel", Qt::AlignLeft | Qt::AlignVCenter);
    memberBalanceLabel = label(memberView, "memberBalanceLabel", Qt::AlignLeft | Qt::AlignVCenter);
    memberCurrPointLabel = label(memberView, "memberCurrPointLabel", Qt::AlignLeft | Qt::AlignVCenter);
    couponQuantityLabel = label(saleView, "couponQuantityLabel", Qt::AlignCenter);
    couponButton = button(saleView, "couponButton", buttons);

    totalView = view(saleView, "totalView");
    totalQuantityLabelForTotalView = label(totalView, "totalQuantityLabelForTotalView", Qt::AlignLeft | Qt::AlignVCenter);
    totalAmountLabelForTotalView = label(totalView, "totalAmountLabelForTotalView", Qt::AlignCenter);
    totalDiscountLabelForTotalView =
        label(totalView, "totalDiscountLabelForTotalView", Qt::AlignRight | Qt::AlignVCenter);
    taxFeeAndServiceFeeView = view(saleView, "taxFeeAndServiceFeeView");
    taxFeeAndServiceFeeLabel = label(taxFeeAndServiceFeeView, "taxFeeAndServiceFeeLabel", Qt::AlignLeft | Qt::AlignVCenter);
    receiptView = view(saleView, "receiptView");
    receiptButton = button(receiptView, "receiptButton", buttons);
    totalAmountLabelForReceiptView = label(receiptView, "totalAmountLabelForReceiptView", Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {totalQuantityLabelForTotalView.data(), totalAmountLabelForTotalView.data(),
                      totalDiscountLabelForTotalView.data(), taxFeeAndServiceFeeLabel.data(),
                      totalAmountLabelForReceiptView.data()})
        textColor(l, Qt::white);
    receiptView->resize(width(), kPayRow);
}

void VQNShoppingCartView::buildNoSaleArea()
{
    using namespace diningpanel_detail;
    bottomViewForNOSaleMode = view(this, "bottomViewForNOSaleMode");
    okView = view(bottomViewForNOSaleMode, "okView");
    okButtonForNOSaleMode = button(okView, "okButtonForNOSaleMode", buttons);
    okTitleForNOSaleModeLabel = label(okView, "okTitleForNOSaleModeLabel", Qt::AlignLeft | Qt::AlignVCenter);
    okForNOSaleModeLabel = label(okView, "okForNOSaleModeLabel", Qt::AlignRight | Qt::AlignVCenter);
    okButtonForNOSaleMode->setFlat(true);
    okView->resize(width(), kOkRow);

    flowInView = view(bottomViewForNOSaleMode, "flowInView");
    totalViewForFlowInView = view(flowInView, "totalViewForFlowInView");
    totalAmountLabelForFlowInView = label(totalViewForFlowInView, "totalAmountLabelForFlowInView", Qt::AlignCenter);
    clearButtonForFlowInView = button(flowInView, "clearButtonForFlowInView", buttons);
    purchasingView = view(bottomViewForNOSaleMode, "purchasingView");
    printLabelViewForPurchasingView = control(purchasingView, "printLabelViewForPurchasingView");
    printLabelLabelForPurchasingView = label(printLabelViewForPurchasingView, "printLabelLabelForPurchasingView", Qt::AlignCenter);
    clearButtonForPurchasingView = button(purchasingView, "clearButtonForPurchasingView", buttons);
    bookingView = view(bottomViewForNOSaleMode, "bookingView");
    totalViewForBookingView = view(bookingView, "totalViewForBookingView");
    totalAmountLabelForBookingView = label(totalViewForBookingView, "totalAmountLabelForBookingView", Qt::AlignCenter);
    clearButtonForBookingView = button(bookingView, "clearButtonForBookingView", buttons);
    auditStockView = view(bottomViewForNOSaleMode, "auditStockView");
    clearButtonForAuditStock = button(auditStockView, "clearButtonForAuditStock", buttons);
    fullRecoveryButtonForAuditStock = button(auditStockView, "fullRecoveryButtonForAuditStock", buttons);
    countStockView = view(bottomViewForNOSaleMode, "countStockView");
    clearButtonForCountStock = button(countStockView, "clearButtonForCountStock", buttons);
    discardView = view(bottomViewForNOSaleMode, "discardView");
    clearButtonForDiscard = button(discardView, "clearButtonForDiscard", buttons);
}

void VQNShoppingCartView::initViewWithViewModel(std::shared_ptr<VQNRepastShoppingCartViewModel> model)
{
    viewModel = std::move(model);
    viewModel->initData();
    initUI();
    initBind();
}

void VQNShoppingCartView::initUI()
{
    initTableView();
    buttonSizeToFit();
    setMainColor();
}

void VQNShoppingCartView::initTableView()
{
    tableView->registerCellClass<VQNShoppingCartSaleCell>(QString::fromLatin1(VQNShoppingCartSaleCell::kReuseIdentifier));
    tableView->registerCellClass<VQNShoppingCartBeautyCell>(
        QString::fromLatin1(VQNShoppingCartBeautyCell::kReuseIdentifier));
    tableView->registerCellClass<VQNRepastWithProductUnitCell>(QStringLiteral("VQNRepastWithProductUnitCellID"));
    tableView->registerCellClass<VQNRepastDiscardtCell>(QString::fromLatin1(VQNRepastDiscardtCell::kReuseIdentifier));
    tableView->registerCellClass<VQNShoppingCartSaleNewCell>(
        QString::fromLatin1(VQNShoppingCartSaleNewCell::kReuseIdentifier));
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    tableView->initData();
}

void VQNShoppingCartView::buttonSizeToFit()
{
    // Titles shrink their font until they fit the button's width.
    for (QPushButton* b : std::as_const(buttons)) {
        QFont f = b->font();
        while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(b->text()) > b->width() - 8)
            f.setPointSizeF(f.pointSizeF() - 1);
        b->setFont(f);
    }
}

void VQNShoppingCartView::setMainColor()
{
    using namespace diningpanel_detail;
    const QColor color = VQNConfigControl::mainColor();
    for (QWidget* v : {totalView.data(), taxFeeAndServiceFeeView.data(), receiptView.data(),
                       totalViewForBookingView.data(), totalViewForFlowInView.data(), okView.data()})
        background(v, color);
    textColor(memberBalanceLabel, color);
    textColor(couponQuantityLabel, color);
}

void VQNShoppingCartView::initBind()
{
    VQNRepastShoppingCartViewModel* vm = viewModel.get();
    const auto hide = [this](platform::ObservableProperty<bool>& p, QWidget* v) { cartpanel::bindHidden(p, v, this); };
    const auto text = [this](platform::ObservableProperty<QString>& p, QLabel* l) { cartpanel::bindText(p, l, this); };
    const auto title = [this](platform::ObservableProperty<QString>& p, QPushButton* b) {
        cartpanel::bindTitle(p, b, this);
    };

    hide(vm->saleViewHidden, saleView);
    hide(vm->hangOrderControlViewHidden, hangOrderControlView);
    hide(vm->fetchOrderControlViewHidden, fetchOrderControlView);
    hide(vm->chooseMemberViewHidden, chooseMemberView);
    text(vm->chooseMemberText, chooseMemberLabel);
    hide(vm->memberViewHidden, memberView);
    text(vm->memberName, memberNameLabel);
    text(vm->memberPoint, memberPointLabel);
    text(vm->memberBalance, memberBalanceLabel);
    text(vm->memberCurrPoint, memberCurrPointLabel);
    text(vm->couponQuantity, couponQuantityLabel);
    hide(vm->totalViewHidden, totalView);
    text(vm->totalQuantity, totalQuantityLabelForTotalView);
    text(vm->totalAmount, totalAmountLabelForTotalView);
    text(vm->totalDiscount, totalDiscountLabelForTotalView);
    hide(vm->taxFeeAndServiceFeeViewHidden, taxFeeAndServiceFeeView);
    text(vm->taxFeeAndServiceFee, taxFeeAndServiceFeeLabel);
    hide(vm->receiptViewHidden, receiptView);
    text(vm->totalAmountForReceiptView, totalAmountLabelForReceiptView);
    hide(vm->bottomViewForNOSaleModeHidden, bottomViewForNOSaleMode);
    text(vm->okTitleForNOSaleMode, okTitleForNOSaleModeLabel);
    text(vm->okForNOSaleMode, okForNOSaleModeLabel);
    hide(vm->flowInViewHidden, flowInView);
    text(vm->totalAmountForFlowInView, totalAmountLabelForFlowInView);
    hide(vm->purchasingViewHidden, purchasingView);
    text(vm->printlabelForFlowInView, printLabelLabelForPurchasingView);
    hide(vm->bookingViewHidden, bookingView);
    text(vm->totalAmountForBookingView, totalAmountLabelForBookingView);
    hide(vm->auditStockViewHidden, auditStockView);
    hide(vm->countStockViewHidden, countStockView);
    hide(vm->discardViewHidden, discardView);

    vm->tableViewHeight.observeDistinct(
        [this](const double& h) {
            tableHeight_ = h;
            layOutTable();
        },
        this);
    vm->noSaleViewHeight.observeDistinct([this](const double& h) { modifyNoSaleViewHeight(h); }, this);
    vm->saleViewHeight.observeDistinct([this](const double& h) { modifySaleViewHeight(h); }, this);
    vm->fetchOrderCount.observeDistinct([this](const std::int64_t& n) { refreshOrderCount(n); }, this);
    vm->isFetchLoading.observeDistinct(
        [this](const bool& loading) {
            // Highlighted and deaf to touches while the count is fetched.
            fetchOrderButton->setDown(loading);
            fetchOrderButton->setAttribute(Qt::WA_TransparentForMouseEvents, loading);
        },
        this);
    vm->tableReloadRequests()->subscribe([this](const bool&) { reloadTableAndScrollToEnd(); }, this);
    vm->clearForHangOrderButtonTitle.observeThrottled(
        0.1,
        [this](const QString& value) {
            if (!value.isEmpty())
                clearForHangOrderButton->setText(value);
        },
        this);
    vm->hangOrderForHangOrderButtonTitle.observe(
        [this](const QString& value) {
            if (!value.isEmpty())
                hangOrderForHangOrderButton->setText(value);
        },
        this);
    title(vm->fetchOrderButtonTitle, fetchOrderButton);
    vm->fetchOrderButtonTextColor.observe(
        [this](const QColor& color) {
            fetchOrderButton->setStyleSheet(color.isValid() ? QStringLiteral("color: %1;").arg(color.name()) : QString());
        },
        this);
    vm->couponButtonImage.observeThrottled(
        0.1,
        [this](const QString& name) {
            couponImage_ = name;
            couponButton->setIcon(QIcon(QStringLiteral(":/images/%1.png").arg(name)));
            couponButton->setToolTip(name);
        },
        this);
    title(vm->receiptButtonTitle, receiptButton);
    title(vm->clearButtonForFlowInViewTitle, clearButtonForFlowInView);
    title(vm->clearButtonForPurchasingViewTitle, clearButtonForPurchasingView);
    title(vm->clearButtonForBookingViewTitle, clearButtonForBookingView);
    title(vm->clearButtonForAuditStockTitle, clearButtonForAuditStock);
    title(vm->fullRecoveryButtonForAuditStockTitle, fullRecoveryButtonForAuditStock);
    title(vm->clearButtonForCountStockTitle, clearButtonForCountStock);
    title(vm->clearButtonForDiscardTitle, clearButtonForDiscard);

    onThrottledTap(clearForHangOrderButton, &VQNShoppingCartView::clearForSale);
    onThrottledTap(hangOrderForHangOrderButton, &VQNShoppingCartView::hangOrderForSale);
    onThrottledTap(fetchOrderButton, &VQNShoppingCartView::fetchOrderForSale);
    onThrottledTap(couponButton, &VQNShoppingCartView::coupon);
    onThrottledTap(receiptButton, &VQNShoppingCartView::receipt);
    onThrottledTap(okButtonForNOSaleMode, &VQNShoppingCartView::okForNOSaleMode);
    onThrottledTap(clearButtonForFlowInView, &VQNShoppingCartView::clearForFlowIn);
    onThrottledTap(clearButtonForPurchasingView, &VQNShoppingCartView::clearForPurchasing);
    onThrottledTap(clearButtonForBookingView, &VQNShoppingCartView::clearForBooking);
    onThrottledTap(clearButtonForAuditStock, &VQNShoppingCartView::clearForAuditStock);
    onThrottledTap(fullRecoveryButtonForAuditStock, &VQNShoppingCartView::fullRecoveryForAuditStock);
    onThrottledTap(clearButtonForCountStock, &VQNShoppingCartView::clearForCountStock);
    onThrottledTap(clearButtonForDiscard, &VQNShoppingCartView::clearForDiscard);
    chooseMemberView->addTarget(platform::ui::ControlEvent::TouchUpInside, [this] { chooseMember(); }, this);
    memberView->addTarget(platform::ui::ControlEvent::TouchUpInside, [this] { chooseMember(); }, this);
    auto printTaps = platform::ValueStream<bool>::create();
    printTaps->throttle(0.1)->subscribe([this](const bool&) { printLabelForPurchasingView(); }, this);
    printLabelViewForPurchasingView->addTarget(
        platform::ui::ControlEvent::TouchUpInside, [printTaps] { printTaps->send(true); }, this);
}

void VQNShoppingCartView::onThrottledTap(QPushButton* target, void (VQNShoppingCartView::*action)())
{
    auto taps = platform::ValueStream<bool>::create();
    taps->throttle(0.1)->subscribe([this, action](const bool&) { (this->*action)(); }, this);
    connect(target, &QPushButton::clicked, this, [taps] { taps->send(true); });
}

void VQNShoppingCartView::modifySaleViewHeight(double height)
{
    saleHeight_ = height;
    QPointer<VQNShoppingCartView> self(this);
    platform::dispatchMain([self] {
        if (self)
            self->layOutSaleArea();
    });
}

void VQNShoppingCartView::modifyNoSaleViewHeight(double height)
{
    noSaleHeight_ = height;
    QPointer<VQNShoppingCartView> self(this);
    platform::dispatchMain([self] {
        if (self)
            self->layOutNoSaleArea();
    });
}

void VQNShoppingCartView::layOutTable()
{
    tableView->setGeometry(0, 0, width(), int(tableHeight_));
}

void VQNShoppingCartView::layOutSaleArea()
{
    using namespace diningpanel_detail;
    const int h = int(saleHeight_);
    const int w = width();
    saleView->setGeometry(0, height() - h, w, h);
    receiptView->setGeometry(0, h - receiptView->height(), w, receiptView->height());
    int y = 0;
    hangOrderControlView->setGeometry(0, y, w / 2, kParkRow);
    fetchOrderControlView->setGeometry(w / 2, y, w - w / 2, kParkRow);
    y += kParkRow;
    chooseMemberView->setGeometry(0, y, w - 80, kMemberRow);
    memberView->setGeometry(0, y, w - 80, kMemberRow);
    couponButton->setGeometry(w - 80, y + 5, 40, 40);
    couponQuantityLabel->setGeometry(w - 40, y, 40, kMemberRow);
    y += kMemberRow;
    totalView->setGeometry(0, y, w, kTotalRow);
    y += kTotalRow;
    taxFeeAndServiceFeeView->setGeometry(0, y, w, kFeeRow);
    update();
}

void VQNShoppingCartView::layOutNoSaleArea()
{
    const int h = int(noSaleHeight_);
    const int w = width();
    bottomViewForNOSaleMode->setGeometry(0, height() - h, w, h);
    okView->setGeometry(0, h - okView->height(), w, okView->height());
    const int top = std::max(0, h - okView->height() - diningpanel_detail::kModeRow);
    for (QWidget* block : {flowInView.data(), purchasingView.data(), bookingView.data(), auditStockView.data(),
                           countStockView.data(), discardView.data()})
        block->setGeometry(0, top, w, diningpanel_detail::kModeRow);
    update();
}

void VQNShoppingCartView::resizeEvent(QResizeEvent*)
{
    const int w = width();
    layOutTable();
    layOutSaleArea();
    layOutNoSaleArea();
    // The inner rows of each area, which keep their place whatever the heights.
    clearForHangOrderButton->setGeometry(8, 5, hangOrderControlView->width() / 2 - 12, 40);
    hangOrderForHangOrderButton->setGeometry(hangOrderControlView->width() / 2 + 4, 5,
                                             hangOrderControlView->width() / 2 - 12, 40);
    fetchOrderButton->setGeometry(8, 5, fetchOrderControlView->width() - 16, 40);
    fetchCountDot->setGeometry(fetchOrderControlView->width() - 28, 0, 20, 20);
    chooseMemberLabel->setGeometry(14, 0, chooseMemberView->width() - 60, 50);
    chooseMemberButton->setGeometry(chooseMemberView->width() - 44, 5, 40, 40);
    memberButton->setGeometry(4, 5, 40, 40);
    memberNameLabel->setGeometry(50, 0, 90, 25);
    memberCurrPointLabel->setGeometry(50, 25, 90, 25);
    memberPointLabel->setGeometry(140, 0, memberView->width() - 140, 25);
    memberBalanceLabel->setGeometry(140, 25, memberView->width() - 140, 25);
    totalQuantityLabelForTotalView->setGeometry(14, 0, w / 3, 50);
    totalAmountLabelForTotalView->setGeometry(w / 3, 0, w / 3, 50);
    totalDiscountLabelForTotalView->setGeometry(2 * w / 3, 0, w / 3 - 14, 50);
    taxFeeAndServiceFeeLabel->setGeometry(14, 0, w - 28, 40);
    receiptButton->setGeometry(10, 10, w / 2 - 20, 60);
    totalAmountLabelForReceiptView->setGeometry(w / 2, 10, w / 2 - 14, 60);
    okButtonForNOSaleMode->setGeometry(0, 0, w, okView->height());
    okTitleForNOSaleModeLabel->setGeometry(14, 0, w / 2, okView->height());
    okForNOSaleModeLabel->setGeometry(w / 2, 0, w / 2 - 14, okView->height());
    okTitleForNOSaleModeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    okForNOSaleModeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int half = w / 2;
    totalViewForFlowInView->setGeometry(0, 0, half, 60);
    totalAmountLabelForFlowInView->setGeometry(0, 0, half, 60);
    clearButtonForFlowInView->setGeometry(half + 8, 10, half - 16, 40);
    printLabelViewForPurchasingView->setGeometry(0, 0, half, 60);
    printLabelLabelForPurchasingView->setGeometry(0, 0, half, 60);
    clearButtonForPurchasingView->setGeometry(half + 8, 10, half - 16, 40);
    totalViewForBookingView->setGeometry(0, 0, half, 60);
    totalAmountLabelForBookingView->setGeometry(0, 0, half, 60);
    clearButtonForBookingView->setGeometry(half + 8, 10, half - 16, 40);
    clearButtonForAuditStock->setGeometry(8, 10, half - 16, 40);
    fullRecoveryButtonForAuditStock->setGeometry(half + 8, 10, half - 16, 40);
    clearButtonForCountStock->setGeometry(8, 10, w - 16, 40);
    clearButtonForDiscard->setGeometry(8, 10, w - 16, 40);
}

void VQNShoppingCartView::refreshOrderCount(std::int64_t count)
{
    if (count >= 1) {
        fetchCountDot->setText(QString::number(count));
        fetchCountDot->show();
        fetchCountDot->raise();
    } else {
        fetchCountDot->hide();
    }
}

void VQNShoppingCartView::reloadTableAndScrollToEnd()
{
    ++reloads_;
    tableView->reloadData();
    // The content size is measured by the layout pass, which a reload only schedules.
    tableView->layoutIfNeeded();
    const double content = tableView->contentSize().height();
    const double bounds = tableView->bounds().height();
    if (content > bounds)
        tableView->setContentOffset(QPointF(0, content - bounds), true);
}

void VQNShoppingCartView::clearForSale()
{
    // In a sale the view model's guard asks the right to reduce the cart first.
    if (viewModel)
        viewModel->clearForSaleWithAuth();
}

void VQNShoppingCartView::hangOrderForSale()
{
    if (viewModel)
        viewModel->hangOrAppendOrderForSale();
}

void VQNShoppingCartView::fetchOrderForSale()
{
    if (viewModel)
        viewModel->fetchOrder();
}

void VQNShoppingCartView::chooseMember()
{
    if (viewModel)
        viewModel->chooseMember();
}

void VQNShoppingCartView::coupon()
{
    if (viewModel)
        viewModel->coupon();
}

void VQNShoppingCartView::receipt()
{
    if (viewModel)
        viewModel->receipt();
}

void VQNShoppingCartView::okForNOSaleMode()
{
    if (viewModel)
        viewModel->nextStep();
}

void VQNShoppingCartView::clearForFlowIn()
{
    if (viewModel)
        viewModel->clearShoppingCart();
}

void VQNShoppingCartView::clearForPurchasing()
{
    clearForFlowIn();
}

void VQNShoppingCartView::clearForBooking()
{
    clearForFlowIn();
}

void VQNShoppingCartView::clearForAuditStock()
{
    clearForFlowIn();
}

void VQNShoppingCartView::clearForCountStock()
{
    clearForFlowIn();
}

void VQNShoppingCartView::clearForDiscard()
{
    clearForFlowIn();
}

void VQNShoppingCartView::printLabelForPurchasingView()
{
    if (viewModel && viewModel->popupPrintLabelControllerBlock)
        viewModel->popupPrintLabelControllerBlock();
}

void VQNShoppingCartView::fullRecoveryForAuditStock()
{
    if (viewModel)
        viewModel->fullRecoveryForAuditStock();
}

void VQNShoppingCartView::message()
{
    cartpanel::toggleNotificationCenter(this);
}

void VQNShoppingCartView::popupNotificationCenterViewWithMessageButtonCenterX(double centerX)
{
    cartpanel::showNotificationCenter(this, centerX);
}

void VQNShoppingCartView::dismissNotificationCenterView()
{
    cartpanel::dismissNotificationCenter(notificationCenterView);
}

QString VQNShoppingCartView::titleForDeleteConfirmationButton() const
{
    return VQInternationalControl::localizedText(QStringLiteral("删除"));
}

void VQNShoppingCartView::commitEditingStyle(const platform::ui::IndexPath& path)
{
    if (viewModel)
        viewModel->commitEditingStyle(VQNRepastShoppingCartViewModel::kEditingStyleDelete, path);
}

bool VQNShoppingCartView::canEditRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath& path)
{
    return canEditRowAtIndexPath(path);
}

QString VQNShoppingCartView::titleForDeleteConfirmationButtonForRowAtIndexPath(platform::ui::TableView*,
                                                                               const platform::ui::IndexPath&)
{
    return titleForDeleteConfirmationButton();
}

void VQNShoppingCartView::commitEditingStyle(platform::ui::TableView*, platform::ui::TableViewCellEditingStyle style,
                                             const platform::ui::IndexPath& path)
{
    if (style == platform::ui::TableViewCellEditingStyle::Delete)
        commitEditingStyle(path);
}

int VQNShoppingCartView::numberOfSectionsInTableView(platform::ui::TableView*)
{
    return viewModel ? viewModel->numberOfSections() : 0;
}

int VQNShoppingCartView::numberOfRowsInSection(platform::ui::TableView*, int section)
{
    return viewModel ? viewModel->numberOfRowsInSection(section) : 0;
}

std::optional<qreal> VQNShoppingCartView::heightForRowAtIndexPath(platform::ui::TableView*,
                                                                   const platform::ui::IndexPath& path)
{
    return viewModel ? viewModel->cellHeightForRowAtIndexPath(path) : 0;
}

std::optional<qreal> VQNShoppingCartView::heightForHeaderInSection(platform::ui::TableView*, int section)
{
    return viewModel ? viewModel->heightForHeaderInSection(section) : 0;
}

std::optional<qreal> VQNShoppingCartView::heightForFooterInSection(platform::ui::TableView*, int section)
{
    return viewModel ? viewModel->heightForFooterInSection(section) : 0;
}

platform::ui::TableViewCell* VQNShoppingCartView::cellForRowAtIndexPath(platform::ui::TableView* table,
                                                                        const platform::ui::IndexPath& path)
{
    const QString identifier = viewModel ? viewModel->cellIdentifierForRow() : QString();
    platform::ui::TableViewCell* cell = table->dequeueReusableCell(identifier, path);
    if (!viewModel)
        return cell;
    if (auto* flat = qobject_cast<VQNShoppingCartSaleCell*>(cell)) {
        flat->delegate = this;
        if (auto line = viewModel->itemForRowAtIndexPath(path))
            flat->refreshUI(line);
    } else if (auto* beauty = qobject_cast<VQNShoppingCartBeautyCell*>(cell)) {
        beauty->delegate = this;
        QPointer<VQNShoppingCartView> self(this);
        beauty->didClickShoppingCartBeautyCellSelectGuiderViewBlock = [self, path] {
            if (self && self->viewModel)
                self->viewModel->didSelectRowAtIndexPath(path);
        };
        if (auto line = viewModel->itemForRowAtIndexPath(path))
            beauty->refreshUI(line);
    } else if (auto* member = qobject_cast<VQNShoppingCartSaleNewCell*>(cell)) {
        std::shared_ptr<VQItem> line = viewModel->itemForRowAtIndexPath(path);
        if (!line) {
            if (const auto section = viewModel->sectionDataAtIndex(path.section)) {
                if (const auto* group = std::get_if<std::shared_ptr<VQNLockPromotionComboGroup>>(&*section)) {
                    if (*group && path.row() < (*group)->items.size())
                        line = (*group)->items.at(path.row());
                }
            }
        }
        if (line)
            member->refreshUIWithItem(line);
    } else if (auto* unit = qobject_cast<VQNRepastWithProductUnitCell*>(cell)) {
        if (const auto entry = viewModel->modeDataAtRow(path.row())) {
            unit->refreshUI(diningpanel_detail::entryObject(*entry));
            const VQModeDataEntry kept = *entry;
            std::weak_ptr<VQNRepastShoppingCartViewModel> vm = viewModel;
            unit->delShoppingCartForNOSaleMode = [vm, kept](const std::shared_ptr<VQObject>&) {
                if (auto model = vm.lock())
                    model->removeDataForNOSaleMode(kept);
            };
        }
    } else if (auto* other = qobject_cast<VQNRepastDiscardtCell*>(cell)) {
        if (const auto entry = viewModel->modeDataAtRow(path.row())) {
            other->refreshUI(diningpanel_detail::entryObject(*entry));
            const VQModeDataEntry kept = *entry;
            std::weak_ptr<VQNRepastShoppingCartViewModel> vm = viewModel;
            other->delShoppingCartForNOSaleMode = [vm, kept](const std::shared_ptr<VQObject>&) {
                if (auto model = vm.lock())
                    model->removeDataForNOSaleMode(kept);
            };
        }
    }
    return cell;
}

QWidget* VQNShoppingCartView::viewForHeaderInSection(platform::ui::TableView*, int section)
{
    using Kind = VQNRepastShoppingCartViewModel::HeaderKind;
    if (!viewModel)
        return nullptr;
    switch (viewModel->headerKindForSection(section)) {
    case Kind::None:
        return nullptr;
    case Kind::Empty:
        return new QWidget;
    case Kind::SaleHeader: {
        auto* header = new VQNShoppingCartSaleCellHeaderView;
        header->awakeFromNib();
        return header;
    }
    case Kind::SaleNewHeader: {
        auto* header = new VQNShoppingCartSaleCellNewHeaderView;
        header->awakeFromNib();
        header->delegate = this;
        QPointer<VQNShoppingCartView> self(this);
        header->didSelectRowForSaleBlock = [self](const std::shared_ptr<VQItem>& line) {
            if (self && self->viewModel)
                self->viewModel->didSelectRowForSaleAtItem(line);
        };
        header->didSelectedShoppingCartHeaderViewBlock = [self](const std::shared_ptr<VQNLockPromotionComboGroup>& group) {
            if (self && self->viewModel)
                self->viewModel->didSelectedShoppingCartHeaderView(group);
        };
        if (const auto datum = viewModel->sectionDataAtIndex(section))
            header->refreshUIWithData(diningpanel_detail::sectionObject(*datum));
        return header;
    }
    case Kind::WithProductUnit:
    case Kind::ProductAudit:
    case Kind::Discardt: {
        auto* header = new VQNRepastWithProductUnitHeaderView;
        header->awakeFromNib();
        return header;
    }
    }
    return nullptr;
}

QWidget* VQNShoppingCartView::viewForFooterInSection(platform::ui::TableView*, int section)
{
    using Kind = VQNRepastShoppingCartViewModel::FooterKind;
    if (!viewModel)
        return nullptr;
    switch (viewModel->footerKindForSection(section)) {
    case Kind::None:
        return nullptr;
    case Kind::Empty:
        return new QWidget;
    case Kind::SubtotalFooter: {
        auto* footer = platform::ui::instantiateFromNib<VQNShoppingCartSaleCellNewFooterView>();
        if (const auto datum = viewModel->sectionDataAtIndex(section))
            footer->refreshUI(diningpanel_detail::sectionObject(*datum));
        return footer;
    }
    }
    return nullptr;
}

void VQNShoppingCartView::didSelectRowAtIndexPath(platform::ui::TableView* table, const platform::ui::IndexPath& path)
{
    if (viewModel)
        viewModel->didSelectRowAtIndexPath(path);
    table->deselectRowAtIndexPath(path, true);
}

void VQNShoppingCartView::editItemForNShoppingCartSaleCell(const std::shared_ptr<VQItem>& item, std::int64_t editType)
{
    if (viewModel)
        viewModel->editItemForNShoppingCartSaleCell(item, int(editType));
}

void VQNShoppingCartView::editItemForNShoppingCartBeautyCell(const std::shared_ptr<VQItem>& item, std::int64_t editType)
{
    if (viewModel)
        viewModel->editItemForNShoppingCartBeautyCell(item, int(editType));
}

void VQNShoppingCartView::changeGuiderShowState()
{
    if (viewModel)
        viewModel->changeGuiderShowState();
}

void VQNShoppingCartView::editItemForShoppingCartSaleCellNewHeaderViewForItem(const std::shared_ptr<VQItem>& item,
                                                                              std::int64_t editType)
{
    if (viewModel)
        viewModel->editItemForShoppingCartSaleCellNewHeaderViewForItem(item, int(editType));
}

void VQNShoppingCartView::editItemForShoppingCartSaleCellNewHeaderViewForCombo(
    const std::shared_ptr<VQNLockPromotionComboGroup>& combo, std::int64_t editType)
{
    if (viewModel)
        viewModel->editItemForShoppingCartSaleCellNewHeaderViewForCombo(combo, int(editType));
}
