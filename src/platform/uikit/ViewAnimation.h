#pragma once

#include <functional>
#include <memory>

class QObject;

namespace platform::ui {

// A property animation timed by the platform clock, so a test moves time
// forward instead of waiting. `step` receives the progress from 0 to 1: 0 at
// once, about sixty times a second while it runs, and exactly 1 at the end,
// after which `completion` runs with true. Stopping it early runs the
// completion with false and no further steps. Nothing runs once `owner` is gone.
// Main thread only.
class ViewAnimation {
public:
    using Step = std::function<void(double progress)>;
    using Completion = std::function<void(bool finished)>;

    // A duration of 0 or less applies the end and completes on the next turn
    // of the main queue.
    static std::shared_ptr<ViewAnimation> animate(QObject* owner, double seconds, Step step,
                                                  Completion completion = {});

    // Ends a running animation where it is; does nothing once it has ended.
    void stop();
    bool isRunning() const;

    ~ViewAnimation();
    ViewAnimation(const ViewAnimation&) = delete;
    ViewAnimation& operator=(const ViewAnimation&) = delete;

    // Shared with the frames that are still scheduled.
    struct State;

private:
    ViewAnimation();
    std::shared_ptr<State> state_;
};

} // namespace platform::ui
