#include "account/screens/SignInScreens.h"

#include "core/screens/ViewHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/ViewController.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QColor>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace signin {

QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

void styleLoginButton(QPushButton* button, bool enabled)
{
    if (!button)
        return;
    QColor background(enabled ? QStringLiteral("#FF4848") : QStringLiteral("#999999"));
    background.setAlphaF(enabled ? 1.0 : 0.5);
    const QColor title = enabled ? QColor(Qt::white) : QColor(Qt::lightGray);
    const double alpha = enabled ? 1.0 : 0.8;
    button->setEnabled(enabled);
    button->setProperty("backgroundColor", background);
    button->setProperty("alpha", alpha);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: rgba(%1, %2, %3, %4); color: %5; "
                                         "border: none; border-radius: 4px; }")
                              .arg(background.red())
                              .arg(background.green())
                              .arg(background.blue())
                              .arg(background.alphaF())
                              .arg(title.name()));
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(button);
        button->setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
}

void showLogo(QLabel* logo)
{
    if (!logo)
        return;
    const QPixmap picture(QStringLiteral(":/images/") + text("logo"));
    if (!picture.isNull())
        logo->setPixmap(picture);
}

QWidget* screenView(const QString& objectName)
{
    auto* view = new QWidget;
    view->setObjectName(objectName);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, QColor(0xf5, 0xf5, 0xf5));
    view->setPalette(palette);
    return view;
}

QWidget* loginCard(QWidget* parent)
{
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("loginCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#loginCard { background: rgba(255, 255, 255, 230); border-radius: 8px; }"));
    card->setFixedWidth(440);
    return card;
}

QLabel* logoLabel()
{
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("logoImageView"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setMinimumHeight(60);
    return logo;
}

QWidget* formRow(QLabel* caption, QWidget* field)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    caption->setFixedWidth(70);
    field->setFixedHeight(44);
    layout->addWidget(caption);
    layout->addWidget(field, 1);
    return row;
}

QPushButton* flatButton(const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #0099CC; }"));
    return button;
}

void presentPopup(platform::ui::ViewController* host, platform::ui::ViewController* popup)
{
    QWidget* hostView = host->view();
    VQBlurViewControl::addRealTimeBlurViewToView(hostView);
    host->addChildViewController(popup);
    QWidget* popupView = popup->view();
    popupView->adjustSize();
    foundation::addSubViewInCenter(hostView, popupView);
    popupView->show();
    popupView->raise();
}

void dismissPopup(platform::ui::ViewController* host, platform::ui::ViewController* popup)
{
    if (!popup)
        return;
    if (QWidget* popupView = popup->viewIfLoaded())
        foundation::removeView(host ? host->viewIfLoaded() : nullptr, popupView);
    popup->removeFromParentViewController();
    popup->deleteLater();
}

} // namespace signin
