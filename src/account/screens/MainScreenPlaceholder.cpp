#include "account/screens/MainScreenPlaceholder.h"

#include "account/VQCashier.h"
#include "account/screens/SignInScreens.h"
#include "core/options/VQAppContext.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace signin {

QWidget* mainScreenPlaceholderView(const QString& name, QPushButton** signOut)
{
    auto* view = new QWidget;
    view->setObjectName(name);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, QColor(0xf5, 0xf5, 0xf5));
    view->setPalette(palette);
    auto* title = new QLabel(name, view);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setAlignment(Qt::AlignCenter);
    auto* cashier = new QLabel(view);
    cashier->setObjectName(QStringLiteral("cashierLabel"));
    cashier->setAlignment(Qt::AlignCenter);
    if (const auto current = VQAppContext::getCashier())
        cashier->setText(current->code + QLatin1Char(' ') + current->name);
    auto* button = new QPushButton(text("交班"), view);
    button->setObjectName(QStringLiteral("signOutButton"));
    button->setFixedSize(160, 44);
    auto* layout = new QVBoxLayout(view);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(cashier);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch();
    *signOut = button;
    return view;
}

} // namespace signin
