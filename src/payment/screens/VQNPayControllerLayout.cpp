// The pay screen's build step: the top bar and its controls, the content
// area, the combined-payment box and the grid of offered pay methods.
#include "payment/screens/VQNPayController.h"

#include "account/VQNTradeVersionControl.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/screens/VQViewManager.h"
#include "fees/VQNUniversalPayMethod.h"
#include "foundation/screens/VQDrawLine.h"
#include "payment/pay/VQNPayViewModel.h"
#include "payment/screens/PayScreenText.h"
#include "payment/screens/VQNPaymentCell.h"
#include "platform/uikit/CollectionViewFlowLayout.h"
#include "ui/bars/VQTopView.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/base/VQNCollectionViewFlowLayout.h"
#include "ui/fields/VQNCheckBox.h"
#include "ui/fields/VQTextField.h"

#include <QButtonGroup>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

using payscreen::tr;

void VQNPayController::initUI()
{
    if (!VQUserConfigAssist::isSelectShoppingCard())
        shoppingCardButton->hide();
    initTopView();
    contentWidth_ = VQUserConfigAssist::isZQVVIPCard() ? 800 : 700;
    initMultipleSelectPaymentControl();
    initPaymentView();
    buttonSizeToFit();
    printRecButton->setVisible(VQNTradeVersionControl::isRepastVersion());
    printRecButton->setText(tr("打印预结单"));
    place();
}

void VQNPayController::initTopView()
{
    QPointer<VQNPayController> self(this);
    VQTopView* bar = VQTopView::addTopViewToView(
        navigationView, tr("收款"),
        [self] {
            if (self)
                self->back();
        },
        [] {});
    if (!bar)
        return;
    bar->hideTitle(true);
    VQNPayViewModel* model = viewModel();
    if (!(model->posScanClientOnSelpHelp || model->isReservationDepositReceiptPrepayAount() || onlineOrder))
        initTopControl();
    bar->hideLeftTitle(false);
    topView = bar;
}

void VQNPayController::initTopControl()
{
    drawControlLineOnTopView();
    QList<QWidget*> controls;
    if (VQOptionDao::statusForKey(QStringLiteral("vq_display_tablet_no_setting"), false)) {
        markView->show();
        controls << markView;
    }
    const bool delivery = VQOptionDao::statusForKey(QStringLiteral("vq_display_point_send_type_setting"), false);
    if (delivery) {
        auto* control = new QWidget(navigationView);
        control->setObjectName(QStringLiteral("pointSendTypeControl"));
        control->setGeometry(300, 10, 240, 40);
        control->setAutoFillBackground(true);
        control->setStyleSheet(QStringLiteral(
            "#pointSendTypeControl{background:white}"
            "QPushButton{background:white;color:#666666;border:1px solid rgb(24,155,202);font-size:20px}"
            "QPushButton:checked{background:rgb(24,155,202);color:white}"));
        auto* row = new QHBoxLayout(control);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* group = new QButtonGroup(control);
        group->setExclusive(true);
        const QStringList items = VQNPayViewModel::pointSendTypes();
        for (int i = 0; i < items.size(); ++i) {
            auto* item = new QPushButton(items.at(i), control);
            item->setObjectName(QStringLiteral("pointSendType%1").arg(i));
            item->setCheckable(true);
            item->setChecked(i == 0);
            item->setFocusPolicy(Qt::NoFocus);
            row->addWidget(item);
            group->addButton(item, i);
        }
        QPointer<VQNPayController> self(this);
        connect(group, &QButtonGroup::idClicked, control, [self](int index) {
            if (self)
                self->didSelectPointSendType(index);
        });
        control->show();
        pointSendTypeControl = control;
        controls << control;
    }
    guiderView->show();
    controls << guiderView;
    placeTopControlWithControls(controls);
}

void VQNPayController::didSelectPointSendType(int index)
{
    VQNPayViewModel* model = viewModel();
    const QStringList items = VQNPayViewModel::pointSendTypes();
    if (index < 0 || index >= items.size())
        return;
    if (index == 0) {
        model->spendOutStore = 0;
        model->ticketDeliveryTypeId = 3;
    } else {
        model->spendOutStore = 1;
        model->ticketDeliveryTypeId = index;
    }
    model->pointSendType = items.at(index);
}

