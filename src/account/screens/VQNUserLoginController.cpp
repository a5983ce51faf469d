#include "account/screens/VQNUserLoginController.h"

#include <QWidget>

VQNUserLoginController::VQNUserLoginController(QObject* parent)
    : VQViewController(parent)
{
}

VQNUserLoginController::~VQNUserLoginController() = default;

void VQNUserLoginController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNUserLoginView"));
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, QColor(0xf5, 0xf5, 0xf5));
    view->setPalette(palette);
    setView(view);
}
