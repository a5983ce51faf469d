// The pay screen's popups: how they are shown and closed, and what their
// answers change in the view model.
#include "payment/screens/VQNPayController.h"

#include "account/VQCashier.h"
#include "core/screens/VQViewManager.h"
#include "core/screens/ViewHelpers.h"
#include "members/VQMember.h"
#include "members/screens/VQNMemberInputPasswordController.h"
#include "members/screens/VQNMemberPointExchangeMoneyController.h"
#include "payment/VQPayInfo.h"
#include "payment/pay/VQNPayViewModel.h"
#include "payment/popups/screens/VQNCouponsOnPayController.h"
#include "payment/popups/screens/VQNSelectDiscountOnPayController.h"
#include "payment/popups/screens/VQRemarkInputController.h"
#include "payment/screens/PayScreenText.h"
#include "platform/uikit/ViewRemoval.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "staff/VQGuider.h"
#include "staff/screens/VQNSelectGuiderView.h"
#include "ui/fields/VQTextField.h"
#include "ui/keypads/VQNDigitalKeyboardView.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QSet>
#include <QWidget>

#include <charconv>
#include <optional>
#include <string_view>

using payscreen::tr;

namespace {

// The part of the amount that a rate takes off, in percent: 100 minus the
// rate worked out in floating point and kept to six decimals, as the
// allowance has always been computed.
platform::Decimal fixedRateDiscountPart(const platform::Decimal& rate)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, 100.0 - rate.doubleValue(),
                                         std::chars_format::fixed, 6);
    if (ec != std::errc())
        return platform::Decimal::notANumber();
    return platform::Decimal::fromString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

QString cashierLimitText(const std::optional<platform::Decimal>& value)
{
    return value && !value->isNaN() ? value->stringValue() : QString();
}

// `subview`'s frame in the coordinates of `root`.
QRect popupAnchorFrame(QWidget* root, QWidget* subview)
{
    return QRect(subview->mapTo(root, QPoint(0, 0)), subview->size());
}

} // namespace

// ---- Showing and closing ----

void VQNPayController::addViewFromController(platform::ui::ViewController* controller)
{
    if (!controller)
        return;
    QWidget* root = view();
    addChildViewController(controller);
    VQBlurViewControl::addRealTimeBlurViewToView(root);
    QWidget* popup = controller->view();
    foundation::addSubViewInCenter(root, popup);
    popup->raise();
}

void VQNPayController::removeViewFromController(platform::ui::ViewController* controller)
{
    if (!controller)
        return;
    foundation::removeView(viewIfLoaded(), controller->viewIfLoaded());
    controller->removeFromParentViewController();
    releaseWhenOrphaned(controller);
    viewModel()->limitPayments();
}

// ---- Fixed discount ----

void VQNPayController::discount()
{
    if (functionButtonsView)
        functionButtonsView->hide();
    if (couponView)
        couponView->hide();
    if (functionView)
        functionView->show();
    if (discountRateView)
        discountRateView->show();
    functionType.set(1);
    popupFixedDiscountView();
}

void VQNPayController::popupFixedDiscountView()
{
    dismissFixedDiscountView();
    QWidget* root = view();
    auto* popup = new VQNSelectDiscountOnPayController;
    if (const auto info = viewModel()->info; info && info->orderDiscount && !info->orderDiscount->isNaN())
        popup->currDiscount = *info->orderDiscount;
    selectDiscountOnPayController = popup;
    addChildViewController(popup);
    QWidget* panel = popup->view();
    panel->setParent(root);
    const int height = panel->height();
    if (functionView) {
        const QRect anchor = popupAnchorFrame(root, functionView);
        panel->setGeometry(anchor.left(), anchor.bottom() + 1, anchor.width(), height);
    }
    panel->show();
    panel->raise();
    QPointer<VQNPayController> self(this);
    popup->selectDiscountOnPayControllerBlock = [self](const QString& rate) {
        if (self)
            self->selectFixedDiscount(rate);
    };
}

void VQNPayController::dismissFixedDiscountView()
{
    VQNSelectDiscountOnPayController* popup = selectDiscountOnPayController;
    if (!popup)
        return;
    selectDiscountOnPayController = nullptr;
    platform::ui::removeFromSuperview(popup->viewIfLoaded());
    popup->removeFromParentViewController();
    releaseWhenOrphaned(popup);
}

