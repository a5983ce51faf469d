// The pay screen: its inputs, its life cycle and the views it is made of.
#include "payment/screens/VQNPayController.h"

#include "core/database/VQOptionDao.h"
#include "core/screens/VQViewManager.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "payment/pay/OCPayMethodHelper.h"
#include "payment/pay/VQNPayViewModel.h"
#include "payment/screens/PayScreenText.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/GestureRecognizer.h"
#include "platform/uikit/NavigationController.h"
#include "ui/bars/VQTopView.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/fields/VQNCheckBox.h"
#include "ui/fields/VQTextField.h"
#include "ui/keypads/VQNDigitalKeyboardView.h"

#include <QByteArray>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QWidget>


using payscreen::tr;

namespace {

QPushButton* payScreenButton(QWidget* parent, const char* name, const QString& title = QString())
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* payScreenLabel(QWidget* parent, const char* name, int pointSize = 16)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    label->setFont(font);
    return label;
}

VQTextField* payScreenField(QWidget* parent, const char* name, int pointSize = 18)
{
    auto* field = new VQTextField(parent);
    field->setObjectName(QString::fromLatin1(name));
    QFont font = field->font();
    font.setPointSizeF(pointSize);
    field->setFont(font);
    return field;
}

QWidget* payScreenView(QWidget* parent, const char* name)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QString::fromLatin1(name));
    return view;
}

// A control of the top bar: title button, value label and arrow button side
// by side, the arrow taking what the other two leave; hidden until placed.
struct BarControl {
    QWidget* view;
    QPushButton* title;
    QLabel* label;
    QPushButton* arrow;
};

BarControl barControl(QWidget* parent, const char* name, const QRect& frame, int titleWidth, int labelWidth)
{
    const QByteArray prefix(name);
    auto named = [&prefix](const char* part) { return QByteArray(prefix + part); };
    BarControl control{};
    control.view = payScreenView(parent, named("View").constData());
    control.view->setGeometry(frame);
    control.title = payScreenButton(control.view, named("TitleButton").constData());
    control.title->setGeometry(0, 0, titleWidth, frame.height());
    control.label = payScreenLabel(control.view, named("Label").constData(), 14);
    control.label->setGeometry(titleWidth, 0, labelWidth, frame.height());
    control.arrow = payScreenButton(control.view, named("Button").constData(), QStringLiteral("›"));
    control.arrow->setGeometry(titleWidth + labelWidth, 0, frame.width() - titleWidth - labelWidth, frame.height());
    control.view->hide();
    return control;
}

} // namespace

VQNPayController::VQNPayController(QObject* parent)
    : VQViewController(parent)
{
}

VQNPayController::~VQNPayController()
{
    disconnectTextFields();
    dismissDigitalKeyboard();
}

// ---- Views ----

