#include "sale/cartpanel/screens/CartPanelSupport.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartView.h"

#include "core/screens/InterfaceFiles.h"
#include "core/support/VQWebReportOper.h"
#include "foundation/images/ColorHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/Control.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/ImageView.h"
#include "platform/uikit/NibLoading.h"
#include "platform/uikit/TableViewCell.h"
#include "platform/uikit/TextField.h"
#include "platform/uikit/TextFieldDelegate.h"
#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"
#include "sale/cartpanel/screens/RetailCartListAdapter.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartSaleCell.h"
#include "sale/dining/screens/VQNNotificationCenterView.h"
#include "ui/fields/VQTextField.h"
#include "ui/keypads/VQNDigitalKeyboardControl.h"
#include "ui/keypads/VQNSmallDigitalKeyboardView.h"
#include "ui/search/VQNSearchView.h"
#include "ui/tables/VQNTableView.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using platform::ui::ControlEvent;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace retailcartview_detail {

const bool registered = InterfaceFiles::registerView<VQNRetailShoppingCartView>(QStringLiteral("VQNRetailShoppingCartView"));

constexpr int kTopHeight = 90;
constexpr int kBottomHeight = 80;
constexpr int kSideInset = 62;
constexpr int kMemberWidth = 300;
constexpr int kNoSaleWidth = 300;
constexpr double kRefocusDelay = 0.5;

QWidget* view(QWidget* parent, const char* name, const char* background = nullptr)
{
    auto* v = new QWidget(parent);
    v->setObjectName(QString::fromLatin1(name));
    if (background) {
        v->setAttribute(Qt::WA_StyledBackground);
        v->setStyleSheet(QStringLiteral("#%1 { background-color: %2; }").arg(v->objectName(), QString::fromLatin1(background)));
    }
    return v;
}