void VQNPayController::selectFixedDiscount(const QString& rateText)
{
    if (rateText.isEmpty()) {
        dismissFixedDiscountView();
        return;
    }
    VQNPayViewModel* model = viewModel();
    const platform::Decimal rate = platform::Decimal::fromString(rateText);
    const platform::Decimal original = model->info ? model->info->originalAmount : platform::Decimal(0);
    const platform::Decimal allowance =
        (original.isNaN() ? platform::Decimal(0) : original).multiply(fixedRateDiscountPart(rate)).divide(platform::Decimal(100));
    const auto cashier = model->currCashier.get();
    const QString name = cashier ? cashier->name : QString();
    const QString code = cashier ? cashier->code : QString();
    if (!model->canModifyDiscount(rate)) {
        alert(payscreen::tr("收银员%1 工号:%2 最低折扣为%3%").arg(name, code, cashierLimitText(model->cashierLowestDiscount)));
        return;
    }
    if (!model->canModifyDiscountPrice(allowance)) {
        alert(payscreen::tr("收银员%1 工号:%2 最高折让价为%3").arg(name, code, cashierLimitText(model->cashierLowestPriceDiscount)));
        return;
    }
    if (discountRateTextField)
        discountRateTextField->setText(rate.stringValue());
    model->changeAmountWithDiscountRate(rateText);
    model->canPay = true;
    model->cancelUsePointExchangeMoneyWithUsePointButtonHidden(false);
    dismissFixedDiscountView();
}

// ---- Coupon list ----

void VQNPayController::popupCouponDetailView()
{
    dismissCouponDetailView();
    QWidget* root = view();
    auto* popup = new VQNCouponsOnPayController;
    couponsOnPayController = popup;
    addChildViewController(popup);
    QWidget* panel = popup->view();
    panel->setParent(root);
    QPointer<VQNPayController> self(this);
    popup->setRerunPromotionBlock([self] {
        if (!self)
            return;
        if (self->firstPaymentTextField)
            self->firstPaymentTextField->becomeFirstResponder();
        self->viewModel()->couponDetail();
    });
    if (couponTextField) {
        const QRect anchor = popupAnchorFrame(root, couponTextField);
        panel->setGeometry(anchor.left(), anchor.bottom() + 1, panel->width(), panel->height());
    }
    panel->show();
    panel->raise();
}

void VQNPayController::dismissCouponDetailView()
{
    VQNCouponsOnPayController* popup = couponsOnPayController;
    if (!popup)
        return;
    couponsOnPayController = nullptr;
    platform::ui::removeFromSuperview(popup->viewIfLoaded());
    popup->removeFromParentViewController();
    releaseWhenOrphaned(popup);
}

// ---- Points to money ----

void VQNPayController::pointExchangeViewTap()
{
    popupMemberPointExchangeMoneyController();
}

void VQNPayController::popupMemberPointExchangeMoneyController()
{
    VQNPayViewModel* model = viewModel();
    if (!model->localCustomerPointExchangeAmount) {
        alert(payscreen::tr("您还没有选择会员"));
        return;
    }
    cancelAllResignFirstResponder();
    auto* popup = new VQNMemberPointExchangeMoneyController;
    popup->member = orderManager ? orderManager->getMember() : nullptr;
    if (model->info)
        popup->orderTotalAmount = model->info->amount.add(model->info->customerPointExchange);
    popup->pointExchangeAmount = model->memberPointExchange;
    popup->amountToExchange = model->memberPointExchangeAmount;
    QPointer<VQNPayController> self(this);
    QPointer<VQNMemberPointExchangeMoneyController> weak(popup);
    popup->cancelBlock = [self, weak] {
        if (self)
            self->removeViewFromController(weak);
    };
    popup->cancelUsePointExchangeMoneyBlock = [self, weak] {
        if (!self)
            return;
        self->removeViewFromController(weak);
        self->viewModel()->cancelUsePointExchangeMoneyWithUsePointButtonHidden(false);
    };
    popup->okBlock = [self, weak](const platform::Decimal& point, const platform::Decimal& amount) {
        if (!self)
            return;
        self->removeViewFromController(weak);
        self->viewModel()->okUsePointExchangeMoneyWithPoint(point, amount);
    };
    addViewFromController(popup);
}

// ---- Guider ----

void VQNPayController::selectGuider()
{
    cancelAllResignFirstResponder();
    auto* picker = VQViewManager::loadViewOfClass<VQNSelectGuiderView>();
    if (!picker)
        return;
    QPointer<VQNPayController> self(this);
    QPointer<VQNSelectGuiderView> weak(picker);
    auto close = [self, weak] {
        if (!self)
            return;
        foundation::removeView(self->viewIfLoaded(), weak);
        self->viewModel()->limitPayments();
    };
    picker->initWithCancelBlock(
        close,
        [self, close](const std::shared_ptr<VQGuider>& guider) {
            if (!self)
                return;
            self->viewModel()->selectGuider(guider);
            close();
        },
        viewModel()->fetchGuider());
    QWidget* root = view();
    VQBlurViewControl::addRealTimeBlurViewToView(root);
    foundation::addSubViewInCenter(root, picker);
    picker->raise();
}

// ---- Member payment password ----

