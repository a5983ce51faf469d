#pragma once

#include "platform/uikit/InterfaceOrientation.h"

namespace platform::ui {

class Window;

// What the application tells the code that runs it. Every call comes on the
// main thread. On the desktop "background" means every window of the
// application is minimised or hidden (or the session suspends it); losing the
// focus only resigns active.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    // Once, before the event loop runs. The answer is kept for the record only.
    virtual bool didFinishLaunching() { return true; }
    virtual void willEnterForeground() {}
    virtual void didEnterBackground() {}
    virtual void didBecomeActive() {}
    virtual void willResignActive() {}
    virtual void willTerminate() {}
    virtual unsigned supportedInterfaceOrientationsForWindow(Window*)
    {
        return InterfaceOrientationMask::All;
    }
};

} // namespace platform::ui
