#pragma once

#include <QStringList>

#include <memory>

namespace app {

// Hidden switches for tests of the real program: right before the window closes
// they leave work in flight, so that the test sees what the quit does with it.
//  --write-at-quit=TEXT  a row holding TEXT goes into the table quit_probe through
//                        the database queue, behind a block that holds the queue
//                        for a moment: the write is still pending when quit begins.
//  --busy-at-quit        timers, delayed blocks, a busy queue that drops its work,
//                        one that finishes it, and pool blocks are in flight. A
//                        block that should have been dropped, or that starts after
//                        shutdown, prints "ledrix: a block ran after shutdown" on
//                        standard error.
// With either, the program prints "ledrix: shutdown clean" (or "ledrix: shutdown
// left work running") on its standard output after the event loop.
class ShutdownProbe {
public:
    explicit ShutdownProbe(const QStringList& arguments);
    ~ShutdownProbe();
    ShutdownProbe(const ShutdownProbe&) = delete;
    ShutdownProbe& operator=(const ShutdownProbe&) = delete;

    bool active() const;
    // On the main thread, right before the window closes.
    void loadQueues();
    // After the event loop has ended.
    void report();

    struct Load;

private:
    QString writeAtQuit_;
    bool busyAtQuit_ = false;
    std::unique_ptr<Load> load_;
};

} // namespace app
