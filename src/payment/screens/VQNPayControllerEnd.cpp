// The pay screen's view model, its callbacks, leaving the screen and the end
// of a payment.
#include "payment/screens/VQNPayController.h"

#include "account/VQNTradeVersionControl.h"
#include "sale/main/screens/VQNMainController.h"
#include "sale/retail/screens/VQNRetailMainController.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserOption.h"
#include "core/options/VQUserOptionDao.h"
#include "members/VQMember.h"
#include "members/screens/VQNMemberController.h"
#include "members/screens/VQNMemberInputPasswordController.h"
#include "members/screens/VQNMemberSearchController.h"
#include "payment/VQPayInfo.h"
#include "payment/pay/VQNPayViewModel.h"
#include "payment/screens/PayScreenText.h"
#include "payment/screens/VQNThirdPartyPayOperationController.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/NavigationController.h"
#include "sale/order/VQOrderManager.h"
#include "sale/order/VQTabletNOManager.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/fields/VQTextField.h"

#include <QJsonValue>

using payscreen::tr;

VQNPayViewModel* VQNPayController::viewModel()
{
    if (viewModel_)
        return viewModel_;
    auto* model = new VQNPayViewModel(this);
    model->isRefundMode = isRefundMode;
    model->orderManager = orderManager;
    model->onlineOrder = onlineOrder;
    model->reservationDeposit = reservationDeposit;
    model->reservationDepositOperType = reservationDepositOperType;
    model->navController = navigationController();
    model->addReservationDepositCompletionBlock = addReservationDepositCompletionBlock;
    wireViewModel(*model);
    model->initViewModel();
    viewModel_ = model;
    return viewModel_;
}

void VQNPayController::wireViewModel(VQNPayViewModel& model)
{
    // Every callback holds the screen weakly: one that finds it gone does nothing.
    QPointer<VQNPayController> self(this);
    model.selectPaymentCollectionViewAtIndexPathBlock = [self](const platform::ui::IndexPath& path) {
        if (self && self->paymentCollectionView)
            self->paymentCollectionView->selectItemAtIndexPath(path.row());
    };
    model.selectPaymentCollectionViewOnlyRefreshUIAtIndexPathBlock = [self](const platform::ui::IndexPath& path) {
        if (self && self->paymentCollectionView)
            self->paymentCollectionView->selectItemOnlyRefreshUIAtIndexPath(path.row());
    };
    model.reloadPaymentCollectionViewAtIndexPathsBlock = [self](const QList<platform::ui::IndexPath>& paths) {
        if (self && self->paymentCollectionView)
            self->paymentCollectionView->reloadItemsAtIndexPaths(paths);
    };
    model.selectMemberBlock = [self] {
        if (!self)
            return;
        VQNPayViewModel* vm = self->viewModel();
        if (vm->thirdPayRequest)
            self->alert(tr("已选会员码，无法选择会员"));
        else if (vm->zqvCardCouponPayRequest)
            self->alert(tr("已选墨川卡，无法选择会员"));
        else
            self->selectMember();
    };
    model.thirdPartyPayOperationBlock = [self](const std::shared_ptr<VQNThirdPartyPayPlus>& pay,
                                               std::function<void(bool)> completion) {
        if (self)
            self->thirdPartyPayOperation(pay, std::move(completion));
    };
    model.tyroPayOperationBlock = [self](const std::shared_ptr<VQNThirdPartyPayPlus>&, std::function<void(bool)>) {
        if (self)
            self->cancelAllResignFirstResponder();
    };
    model.popupPasswordControllerBlock = [self](const std::shared_ptr<VQMember>& member) {
        if (self)
            self->popupPasswordController(member);
    };
    model.userZqvCardBlock = [] {
        // Which function buttons apply comes with the function buttons' handling.
    };
    model.payCompleteBlock = [self] {
        if (!self)
            return;
        self->payComplete();
        VQTabletNOManager::todayTableNoPlus();
    };
    model.pushIntoMemberControllerBlock = [self](const std::shared_ptr<VQMember>& member) {
        if (self)
            self->pushMemberController(member);
    };
    model.enableReceiveAmountTextFieldBlock = [self](bool enable) {
        if (!self)
            return;
        self->cancelAllResignFirstResponder();
        VQTextField* field = enable ? self->receiveAmountTextField.data() : self->additionalTextField.data();
        if (field)
            field->becomeFirstResponder();
    };
    model.enableTextFieldBlock = [self](unsigned count) {
        if (!self)
            return;
        self->cancelAllResignFirstResponder();
        VQTextField* field = count == 1 ? self->firstPaymentTextField.data()
            : count == 2                ? self->secondPaymentTextField.data()
                                        : nullptr;
        if (field)
            field->becomeFirstResponder();
    };
    model.popupChangeAndUnloadingBlock = [self](const platform::Decimal&) {
        // The change-into-balance popup opens from here once it is built.
        if (self)
            self->cancelAllResignFirstResponder();
    };
    model.dismissSubViewsBlock = [self] {
        if (self)
            self->dismissSubViews();
    };
    model.subPaymentViewShowBlock = [self](const platform::Decimal&, const VQNPayViewModel::Payments&,
                                           std::function<void(bool, const VQNPayViewModel::Payments&)>) {
        // The sub-payment popup opens from here once it is built.
        if (self)
            self->cancelAllResignFirstResponder();
    };
    model.cancelAllResignFirstResponderBlock = [self] {
        if (self)
            self->cancelAllResignFirstResponder();
    };
}