platform::ui::Control* control(QWidget* parent, const char* name)
{
    auto* c = new platform::ui::Control(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(alignment);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& title = QString())
{
    auto* b = new QPushButton(title, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFlat(true);
    return b;
}

// No colour: black.
void textColor(QLabel* target, const QColor& color)
{
    cartpanel::setTextColor(target, color.isValid() ? color : QColor(Qt::black));
}

} // namespace retailcartview_detail


VQNRetailShoppingCartView::VQNRetailShoppingCartView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQNRetailShoppingCartView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#VQNRetailShoppingCartView { background-color: #F7F7F7; }"));
    resize(1024, kNibHeight);

    topView = retailcartview_detail::view(this, "topView", "#FFFFFF");
    topView->resize(1024, retailcartview_detail::kTopHeight);
    scanButton = retailcartview_detail::button(topView, "scanButton", QStringLiteral("[ ]"));
    scanButton->setGeometry(retailcartview_detail::kSideInset, 20, 50, 50);

    memberBgView = retailcartview_detail::view(this, "memberBgView");
    memberBgView->resize(retailcartview_detail::kMemberWidth, kNibHeight);
    chooseMemberView = retailcartview_detail::control(memberBgView, "chooseMemberView");
    chooseMemberLabel = retailcartview_detail::label(chooseMemberView, "chooseMemberLabel");
    chooseMemberButton = retailcartview_detail::button(chooseMemberView, "chooseMemberButton", QStringLiteral("+"));
    memberView = retailcartview_detail::control(memberBgView, "memberView");
    memberButton = retailcartview_detail::button(memberView, "memberButton", QStringLiteral("⇄"));
    memberNameLabel = retailcartview_detail::label(memberView, "memberNameLabel");
    memberPointLabel = retailcartview_detail::label(memberView, "memberPointLabel");
    memberBalanceLabel = retailcartview_detail::label(memberView, "memberBalanceLabel");
    couponButton = retailcartview_detail::button(memberBgView, "couponButton");
    couponButtonImageView = new platform::ui::ImageView(couponButton);
    couponButtonImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    couponQuantityLabel = retailcartview_detail::label(memberBgView, "couponQuantityLabel", Qt::AlignCenter);
    couponQuantityLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    noSaleBgView = retailcartview_detail::view(this, "noSaleBgView");
    noSaleBgView->resize(retailcartview_detail::kNoSaleWidth, kNibHeight);
    printLabelBgView = retailcartview_detail::control(noSaleBgView, "printLabelBgView");
    printLabelButton = retailcartview_detail::button(printLabelBgView, "printLabelButton");
    printLabelImageView = new platform::ui::ImageView(printLabelBgView);
    printLabelImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    printLabelLabel = retailcartview_detail::label(printLabelBgView, "printLabelLabel", Qt::AlignCenter);
    printLabelLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    tableView = new VQNTableView(VQNTableView::Style::Plain, this);
    tableView->setObjectName(QStringLiteral("tableView"));
    // The table lies over the lower part of the member and purchasing areas;
    // what shows of them is the part beside the search field.
    memberBgView->stackUnder(tableView);
    noSaleBgView->stackUnder(tableView);

    bottomView = retailcartview_detail::view(this, "bottomView", "#FFFFFF");
    totalView = retailcartview_detail::view(bottomView, "totalView", "#FFFFFF");
    totalView->setGeometry(90, 0, 380, retailcartview_detail::kBottomHeight);
    quantityTitleLabel = retailcartview_detail::label(totalView, "quantityTitleLabel");
    quantityLabel = retailcartview_detail::label(totalView, "quantityLabel");
    amountTitleLabel = retailcartview_detail::label(totalView, "amountTitleLabel");
    amountLabel = retailcartview_detail::label(totalView, "amountLabel");
    promotionTitleLabel = retailcartview_detail::label(totalView, "promotionTitleLabel");
    promotionLabel = retailcartview_detail::label(totalView, "promotionLabel");
    taxFeeView = retailcartview_detail::view(totalView, "taxFeeView");
    taxFeeTitleLabel = retailcartview_detail::label(taxFeeView, "taxFeeTitleLabel");
    taxFeeLabel = retailcartview_detail::label(taxFeeView, "taxFeeLabel");
    serviceFeeView = retailcartview_detail::view(totalView, "serviceFeeView");
    serviceFeeTitleLabel = retailcartview_detail::label(serviceFeeView, "serviceFeeTitleLabel");
    serviceFeeLabel = retailcartview_detail::label(serviceFeeView, "serviceFeeLabel");
    totalViewForNoSale = retailcartview_detail::view(bottomView, "totalViewForNoSale");
    totalViewForNoSale->setGeometry(90, 0, 380, retailcartview_detail::kBottomHeight);
    amountTitleLabelForNoSale = retailcartview_detail::label(totalViewForNoSale, "amountTitleLabelForNoSale");
    amountLabelForNoSale = retailcartview_detail::label(totalViewForNoSale, "amountLabelForNoSale");
    // The sale totals cover the no-sale ones, whose visibility is not bound.
    totalView->raise();
    clearView = retailcartview_detail::view(bottomView, "clearView", "#EEEEEE");
    clearButton = retailcartview_detail::button(clearView, "clearButton");
    clearLabel = retailcartview_detail::label(clearView, "clearLabel", Qt::AlignCenter);
    clearLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    receiptView = retailcartview_detail::view(bottomView, "receiptView");
    receiptButton = retailcartview_detail::button(receiptView, "receiptButton");
    receiptTitleLabel = retailcartview_detail::label(receiptView, "receiptTitleLabel");
    receiptLabel = retailcartview_detail::label(receiptView, "receiptLabel", Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {receiptTitleLabel.data(), receiptLabel.data()}) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        retailcartview_detail::textColor(l, Qt::white);
    }
}

VQNRetailShoppingCartView::~VQNRetailShoppingCartView()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The table must not ask a retailcartview_detail::view model or adapter that is going away.
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
    if (viewModel) {
        viewModel->addSmallDigitalKeyboardToTextFieldBlock = nullptr;
        viewModel->removeSmallDigitalKeyboardBlock = nullptr;
    }
    listAdapter_.reset();
}