void VQNPayController::popupInputMemberPasswordWithMember(const std::shared_ptr<VQMember>& member,
                                                          std::function<void()> completionBlock)
{
    cancelAllResignFirstResponder();
    auto* popup = new VQNMemberInputPasswordController;
    QPointer<VQNPayController> self(this);
    popup->initViewWithMember(
        member,
        [self] {
            if (!self)
                return;
            self->dismissMemberInputPasswordController();
            VQNPayViewModel* model = self->viewModel();
            model->limitPayments();
            self->memberInputPasswordController = nullptr;
            // The checkout stops here; the next confirm starts it again.
            model->isPaying = false;
        },
        [self, completionBlock](const QString&) {
            if (!self)
                return;
            self->dismissMemberInputPasswordController();
            VQNPayViewModel* model = self->viewModel();
            model->isConfirmMoneyPayPassword = true;
            model->limitPayments();
            model->hasPopupMemberInputPasswordController = true;
            model->processMemberPasswordPay();
            if (completionBlock)
                completionBlock();
            if (self)
                self->memberInputPasswordController = nullptr;
        });
    memberInputPasswordController = popup;
    addViewFromController(popup);
}

void VQNPayController::dismissMemberInputPasswordController()
{
    VQNMemberInputPasswordController* popup = memberInputPasswordController;
    if (!popup)
        return;
    foundation::removeView(viewIfLoaded(), popup->viewIfLoaded());
    popup->removeFromParentViewController();
    releaseWhenOrphaned(popup);
}

// ---- Mark, remarks and ticket tags ----

void VQNPayController::popupInputMakrRemarksControllerWithType(int type, std::function<void()> completionBlock)
{
    dismissInputMakrRemarksUI();
    cancelAllResignFirstResponder();
    VQNPayViewModel* model = viewModel();
    auto* popup = new VQRemarkInputController;
    popup->mark = model->mark.get();
    popup->remarks = model->remarks.value_or(QString());
    popup->inputMakrRemarksType = type;
    if (orderManager && orderManager->getOrder())
        popup->selectedTagUidList = orderManager->getOrder()->userTicketTagUidList.value_or(QList<std::int64_t>());
    addChildViewController(popup);
    QPointer<VQNPayController> self(this);
    const bool startsCheckout = static_cast<bool>(completionBlock);
    popup->cancelBlock = [self, startsCheckout] {
        if (!self)
            return;
        self->dismissInputMakrRemarksUI();
        VQNPayViewModel* vm = self->viewModel();
        vm->limitPayments();
        // Closed instead of confirmed: the checkout does not start.
        if (startsCheckout)
            vm->isPaying = false;
    };
    popup->okBlock = [self, completionBlock](std::int64_t, const QString& mark, const QString& remarks,
                                             const QList<std::int64_t>& tagUids) {
        if (!self)
            return;
        VQNPayViewModel* vm = self->viewModel();
        vm->mark.set(mark);
        vm->remarks = remarks;
        self->dismissInputMakrRemarksUI();
        vm->limitPayments();
        vm->processTicketTagsWithTagUids(tagUids);
        if (completionBlock)
            completionBlock();
    };
    QWidget* root = view();
    VQBlurViewControl::addRealTimeBlurViewToView(root);
    QWidget* panel = popup->view();
    panel->setParent(root);
    panel->setGeometry((root->width() - panel->width()) / 2, (root->height() - panel->height()) / 2 - 120,
                       panel->width(), panel->height());
    panel->show();
    panel->raise();
    popup->setFirstResponder();
    inputMakrRemarksController = popup;
}

void VQNPayController::dismissInputMakrRemarksUI()
{
    VQRemarkInputController* popup = inputMakrRemarksController;
    if (!popup)
        return;
    inputMakrRemarksController = nullptr;
    foundation::removeView(viewIfLoaded(), popup->viewIfLoaded());
    popup->removeFromParentViewController();
    releaseWhenOrphaned(popup);
}

void VQNPayController::inputMark()
{
    popupInputMakrRemarksControllerWithType(VQRemarkInputController::MarkOnly, nullptr);
}

void VQNPayController::inputRemarks()
{
    popupInputMakrRemarksControllerWithType(VQRemarkInputController::RemarksOnly, nullptr);
}

// ---- Print-receipt check box ----

void VQNPayController::setDigitalKeyboardViewCheckBoxOn(bool on)
{
    // The keypads serving the amount fields, and the screen's own keypad that
    // types into whichever field has the focus.
    QSet<VQNDigitalKeyboardView*> keypads;
    for (const QPointer<VQTextField>& field : digitalKeyboardTextFields)
        if (field)
            if (auto* keypad = qobject_cast<VQNDigitalKeyboardView*>(field->inputView()))
                keypads.insert(keypad);
    if (singleKeyboardView)
        keypads.insert(singleKeyboardView.data());
    for (VQNDigitalKeyboardView* keypad : keypads)
        keypad->setCheckBoxOn(on);
}
