#include "account/screens/VQNCashierLoginController.h"

#include "account/NoHandoverOrderSource.h"
#include "account/SignInSettings.h"
#include "account/VQCashier.h"
#include "account/VQCashierDao.h"
#include "account/VQNCashierLoginViewModel.h"
#include "account/VQNTradeVersionControl.h"
#include "account/screens/CashierLoginHooks.h"
#include "account/screens/IndustryVersionMenu.h"
#include "account/screens/SignInScreens.h"
#include "account/screens/VQAppletsCodeViewController.h"
#include "sale/main/screens/VQNMainController.h"
#include "sale/retail/screens/VQNRetailMainController.h"
#include "account/screens/VQNUserLoginController.h"
#include "api/VQError.h"
#include "api/VQNetworkDetection.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/screens/VQViewManager.h"
#include "core/screens/ViewHelpers.h"
#include "core/support/ApplicationInfo.h"
#include "devices/VQSocketClient.h"
#include "devices/VQSocketService.h"
#include "orders/OnlineOrderService.h"
#include "payment/screens/VQNCashboxInputAmountView.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/GestureRecognizer.h"
#include "platform/uikit/NavigationController.h"
#include "printing/VQNPhotoManager.h"
#include "sync/VQSyncHandler.h"
#include "ui/chrome/VQHUDControl.h"
#include "ui/fields/VQTextField.h"
#include "ui/popups/VQBlurViewControl.h"
#include "ui/web/UrlOpener.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

namespace vqncashierlogincontroller_detail {

// A control and its caption side by side.
QWidget* captioned(QPushButton* control, QLabel* caption)
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(control);
    layout->addWidget(caption);
    return box;
}

} // namespace vqncashierlogincontroller_detail

VQNCashierLoginController::VQNCashierLoginController(QObject* parent)
    : VQViewController(parent)
{
}

VQNCashierLoginController::~VQNCashierLoginController() = default;

VQNCashierLoginViewModel* VQNCashierLoginController::viewModel()
{
    if (!viewModel_) {
        viewModel_ = new VQNCashierLoginViewModel(this);
        viewModel_->initData();
    }
    return viewModel_;
}

void VQNCashierLoginController::loadView()
{
    using vqncashierlogincontroller_detail::captioned;
    using signin::formRow;
    QWidget* view = signin::screenView(QStringLiteral("VQNCashierLoginView"));

    industryVersionButton = new QPushButton(view);
    industryVersionButton->setObjectName(QStringLiteral("industryVersionButton"));
    industryVersionButton->setFlat(true);
    versionButton = new QPushButton(view);
    versionButton->setObjectName(QStringLiteral("versionButton"));
    versionButton->setFlat(true);

    QWidget* card = signin::loginCard(view);

    logoImageView = signin::logoLabel();
    jobNumberLabel = new QLabel;
    jobNumberTextField = new VQTextField;
    jobNumberTextField->setObjectName(QStringLiteral("jobNumberTextField"));
    passwordLabel = new QLabel;
    passwordTextField = new VQTextField;
    passwordTextField->setObjectName(QStringLiteral("passwordTextField"));
    passwordTextField->setEchoMode(QLineEdit::Password);
    loginButton = new QPushButton;
    loginButton->setObjectName(QStringLiteral("loginButton"));
    loginButton->setFixedHeight(48);
    handoverRecordButton = signin::flatButton(QStringLiteral("☰"), nullptr);
    handoverRecordButton->setObjectName(QStringLiteral("handoverRecordButton"));
    handoverRecordLabel = new QLabel;
    managementBackButton = signin::flatButton(QStringLiteral("⌂"), nullptr);
    managementBackButton->setObjectName(QStringLiteral("managementBackButton"));
    managementBackLabel = new QLabel;
    contactCustomerServiceButton = signin::flatButton(QStringLiteral("☏"), nullptr);
    contactCustomerServiceButton->setObjectName(QStringLiteral("contactCustomerServiceButton"));
    contactCustomerServiceLabel = new QLabel;
    noHandoverCashierLabel = new QLabel;
    noHandoverCashierLabel->setObjectName(QStringLiteral("noHandoverCashierLabel"));
    noHandoverCashierLabel->setWordWrap(true);
    buttons = {industryVersionButton, versionButton, loginButton};

    auto* links = new QHBoxLayout;
    links->addWidget(captioned(handoverRecordButton, handoverRecordLabel));
    links->addStretch();
    links->addWidget(captioned(managementBackButton, managementBackLabel));
    links->addStretch();
    links->addWidget(captioned(contactCustomerServiceButton, contactCustomerServiceLabel));

    auto* form = new QVBoxLayout(card);
    form->setContentsMargins(32, 24, 32, 24);
    form->setSpacing(12);
    form->addWidget(logoImageView);
    form->addWidget(formRow(jobNumberLabel, jobNumberTextField));
    form->addWidget(formRow(passwordLabel, passwordTextField));
    form->addWidget(loginButton);
    form->addLayout(links);
    form->addWidget(noHandoverCashierLabel);

    auto* top = new QHBoxLayout;
    top->addWidget(industryVersionButton);
    top->addStretch();
    top->addWidget(versionButton);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addLayout(top);
    layout->addStretch();
    layout->addWidget(card, 0, Qt::AlignHCenter);
    layout->addStretch();
    view->installEventFilter(this);
    setView(view);
}