void VQNPayController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNPayView"));
    view->resize(1024, 768);
    view->setStyleSheet(QStringLiteral("#VQNPayView{background:#f2f2f2}"));

    navigationView = payScreenView(view, "navigationView");
    navigationView->setGeometry(0, 0, 1024, 60);
    navigationView->setStyleSheet(QStringLiteral("#navigationView{background:white}"));
    const BarControl guider = barControl(navigationView, "guider", QRect(560, 10, 200, 40), 70, 100);
    guiderView = guider.view;
    guiderTitleButton = guider.title;
    guiderLabel = guider.label;
    guiderButton = guider.arrow;
    const BarControl mark = barControl(navigationView, "mark", QRect(770, 10, 150, 40), 60, 60);
    markView = mark.view;
    markTitleButton = mark.title;
    markLabel = mark.label;
    markButton = mark.arrow;
    printRecButton = payScreenButton(navigationView, "printRecButton");
    printRecButton->setGeometry(300, 10, 120, 40);

    contentDisplayView = payScreenView(view, "contentDisplayView");
    contentDisplayView->setStyleSheet(QStringLiteral("#contentDisplayView{background:white}"));
    QWidget* content = contentDisplayView;
    totalAmountTitleLabel = payScreenLabel(content, "totalAmountTitleLabel");
    totalAmountTitleLabel->setGeometry(20, 10, 110, 36);
    auto* sign1 = payScreenLabel(content, "totalAmountSignLabel");
    sign1->setGeometry(130, 10, 20, 36);
    totalAmountTextField = payScreenField(content, "totalAmountTextField", 22);
    totalAmountTextField->setGeometry(150, 10, 200, 36);
    totalAmountLineView = payScreenView(content, "totalAmountLineView");
    totalAmountLineView->setGeometry(150, 27, 200, 2);
    totalAmountLineView->setStyleSheet(QStringLiteral("background:#aaaaaa"));
    passProductInfoLabel = payScreenLabel(content, "passProductInfoLabel", 13);
    passProductInfoLabel->setGeometry(360, 10, 160, 18);
    prepaidCardTitleLabel = payScreenLabel(content, "prepaidCardTitleLabel", 13);
    prepaidCardTitleLabel->setGeometry(360, 28, 160, 18);

    functionButtonsView = payScreenView(content, "functionButtonsView");
    functionButtonsView->setGeometry(20, 54, 660, 40);
    couponButton = payScreenButton(functionButtonsView, "couponButton");
    discountButton = payScreenButton(functionButtonsView, "discountButton");
    prepaidCardButton = payScreenButton(functionButtonsView, "prepaidCardButton");
    shoppingCardButton = payScreenButton(functionButtonsView, "shoppingCardButton");
    zqvThirdButton = payScreenButton(functionButtonsView, "zqvThirdButton", QStringLiteral("墨川券"));
    int x = 0;
    for (QPushButton* b : {couponButton.data(), discountButton.data(), prepaidCardButton.data(),
                           shoppingCardButton.data(), zqvThirdButton.data()}) {
        b->setGeometry(x, 0, 120, 40);
        b->setStyleSheet(QStringLiteral("border:1px solid #cccccc;color:#666666"));
        x += 130;
    }
    zqvThirdButton->hide();

    functionView = payScreenView(content, "functionView");
    functionView->setGeometry(20, 100, 660, 44);
    discountedAmountTitleLabel = payScreenLabel(functionView, "discountedAmountTitleLabel");
    discountedAmountTitleLabel->setGeometry(0, 4, 100, 36);
    discountedAmountTextField = payScreenField(functionView, "discountedAmountTextField");
    discountedAmountTextField->setGeometry(100, 4, 140, 36);
    couponView = payScreenView(functionView, "couponView");
    couponView->setGeometry(250, 0, 300, 44);
    couponTitleLabel = payScreenLabel(couponView, "couponTitleLabel");
    couponTitleLabel->setGeometry(0, 4, 100, 36);
    couponTextField = payScreenField(couponView, "couponTextField");
    couponTextField->setGeometry(100, 4, 200, 36);
    discountRateView = payScreenView(functionView, "discountRateView");
    discountRateView->setGeometry(250, 0, 300, 44);
    discountRateTitleLabel = payScreenLabel(discountRateView, "discountRateTitleLabel");
    discountRateTitleLabel->setGeometry(0, 4, 100, 36);
    discountRateTextField = payScreenField(discountRateView, "discountRateTextField");
    discountRateTextField->setGeometry(100, 4, 200, 36);
    discountRateView->hide();
    undoButton = payScreenButton(functionView, "undoButton", QStringLiteral("↺"));
    undoButton->setGeometry(560, 4, 40, 36);
    detailButton = payScreenButton(functionView, "detailButton", QStringLiteral("…"));
    detailButton->setGeometry(610, 4, 40, 36);

    receiveAmountTitleLabel = payScreenLabel(content, "receiveAmountTitleLabel");
    receiveAmountTitleLabel->setGeometry(20, 150, 110, 40);
    singlePaymentLabel = payScreenLabel(content, "singlePaymentLabel", 14);
    singlePaymentLabel->setGeometry(20, 190, 110, 20);
    auto* sign2 = payScreenLabel(content, "receiveAmountSignLabel");
    sign2->setGeometry(130, 150, 20, 40);
    receiveAmountTextField = payScreenField(content, "receiveAmountTextField", 24);
    receiveAmountTextField->setGeometry(150, 150, 200, 40);
    changeTitleLabel = payScreenLabel(content, "changeTitleLabel");
    changeTitleLabel->setGeometry(380, 150, 80, 40);
    auto* sign3 = payScreenLabel(content, "changeSignLabel");
    sign3->setGeometry(460, 150, 20, 40);
    changeLabel = payScreenLabel(content, "changeLabel", 22);
    changeLabel->setGeometry(480, 150, 180, 40);
    currencySignLabels = {sign1, sign2, sign3};

    usePointButton = payScreenButton(content, "usePointButton");
    usePointButton->setGeometry(20, 215, 120, 36);
    pointExchangeMoneyBgView = payScreenView(content, "pointExchangeMoneyBgView");
    pointExchangeMoneyBgView->setGeometry(150, 215, 300, 36);
    pointExchangeMoneyTitleLabel = payScreenLabel(pointExchangeMoneyBgView, "pointExchangeMoneyTitleLabel", 14);
    pointExchangeMoneyTitleLabel->setGeometry(0, 0, 100, 36);
    pointExchangeMoneyView = payScreenView(pointExchangeMoneyBgView, "pointExchangeMoneyView");
    pointExchangeMoneyView->setGeometry(100, 0, 200, 36);
    pointExchangeMoneyLabel = payScreenLabel(pointExchangeMoneyView, "pointExchangeMoneyLabel", 14);
    pointExchangeMoneyLabel->setGeometry(0, 0, 200, 36);

    multiplePaymentView = payScreenView(content, "multiplePaymentView");
    multiplePaymentView->setGeometry(0, 146, 700, 110);
    multiplePaymentView->setStyleSheet(QStringLiteral("#multiplePaymentView{background:white}"));
    firstPaymentView = payScreenView(multiplePaymentView, "firstPaymentView");
    firstPaymentView->setGeometry(20, 4, 330, 44);
    firstPaymentLabel = payScreenLabel(firstPaymentView, "firstPaymentLabel");
    firstPaymentLabel->setGeometry(0, 4, 120, 36);
    firstPaymentTextField = payScreenField(firstPaymentView, "firstPaymentTextField");
    firstPaymentTextField->setGeometry(120, 4, 200, 36);
    secondPaymentView = payScreenView(multiplePaymentView, "secondPaymentView");
    secondPaymentView->setGeometry(20, 54, 330, 44);
    secondPaymentLabel = payScreenLabel(secondPaymentView, "secondPaymentLabel");
    secondPaymentLabel->setGeometry(0, 4, 120, 36);
    secondPaymentTextField = payScreenField(secondPaymentView, "secondPaymentTextField");
    secondPaymentTextField->setGeometry(120, 4, 200, 36);
    multiplePaymentView->hide();

    multipleSelectPaymentView = payScreenView(view, "multipleSelectPaymentView");
    multipleSelectPaymentView->setStyleSheet(QStringLiteral("#multipleSelectPaymentView{background:white}"));
    macPaymentView = payScreenView(view, "macPaymentView");

    remarksTextField = payScreenField(content, "remarksTextField", 12);
    remarksTextField->setGeometry(520, 215, 160, 36);
    additionalTextField = payScreenField(content, "additionalTextField", 12);
    additionalTextField->setGeometry(0, 0, 1, 1);

    digitalKeyboardTextFields = {totalAmountTextField,  discountedAmountTextField, discountRateTextField,
                                 receiveAmountTextField, firstPaymentTextField,     secondPaymentTextField,
                                 additionalTextField};
    for (QPushButton* button : {guiderTitleButton.data(), markTitleButton.data(), couponButton.data(),
                                discountButton.data(), shoppingCardButton.data(), zqvThirdButton.data(),
                                usePointButton.data()})
        buttons << QPointer<QAbstractButton>(button);

    connectTextFields();
    view->installEventFilter(this);
    setView(view);
}

