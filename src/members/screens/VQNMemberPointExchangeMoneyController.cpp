#include "members/screens/VQNMemberPointExchangeMoneyController.h"

#include "foundation/text/VQInternationalControl.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

VQNMemberPointExchangeMoneyController::VQNMemberPointExchangeMoneyController(QObject* parent)
    : VQViewController(parent)
{
}

VQNMemberPointExchangeMoneyController::~VQNMemberPointExchangeMoneyController() = default;

void VQNMemberPointExchangeMoneyController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNMemberPointExchangeMoneyView"));
    view->resize(Width, Height);
    view->setStyleSheet(QStringLiteral("#VQNMemberPointExchangeMoneyView{background:white}"));
    titleLabel = new QLabel(VQInternationalControl::localizedText(QStringLiteral("积分抵现")), view);
    titleLabel->setGeometry(20, 10, 300, 40);
    closeButton = new QPushButton(QStringLiteral("×"), view);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(Width - 50, 10, 40, 40);
    closeButton->setFlat(true);
    cancelButton = new QPushButton(VQInternationalControl::localizedText(QStringLiteral("取消")), view);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(20, Height - 70, Width - 40, 50);
    QPointer<VQNMemberPointExchangeMoneyController> self(this);
    connect(closeButton, &QPushButton::clicked, this, [self] {
        if (self && self->cancelBlock)
            self->cancelBlock();
    });
    connect(cancelButton, &QPushButton::clicked, this, [self] {
        if (self && self->cancelUsePointExchangeMoneyBlock)
            self->cancelUsePointExchangeMoneyBlock();
    });
    setView(view);
}
