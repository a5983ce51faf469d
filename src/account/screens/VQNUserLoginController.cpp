#include "account/screens/VQNUserLoginController.h"

#include "account/VQNTradeVersionControl.h"
#include "account/VQNUserLoginViewModel.h"
#include "account/screens/SignInScreens.h"
#include "account/screens/VQAppletsCodeViewController.h"
#include "account/screens/VQNCashierLoginController.h"
#include "account/screens/VQNLoadController.h"
#include "sale/main/screens/VQNMainController.h"
#include "sale/retail/screens/VQNRetailMainController.h"
#include "account/screens/VQNSelectVersionController.h"
#include "core/options/VQAppContext.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/images/VQFileManager.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/NavigationController.h"
#include "ui/fields/VQTextField.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QEvent>
#include <QMetaObject>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace vqnuserlogincontroller_detail {

std::function<void(VQNUserLoginController*)>& logonHandler()
{
    static std::function<void(VQNUserLoginController*)> handler;
    return handler;
}

} // namespace vqnuserlogincontroller_detail

VQNUserLoginController::VQNUserLoginController(QObject* parent)
    : VQViewController(parent)
{
}

VQNUserLoginController::~VQNUserLoginController() = default;

void VQNUserLoginController::setLogonHandler(std::function<void(VQNUserLoginController*)> handler)
{
    vqnuserlogincontroller_detail::logonHandler() = std::move(handler);
}

VQNUserLoginViewModel* VQNUserLoginController::viewModel()
{
    if (!viewModel_) {
        viewModel_ = new VQNUserLoginViewModel(this);
        QPointer<VQNUserLoginController> self(this);
        viewModel_->loginSuccessBlock = [self](bool skip) {
            if (!self)
                return;
            self->chainEnded();
            if (VQNTradeVersionControl::version() == VQNTradeVersionControl::kNoVersionType)
                self->pushSelectVersionController(skip);
            else if (self->viewModel_->loginModel() == 2 && skip)
                self->pushMainController();
            else
                self->pushCashierLoginController(skip);
        };
        viewModel_->loginFailBlock = [self] {
            if (!self)
                return;
            self->lastRunFailed_ = true;
            self->chainEnded();
            if (platform::ui::NavigationController* navigation = self->navigationController())
                navigation->popViewController(true);
        };
    }
    return viewModel_;
}

void VQNUserLoginController::chainEnded()
{
    automaticRun_ = false;
}

void VQNUserLoginController::loadView()
{
    using signin::formRow;
    QWidget* view = signin::screenView(QStringLiteral("VQNUserLoginView"));

    QWidget* card = signin::loginCard(view);

    logoImageView = signin::logoLabel();

    accountTitleLabel = new QLabel;
    userTextField = new VQTextField;
    userTextField->setObjectName(QStringLiteral("userTextField"));
    passwordTitleLabel = new QLabel;
    passwordTextField = new VQTextField;
    passwordTextField->setObjectName(QStringLiteral("passwordTextField"));
    passwordTextField->setEchoMode(QLineEdit::Password);
    jobNumberLabel = new QLabel;
    jobNumberTextField = new VQTextField;
    jobNumberTextField->setObjectName(QStringLiteral("jobNumberTextField"));
    jobView = formRow(jobNumberLabel, jobNumberTextField);
    jobView->setObjectName(QStringLiteral("jobView"));

    loginButton = new QPushButton;
    loginButton->setObjectName(QStringLiteral("loginButton"));
    loginButton->setFixedHeight(48);
    logonButton = signin::flatButton(QString(), nullptr);
    logonButton->setObjectName(QStringLiteral("logonButton"));
    switchLoginModelButton = signin::flatButton(QStringLiteral("⇄"), nullptr);
    switchLoginModelButton->setObjectName(QStringLiteral("switchLoginModelButton"));
    accountAndJobLogoLabel = new QLabel;
    accountAndJobLogoLabel->setObjectName(QStringLiteral("accountAndJobLogoLabel"));
    experienceAccountButton = signin::flatButton(QString(), nullptr);
    experienceAccountButton->setObjectName(QStringLiteral("experienceAccountButton"));
    // No demo account belongs to the system: the demo store's credentials are in the README.
    experienceAccountButton->hide();
    contactCustomerServiceButton = signin::flatButton(QStringLiteral("☏"), nullptr);
    contactCustomerServiceButton->setObjectName(QStringLiteral("contactCustomerServiceButton"));
    contactCustomerServiceLabel = new QLabel;
    contactCustomerServiceLabel->setObjectName(QStringLiteral("contactCustomerServiceLabel"));
    versionLabel = new QLabel;
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setAlignment(Qt::AlignCenter);

    auto* links = new QHBoxLayout;
    links->addWidget(switchLoginModelButton);
    links->addWidget(accountAndJobLogoLabel);
    links->addStretch();
    links->addWidget(logonButton);
    links->addWidget(experienceAccountButton);
    links->addWidget(contactCustomerServiceButton);
    links->addWidget(contactCustomerServiceLabel);

    auto* form = new QVBoxLayout(card);
    form->setContentsMargins(32, 24, 32, 24);
    form->setSpacing(12);
    form->addWidget(logoImageView);
    form->addWidget(formRow(accountTitleLabel, userTextField));
    form->addWidget(formRow(passwordTitleLabel, passwordTextField));
    form->addWidget(jobView);
    form->addWidget(loginButton);
    form->addLayout(links);
    form->addWidget(versionLabel);

    auto* centre = new QVBoxLayout(view);
    centre->addStretch();
    centre->addWidget(card, 0, Qt::AlignHCenter);
    centre->addStretch();
    view->installEventFilter(this);
    setView(view);
}

