#include "ui/chrome/VQAlertController.h"

#include "platform/uikit/AlertController.h"
#include "platform/uikit/ViewController.h"

using platform::ui::AlertAction;
using platform::ui::AlertController;

AlertController* VQAlertController::showAlertControllerOnViewController(
    platform::ui::ViewController* viewController, const QString& title, const QString& message,
    const QString& cancelButtonTitle, const QStringList& otherButtonTitles,
    std::function<void(const AlertAction&)> handler)
{
    auto* alert = AlertController::alertControllerWithTitle(title, message, AlertController::Style::Alert);
    alert->addAction(AlertAction::actionWithTitle(cancelButtonTitle, AlertAction::Style::Cancel, handler));
    for (const QString& other : otherButtonTitles)
        alert->addAction(AlertAction::actionWithTitle(other, AlertAction::Style::Default, handler));
    if (viewController)
        viewController->presentViewController(alert, true);
    return alert;
}
