#include "account/screens/VQNMainController.h"

#include "account/screens/MainScreenPlaceholder.h"
#include "account/screens/VQNCashierLoginController.h"
#include "account/screens/VQNLoadController.h"
#include "core/options/VQAppContext.h"
#include "platform/uikit/NavigationController.h"

#include <QPushButton>

VQNMainController::VQNMainController(QObject* parent)
    : VQViewController(parent)
{
}

VQNMainController::~VQNMainController() = default;

void VQNMainController::loadView()
{
    QPushButton* button = nullptr;
    setView(signin::mainScreenPlaceholderView(QStringLiteral("VQNMainController"), &button));
    signOutButton = button;
    connect(button, &QPushButton::clicked, this, [this] { returnToCashierLogin(this); });
}

void VQNMainController::viewWillAppear(bool animated)
{
    VQViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void VQNMainController::returnToCashierLogin(VQViewController* from)
{
    platform::ui::NavigationController* navigation = from ? from->navigationController() : nullptr;
    if (!navigation)
        return;
    QList<platform::ui::ViewController*> stack = navigation->viewControllers();
    platform::ui::ViewController* cashierLogin = nullptr;
    for (platform::ui::ViewController* screen : stack) {
        if (qobject_cast<VQNCashierLoginController*>(screen)) {
            cashierLogin = screen;
            break;
        }
    }
    if (!cashierLogin) {
        qsizetype at = stack.isEmpty() ? 0 : 1;
        for (qsizetype i = 0; i < stack.size(); ++i) {
            if (qobject_cast<VQNLoadController*>(stack.at(i))) {
                at = i + 1;
                break;
            }
        }
        cashierLogin = new VQNCashierLoginController;
        stack.insert(at, cashierLogin);
        navigation->setViewControllers(stack, false);
    }
    VQAppContext::setCashier(nullptr);
    navigation->popToViewController(cashierLogin, true);
}
