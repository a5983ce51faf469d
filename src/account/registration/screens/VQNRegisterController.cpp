#include "account/registration/screens/VQNRegisterController.h"

#include "account/registration/RegistrationAlerts.h"
#include "account/registration/VQNRegisterViewModel.h"
#include "account/registration/VQProtocolURLAndParameterManager.h"
#include "account/registration/screens/PolicyPageView.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/KeyboardAvoidance.h"
#include "ui/fields/VQTextField.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QWidget>

#include <utility>

namespace vqnregistercontroller_detail {

QLabel* label(QWidget* parent, const char* name, const QRect& frame)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(frame);
    return l;
}

VQTextField* field(QWidget* parent, const char* name, const QRect& frame, bool secure)
{
    auto* f = new VQTextField(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(frame);
    if (secure)
        f->setEchoMode(QLineEdit::Password);
    return f;
}

QPushButton* button(QWidget* parent, const char* name, const QRect& frame)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(frame);
    b->setFlat(true);
    return b;
}

} // namespace vqnregistercontroller_detail

namespace regctl = vqnregistercontroller_detail;

VQNRegisterController::VQNRegisterController(QObject* parent)
    : VQViewController(parent)
{
}

VQNRegisterController::~VQNRegisterController()
{
    // Shown on the window, it is the window's child: take it back first.
    delete webContentView.data();
}

void VQNRegisterController::initWithCancelBlock(CancelBlock cancelBlock, SuccessBlock successBlock)
{
    cancelBlock_ = std::move(cancelBlock);
    successBlock_ = std::move(successBlock);
}

std::shared_ptr<VQNRegisterViewModel> VQNRegisterController::viewModel()
{
    if (!viewModel_) {
        viewModel_ = std::make_shared<VQNRegisterViewModel>();
        viewModel_->successBlock = successBlock_;
        viewModel_->initViewModel();
    }
    return viewModel_;
}

void VQNRegisterController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNRegisterView"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#VQNRegisterView { background: white; }"));
    view->resize(Width, Height);
    titleLabel = regctl::label(view, "titleLabel", QRect(0, 0, Width, 60));
    titleLabel->setAlignment(Qt::AlignCenter);
    closeButton = regctl::button(view, "closeButton", QRect(Width - 60, 0, 60, 60));
    closeButton->setText(QStringLiteral("×"));
    const auto row = [&](int index, const char* labelName, const char* fieldName, bool secure,
                         QPointer<QLabel>& labelOut, QPointer<VQTextField>& fieldOut) {
        const int y = 80 + index * 70;
        labelOut = regctl::label(view, labelName, QRect(30, y, 120, 50));
        fieldOut = regctl::field(view, fieldName, QRect(160, y, Width - 190, 50), secure);
    };
    row(0, "accountNameTitleLabel", "accountNameTextField", false, accountNameTitleLabel, accountNameTextField);
    row(1, "passwordTitleLabel", "passwordTextField", true, passwordTitleLabel, passwordTextField);
    row(2, "confirmPasswordTitleLabel", "confirmPasswordTextField", true, confirmPasswordTitleLabel,
        confirmPasswordTextField);
    row(3, "telTitleLabel", "telTextField", false, telTitleLabel, telTextField);
    okButton = regctl::button(view, "okButton", QRect(30, 370, Width - 60, 56));
    firstLabel = regctl::label(view, "firstLabel", QRect(30, 450, 140, 30));
    firstProtocolButton = regctl::button(view, "firstProtocolButton", QRect(170, 450, 170, 30));
    secondLabel = regctl::label(view, "secondLabel", QRect(340, 450, 24, 30));
    secondProtocolButton = regctl::button(view, "secondProtocolButton", QRect(364, 450, 140, 30));
    setView(view);
}

void VQNRegisterController::viewDidLoad()
{
    VQViewController::viewDidLoad();
    // The focused field stays above the on-screen keyboard.
    keyboardUtil = new platform::ui::KeyboardAvoidance(view());
    bindViewModel();
    setupWebView();
}

void VQNRegisterController::viewDidAppear(bool animated)
{
    VQViewController::viewDidAppear(animated);
    if (accountNameTextField)
        accountNameTextField->setFocus();
}