void VQNPayController::placeTopControlWithControls(const QList<QWidget*>& controls)
{
    if (controls.isEmpty())
        return;
    placingTopControls_ = true;
    topControls_.clear();
    const qreal barWidth = navigationView->width();
    const qreal barHeight = navigationView->height();
    qreal taken = 120;
    for (QWidget* control : controls) {
        topControls_ << control;
        // The delivery-kind control is stretched between its neighbours below;
        // it is placed with its own width, so placing again moves nothing.
        if (control == pointSendTypeControl.data())
            control->resize(240, control->height());
        const qreal w = control->width();
        const QPointF centre(barWidth - taken - w / 2.0, barHeight / 2.0);
        control->move(qRound(centre.x() - w / 2.0), qRound(centre.y() - control->height() / 2.0));
        taken += w + 20;
    }
    // The delivery-kind control sits between the guider and the mark number;
    // without that control the pre-statement button takes the guider's left.
    const QRect guider = guiderView->geometry();
    if (pointSendTypeControl) {
        const int left = guider.right() + 1 + 10;
        const int right = !markView->isHidden() ? markView->geometry().left() - 10 : left + 240;
        pointSendTypeControl->setGeometry(left, guider.top(), qMax(0, right - left), guider.height());
    } else if (!guiderView->isHidden()) {
        printRecButton->setGeometry(guider.left() - 10 - 120, guider.top(), 120, guider.height());
    }
    placingTopControls_ = false;
}

void VQNPayController::drawControlLineOnTopView()
{
    const unsigned all = VQDrawLineDirectionTop | VQDrawLineDirectionLeft | VQDrawLineDirectionBottom
        | VQDrawLineDirectionRight;
    const QColor line(0, 0, 0, qRound(255 * 0.1));
    VQDrawLine::drawLineToView(guiderView, all, line, 1);
    VQDrawLine::drawLineToView(markView, all, line, 1);
}

void VQNPayController::initMultipleSelectPaymentControl()
{
    configCheckBox();
}

void VQNPayController::configCheckBox()
{
    auto* box = VQViewManager::loadViewOfClass<VQNCheckBox>();
    if (!box)
        return;
    QPointer<VQNPayController> self(this);
    QPointer<VQNCheckBox> weakBox(box);
    box->initCheckBoxWithFrame(QRect(30, 10, 120, 50), tr("组合支付"), QColor(0x66, 0x66, 0x66), Qt::transparent,
                               QColor(0xcc, 0xcc, 0xcc), false, [self, weakBox](bool on) {
                                   if (!self || !weakBox)
                                       return;
                                   VQNPayViewModel* model = self->viewModel();
                                   if (on && !model->isOpenMultiselect()) {
                                       weakBox->setCheckBoxOn(false);
                                       return;
                                   }
                                   if (self->paymentCollectionView)
                                       self->paymentCollectionView->allowsMultipleSelection(on);
                                   model->clearMemberPointExchangeMoneyDatas();
                                   model->clearPrepaidCardListExchangeMoneyDatas();
                                   model->didTapCheckBox(on);
                                   model->processCashPaymentUseManual();
                                   if (self->firstPaymentTextField)
                                       self->firstPaymentTextField->becomeFirstResponder();
                               });
    box->setParent(multipleSelectPaymentView);
    box->setGeometry(30, 10, 120, 50);
    box->show();
    checkBox = box;
}

void VQNPayController::initPaymentView()
{
    auto* grid = new VQNCollectionView(QRect(160, 10, 700, 50), multipleSelectPaymentView);
    grid->setObjectName(QStringLiteral("paymentCollectionView"));
    grid->setAutoFitContentSize(true);
    grid->setCellClass<VQNPaymentCell>();
    grid->setCellReuseIdentifier(QStringLiteral("%1ID").arg(QLatin1String("VQNPaymentCell")));
    auto layout = std::make_shared<VQNCollectionViewFlowLayout>();
    layout->setScrollDirection(platform::ui::CollectionViewFlowLayout::ScrollDirection::Horizontal);
    layout->setSectionInset(platform::ui::EdgeInsets{});
    layout->setItemSize(QSizeF(100, 50));
    layout->setMinimumLineSpacing(10);
    layout->setMinimumInteritemSpacing(10);
    grid->setFlowLayout(layout);
    // The row overflows the vertical insets: the tiles keep their 50 points
    // in a strip of 50.
    grid->setItemEdgeInsets(platform::ui::EdgeInsets{0, 10, 0, 10});
    VQNCollectionView::ModelList models;
    for (const auto& method : viewModel()->totalVariablePayMethodList())
        models << method;
    grid->setModelList(models);
    QPointer<VQNPayController> self(this);
    grid->didSelectCompletionBlock = [self](VQNCollectionView*, const platform::ui::IndexPath& path) {
        if (self)
            self->viewModel()->selectAtIndexPath(path);
    };
    grid->didDeselectCompletionBlock = [self](VQNCollectionView* view, const platform::ui::IndexPath& path) {
        if (!self)
            return;
        self->viewModel()->isRefrshPromotion = true;
        self->viewModel()->didDeselectAtIndexPath(path);
        if (view)
            view->reloadData();
    };
    grid->setupCollectionView();
    grid->show();
    paymentCollectionView = grid;
}
