#pragma once

#include "platform/uikit/Application.h"

#include <memory>

namespace platform {
class DispatchSourceTimer;
}

// Posted (no object) whenever a touch begins or ends: the idle period restarts.
inline constexpr char kAPPStartHandleEvent[] = "kAPPStartHandleEvent";
// Posted (no object) when a self-service device with advertisement pictures
// has been left untouched for the advertisement waiting time.
inline constexpr char kUserEnterFreeTimeoutNotification[] = "kUserEnterFreeTimeoutNotification";

// The application object: it watches every input to run the idle timer of the
// self-service advertisement. The first input of the process and every touch
// that begins or ends restart it; when it runs out on a self-service device
// that has advertisement pictures and a waiting time, the idle notice goes
// out. Main thread only.
class ADSupportApplication : public platform::ui::Application {
    Q_OBJECT
public:
    ADSupportApplication(int& argc, char** argv);
    ~ADSupportApplication() override;

    // The running application when it is one of this class, otherwise null.
    static ADSupportApplication* instance();

    // Posts kAPPStartHandleEvent and starts a new idle period of the
    // advertisement waiting time (read afresh); a waiting time of 0 or less
    // runs out at once.
    void resetTimer();
    // The idle timer ran out.
    void freeTimerNotificate(platform::DispatchSourceTimer* timer);

    // The idle timer: absent until the first input.
    std::shared_ptr<platform::DispatchSourceTimer> myTimer() const;
    void setMyTimer(std::shared_ptr<platform::DispatchSourceTimer> timer);

protected:
    void sendEvent(const platform::ui::Event& event) override;

private:
    std::shared_ptr<platform::DispatchSourceTimer> myTimer_;
};