void VQNCashierLoginController::viewDidLoad()
{
    VQViewController::viewDidLoad();
    viewModel()->hasReLogin = hasReLogin;
    versionButton->setText(QStringLiteral("%1: V%2").arg(signin::text("版本号"), ApplicationInfo::shortVersion()));
    initUI();
    initBind();
    start();
}

void VQNCashierLoginController::initUI()
{
    signin::showLogo(logoImageView);
    QPointer<VQNCashierLoginController> self(this);
    VQBlurViewControl::addBlurViewInRect(view()->rect(), view(), [self](QWidget* blur) {
        if (self)
            self->blurView = blur;
    });
    QColor border(Qt::black);
    border.setAlphaF(0.1);
    foundation::modifyBorderWithColor(industryVersionButton, border, 1, 0);
    foundation::modifyBorderWithColor(versionButton, border, 1, 0);
    industryVersionButton->setText(VQNTradeVersionControl::getVersionText());
    for (const QPointer<QPushButton>& button : buttons) {
        if (button)
            foundation::customAdjustsFontSizeToFitWidth(button.data());
    }
    foundation::customAdjustsFontSizeToFitWidth(jobNumberLabel.data());
    foundation::customAdjustsFontSizeToFitWidth(passwordLabel.data());
}

void VQNCashierLoginController::initBind()
{
    VQNCashierLoginViewModel* vm = viewModel();
    jobNumberLabel->setText(vm->jobNumberLabelTitle);
    passwordLabel->setText(vm->passwordLabelTitle);
    handoverRecordLabel->setText(vm->handoverRecordLabelTitle);
    managementBackLabel->setText(vm->managementBackLabelTitle);
    contactCustomerServiceLabel->setText(vm->contactCustomerServiceLabelTitle);
    jobNumberTextField->setPlaceholderText(vm->jobNumberTextFieldPlaceholder);
    passwordTextField->setPlaceholderText(vm->passwordTextFieldPlaceholder);
    loginButton->setText(vm->loginButtonTitle);

    using platform::ui::ControlEvent;
    jobNumberTextField->addTarget(ControlEvent::EditingChanged,
                                  [this] { viewModel()->setJobNumber(jobNumberTextField->text()); }, this);
    passwordTextField->addTarget(ControlEvent::EditingChanged,
                                 [this] { viewModel()->setJobPassword(passwordTextField->text()); }, this);
    vm->setJobNumber(jobNumberTextField->text());
    vm->setJobPassword(passwordTextField->text());
    for (VQTextField* field : {jobNumberTextField.data(), passwordTextField.data()}) {
        QPointer<QWidget> sender(field);
        connect(field, &platform::ui::TextField::editingDidEndOnExit, this, [this, sender] {
            if (sender)
                textFieldDidEndOnExit(sender);
        });
        connect(field, &platform::ui::TextField::editingDidBegin, this, [this, sender] {
            if (sender)
                textFieldEditingDidBegin(sender);
        });
    }

    signin::styleLoginButton(loginButton, vm->enableLogin());
    connect(vm, &VQNCashierLoginViewModel::enableLoginChanged, this,
            [this](bool enabled) { signin::styleLoginButton(loginButton, enabled); });
    connect(industryVersionButton, &QPushButton::clicked, this, [this] { switchIndustryVersion(); });
    connect(handoverRecordButton, &QPushButton::clicked, this, [this] { handoverRecord(); });
    connect(loginButton, &QPushButton::clicked, this, [this] { typedLogin(); });
    connect(managementBackButton, &QPushButton::clicked, this, [this] { backAction(); });
    connect(contactCustomerServiceButton, &QPushButton::clicked, this, [this] { contactCustomerServiceAction(); });
    connect(vm, &VQNCashierLoginViewModel::loginResult, this, [this](int result) { afterLogin(result); });
}

