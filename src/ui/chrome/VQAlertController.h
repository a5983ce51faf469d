#pragma once

#include "platform/uikit/AlertAction.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform::ui {
class AlertController;
class ViewController;
} // namespace platform::ui

// Presents the modern alert with a cancel button first, then one button per
// further title, all answered by one handler that receives the tapped action
// (callers tell the buttons apart by its title).
class VQAlertController {
public:
    static platform::ui::AlertController*
    showAlertControllerOnViewController(platform::ui::ViewController* viewController, const QString& title,
                                        const QString& message, const QString& cancelButtonTitle,
                                        const QStringList& otherButtonTitles,
                                        std::function<void(const platform::ui::AlertAction&)> handler);

    VQAlertController() = delete;
};
