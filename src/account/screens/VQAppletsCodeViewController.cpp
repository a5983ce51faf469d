#include "account/screens/VQAppletsCodeViewController.h"

#include "account/SignInSettings.h"
#include "account/screens/SignInScreens.h"
#include "foundation/text/VQInternationalControl.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

VQAppletsCodeViewController::VQAppletsCodeViewController(QObject* parent)
    : platform::ui::ViewController(parent)
{
}

VQAppletsCodeViewController::~VQAppletsCodeViewController() = default;

void VQAppletsCodeViewController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQAppletsCodeView"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#VQAppletsCodeView { background: white; border-radius: 8px; }"));
    view->setFixedSize(360, 400);

    closeButton = new QPushButton(QStringLiteral("✕"), view);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFlat(true);
    closeButton->setFixedSize(36, 36);
    connect(closeButton, &QPushButton::clicked, this, [this] { closeAction(); });

    codeImageView = new QLabel(view);
    codeImageView->setObjectName(QStringLiteral("codeImageView"));
    codeImageView->setFixedSize(220, 220);
    codeImageView->setAlignment(Qt::AlignCenter);
    const QPixmap code(SignInSettings::serviceCodeImage());
    if (!code.isNull())
        codeImageView->setPixmap(code.scaled(codeImageView->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    titleLabel = new QLabel(view);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setAlignment(Qt::AlignCenter);
    phoneNumberLabel = new QLabel(view);
    phoneNumberLabel->setObjectName(QStringLiteral("phoneNumberLabel"));
    phoneNumberLabel->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(view);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
    layout->addWidget(codeImageView, 0, Qt::AlignHCenter);
    layout->addWidget(titleLabel);
    layout->addWidget(phoneNumberLabel);
    layout->addStretch();
    setView(view);
}

void VQAppletsCodeViewController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    initUI();
}

void VQAppletsCodeViewController::initUI()
{
    titleLabel->setText(VQInternationalControl::localizedText(SignInSettings::serviceTitle()));
    phoneNumberLabel->setText(signin::text("客服热线") + QLatin1Char(' ') + SignInSettings::serviceHotline());
}

void VQAppletsCodeViewController::closeAction()
{
    if (cancelBlock)
        cancelBlock();
}