void VQNCashierLoginController::start()
{
    VQNCashierLoginViewModel* vm = viewModel();
    if (!isSynchronizingCloudData) {
        jobNumberTextField->becomeFirstResponder();
        vm->initData();
        vm->loadComplete();
        VQNetworkDetection::AFNReachability(nullptr);
        return;
    }
    platform::ui::NavigationController* navigation = navigationController();
    QWidget* root = navigation ? navigation->view() : view();
    VQHUDControl::showIndeterminateHUDProgress(signin::text("正在初始化..."), root);
    QPointer<VQNCashierLoginController> self(this);
    vm->requestQueryAreaDomainConfigWithCompletionBlock([self](bool changed) {
        VQHUDControl::hideHUDProgress(true);
        if (!self)
            return;
        if (changed) {
            VQAppContext::setIsReLogin(true);
            self->popToViewControllerOfClass<VQNUserLoginController>(false);
            return;
        }
        VQNetworkDetection::AFNReachability([self](bool) {
            if (self)
                self->startOldVersionDownload();
        });
    });
}

void VQNCashierLoginController::startOldVersionDownload()
{
    // Reports repeat as the network comes and goes; the download, the
    // automatic login and the version alert run once per appearance.
    if (oldVersionDownloadRan_)
        return;
    oldVersionDownloadRan_ = true;
    QPointer<VQNCashierLoginController> self(this);
    VQSyncHandler::syncOldVersionRequestWithSuccessBlock(
        [self] {
            VQSyncHandler::synOldVersionPhotoDaoWithBarcode();
            if (!self)
                return;
            self->viewModel()->initData();
            self->viewModel()->loadComplete();
        },
        [self](const VQError& error) {
            VQSyncHandler::synOldVersionPhotoDaoWithBarcode();
            if (!self)
                return;
            self->jobNumberTextField->becomeFirstResponder();
            self->viewModel()->initData();
            self->viewModel()->loadComplete();
            platform::Prompts::Alert alert;
            alert.message = error.errorMessage;
            alert.buttons = {{signin::text("OK"), platform::Prompts::ButtonStyle::Cancel}};
            platform::Prompts::shared().alert(alert, [](int) {});
        });
}

void VQNCashierLoginController::typedLogin()
{
    QPointer<VQNCashierLoginController> self(this);
    viewModel()->processQuerySystemTimeWithCompletionBlock([self](bool canLogin) {
        if (self)
            self->loginActionWithCanLogin(canLogin);
    });
}

void VQNCashierLoginController::loginActionWithCanLogin(bool canLogin)
{
    if (!canLogin)
        return;
    if (inputRevolvingAmount)
        executeLoginCommand();
    else
        popupInputRevolvingAmountView();
}

