#pragma once

#include "core/database/VQObject.h"
#include "platform/uikit/ProgressHUD.h"

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// The application's one progress indicator: a spinner with a text laid over
// a view while a cloud call or a long local task runs. A show while one is on
// screen (or still fading out) is ignored, so callers hide the indicator
// before they show the next one; the indicator stays at least 0.1 s.
//
// Calls from other threads are carried to the main thread.
class VQHUDControl : public VQObject, public platform::ui::ProgressHUDDelegate {
public:
    static VQHUDControl& sharedInstance();

    static void showIndeterminateHUDProgress(const QString& text, QWidget* view);
    // mode: the indicator's display mode (ProgressHUD::Mode as a number).
    void showHUBProgress(const QString& text, QWidget* view, int mode);
    static void hideHUDProgress(bool animated);
    void hideHUDProgressWithInstance(bool animated);
    // Shows the spinner over the root view of the first window, runs the
    // callback at once, then hides the indicator.
    static void showHUDOnRootView(const QString& text, const std::function<void()>& callBack);

    void hudWasHidden(platform::ui::ProgressHUD* hud) override;

    // The indicator now on screen, or null.
    platform::ui::ProgressHUD* base_hud() const;

    // The minimum time an indicator stays on screen.
    static constexpr double MinShowTime = 0.1;

private:
    VQHUDControl() = default;
    QPointer<platform::ui::ProgressHUD> base_hud_;
};