void VQNRetailShoppingCartView::initViewWithViewModel(std::shared_ptr<VQNRetailShoppingCartViewModel> model)
{
    viewModel = std::move(model);
    viewModel->initBind();
    initUI();
    initBind();
    localization();
    QPointer<VQNRetailShoppingCartView> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr,
        [self](const platform::Notification&) {
            if (self)
                self->localization();
        },
        this);
}

void VQNRetailShoppingCartView::initUI()
{
    initSearchView();
    // The adapter answers the table (rows, line cells and their blocks, taps)
    // and reloads it on a raised refresh; the panel adds the scroll to the end.
    listAdapter_ = std::make_unique<RetailCartListAdapter>(tableView, viewModel.get());
    auto* footer = new QWidget;
    footer->resize(0, 0);
    tableView->setTableFooterView(footer);
}

void VQNRetailShoppingCartView::initSearchView()
{
    auto* field = platform::ui::instantiateFromNib<VQNSearchView>();
    field->setParent(topView);
    field->setGeometry(132, 20, 370, 50);
    QPointer<VQNRetailShoppingCartView> self(this);
    field->initWithPlaceholder(
        VQInternationalControl::localizedText(QStringLiteral("输入条码、拼音码、品名搜索")), false,
        [self](const QString& text) {
            if (!self)
                return;
            if (self->searchView && self->searchView->isScan)
                VQWebReportOper::increaseProductQuantityByScan();
            self->search(text);
            platform::DispatchQueue::main()->after(retailcartview_detail::kRefocusDelay, [self] {
                if (self && self->searchView)
                    self->searchView->customBecomeFirstResponder();
            });
        },
        true, false);
    field->setSearchViewBackgroundColor(Qt::transparent);
    field->setAttribute(Qt::WA_StyledBackground);
    field->setStyleSheet(QStringLiteral("VQNSearchView { border: 1px solid %1; border-radius: 2px; }")
                             .arg(foundation::colorWithHexString(QStringLiteral("#CCCCCC"), 1).name()));
    field->show();
    searchView = field;
}

