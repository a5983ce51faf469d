#include "platform/dispatch/HandOver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QRunnable>
#include <QThreadPool>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace platform::handover {

namespace handover_detail {

// Everything the task holds is written before sent() and read after received().
void sent([[maybe_unused]] void* parcel)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(parcel);
#endif
}

void received([[maybe_unused]] void* parcel)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(parcel);
#endif
}

// Made whole on the handing thread, so that Qt only passes a pointer on.
class TaskRunnable final : public QRunnable {
public:
    explicit TaskRunnable(std::function<void()> task) : task_(std::move(task)) { setAutoDelete(true); }

    void run() override
    {
        received(this);
        task_();
        task_ = nullptr; // the captures go on this thread, before Qt deletes the runnable
    }

private:
    std::function<void()> task_;
};

QEvent::Type taskEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class TaskEvent final : public QEvent {
public:
    explicit TaskEvent(std::function<void()> task) : QEvent(taskEventType()), task_(std::move(task)) {}

    void run()
    {
        task_();
        task_ = nullptr;
    }

private:
    std::function<void()> task_;
};

// Lives on the application object's thread and runs the tasks posted to it.
class TaskReceiver final : public QObject {
protected:
    void customEvent(QEvent* event) override
    {
        received(event); // before the event is read, even for its type
        if (event->type() == taskEventType())
            static_cast<TaskEvent*>(event)->run();
    }
};

TaskReceiver* receiver()
{
    // Never destroyed: tasks may be posted up to the application object's end.
    static TaskReceiver* instance = [] {
        auto* made = new TaskReceiver;
        made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return instance;
}

} // namespace handover_detail

void startOnPool(QThreadPool* pool, std::function<void()> task, int priority)
{
    auto* runnable = new handover_detail::TaskRunnable(std::move(task));
    handover_detail::sent(runnable);
    pool->start(runnable, priority);
}

void postToMain(std::function<void()> task)
{
    auto* event = new handover_detail::TaskEvent(std::move(task));
    handover_detail::sent(event);
    QCoreApplication::postEvent(handover_detail::receiver(), event);
}

} // namespace platform::handover
