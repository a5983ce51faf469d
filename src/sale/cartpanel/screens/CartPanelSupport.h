#pragma once

#include "platform/uikit/ObservableProperty.h"
#include "sale/dining/screens/VQNNotificationCenterView.h"

#include "platform/uikit/NibLoading.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

// What the retail and the dining cart panel do alike: follow their view
// models' properties and show the message-centre popup. Main thread only.
namespace cartpanel {

// Each keeps the view in step with the property (its current value at once)
// for as long as `owner` lives; a view that goes first is left alone.
inline void bindHidden(platform::ObservableProperty<bool>& property, QWidget* view, QObject* owner);
inline void bindText(platform::ObservableProperty<QString>& property, QLabel* label, QObject* owner);
inline void bindTitle(platform::ObservableProperty<QString>& property, QAbstractButton* button, QObject* owner);

inline void setTextColor(QLabel* label, const QColor& color);

// The message button: a shown popup closes; otherwise `centerX` (none: nothing
// happens) is asked where the button is and hands it to `show`.
inline void toggleNotificationCenter(QPointer<VQNNotificationCenterView>& popup,
                              const std::function<void(std::function<void(double)>)>& centerX,
                              std::function<void(double)> show);
// The popup in `panel`, centred under x, its top 13 points above the
// panel's top edge; a choice in it runs `chosen`.
inline VQNNotificationCenterView* showNotificationCenter(QWidget* panel, double centerX,
                                                  VQNNotificationCenterView::PushBlock chosen);
inline void dismissNotificationCenter(QPointer<VQNNotificationCenterView>& popup);

// ---- Definitions ----


inline void bindHidden(platform::ObservableProperty<bool>& property, QWidget* view, QObject* owner)
{
    QPointer<QWidget> weak(view);
    property.observe(
        [weak](const bool& hidden) {
            if (weak)
                weak->setHidden(hidden);
        },
        owner);
}

inline void bindText(platform::ObservableProperty<QString>& property, QLabel* label, QObject* owner)
{
    QPointer<QLabel> weak(label);
    property.observe(
        [weak](const QString& value) {
            if (weak)
                weak->setText(value);
        },
        owner);
}

inline void bindTitle(platform::ObservableProperty<QString>& property, QAbstractButton* button, QObject* owner)
{
    QPointer<QAbstractButton> weak(button);
    property.observe(
        [weak](const QString& value) {
            if (weak)
                weak->setText(value);
        },
        owner);
}

inline void setTextColor(QLabel* label, const QColor& color)
{
    if (!label)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

inline void toggleNotificationCenter(QPointer<VQNNotificationCenterView>& popup,
                              const std::function<void(std::function<void(double)>)>& centerX,
                              std::function<void(double)> show)
{
    if (popup) {
        dismissNotificationCenter(popup);
        return;
    }
    if (centerX)
        centerX(std::move(show));
}

inline VQNNotificationCenterView* showNotificationCenter(QWidget* panel, double centerX,
                                                  VQNNotificationCenterView::PushBlock chosen)
{
    auto* popup = platform::ui::instantiateFromNib<VQNNotificationCenterView>();
    popup->setParent(panel);
    popup->move(int(centerX - popup->width() / 2.0), -13);
    popup->initViewWithPushNotificationCenterControllerBlock(std::move(chosen));
    popup->show();
    popup->raise();
    return popup;
}

inline void dismissNotificationCenter(QPointer<VQNNotificationCenterView>& popup)
{
    if (popup) {
        popup->hide();
        popup->deleteLater();
    }
    popup = nullptr;
}

} // namespace cartpanel