// ---- Leaving ----

void VQNPayController::back()
{
    if (onlineOrder) {
        alert(tr("网单不允许返回"));
        return;
    }
    if (orderManager) {
        if (VQUserConfigAssist::isSelectShoppingCard()) {
            orderManager->setCustomerShoppingCardList(std::nullopt);
            orderManager->maxShoppingCardCostList.reset();
            orderManager->lastShoppingCardCostList.reset();
        }
        orderManager->closeMemberDiscount = false;
    }
    if (backFromPayControllerBlock)
        backFromPayControllerBlock();
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

bool VQNPayController::balanceKeepWindow() const
{
    const auto option = VQUserOptionDao::getUserOption();
    return option && option->balanceKeepWindow != 0;
}

void VQNPayController::payComplete()
{
    if (balanceKeepWindow())
        payCompleteForKeepWindow();
    else
        backToMainController();
}

void VQNPayController::payCompleteForKeepWindow()
{
    viewModel()->additionalTextFieldBecomeFirstResponder.set(true);
    if (payCompleteBlock)
        payCompleteBlock(true);
}

void VQNPayController::backToMainController()
{
    dismissDigitalKeyboard();
    if (payCompleteBlock)
        payCompleteBlock(false);
    const QMetaObject& target = popToViewController ? *popToViewController
        : VQNTradeVersionControl::isDiningVersionDisplayType() ? VQNMainController::staticMetaObject
                                                               : VQNRetailMainController::staticMetaObject;
    popToViewControllerOfClass(target, true);
}

void VQNPayController::dismissSubViews()
{
    for (const QPointer<VQTextField>& field : digitalKeyboardTextFields)
        if (field)
            field->setEnabled(false);
    completePayState = true;
}

// ---- What the view model's callbacks open ----

void VQNPayController::selectMember()
{
    auto* search = new VQNMemberSearchController;
    search->backToClass = &VQNPayController::staticMetaObject;
    QPointer<VQNPayController> self(this);
    search->refreshMemberDataIntoOrderBlock =
        [self](const std::shared_ptr<VQMember>& member, const ShoppingCards& cards, const Coupons& coupons,
               const PassProducts& passes) {
            if (!self)
                return;
            if (self->orderManager)
                self->orderManager->member = member;
            if (self->selectMemberOnPayBlock)
                self->selectMemberOnPayBlock(member, cards, coupons, passes);
            VQNPayViewModel* vm = self->viewModel();
            vm->processTotalAmountTextFieldEnable();
            if (vm->info)
                vm->totalAmountText.set(vm->info->originalAmount.stringValue());
            vm->refreshCustomerPointExchangeUI();
        };
    search->backFromMemberSearchControllerBlock = [self] {
        if (!self)
            return;
        VQNPayViewModel* vm = self->viewModel();
        bool onlyDebit = false;
        std::int64_t debitRow = -1;
        vm->isOnlyDebitPayMethodWithComplete([&](bool only, std::int64_t row) {
            onlyDebit = only;
            debitRow = row;
        });
        if (self->paymentCollectionView && debitRow >= 0)
            self->paymentCollectionView->deSelectItemAtIndexPath(debitRow);
        const std::int64_t row = onlyDebit ? vm->lastIndexPathForPayment.row() : vm->getFirstNoDebitIndex();
        if (self->paymentCollectionView)
            self->paymentCollectionView->selectItemAtIndexPath(row);
        vm->processTotalAmountTextFieldEnable();
        vm->refreshCustomerPointExchangeUI();
    };
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->pushViewController(search, true);
    else
        delete search;
}

void VQNPayController::pushMemberController(const std::shared_ptr<VQMember>& member)
{
    auto* detail = new VQNMemberController;
    detail->member = member;
    detail->isOrderMember = true;
    QPointer<VQNPayController> self(this);
    detail->refreshMemberDataIntoOrderBlock = [self](const std::shared_ptr<VQMember>& chosen, const ShoppingCards& cards,
                                                     const Coupons& coupons, const PassProducts& passes) {
        if (!self)
            return;
        if (self->selectMemberOnPayBlock)
            self->selectMemberOnPayBlock(chosen, cards, coupons, passes);
        self->viewModel()->processTotalAmountTextFieldEnable();
        self->viewModel()->refreshCustomerPointExchangeUI();
    };
    detail->updateMemberInfoBlock = [self](const std::shared_ptr<VQMember>& updated) {
        if (!self || !self->orderManager)
            return;
        self->orderManager->member = updated;
        const QString typed = self->discountedAmountTextField ? self->discountedAmountTextField->text() : QString();
        if (!typed.isEmpty())
            self->viewModel()->changeAmountWithDiscountedAmount(typed);
    };
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->pushViewController(detail, true);
    else
        delete detail;
}

void VQNPayController::thirdPartyPayOperation(const std::shared_ptr<VQNThirdPartyPayPlus>& pay,
                                              std::function<void(bool)> completion)
{
    cancelAllResignFirstResponder();
    auto* screen = new VQNThirdPartyPayOperationController;
    screen->thirdPartyPay = pay;
    screen->isDirectScan = !VQOptionDao::statusForKey(QStringLiteral("vq_third_party_payment"), false);
    QPointer<VQNPayController> self(this);
    auto close = [self] {
        if (!self)
            return;
        if (platform::ui::NavigationController* navigation = self->navigationController())
            if (self->thirdPartyPayOperationController
                && navigation->topViewController() == self->thirdPartyPayOperationController.data())
                navigation->popViewController(false);
        self->thirdPartyPayOperationController = nullptr;
    };
    screen->cancelBlock = [self, close] {
        if (!self)
            return;
        self->processViewDidAppear();
        self->viewModel()->isPaying = false;
        close();
    };
    screen->successBlock = [self, close, completion](const QJsonObject& result) {
        if (!self)
            return;
        // Only a result that says paid goes on; without a status the payment
        // is unknown and the cashier confirms again once it is checked.
        const QJsonValue status = result.value(QStringLiteral("payStatus"));
        const bool paid = status.toBool(false) || status.toInt(0) == 1;
        close();
        if (!paid) {
            self->viewModel()->isPaying = false;
            self->alert(tr("支付结果未知，请核实后重新确认"));
            return;
        }
        if (completion)
            completion(true);
    };
    thirdPartyPayOperationController = screen;
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->pushViewController(screen, true);
    else
        delete screen;
}

void VQNPayController::popupPasswordController(const std::shared_ptr<VQMember>& member)
{
    popupInputMemberPasswordWithMember(member, nullptr);
}