void VQNUserLoginController::viewDidLoad()
{
    VQViewController::viewDidLoad();
    initUI();
    initBind();
}

void VQNUserLoginController::initUI()
{
    signin::showLogo(logoImageView);
    QPointer<VQNUserLoginController> self(this);
    VQBlurViewControl::addBlurViewInRect(view()->rect(), view(), [self](QWidget* blur) {
        if (self)
            self->blurView = blur;
    });
    for (QPushButton* button : {loginButton.data(), logonButton.data()})
        foundation::customAdjustsFontSizeToFitWidth(button);
    for (QLabel* label : {accountTitleLabel.data(), passwordTitleLabel.data(), jobNumberLabel.data()})
        foundation::customAdjustsFontSizeToFitWidth(label);
    logonButton->setText(signin::text("免费注册"));
    // Model 1 at the start: the job-number row is hidden.
    setJobViewHeight(0);
}

void VQNUserLoginController::applyTexts()
{
    VQNUserLoginViewModel* vm = viewModel();
    userTextField->setPlaceholderText(vm->userTextFieldPlaceholder);
    passwordTextField->setPlaceholderText(vm->passwordTextFieldPlaceholder);
    jobNumberTextField->setPlaceholderText(vm->jobNumberTextFieldPlaceholder);
    accountTitleLabel->setText(vm->accountTitle);
    passwordTitleLabel->setText(vm->passwordTitle);
    jobNumberLabel->setText(vm->jobNumberTitle);
    contactCustomerServiceLabel->setText(vm->contactCustomerServiceTitle);
    accountAndJobLogoLabel->setText(vm->accountAndJobLogoLabelTitle);
    versionLabel->setText(vm->versionTitle);
    experienceAccountButton->setText(vm->experienceAccountTitle);
    loginButton->setText(vm->loginButtonTitle);
}

void VQNUserLoginController::initBind()
{
    VQNUserLoginViewModel* vm = viewModel();
    applyTexts();
    using platform::ui::ControlEvent;
    userTextField->addTarget(ControlEvent::EditingChanged, [this] { viewModel()->setAccount(userTextField->text()); },
                             this);
    passwordTextField->addTarget(ControlEvent::EditingChanged,
                                 [this] { viewModel()->setPassword(passwordTextField->text()); }, this);
    jobNumberTextField->addTarget(ControlEvent::EditingChanged,
                                  [this] { viewModel()->setJobNumber(jobNumberTextField->text()); }, this);
    for (VQTextField* field : {userTextField.data(), passwordTextField.data(), jobNumberTextField.data()}) {
        QPointer<QWidget> sender(field);
        connect(field, &platform::ui::TextField::editingDidEndOnExit, this, [this, sender] {
            if (sender)
                textFieldDidEndOnExit(sender);
        });
    }
    connect(loginButton, &QPushButton::clicked, this, [this] { login(); });
    connect(logonButton, &QPushButton::clicked, this, [this] { logon(); });
    connect(switchLoginModelButton, &QPushButton::clicked, this, [this] { switchLoginModelAction(); });
    connect(contactCustomerServiceButton, &QPushButton::clicked, this, [this] { contactCustomerServiceAction(); });

    signin::styleLoginButton(loginButton, vm->enableLogin());
    connect(vm, &VQNUserLoginViewModel::enableLoginChanged, this,
            [this](bool enabled) { signin::styleLoginButton(loginButton, enabled); });
}

void VQNUserLoginController::setJobViewHeight(int height)
{
    jobViewHeight_ = height;
    jobView->setFixedHeight(height);
    jobView->setVisible(height > 0);
}

