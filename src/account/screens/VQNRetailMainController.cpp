#include "account/screens/VQNRetailMainController.h"

#include "account/screens/MainScreenPlaceholder.h"
#include "sale/main/screens/VQNMainController.h"
#include "platform/uikit/NavigationController.h"

#include <QPushButton>

VQNRetailMainController::VQNRetailMainController(QObject* parent)
    : VQViewController(parent)
{
}

VQNRetailMainController::~VQNRetailMainController() = default;

void VQNRetailMainController::loadView()
{
    QPushButton* button = nullptr;
    setView(signin::mainScreenPlaceholderView(QStringLiteral("VQNRetailMainController"), &button));
    signOutButton = button;
    connect(button, &QPushButton::clicked, this, [this] { VQNMainController::returnToCashierLogin(this); });
}

void VQNRetailMainController::viewWillAppear(bool animated)
{
    VQViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}
