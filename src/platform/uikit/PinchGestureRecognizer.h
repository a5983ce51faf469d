#pragma once

#include "platform/uikit/GestureRecognizer.h"

class QEvent;

namespace platform::ui {

// A two-finger pinch on a view. On the desktop a touchpad's zoom gesture
// pinches, and so does the mouse wheel with Ctrl held (one notch out is a
// tenth more). scale() is the factor since the start or since the owner last
// set it back to 1; recognized() fires at every change. Main thread only.
class PinchGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    static constexpr double WheelNotchFactor = 0.1;

    explicit PinchGestureRecognizer(QObject* parent = nullptr);
    ~PinchGestureRecognizer() override;

    double scale() const;
    void setScale(double scale);
    void setView(QWidget* view) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changeBy(double factor);

    double scale_ = 1;
};

} // namespace platform::ui