void VQNUserLoginController::switchLoginModelAction()
{
    VQNUserLoginViewModel* vm = viewModel();
    vm->switchLoginModel();
    if (vm->loginModel() == 2) {
        setJobViewHeight(67);
        vm->accountAndJobLogoLabelTitle = signin::text("账号登录");
    } else {
        setJobViewHeight(0);
        vm->accountAndJobLogoLabelTitle = signin::text("账号+工号登录");
    }
    accountAndJobLogoLabel->setText(vm->accountAndJobLogoLabelTitle);
}

void VQNUserLoginController::textFieldDidEndOnExit(QWidget* field)
{
    if (field == userTextField)
        passwordTextField->becomeFirstResponder();
    else
        verifyAndLogin();
}

void VQNUserLoginController::verifyAndLogin()
{
    VQNUserLoginViewModel* vm = viewModel();
    if (!vm->account().isEmpty() && !vm->password().isEmpty())
        login();
}

void VQNUserLoginController::login()
{
    VQNUserLoginViewModel* vm = viewModel();
    lastRunFailed_ = false;
    automaticRun_ = false;
    vm->isSkipCashierLoginUI = true;
    pushLoadController();
    vm->login();
}

void VQNUserLoginController::logon()
{
    if (const auto& handler = vqnuserlogincontroller_detail::logonHandler())
        handler(this);
    Q_EMIT logonRequested();
}

void VQNUserLoginController::pushLoadController()
{
    auto* load = new VQNLoadController;
    load->viewModel = viewModel();
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->pushViewController(load, false);
    else
        delete load;
}

void VQNUserLoginController::pushSelectVersionController(bool isSkipCashierLoginUI)
{
    auto* select = new VQNSelectVersionController;
    select->isSkipCashierLoginUI = isSkipCashierLoginUI;
    navigationController()->pushViewController(select, true);
}

void VQNUserLoginController::pushCashierLoginController(bool isSkipCashierLoginUI)
{
    auto* cashierLogin = new VQNCashierLoginController;
    cashierLogin->isSynchronizingCloudData = true;
    cashierLogin->hasReLogin = !isSkipCashierLoginUI;
    navigationController()->pushViewController(cashierLogin, true);
}

void VQNUserLoginController::pushMainController()
{
    if (VQNTradeVersionControl::isDiningVersionDisplayType())
        navigationController()->pushViewController(new VQNMainController, true);
    else
        navigationController()->pushViewController(new VQNRetailMainController, true);
}

void VQNUserLoginController::viewWillAppear(bool animated)
{
    VQViewController::viewWillAppear(animated);
    platform::ui::NavigationController* navigation = navigationController();
    if (navigation)
        navigation->setNavigationBarHidden(true);
    if (!navigation || automaticRun_ || lastRunFailed_)
        return;
    if (!VQAppContext::getIsReLogin() && !VQNUserLoginViewModel::isLogin())
        return;
    automaticRun_ = true;
    // From the event loop: the navigation is still in the middle of showing
    // this screen, and a resume may end (and push again) before returning.
    QPointer<VQNUserLoginController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            self->pushLoadController();
            if (VQAppContext::getIsReLogin())
                self->viewModel()->reLogin();
            else
                self->viewModel()->synchronize();
        },
        Qt::QueuedConnection);
}

void VQNUserLoginController::viewDidAppear(bool animated)
{
    VQViewController::viewDidAppear(animated);
    VQFileManager::createImageDirectorysIfNotExists();
    userTextField->becomeFirstResponder();
    passwordTextField->setText(QString());
    passwordTextField->sendActionsForControlEvents(platform::ui::ControlEvent::EditingChanged);
}

bool VQNUserLoginController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewIfLoaded() && event->type() == QEvent::Resize && blurView)
        VQBlurViewControl::layoutBlurView(blurView, viewIfLoaded());
    return VQViewController::eventFilter(watched, event);
}

void VQNUserLoginController::contactCustomerServiceAction()
{
    popVQAppletsCodeViewController();
}

void VQNUserLoginController::presentPopup(platform::ui::ViewController* popup)
{
    signin::presentPopup(this, popup);
}

void VQNUserLoginController::dismissPopupViewController(platform::ui::ViewController* popup)
{
    signin::dismissPopup(this, popup);
}

void VQNUserLoginController::popVQAppletsCodeViewController()
{
    auto* popup = new VQAppletsCodeViewController;
    QPointer<VQNUserLoginController> self(this);
    QPointer<VQAppletsCodeViewController> weakPopup(popup);
    popup->cancelBlock = [self, weakPopup] {
        if (self && weakPopup)
            self->dismissPopupViewController(weakPopup);
    };
    presentPopup(popup);
}
