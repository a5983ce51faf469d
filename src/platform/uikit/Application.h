#pragma once

#include "platform/uikit/ApplicationDelegate.h"
#include "platform/uikit/Event.h"

#include <QApplication>
#include <memory>

namespace platform::ui {

// Notices the application posts through NotificationCenter::defaultCenter(),
// with itself as object, after telling its delegate.
inline constexpr const char* ApplicationWillEnterForegroundNotification =
    "ApplicationWillEnterForegroundNotification";
inline constexpr const char* ApplicationDidEnterBackgroundNotification =
    "ApplicationDidEnterBackgroundNotification";
inline constexpr const char* ApplicationDidBecomeActiveNotification =
    "ApplicationDidBecomeActiveNotification";
inline constexpr const char* ApplicationWillResignActiveNotification =
    "ApplicationWillResignActiveNotification";

// The application object. It sees every user input once, after it has been
// dispatched (sendEvent), and turns window and focus changes into the
// foreground/background and active/inactive callbacks of its delegate.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // The running application when it is one of ours, otherwise null.
    static Application* instance();

    // The delegate is owned by the application and destroyed with it, before
    // the Qt application itself goes.
    void setDelegate(std::unique_ptr<ApplicationDelegate> delegate);
    ApplicationDelegate* delegate() const;

    // Tells the delegate that launching finished, then runs the event loop.
    int run();

    // Foreground until every window is minimised or hidden. Before the first
    // window shows the application is launching, neither.
    bool isInBackground() const;
    bool isActive() const;

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    // Called once per user input after it was dispatched: an input that the
    // windowing system hands to a window and the window passes on to widgets
    // counts once. The default does nothing.
    virtual void sendEvent(const Event& event);

private:
    void scheduleWindowCheck();
    void checkWindows();
    void applicationStateChanged(Qt::ApplicationState state);

    enum class Presence { Launching, Foreground, Background };

    std::unique_ptr<ApplicationDelegate> delegate_;
    int inputDepth_ = 0;
    bool windowCheckScheduled_ = false;
    Presence presence_ = Presence::Launching;
    bool active_ = false;
};

} // namespace platform::ui
