#include "sale/dining/screens/VQNNotificationCenterView.h"

VQNNotificationCenterView::VQNNotificationCenterView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("notificationCenterView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color: white; border: 1px solid #CCCCCC;"));
    resize(320, 420);
}

VQNNotificationCenterView::~VQNNotificationCenterView() = default;

void VQNNotificationCenterView::initViewWithPushNotificationCenterControllerBlock(PushBlock block)
{
    push_ = std::move(block);
}

void VQNNotificationCenterView::didSelectModel(const Models& types,
                                               const std::shared_ptr<VQNNotificationCenterModel>& selected)
{
    if (push_)
        push_(types, selected);
}
