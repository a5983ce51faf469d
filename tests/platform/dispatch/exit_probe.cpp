// A process that ends while delayed and queued work still hands blocks to Qt's
// global pool, which Qt deletes with the application object. Run by the
// dispatch tests; a sanitizer report or a crash fails them.
#include "platform/dispatch/DispatchQueue.h"

#include <QCoreApplication>
#include <chrono>
#include <thread>

int main(int argc, char** argv)
{
    using namespace std::chrono_literals;
    using platform::DispatchQueue;
    std::shared_ptr<DispatchQueue> queue;
    {
        QCoreApplication application(argc, argv);
        // Due once the application object is gone.
        for (int i = 0; i < 10; ++i) {
            DispatchQueue::global()->after(0.05 + 0.01 * i, [] {});
            DispatchQueue::main()->after(0.05 + 0.01 * i, [] {});
        }
        queue = DispatchQueue::serial(QStringLiteral("exit-probe"));
        queue->async([] {
            for (int i = 0; i < 100; ++i) {
                platform::dispatchGlobal([] {});
                DispatchQueue::concurrent(QStringLiteral("exit-probe.readers"))->async([] {});
                std::this_thread::sleep_for(2ms);
            }
        });
        std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(300ms);
    queue->sync([] {});
    return 0;
}
