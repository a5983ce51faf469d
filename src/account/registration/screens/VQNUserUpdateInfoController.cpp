#include "account/registration/screens/VQNUserUpdateInfoController.h"

#include "account/registration/VQNUserUpdateInfoViewModel.h"
#include "platform/uikit/KeyboardAvoidance.h"
#include "ui/fields/VQTextField.h"

#include <QWidget>

#include <utility>

VQNUserUpdateInfoController::VQNUserUpdateInfoController(QObject* parent)
    : VQViewController(parent)
{
}

VQNUserUpdateInfoController::~VQNUserUpdateInfoController() = default;

void VQNUserUpdateInfoController::initWithAccount(const QString& account, const QString& password, const QString& tel,
                                                  CancelBlock cancelBlock, SuccessBlock successBlock,
                                                  ChooseIndustryBlock chooseIndustryBlock,
                                                  ChooseProvincesBlock chooseProvincesBlock)
{
    account_ = account;
    password_ = password;
    tel_ = tel;
    cancelBlock_ = std::move(cancelBlock);
    successBlock_ = std::move(successBlock);
    chooseIndustryBlock_ = std::move(chooseIndustryBlock);
    chooseProvincesBlock_ = std::move(chooseProvincesBlock);
}

std::shared_ptr<VQNUserUpdateInfoViewModel> VQNUserUpdateInfoController::viewModel()
{
    if (!viewModel_) {
        viewModel_ = std::make_shared<VQNUserUpdateInfoViewModel>();
        viewModel_->account = account_;
        viewModel_->password = password_;
        viewModel_->tel = tel_;
        viewModel_->successBlock = successBlock_;
        viewModel_->initViewModel();
    }
    return viewModel_;
}

void VQNUserUpdateInfoController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNUserUpdateInfoView"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#VQNUserUpdateInfoView { background: white; }"));
    view->resize(Width, Height);
    const auto label = [view](const char* name, const QRect& frame) {
        auto* l = new QLabel(view);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(frame);
        return l;
    };
    const auto field = [view](const char* name, const QRect& frame) {
        auto* f = new VQTextField(view);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(frame);
        return f;
    };
    const auto rowButton = [view](const char* name, const QRect& frame) {
        auto* b = new QPushButton(view);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(frame);
        b->setFlat(true);
        return b;
    };
    titleLabel = label("titleLabel", QRect(0, 0, Width, 60));
    titleLabel->setAlignment(Qt::AlignCenter);
    closeButton = rowButton("closeButton", QRect(Width - 60, 0, 60, 60));
    closeButton->setText(QStringLiteral("×"));
    const int valueX = 160;
    const int valueWidth = Width - 190;
    const auto y = [](int row) { return 80 + row * 64; };
    companyTitleLabel = label("companyTitleLabel", QRect(30, y(0), 120, 50));
    companyTextField = field("companyTextField", QRect(valueX, y(0), valueWidth, 50));
    emailTitleLabel = label("emailTitleLabel", QRect(30, y(1), 120, 50));
    emailTextField = field("emailTextField", QRect(valueX, y(1), valueWidth, 50));
    industryTitleLabel = label("industryTitleLabel", QRect(30, y(2), 120, 50));
    industryView = rowButton("industryView", QRect(valueX, y(2), valueWidth, 50));
    industryLabel = new QLabel(industryView);
    industryLabel->setObjectName(QStringLiteral("industryLabel"));
    industryLabel->setGeometry(0, 0, valueWidth, 50);
    industryLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    provincesTitleLabel = label("provincesTitleLabel", QRect(30, y(3), 120, 50));
    provincesView = rowButton("provincesView", QRect(valueX, y(3), valueWidth, 50));
    provincesLabel = new QLabel(provincesView);
    provincesLabel->setObjectName(QStringLiteral("provincesLabel"));
    provincesLabel->setGeometry(0, 0, valueWidth, 50);
    provincesLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    addressTitleLabel = label("addressTitleLabel", QRect(30, y(4), 120, 50));
    addressTextField = field("addressTextField", QRect(valueX, y(4), valueWidth, 50));
    okButton = rowButton("okButton", QRect(30, 420, Width - 60, 56));
    setView(view);
}

void VQNUserUpdateInfoController::viewDidLoad()
{
    VQViewController::viewDidLoad();
    // The focused field stays above the on-screen keyboard.
    keyboardUtil = new platform::ui::KeyboardAvoidance(view());
    bindViewModel();
}

void VQNUserUpdateInfoController::viewDidAppear(bool animated)
{
    VQViewController::viewDidAppear(animated);
    if (companyTextField)
        companyTextField->setFocus();
}

void VQNUserUpdateInfoController::bindViewModel()
{
    const auto model = viewModel();
    titleLabel->setText(model->title);
    companyTitleLabel->setText(model->companyTitle);
    emailTitleLabel->setText(model->emailTitle);
    industryTitleLabel->setText(model->industryTitle);
    provincesTitleLabel->setText(model->provincesTitle);
    addressTitleLabel->setText(model->addressTitle);
    okButton->setText(model->okButtonTitle);

    const std::weak_ptr<VQNUserUpdateInfoViewModel> weak = model;
    const auto bindField = [&](VQTextField* f, void (VQNUserUpdateInfoViewModel::*setter)(const QString&)) {
        connect(f, &QLineEdit::textChanged, this, [weak, setter](const QString& text) {
            if (const auto m = weak.lock())
                ((*m).*setter)(text);
        });
    };
    bindField(companyTextField, &VQNUserUpdateInfoViewModel::setCompany);
    bindField(emailTextField, &VQNUserUpdateInfoViewModel::setEmail);
    bindField(addressTextField, &VQNUserUpdateInfoViewModel::setAddress);
    QPointer<VQNUserUpdateInfoController> self(this);
    model->bindChanged([self] {
        if (self)
            self->showValues();
    });
    model->bindEnableOk([self](bool enabled) {
        if (self)
            self->setOkEnabled(enabled);
    });
    showValues();

    connect(industryView, &QPushButton::clicked, this, [this] {
        if (chooseIndustryBlock_)
            chooseIndustryBlock_(viewModel()->selectedIndustryVersion);
    });
    connect(provincesView, &QPushButton::clicked, this, [this] {
        const auto m = viewModel();
        if (chooseProvincesBlock_)
            chooseProvincesBlock_(m->province, m->city, m->area);
    });
    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
}

void VQNUserUpdateInfoController::showValues()
{
    const auto m = viewModel();
    if (industryLabel)
        industryLabel->setText(m->industry);
    if (provincesLabel)
        provincesLabel->setText(m->provinces);
}

void VQNUserUpdateInfoController::setOkEnabled(bool enabled)
{
    if (!okButton)
        return;
    okButton->setEnabled(enabled);
    okButton->setStyleSheet(enabled
                                ? QStringLiteral("QPushButton { background: #FF5555; color: white; border: none; }")
                                : QStringLiteral("QPushButton { background: transparent; color: #666666; border: none; }"));
}

void VQNUserUpdateInfoController::setIndustryVersion(const std::optional<VQNIndustryVersion>& version)
{
    viewModel()->setIndustryVersion(version);
}

void VQNUserUpdateInfoController::setProvince(const QString& province, const QString& city, const QString& area)
{
    viewModel()->setProvince(province, city, area);
}

void VQNUserUpdateInfoController::close()
{
    if (cancelBlock_) {
        const CancelBlock block = cancelBlock_;
        block();
    }
}

void VQNUserUpdateInfoController::ok()
{
    viewModel()->ok();
}