void VQNRetailShoppingCartView::initBind()
{
    VQNRetailShoppingCartViewModel* vm = viewModel.get();
    const auto hide = [this](platform::ObservableProperty<bool>& p, QWidget* v) { cartpanel::bindHidden(p, v, this); };
    const auto text = [this](platform::ObservableProperty<QString>& p, QLabel* l) { cartpanel::bindText(p, l, this); };
    const auto color = [this](platform::ObservableProperty<QColor>& property, QLabel* target) {
        QPointer<QLabel> weak(target);
        property.observe([weak](const QColor& value) { retailcartview_detail::textColor(weak, value); }, this);
    };

    QPointer<VQNRetailShoppingCartView> self(this);
    vm->refreshTableStatus.observe(
        [self](const bool& refresh) {
            if (self && refresh)
                self->reloadTable();
        },
        this);
    vm->totalViewWidth.observe([this](const double& w) { modifyTotalViewWidth(w); }, this);
    vm->totalViewXPos.observe([this](const double& x) { modifyTotalViewXPos(x); }, this);
    hide(vm->memberBgViewHidden, memberBgView);
    hide(vm->chooseMemberViewHidden, chooseMemberView);
    hide(vm->memberViewHidden, memberView);
    text(vm->memberName, memberNameLabel);
    text(vm->memberPoint, memberPointLabel);
    text(vm->memberBalance, memberBalanceLabel);
    color(vm->memberBalanceLabelTextColor, memberBalanceLabel);
    text(vm->couponQuantity, couponQuantityLabel);
    color(vm->couponQuantityLabelTextColor, couponQuantityLabel);
    vm->couponButtonImage.observe(
        [this](const QString& name) {
            couponImage_ = name;
            couponButtonImageView->setImage(name.isEmpty() ? QPixmap() : QPixmap(QStringLiteral(":/images/") + name));
        },
        this);
    text(vm->chooseMemberText, chooseMemberLabel);
    hide(vm->noSaleBgViewHidden, noSaleBgView);
    hide(vm->printLabelBgViewHidden, printLabelBgView);
    text(vm->printLabelText, printLabelLabel);
    hide(vm->totalViewHidden, totalView);
    text(vm->quantity, quantityLabel);
    text(vm->quantityTitle, quantityTitleLabel);
    text(vm->amount, amountLabel);
    text(vm->amountTitle, amountTitleLabel);
    text(vm->promotion, promotionLabel);
    text(vm->promotionTitle, promotionTitleLabel);
    hide(vm->taxFeeViewHidden, taxFeeView);
    text(vm->taxFeeTitle, taxFeeTitleLabel);
    text(vm->taxFee, taxFeeLabel);
    hide(vm->serviceFeeViewHidden, serviceFeeView);
    text(vm->serviceFeeTitle, serviceFeeTitleLabel);
    text(vm->serviceFee, serviceFeeLabel);
    text(vm->amountForNoSale, amountLabelForNoSale);
    text(vm->amountTitleForNoSale, amountTitleLabelForNoSale);
    hide(vm->clearViewHidden, clearView);
    text(vm->clear, clearLabel);
    text(vm->receiptTitle, receiptTitleLabel);
    text(vm->receiptText, receiptLabel);
    vm->receiptButtonBackgroundColor.observe(
        [this](const QColor& value) {
            // No colour yet: the button keeps the default one.
            const QString colour = value.isValid() ? value.name() : QStringLiteral("#FF5454");
            receiptButton->setStyleSheet(QStringLiteral("#receiptButton { background-color: %1; border: none; }").arg(colour));
        },
        this);

    const auto tap = [this, self](QWidget* target, void (VQNRetailShoppingCartView::*action)()) {
        platform::ui::trackTouches(target);
        platform::ui::addTarget(
            target, ControlEvent::TouchUpInside,
            [self, action] {
                if (self)
                    (self.data()->*action)();
            },
            this);
    };
    tap(scanButton, &VQNRetailShoppingCartView::scan);
    tap(clearButton, &VQNRetailShoppingCartView::clear);
    tap(receiptButton, &VQNRetailShoppingCartView::ok);
    tap(couponButton, &VQNRetailShoppingCartView::coupon);
    tap(chooseMemberView, &VQNRetailShoppingCartView::chooseMember);
    tap(chooseMemberButton, &VQNRetailShoppingCartView::chooseMember);
    tap(memberButton, &VQNRetailShoppingCartView::chooseMember);
    tap(printLabelBgView, &VQNRetailShoppingCartView::printLabelForPurchasingView);
    tap(printLabelButton, &VQNRetailShoppingCartView::printLabelForPurchasingView);

    vm->addSmallDigitalKeyboardToTextFieldBlock = [self](VQTextField* field, const IndexPath& path) {
        if (self)
            self->addSmallDigitalKeyboardToTextField(field, path);
    };
    vm->removeSmallDigitalKeyboardBlock = [self] {
        if (self)
            self->removeSmallDigitalKeyboard();
    };
}

void VQNRetailShoppingCartView::localization()
{
    chooseMemberLabel->setText(VQInternationalControl::localizedText(QStringLiteral("点击选择会员")));
    if (searchView)
        searchView->localizationPlaceholder(QStringLiteral("输入条码、拼音码、品名搜索"));
}

void VQNRetailShoppingCartView::search(const QString& text)
{
    if (viewModel)
        viewModel->searchProduct(text);
}

void VQNRetailShoppingCartView::clearSearchTextField()
{
    if (searchView)
        searchView->clearSearchTextField();
}

void VQNRetailShoppingCartView::searchViewBecomeFirstResponder()
{
    if (searchView)
        searchView->customBecomeFirstResponder();
    resetShoppingCarCellIndexPathTag();
}

void VQNRetailShoppingCartView::customResignFirstResponder()
{
    clearFocus();
    if (searchView)
        searchView->customResignFirstResponder();
}

void VQNRetailShoppingCartView::resetShoppingCarCellIndexPathTag()
{
    if (listAdapter_ && tableView)
        listAdapter_->setfirstResponderForIndexPathNil(tableView);
}