void VQNCashierLoginController::executeLoginCommand()
{
    viewModel()->executeLogin(VQNCashierLoginViewModel::LoginKind::Typed);
}

void VQNCashierLoginController::popupInputRevolvingAmountView()
{
    if (inputAmountView)
        return;
    auto* popup = VQViewManager::loadViewOfClass<VQNCashboxInputAmountView>();
    if (!popup)
        return;
    VQBlurViewControl::addRealTimeBlurViewToView(view());
    foundation::addSubViewInCenter(view(), popup);
    popup->show();
    popup->raise();
    inputAmountView = popup;
    QPointer<VQNCashierLoginController> self(this);
    QPointer<VQNCashboxInputAmountView> weakPopup(popup);
    popup->initViewWithCloseBlock(
        [self, weakPopup] {
            if (self && weakPopup)
                self->dismissPopupView(weakPopup);
        },
        [self, weakPopup](const platform::Decimal& amount) {
            if (!self)
                return;
            self->inputRevolvingAmount = true;
            if (weakPopup)
                self->dismissPopupView(weakPopup);
            self->viewModel()->revolvingAmount = amount;
            self->executeLoginCommand();
        },
        1);
}

void VQNCashierLoginController::refreshInputRevolvingAmountStatus()
{
    inputRevolvingAmount = !VQOptionDao::statusForKey(QStringLiteral("Option_Input_Revolving_Amount"), false);
}

void VQNCashierLoginController::dismissPopupView(QWidget* popup)
{
    foundation::removeView(viewIfLoaded(), popup);
}

void VQNCashierLoginController::afterLogin(int result)
{
    if (result != 1)
        return;
    clearPasswordTextField();
    if (VQUserConfigAssist::isZQVVIPCard()) {
        if (const auto fetch = CashierLoginHooks::current().requestLedrixDeviceInfo)
            fetch();
    }
    OnlineOrderService::current()->startQueryUnCompleteOrder();
    pushMainController();
}

void VQNCashierLoginController::clearPasswordTextField()
{
    passwordTextField->setText(QString());
    passwordTextField->sendActionsForControlEvents(platform::ui::ControlEvent::EditingChanged);
}

void VQNCashierLoginController::pushMainController()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    if (VQNTradeVersionControl::isDiningVersionDisplayType())
        navigation->pushViewController(new VQNMainController, true);
    else
        navigation->pushViewController(new VQNRetailMainController, true);
}

void VQNCashierLoginController::textFieldDidEndOnExit(QWidget* field)
{
    if (field == jobNumberTextField) {
        passwordTextField->becomeFirstResponder();
    } else if (field == passwordTextField) {
        // The button's own action: a disabled button would swallow a click.
        typedLogin();
    }
}

void VQNCashierLoginController::textFieldEditingDidBegin(QWidget*)
{
    if (menu)
        menu->close();
}

void VQNCashierLoginController::resignTextFieldFirstResponder()
{
    jobNumberTextField->resignFirstResponder();
    passwordTextField->resignFirstResponder();
}

void VQNCashierLoginController::switchIndustryVersion()
{
    if (menu && menu->isOpen()) {
        menu->close();
        return;
    }
    resignTextFieldFirstResponder();
    QStringList titles;
    for (const VQNIndustryVersion& version : VQNTradeVersionControl::getIndustryVersions())
        titles << version.title;
    if (menu)
        menu->deleteLater();
    QPointer<VQNCashierLoginController> self(this);
    menu = new IndustryVersionMenu(
        titles,
        [self](int tag) {
            if (self)
                self->selectIndustryVersion(tag);
        },
        view());
    const QRect button = industryVersionButton->geometry();
    menu->showFromRect(QRect(button.x(), button.y() + button.height() + 5, button.width(),
                             IndustryVersionMenu::RowHeight * static_cast<int>(titles.size())));
}

