#pragma once

#include "core/screens/VQViewController.h"
#include "platform/decimal/Decimal.h"
#include "platform/uikit/ObservableProperty.h"
#include "platform/uikit/TextFieldDelegate.h"
#include "ui/keypads/VQNDigitalKeyboardViewDelegate.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QJsonObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QWidget;
class VQCustomerPassProduct;
class VQMember;
class VQNCheckBox;
class VQNCollectionView;
class VQNDigitalKeyboardView;
class VQNLocalCoupon;
class VQNMemberInputPasswordController;
class VQNCouponsOnPayController;
class VQNSelectDiscountOnPayController;
class VQPromotionRule;
class VQRemarkInputController;
class VQNPayViewModel;
class VQNReservationDeposit;
class VQNThirdPartyPayOperationController;
class VQNThirdPartyPayPlus;
class VQOrderManager;
class VQProductOrder;
class VQShoppingCard;
class VQTextField;
class VQTopView;

namespace platform::ui {
class NavigationController;
}

// The checkout screen of one order. A sale screen (or the online orders
// screen) sets the inputs and pushes it; the screen shows the amounts and the
// offered pay methods of its view model, turns the cashier's taps into view-model
// operations, and reports the outcome through the four callbacks. Main thread
// only; every callback it hands out holds it weakly.
class VQNPayController : public VQViewController,
                         public VQNDigitalKeyboardViewDelegate,
                         public platform::ui::TextFieldDelegate {
    Q_OBJECT
public:
    using ShoppingCards = QList<std::shared_ptr<VQShoppingCard>>;
    using Coupons = QList<std::shared_ptr<VQNLocalCoupon>>;
    using PassProducts = QList<std::shared_ptr<VQCustomerPassProduct>>;

    explicit VQNPayController(QObject* parent = nullptr);
    ~VQNPayController() override;

    // ---- Inputs, set before the push ----
    bool isRefundMode = false;
    std::shared_ptr<VQOrderManager> orderManager;
    std::shared_ptr<VQProductOrder> onlineOrder;
    std::shared_ptr<VQNReservationDeposit> reservationDeposit;
    std::int64_t reservationDepositOperType = 0;
    // The class of the screen to return to after payment; none: the
    // edition's main screen.
    const QMetaObject* popToViewController = nullptr;
    QPointer<platform::ui::NavigationController> navController;

    std::function<void(const std::shared_ptr<VQMember>&, const ShoppingCards&, const Coupons&, const PassProducts&)>
        selectMemberOnPayBlock;
    std::function<void(bool keepWindow)> payCompleteBlock;
    std::function<void()> backFromPayControllerBlock;
    std::function<void(bool success, const QString& message)> addReservationDepositCompletionBlock;

    // ---- Working state ----
    // The function area's panel: 0 the coupon code, 1 the discount fields.
    // The detail button's image follows it.
    platform::ObservableProperty<std::int64_t> functionType{0};
    bool completePayState = false;
    QString vipCardCode;
    bool isClickZQVAction = false;
    bool isClickZQVCardCoupon = false;
    bool isClickZQVElectronicCard = false;
    bool isClickZQVThirdCoupon = false;

    // Made and wired on the first read; the same object afterwards.
    VQNPayViewModel* viewModel();

    // ---- Operations ----
    void refreshPassProductUI();
    void myBecomeFirstResponder();
    void dismissDigitalKeyboard();
    void cancelAllResignFirstResponder();
    void processViewDidAppear();
    void buttonSizeToFit();
    void dismissRightSlider();
    void initBind();
    void bindActions();
    void bindData();

    // Layout.
    void initUI();
    void initTopView();
    void initTopControl();
    void initMultipleSelectPaymentControl();
    void configCheckBox();
    void initPaymentView();
    void placeTopControlWithControls(const QList<QWidget*>& controls);
    void drawControlLineOnTopView();
    // The delivery-kind control's pick: 0 in the store, 1 delivered, 2 taken away.
    void didSelectPointSendType(int index);

    // Leaving and the end of payment.
    void back();
    bool balanceKeepWindow() const;
    void payComplete();
    void payCompleteForKeepWindow();
    void backToMainController();
    void dismissSubViews();

    // What the view model's callbacks open.
    void selectMember();
    void pushMemberController(const std::shared_ptr<VQMember>& member);
    void thirdPartyPayOperation(const std::shared_ptr<VQNThirdPartyPayPlus>& pay, std::function<void(bool)> completion);
    void popupPasswordController(const std::shared_ptr<VQMember>& member);

    // Keypad.
    void okOnDigitalKeyboardView() override;

    // ---- Bindings, amount fields, price limits and the confirm key ----
    // The fields' delegate: who may edit a price field, the end-of-editing
    // limit checks and the amount fields' character filter.
    bool textFieldShouldBeginEditing(platform::ui::TextField* field) override;
    void textFieldDidEndEditing(platform::ui::TextField* field) override;
    bool shouldChangeCharactersInRange(platform::ui::TextField* field, int start, int length,
                                       const QString& replacement) override;
    // The confirm key's check of the focused price field (none passes).
    bool verifyCanPayWtihTextField(VQTextField* field);
    // The rate goes back to the cashier's lowest rate.
    void refreshDiscountUI();
    void remarksOnDigitalKeyboardView() override;
    void didTapCheckBoxKeyboardView(bool on) override;
    void textFieldEditingDidEnd(VQTextField* field);
    void textFieldDidEndOnExit(VQTextField* field);
    void defaultControlBecomeFirstResponder();
    // The image the detail button shows for the function panel.
    static QString detailButtonImageName(std::int64_t type);

    // ---- Views ----
    QPointer<QWidget> navigationView;
    QPointer<VQTopView> topView;
    QPointer<QWidget> guiderView;
    QPointer<QPushButton> guiderTitleButton;
    QPointer<QPushButton> guiderButton;
    QPointer<QLabel> guiderLabel;
    QPointer<QWidget> markView;
    QPointer<QPushButton> markTitleButton;
    QPointer<QPushButton> markButton;
    QPointer<QLabel> markLabel;
    QPointer<QPushButton> printRecButton;
    // Made only under the delivery-kind option; the bar holds it.
    QPointer<QWidget> pointSendTypeControl;

    QPointer<QWidget> contentDisplayView;
    QPointer<QLabel> totalAmountTitleLabel;
    QPointer<VQTextField> totalAmountTextField;
    QPointer<QWidget> totalAmountLineView;
    QPointer<QLabel> passProductInfoLabel;
    QPointer<QLabel> prepaidCardTitleLabel;

    QPointer<QWidget> functionButtonsView;
    QPointer<QPushButton> couponButton;
    QPointer<QPushButton> discountButton;
    QPointer<QPushButton> prepaidCardButton;
    QPointer<QPushButton> shoppingCardButton;
    QPointer<QPushButton> zqvThirdButton;

    QPointer<QWidget> functionView;
    QPointer<QLabel> discountedAmountTitleLabel;
    QPointer<VQTextField> discountedAmountTextField;
    QPointer<QWidget> couponView;
    QPointer<QLabel> couponTitleLabel;
    QPointer<VQTextField> couponTextField;
    QPointer<QWidget> discountRateView;
    QPointer<QLabel> discountRateTitleLabel;
    QPointer<VQTextField> discountRateTextField;
    QPointer<QPushButton> undoButton;
    QPointer<QPushButton> detailButton;

    QPointer<QLabel> receiveAmountTitleLabel;
    QPointer<QLabel> singlePaymentLabel;
    QPointer<VQTextField> receiveAmountTextField;
    QPointer<QLabel> changeTitleLabel;
    QPointer<QLabel> changeLabel;
    QList<QPointer<QLabel>> currencySignLabels;

    QPointer<QPushButton> usePointButton;
    QPointer<QWidget> pointExchangeMoneyBgView;
    QPointer<QLabel> pointExchangeMoneyTitleLabel;
    QPointer<QWidget> pointExchangeMoneyView;
    QPointer<QLabel> pointExchangeMoneyLabel;

    QPointer<QWidget> multiplePaymentView;
    QPointer<QWidget> firstPaymentView;
    QPointer<QLabel> firstPaymentLabel;
    QPointer<VQTextField> firstPaymentTextField;
    QPointer<QWidget> secondPaymentView;
    QPointer<QLabel> secondPaymentLabel;
    QPointer<VQTextField> secondPaymentTextField;

    QPointer<QWidget> multipleSelectPaymentView;
    QPointer<VQNCheckBox> checkBox;
    QPointer<VQNCollectionView> paymentCollectionView;

    QPointer<QWidget> macPaymentView;
    QPointer<VQNDigitalKeyboardView> singleKeyboardView;
    QList<QPointer<VQTextField>> digitalKeyboardTextFields;

    QPointer<VQTextField> remarksTextField;
    QPointer<VQTextField> additionalTextField;
    QList<QPointer<QAbstractButton>> buttons;

    // Popups and hosted screens, held while shown.
    QPointer<VQNMemberInputPasswordController> memberInputPasswordController;
    QPointer<VQNThirdPartyPayOperationController> thirdPartyPayOperationController;

    // ==== Popups over the pay screen and the promotion coupon rules ====
    // Child-screen popups: blur behind, centred; closing re-applies the
    // pay-method limits.
    void addViewFromController(platform::ui::ViewController* controller);
    void removeViewFromController(platform::ui::ViewController* controller);
    // Fixed whole-order rates, pinned under the function panel.
    void discount();
    void popupFixedDiscountView();
    void dismissFixedDiscountView();
    // The rate the fixed-discount popup hands back (its button title).
    void selectFixedDiscount(const QString& rate);
    // The chosen coupons, pinned under the coupon field.
    void popupCouponDetailView();
    void dismissCouponDetailView();
    void pointExchangeViewTap();
    void popupMemberPointExchangeMoneyController();
    void selectGuider();
    // Member payment password; `completionBlock` runs after a confirmed password.
    void popupInputMemberPasswordWithMember(const std::shared_ptr<VQMember>& member,
                                            std::function<void()> completionBlock);
    void dismissMemberInputPasswordController();
    // Mark and remarks popup; kind 0 both, 1 mark only, 2 remarks only.
    void popupInputMakrRemarksControllerWithType(int type, std::function<void()> completionBlock);
    void dismissInputMakrRemarksUI();
    void inputMark();
    void inputRemarks();
    void setDigitalKeyboardViewCheckBoxOn(bool on);

    // Promotion coupons typed or scanned.
    void validateTextFieldPromotionCoupon();
    void validatePromotionCouponWithCode(const QString& code);
    void processPromotionCouponWithCode(const QString& code, const QJsonObject& promotionCoupon);
    // Whether the chosen coupons keep their rules; a coupon that breaks one is
    // taken out with a message. The record is not read.
    bool canUseCouponJudge(const QJsonObject& coupon = {});
    using PromotionRules = QList<std::shared_ptr<VQPromotionRule>>;
    bool isFitMember(const PromotionRules& rules);
    bool allowLowCash(const PromotionRules& rules);
    bool allowCouponMultilUse(const PromotionRules& rules);
    bool hasFitProduct(const PromotionRules& rules);
    void deleteCouponByRule(const VQPromotionRule& rule);

    QPointer<VQNSelectDiscountOnPayController> selectDiscountOnPayController;
    QPointer<VQNCouponsOnPayController> couponsOnPayController;
    QPointer<VQRemarkInputController> inputMakrRemarksController;
    // ==== end of the popups block ====

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool gestureRecognizerShouldBegin(platform::ui::GestureRecognizer* recognizer) override;

private:
    // ---- Bindings, amount fields, price limits and the confirm key ----
    // The connections a layout file would make: the controller is every
    // field's delegate and hears the editing-ended and return events.
    void connectTextFields();
    // Undone before the screen goes: resigning its fields then hands nothing
    // to the view model and checks nothing.
    void disconnectTextFields();
    // The field's typed texts from now on: the text it holds now is not
    // sent, and a text like the last one sent is dropped.
    void observeTypedText(VQTextField* field, std::function<void(const QString&)> sink);
    void selectAllWhenEditingBegins(VQTextField* field);
    bool isPriceField(const platform::ui::TextField* field) const;
    // A cashier-limit message with the current cashier and the limit.
    QString cashierLimitMessage(const char* format, const std::optional<platform::Decimal>& limit);
    // The confirm key's refusal of a field that holds no usable entry.
    void refuseUnreadableEntry(VQTextField* field);
    // Set while the confirm key re-applies the limits: the field that loses
    // the keyboard then is checked by the confirm key itself.
    bool confirming_ = false;

    void place();
    void wireViewModel(VQNPayViewModel& model);
    void alert(const QString& message) const;

    VQNPayViewModel* viewModel_ = nullptr;
    bool swipeBackOff_ = false;
    bool printReceipt_ = true;
    int contentWidth_ = 700;
    // The top controls as last placed, first rightmost; placed again when the
    // bar changes width.
    QList<QPointer<QWidget>> topControls_;
    bool placingTopControls_ = false;
};