void VQNRetailShoppingCartView::scan()
{
    resetShoppingCarCellIndexPathTag();
    if (viewModel)
        viewModel->scan();
}

void VQNRetailShoppingCartView::clear()
{
    resetShoppingCarCellIndexPathTag();
    if (viewModel)
        viewModel->clearShoppingCart();
}

void VQNRetailShoppingCartView::ok()
{
    resetShoppingCarCellIndexPathTag();
    if (viewModel)
        viewModel->ok();
}

void VQNRetailShoppingCartView::coupon()
{
    // Without a member the retailcartview_detail::button does nothing at all.
    if (!viewModel || !viewModel->member.get())
        return;
    resetShoppingCarCellIndexPathTag();
    viewModel->coupon();
}

void VQNRetailShoppingCartView::chooseMember()
{
    resetShoppingCarCellIndexPathTag();
    if (viewModel)
        viewModel->chooseMember();
}

void VQNRetailShoppingCartView::printLabelForPurchasingView()
{
    // Labels are printed for the lines as they are, focus included.
    if (viewModel)
        viewModel->printLabel();
}

void VQNRetailShoppingCartView::modifyTotalViewWidth(double w)
{
    QPointer<VQNRetailShoppingCartView> self(this);
    platform::DispatchQueue::main()->async([self, w] {
        if (!self || !self->totalView)
            return;
        QRect frame = self->totalView->geometry();
        frame.setWidth(qRound(w));
        self->totalView->setGeometry(frame);
        self->totalView->update();
        self->update();
    });
}

void VQNRetailShoppingCartView::modifyTotalViewXPos(double x)
{
    QPointer<VQNRetailShoppingCartView> self(this);
    platform::DispatchQueue::main()->async([self, x] {
        if (!self || !self->totalView)
            return;
        self->totalView->move(qRound(x), self->totalView->y());
        self->totalView->update();
        self->update();
    });
}

void VQNRetailShoppingCartView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void VQNRetailShoppingCartView::layoutSubviews()
{
    const int w = width();
    const int h = height();
    topView->setGeometry(0, 0, w, topView->height());
    bottomView->setGeometry(0, h - retailcartview_detail::kBottomHeight, w, retailcartview_detail::kBottomHeight);
    const int topBottom = topView->geometry().bottom() + 1;
    tableView->setGeometry(retailcartview_detail::kSideInset, topBottom, std::max(0, w - 2 * retailcartview_detail::kSideInset),
                           std::max(0, bottomView->y() - topBottom));
    // The member and purchasing areas share one place, aligned with the table's right edge.
    const int areaRight = w - retailcartview_detail::kSideInset;
    memberBgView->setGeometry(areaRight - memberBgView->width(), 0, memberBgView->width(), h);
    noSaleBgView->setGeometry(areaRight - noSaleBgView->width(), 0, noSaleBgView->width(), h);
    const int scanRight = scanButton->geometry().right() + 1;
    if (searchView)
        searchView->setGeometry(scanRight + 20, scanButton->y(),
                                std::max(0, memberBgView->x() - 20 - (scanRight + 20)), scanButton->height());
    // The pay retailcartview_detail::view is as high as the bar and reaches 10 past its lower edge.
    receiptView->setGeometry(w - 24 - 250, 10, 250, retailcartview_detail::kBottomHeight);
    clearView->setGeometry(receiptView->x() - 30 - 140, receiptView->y(), 140, receiptView->height());

    const int mw = memberBgView->width();
    chooseMemberView->setGeometry(0, 0, mw - 90, retailcartview_detail::kTopHeight);
    chooseMemberLabel->setGeometry(10, 0, mw - 160, retailcartview_detail::kTopHeight);
    chooseMemberButton->setGeometry(mw - 150, 20, 50, 50);
    memberView->setGeometry(0, 0, mw - 90, retailcartview_detail::kTopHeight);
    memberButton->setGeometry(mw - 150, 20, 50, 50);
    memberNameLabel->setGeometry(10, 5, mw - 160, 26);
    memberPointLabel->setGeometry(10, 31, mw - 160, 26);
    memberBalanceLabel->setGeometry(10, 57, mw - 160, 26);
    couponButton->setGeometry(mw - 90, 20, 50, 50);
    couponButtonImageView->setGeometry(5, 5, 40, 40);
    couponQuantityLabel->setGeometry(mw - 40, 20, 36, 50);
    const int nw = noSaleBgView->width();
    printLabelBgView->setGeometry(0, 20, nw, 50);
    printLabelButton->setGeometry(0, 0, nw, 50);
    printLabelImageView->setGeometry(20, 10, 30, 30);
    printLabelLabel->setGeometry(60, 0, nw - 80, 50);

    const int tw = totalView->width();
    quantityTitleLabel->setGeometry(0, 8, 60, 30);
    quantityLabel->setGeometry(60, 8, 60, 30);
    amountTitleLabel->setGeometry(120, 8, 60, 30);
    amountLabel->setGeometry(180, 8, 80, 30);
    promotionTitleLabel->setGeometry(260, 8, 50, 30);
    promotionLabel->setGeometry(310, 8, std::max(0, tw - 310), 30);
    taxFeeView->setGeometry(0, 42, 190, 30);
    taxFeeTitleLabel->setGeometry(0, 0, 60, 30);
    taxFeeLabel->setGeometry(60, 0, 130, 30);
    serviceFeeView->setGeometry(200, 42, 190, 30);
    serviceFeeTitleLabel->setGeometry(0, 0, 60, 30);
    serviceFeeLabel->setGeometry(60, 0, 130, 30);
    amountTitleLabelForNoSale->setGeometry(0, 20, 80, 40);
    amountLabelForNoSale->setGeometry(80, 20, 300, 40);
    clearButton->setGeometry(clearView->rect());
    clearLabel->setGeometry(clearView->rect());
    receiptButton->setGeometry(receiptView->rect());
    receiptTitleLabel->setGeometry(20, 0, 100, receiptView->height() - 20);
    receiptLabel->setGeometry(120, 0, 110, receiptView->height() - 20);
}