void VQNCashierLoginController::selectIndustryVersion(int tag)
{
    const QList<VQNIndustryVersion> versions = VQNTradeVersionControl::getIndustryVersions();
    if (tag < 0 || tag >= versions.size())
        return;
    const VQNIndustryVersion& chosen = versions.at(tag);
    if (chosen.versionType != VQNTradeVersionControl::version()) {
        VQNPhotoManager::sharedInstance().clearCache();
        VQSocketService::invalidateVersionType();
        VQSocketClient::invalidateVersionType();
    }
    industryVersionButton->setText(chosen.title);
    VQNTradeVersionControl::setVersion(chosen.versionType);
}

void VQNCashierLoginController::handoverRecord()
{
    const auto make = CashierLoginHooks::current().makeHandoverLocalHistory;
    if (!make)
        return;
    QPointer<VQNCashierLoginController> self(this);
    auto popup = std::make_shared<QPointer<platform::ui::ViewController>>();
    platform::ui::ViewController* records = make([self, popup] {
        if (self && *popup)
            self->dismissPopupViewController(*popup);
    });
    if (!records)
        return;
    *popup = records;
    signin::presentPopup(this, records);
}

void VQNCashierLoginController::backAction()
{
    UrlOpener::open(SignInSettings::backOfficeUrl());
}

void VQNCashierLoginController::contactCustomerServiceAction()
{
    popVQAppletsCodeViewController();
}

void VQNCashierLoginController::popVQAppletsCodeViewController()
{
    auto* popup = new VQAppletsCodeViewController;
    QPointer<VQNCashierLoginController> self(this);
    QPointer<VQAppletsCodeViewController> weakPopup(popup);
    popup->cancelBlock = [self, weakPopup] {
        if (self && weakPopup)
            self->dismissPopupViewController(weakPopup);
    };
    signin::presentPopup(this, popup);
}

void VQNCashierLoginController::dismissPopupViewController(platform::ui::ViewController* popup)
{
    signin::dismissPopup(this, popup);
}

QString VQNCashierLoginController::getNoHandoverCashierNumber()
{
    QStringList codes;
    const auto source = NoHandoverOrderSource::current();
    if (!source)
        return {};
    QHash<std::int64_t, QString> looked; // one lookup per cashier; an empty code: not in the table
    for (const std::int64_t uid : source->cashierUidsOfUnreversedOrders()) {
        auto it = looked.find(uid);
        if (it == looked.end()) {
            const std::shared_ptr<VQCashier> cashier = VQCashierDao::findByUidWithoutEnable(uid);
            it = looked.insert(uid, cashier ? cashier->code : QString());
        }
        if (!it->isEmpty() && !codes.contains(*it))
            codes << *it;
    }
    return codes.join(QLatin1Char(','));
}

void VQNCashierLoginController::viewWillAppear(bool animated)
{
    VQViewController::viewWillAppear(animated);
    oldVersionDownloadRan_ = false;
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    const QString list = getNoHandoverCashierNumber();
    noHandoverCashierLabel->setText(list.isEmpty() ? QString()
                                                   : QStringLiteral("%1:%2").arg(signin::text("未交接班员工工号"), list));
}

void VQNCashierLoginController::viewDidAppear(bool animated)
{
    VQViewController::viewDidAppear(animated);
    refreshInputRevolvingAmountStatus();
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->interactivePopGestureRecognizer()->setEnabled(false);
}

void VQNCashierLoginController::viewWillDisappear(bool animated)
{
    VQViewController::viewWillDisappear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->interactivePopGestureRecognizer()->setEnabled(true);
}

void VQNCashierLoginController::viewWillTransitionToSize(const QSize& size)
{
    VQViewController::viewWillTransitionToSize(size);
    if (menu)
        menu->close();
}

bool VQNCashierLoginController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewIfLoaded() && event->type() == QEvent::Resize && blurView)
        VQBlurViewControl::layoutBlurView(blurView, viewIfLoaded());
    return VQViewController::eventFilter(watched, event);
}
