#pragma once

#include "platform/uikit/ControlEvents.h"

#include <QWidget>

#include <functional>

namespace platform::ui {

// A plain control: a widget that draws nothing of its own, follows touches
// (the mouse) and reports them as control events to the actions registered
// on it. It is highlighted while a touch that began on it stays inside it.
// Main thread only.
class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent = nullptr);
    ~Control() override;

    bool isHighlighted() const;
    bool isSelected() const;
    void setSelected(bool selected);
    // A touch that began on the control is in progress.
    bool isTracking() const;

    int addTarget(ControlEvents events, std::function<void()> action, QObject* context = nullptr);
    int addTarget(ControlEvents events, std::function<void(QWidget*)> action, QObject* context = nullptr);
    void removeTarget(int handle);
    void sendActionsForControlEvents(ControlEvents events);

Q_SIGNALS:
    void highlightedChanged(bool highlighted);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setHighlighted(bool highlighted);

    bool highlighted_ = false;
    bool selected_ = false;
};

} // namespace platform::ui