void VQNRetailShoppingCartView::reloadTable()
{
    ++reloads_;
    tableView->reloadData();
    const int rows = tableView->numberOfRowsInSection(0);
    if (rows > 0) {
        tableView->layoutIfNeeded();
        tableView->scrollToRowAtIndexPath(IndexPath::forRow(rows - 1, 0), platform::ui::TableViewScrollPosition::Bottom,
                                          true);
    }
}

// ---- Number pad ----

void VQNRetailShoppingCartView::addSmallDigitalKeyboardToTextField(VQTextField* textField, const IndexPath& indexPath)
{
    if (!textField || !tableView)
        return;
    const QRectF row = tableView->rectForRowAtIndexPath(indexPath);
    const double rowY = tableView->contentView()->mapTo(this, row.topLeft().toPoint()).y();
    const double panelY = y();
    auto* emptyInput = new QWidget;
    emptyInput->resize(0, 0);
    auto* keyboard = platform::ui::instantiateFromNib<VQNSmallDigitalKeyboardView>();
    keyboard->addOKButton();
    keyboard->setDelegate(this);
    const double centerX =
        textField->mapTo(tableView, QPointF(textField->width() / 2.0, 0).toPoint()).x() - 25;
    double centerY = 0;
    qint64 direction = VQNSmallDigitalKeyboardView::ArrowUp;
    if (rowY > kKeyboardAboveRowY) {
        centerY = panelY + rowY - 50 - keyboard->height() / 2.0;
        direction = VQNSmallDigitalKeyboardView::ArrowDown;
    } else {
        centerY = panelY + rowY - 20 + keyboard->height() / 2.0;
    }
    platform::ui::TextFieldDelegate* owner = textField->delegate();
    keyboard->addSmallDigitalKeyboardView(textField, this, QPointF(centerX, centerY), direction,
                                          keyboard->width() / 2.0 + 50);
    // The pad would take over the field's delegate; the line's stepper keeps
    // it, so that its end of editing still reaches the view model (which
    // removes the pad), and the pad follows the field's editing instead.
    textField->setDelegate(owner);
    const QPointer<VQNSmallDigitalKeyboardView> pad(keyboard);
    const QPointer<VQTextField> field(textField);
    connect(textField, &platform::ui::TextField::editingDidBegin, keyboard, [pad, field] {
        if (pad && field)
            pad->textFieldDidBeginEditing(field);
    });
    connect(textField, &platform::ui::TextField::editingDidEnd, keyboard, [pad, field] {
        if (pad && field)
            pad->textFieldDidEndEditing(field);
    });
    keyboard->setParent(this);
    keyboard->hide();
    textField->setInputView(emptyInput);
    // The field asks for its pad as it begins editing, so the pad shows now.
    if (textField->isEditing())
        keyboard->textFieldDidBeginEditing(textField);
    // A holder stored before is replaced; the retailcartview_detail::view model removes its pad.
    auto holder = std::make_shared<VQNDigitalKeyboardControl>();
    holder->textField = textField;
    holder->indexPath = indexPath;
    holder->smallDigitalKeyboardView = keyboard;
    digitalKeyboardControl = holder;
}