void VQNPayController::viewDidLoad()
{
    VQViewController::viewDidLoad();
    dismissRightSlider();
    printReceipt_ = VQOptionDao::statusForKey(QStringLiteral("OPTION_IS_PRINT_RECEIPT"), true);

    auto* keyboard = VQViewManager::loadViewOfClass<VQNDigitalKeyboardView>();
    if (keyboard) {
        keyboard->setDelegate(this);
        keyboard->setTextField(nullptr);
        keyboard->configCheckBoxWithDefaultOn(printReceipt_);
        keyboard->setParent(macPaymentView);
        keyboard->show();
        singleKeyboardView = keyboard;
    }

    VQNPayViewModel* model = viewModel();
    model->initData();
    for (const QPointer<QLabel>& label : currencySignLabels)
        if (label)
            label->setText(VQCurrentLocaleControl::getMoneySign());
    initUI();
    initBind();
    model->processOnlineShop();
    model->processReservationDepositReceiptFinalPayment();
    place();
}

void VQNPayController::viewWillAppear(bool animated)
{
    VQViewController::viewWillAppear(animated);
    viewModel()->limitPayments();
}

void VQNPayController::viewDidAppear(bool animated)
{
    VQViewController::viewDidAppear(animated);
    processViewDidAppear();
}

