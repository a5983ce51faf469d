#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// Debouncer for screen refreshes: every push() schedules its own release on the
// main thread listenningTime seconds later; the release that brings the count of
// pending pushes to 0 runs the completion. A burst of pushes whose gaps are all
// shorter than listenningTime therefore completes once, listenningTime after the
// last push. Main thread only.
class VQDelay {
public:
    VQDelay();
    ~VQDelay();
    VQDelay(const VQDelay&) = delete;
    VQDelay& operator=(const VQDelay&) = delete;

    double listenningTime() const;
    // Applies to pushes made after it.
    void setListenningTime(double listenningTime);
    // Pushes not yet released.
    std::int32_t pushTimes() const;

    // Keeps a copy of the completion, replacing any earlier one.
    void setTimeToPop(std::function<void()> completion);
    void push();
    // Does nothing while no push is pending.
    void releasePush();

private:
    struct State;
    // Releases still scheduled hold it weakly: once the owner is gone they do nothing.
    std::shared_ptr<State> state_;
};