void VQNRetailShoppingCartView::removeSmallDigitalKeyboard()
{
    if (!digitalKeyboardControl)
        return;
    if (VQNSmallDigitalKeyboardView* keyboard = digitalKeyboardControl->smallDigitalKeyboardView) {
        keyboard->setDelegate(nullptr);
        keyboard->hide();
        keyboard->deleteLater();
    }
    digitalKeyboardControl->smallDigitalKeyboardView = nullptr;
    digitalKeyboardControl.reset();
}

void VQNRetailShoppingCartView::okOnSmallDigitalKeyboardView()
{
    removeSmallDigitalKeyboard();
}

void VQNRetailShoppingCartView::willTransitionToSize(const QSize&)
{
    // Ending the edit hides the pad; the holder stays until the next removal.
    if (digitalKeyboardControl)
        digitalKeyboardControl->dismiss();
}

// ---- Message centre ----

void VQNRetailShoppingCartView::message()
{
    cartpanel::toggleNotificationCenter(this);
}

void VQNRetailShoppingCartView::popupNotificationCenterViewWithMessageButtonCenterX(double centerX)
{
    cartpanel::showNotificationCenter(this, centerX);
}

void VQNRetailShoppingCartView::dismissNotificationCenterView()
{
    cartpanel::dismissNotificationCenter(notificationCenterView);
}

// ---- Table ----

int VQNRetailShoppingCartView::numberOfSectionsInTableView(TableView*)
{
    return 1;
}

int VQNRetailShoppingCartView::numberOfRowsInSection(TableView* table, int section)
{
    return listAdapter_ ? listAdapter_->numberOfRowsInSection(table, section) : 0;
}

platform::ui::TableViewCell* VQNRetailShoppingCartView::cellForRowAtIndexPath(TableView* table, const IndexPath& path)
{
    return listAdapter_ ? listAdapter_->cellForRowAtIndexPath(table, path) : nullptr;
}

std::optional<qreal> VQNRetailShoppingCartView::heightForRowAtIndexPath(TableView* table, const IndexPath& path)
{
    return listAdapter_ ? listAdapter_->heightForRowAtIndexPath(table, path) : std::optional<qreal>(0);
}

std::optional<qreal> VQNRetailShoppingCartView::heightForHeaderInSection(TableView* table, int section)
{
    return listAdapter_ ? listAdapter_->heightForHeaderInSection(table, section) : std::optional<qreal>(0);
}

QWidget* VQNRetailShoppingCartView::viewForHeaderInSection(TableView* table, int section)
{
    return listAdapter_ ? listAdapter_->viewForHeaderInSection(table, section) : nullptr;
}

void VQNRetailShoppingCartView::didSelectRowAtIndexPath(TableView* table, const IndexPath& path)
{
    if (listAdapter_)
        listAdapter_->didSelectRowAtIndexPath(table, path);
}

QString VQNRetailShoppingCartView::titleForDeleteConfirmationButton() const
{
    return VQInternationalControl::localizedText(QStringLiteral("删除"));
}
