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

#include <memory>

// What the retail and the dining cart panel do alike: follow their view
// models' properties and show the message-centre popup. Main thread only.
namespace cartpanel {

// Each keeps the view in step with the property (its current value at once)
// for as long as `owner` lives; a view that goes first is left alone.
inline void bindHidden(platform::ObservableProperty<bool>& property, QWidget* view, QObject* owner);
inline void bindText(platform::ObservableProperty<QString>& property, QLabel* label, QObject* owner);
inline void bindTitle(platform::ObservableProperty<QString>& property, QAbstractButton* button, QObject* owner);

inline void setTextColor(QLabel* label, const QColor& color);

// The message button of a panel (its `notificationCenterView`, its view
// model's `messageButtonCenterXBlock` and `pushNotificationCenterControllerBlock`):
// a shown popup closes; otherwise the centre block (none: nothing happens) is
// asked where the button is and the panel shows the popup there.
template <class Panel>
void toggleNotificationCenter(Panel* panel);
// The popup in the panel, centred under x, its top 13 points above the
// panel's top edge; a choice in it goes to the view model's push block and
// closes the popup.
template <class Panel>
void showNotificationCenter(Panel* panel, double centerX);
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

template <class Panel>
void toggleNotificationCenter(Panel* panel)
{
    if (panel->notificationCenterView) {
        panel->dismissNotificationCenterView();
        return;
    }
    if (!panel->viewModel || !panel->viewModel->messageButtonCenterXBlock)
        return;
    QPointer<Panel> self(panel);
    panel->viewModel->messageButtonCenterXBlock([self](double centerX) {
        if (self)
            self->popupNotificationCenterViewWithMessageButtonCenterX(centerX);
    });
}

template <class Panel>
void showNotificationCenter(Panel* panel, double centerX)
{
    auto* popup = platform::ui::instantiateFromNib<VQNNotificationCenterView>();
    popup->setParent(panel);
    popup->move(int(centerX - popup->width() / 2.0), -13);
    QPointer<Panel> self(panel);
    popup->initViewWithPushNotificationCenterControllerBlock(
        [self](const VQNNotificationCenterView::Models& types,
               const std::shared_ptr<VQNNotificationCenterModel>& selected) {
            if (!self)
                return;
            if (self->viewModel && self->viewModel->pushNotificationCenterControllerBlock)
                self->viewModel->pushNotificationCenterControllerBlock(types, selected);
            self->dismissNotificationCenterView();
        });
    popup->show();
    popup->raise();
    panel->notificationCenterView = popup;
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