void VQNPayController::viewWillDisappear(bool animated)
{
    VQViewController::viewWillDisappear(animated);
    OCPayMethodHelper::sharedInstance().setCurrentPayMethodList({});
    dismissDigitalKeyboard();
}

bool VQNPayController::gestureRecognizerShouldBegin(platform::ui::GestureRecognizer* recognizer)
{
    // The back swipe never leaves this screen: it is left through its back
    // control or at the end of the payment.
    platform::ui::NavigationController* navigation = navigationController();
    if (swipeBackOff_ && navigation && recognizer == navigation->interactivePopGestureRecognizer())
        return false;
    return VQViewController::gestureRecognizerShouldBegin(recognizer);
}

bool VQNPayController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewIfLoaded() && event->type() == QEvent::Resize)
        place();
    return VQViewController::eventFilter(watched, event);
}

void VQNPayController::place()
{
    QWidget* root = viewIfLoaded();
    if (!root)
        return;
    const int w = root->width();
    const int h = root->height();
    navigationView->setGeometry(0, 0, w, 60);
    contentDisplayView->setGeometry((w - contentWidth_) / 2, navigationView->geometry().bottom() + 1, contentWidth_,
                                    260);
    multipleSelectPaymentView->setGeometry(0, h - 330 - 70, w, 70);
    if (checkBox)
        checkBox->setGeometry(30, 10, 120, 50);
    if (paymentCollectionView)
        paymentCollectionView->setGeometry(160, 10, qMax(0, w - 160 - 60), 50);
    macPaymentView->setGeometry(0, h - 320, w, 320);
    if (singleKeyboardView)
        singleKeyboardView->setGeometry((w - VQNDigitalKeyboardView::DesignWidth) / 2, 0,
                                        VQNDigitalKeyboardView::DesignWidth, VQNDigitalKeyboardView::DesignHeight);
    if (!topControls_.isEmpty() && !placingTopControls_) {
        QList<QWidget*> list;
        for (const QPointer<QWidget>& control : topControls_)
            if (control)
                list << control.data();
        placeTopControlWithControls(list);
    }
}

// ---- Operations ----

void VQNPayController::refreshPassProductUI()
{
    viewModel()->initData();
}

void VQNPayController::myBecomeFirstResponder()
{
    if (additionalTextField)
        additionalTextField->becomeFirstResponder();
}

void VQNPayController::dismissDigitalKeyboard()
{
    for (const QPointer<VQTextField>& field : digitalKeyboardTextFields)
        if (field)
            field->resignFirstResponder();
}

void VQNPayController::cancelAllResignFirstResponder()
{
    dismissDigitalKeyboard();
    if (remarksTextField)
        remarksTextField->resignFirstResponder();
    if (couponTextField)
        couponTextField->resignFirstResponder();
}

void VQNPayController::processViewDidAppear()
{
    if (!completePayState)
        viewModel()->refreshDebitPayment();
}

void VQNPayController::buttonSizeToFit()
{
    for (const QPointer<QAbstractButton>& button : buttons)
        if (button)
            foundation::customAdjustsFontSizeToFitWidth(button.data());
    if (printRecButton)
        foundation::customAdjustsFontSizeToFitWidth(printRecButton.data());
    if (prepaidCardButton)
        foundation::customAdjustsFontSizeToFitWidth(prepaidCardButton.data());
}

void VQNPayController::dismissRightSlider()
{
    swipeBackOff_ = true;
}

void VQNPayController::initBind()
{
    bindActions();
    bindData();
}

void VQNPayController::alert(const QString& message) const
{
    platform::Prompts::shared().alert({QString(), message, {{tr("OK")}}}, [](int) {});
}