void VQNRegisterController::bindViewModel()
{
    const auto model = viewModel();
    titleLabel->setText(model->title);
    accountNameTitleLabel->setText(model->accountTitle);
    passwordTitleLabel->setText(model->passwordTitle);
    confirmPasswordTitleLabel->setText(model->confirmPasswordTitle);
    telTitleLabel->setText(model->telTitle);
    firstLabel->setText(model->firstLabelText);
    secondLabel->setText(model->secondLabelText);
    okButton->setText(model->okButtonTitle);
    firstProtocolButton->setText(model->firstProtocolButtonTitle);
    secondProtocolButton->setText(model->secondProtocolButtonTitle);

    const std::weak_ptr<VQNRegisterViewModel> weak = model;
    const auto bindField = [&](VQTextField* f, void (VQNRegisterViewModel::*setter)(const QString&)) {
        connect(f, &QLineEdit::textChanged, this, [weak, setter](const QString& text) {
            if (const auto m = weak.lock())
                ((*m).*setter)(text);
        });
    };
    bindField(accountNameTextField, &VQNRegisterViewModel::setAccount);
    bindField(passwordTextField, &VQNRegisterViewModel::setPassword);
    bindField(confirmPasswordTextField, &VQNRegisterViewModel::setConfirmPassword);
    bindField(telTextField, &VQNRegisterViewModel::setTel);
    QPointer<VQNRegisterController> self(this);
    model->bindEnableLogin([self](bool enabled) {
        if (self)
            self->setOkEnabled(enabled);
    });

    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(firstProtocolButton, &QPushButton::clicked, this, [this] { openPolicy(0); });
    connect(secondProtocolButton, &QPushButton::clicked, this, [this] { openPolicy(1); });
}

void VQNRegisterController::setOkEnabled(bool enabled)
{
    if (!okButton)
        return;
    okButton->setEnabled(enabled);
    okButton->setStyleSheet(enabled ? QStringLiteral("QPushButton { background: #FF5555; color: white; border: none; }")
                                    : QStringLiteral("QPushButton { background: #AA9988; color: #666666; border: none; }"));
}

void VQNRegisterController::setupWebView()
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("webContentView"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#webContentView { background: white; }"));
    content->setGeometry(QRect(QPoint(0, 0), view()->size()));
    auto* page = new PolicyPageView(content);
    page->setGeometry(0, 0, content->width(), content->height() - PageCloseBand);
    auto* close = new QPushButton(content);
    close->setObjectName(QStringLiteral("closeProtocolButton"));
    close->setText(registration::text("关闭"));
    close->setGeometry(0, content->height() - PageCloseBand, content->width(), PageCloseBand);
    webContentView = content;
    webView = page;
    closeProtocolButton = close;
    connect(close, &QPushButton::clicked, this, [this] { disMissWebView(); });

    QPointer<VQNRegisterController> self(this);
    page->loadStarted = [self] {
        if (!self || self->alertMade_)
            return;
        self->alertMade_ = true;
        self->alertShown_ = true;
        platform::Prompts::shared().showProgress(registration::text("处理中..."));
    };
    const auto closeAlert = [self] {
        if (self && self->alertShown_) {
            self->alertShown_ = false;
            platform::Prompts::shared().hideProgress();
        }
    };
    page->loadFinished = closeAlert;
    page->loadFailed = [closeAlert] {
        closeAlert();
        platform::Prompts::shared().toast(registration::text("失败"), QString(),
                                          platform::Prompts::ToastStyle::Info, 1.0);
    };
}

void VQNRegisterController::openPolicy(int kind)
{
    sendRequestWithURl(VQProtocolURLAndParameterManager::getProtocolURLAndParameter(kind));
}

void VQNRegisterController::close()
{
    if (cancelBlock_) {
        const CancelBlock block = cancelBlock_;
        block();
    }
}

void VQNRegisterController::ok()
{
    viewModel()->ok();
}

void VQNRegisterController::sendRequestWithURl(const QString& url)
{
    if (!webContentView || !webView)
        return;
    VQBlurViewControl::addRealTimeBlurViewToView(view());
    QWidget* window = view()->window();
    webContentView->setParent(window);
    webContentView->setGeometry(QRect(QPoint(0, 0), view()->size()));
    webContentView->show();
    webContentView->raise();
    webView->load(url);
}

void VQNRegisterController::disMissWebView()
{
    if (webContentView && webContentView->parentWidget()) {
        webContentView->hide();
        webContentView->setParent(nullptr);
    }
    VQBlurViewControl::removeRealTimeBlurViewFromeView(view());
}
