#include "platform/foundation/NotificationCenter.h"

#include "support/EventLoop.h"

#include <QObject>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

using platform::Notification;
using platform::NotificationCenter;

namespace {

const int objectA = 0;
const int objectB = 0;

} // namespace

TEST(NotificationCenter, DeliversByNameAndObjectInRegistrationOrder)
{
    NotificationCenter center;
    std::vector<QString> calls;
    auto record = [&](const char* who) {
        return [&calls, who](const Notification& n) {
            calls.push_back(QString("%1:%2").arg(who, n.name));
        };
    };
    center.addObserver("Changed", nullptr, record("anyChanged"));
    center.addObserver("Changed", &objectA, record("aChanged"));
    center.addObserver(QString(), nullptr, record("all"));
    center.addObserver(QString(), &objectB, record("allOfB"));

    struct Case {
        QString name;
        const void* object;
        std::vector<QString> expected;
    };
    const std::vector<Case> cases{
        {"Changed", &objectA, {"anyChanged:Changed", "aChanged:Changed", "all:Changed"}},
        {"Changed", &objectB, {"anyChanged:Changed", "all:Changed", "allOfB:Changed"}},
        {"Changed", nullptr, {"anyChanged:Changed", "all:Changed"}},
        {"Other", &objectB, {"all:Other", "allOfB:Other"}},
        {"Other", nullptr, {"all:Other"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        center.post(c.name, c.object);
        EXPECT_EQ(calls, c.expected) << c.name.toStdString();
    }

    QVariantMap received;
    center.addObserver("Info", nullptr, [&](const Notification& n) { received = n.userInfo; });
    center.post("Info", nullptr, {{"count", 2}});
    EXPECT_EQ(received.value("count").toInt(), 2);
}

TEST(NotificationCenter, DeliversOnThePostingThread)
{
    auto& center = NotificationCenter::defaultCenter();
    std::thread::id deliveredOn;
    auto token = center.addObserver("Worker", nullptr,
                                    [&](const Notification&) { deliveredOn = std::this_thread::get_id(); });
    std::thread worker([&] { center.post("Worker"); });
    const auto workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(deliveredOn, workerId);
    center.removeObserver(token);
}

TEST(NotificationCenter, CallbacksMayChangeObserversAndPostNestedNotices)
{
    NotificationCenter center;
    std::vector<QString> calls;
    NotificationCenter::Token self, later, added;
    self = center.addObserver("Tick", nullptr, [&](const Notification&) {
        calls.push_back("self");
        center.removeObserver(self); // itself, while running
        center.removeObserver(later); // one not yet reached in this delivery
        added = center.addObserver("Tick", nullptr, [&](const Notification&) { calls.push_back("added"); });
        center.post("Nested");
    });
    center.addObserver("Nested", nullptr, [&](const Notification&) { calls.push_back("nested"); });
    later = center.addObserver("Tick", nullptr, [&](const Notification&) { calls.push_back("later"); });

    center.post("Tick");
    EXPECT_EQ(calls, (std::vector<QString>{"self", "nested"}));
    calls.clear();
    center.post("Tick");
    EXPECT_EQ(calls, std::vector<QString>{"added"});
}

TEST(NotificationCenter, SelfRemovalOnAWorkerThreadDoesNotWaitForItself)
{
    NotificationCenter center;
    std::atomic<int> calls = 0;
    NotificationCenter::Token token;
    token = center.addObserver("Once", nullptr, [&](const Notification&) {
        ++calls;
        center.removeObserver(token);
    });
    std::thread([&] {
        center.post("Once");
        center.post("Once");
    }).join();
    EXPECT_EQ(calls, 1);
}

namespace {

// A callback that a worker thread enters and stays inside until released.
// Notices carrying "probe" return at once: while probes still arrive, the
// observation has not been removed yet.
struct HeldCallback {
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> finished = false;
    std::atomic<int> probes = 0;
    std::atomic<int> lateCalls = 0;

    NotificationCenter::Callback callback()
    {
        return [this](const Notification& n) {
            if (n.userInfo.contains("probe")) {
                ++probes;
                return;
            }
            if (n.userInfo.contains("late")) {
                ++lateCalls;
                return;
            }
            entered.set_value();
            released.wait();
            finished = true;
        };
    }

    // True once a removal has begun (and so is waiting for the held call).
    bool waitUntilRemovalStarted(NotificationCenter& center)
    {
        return testsupport::waitUntil([&] {
            const int before = probes;
            center.post("Work", nullptr, {{"probe", true}});
            return probes == before;
        });
    }
};

} // namespace

// Removal must not return before the callback running on another thread has
// finished, and nothing is delivered after it.
TEST(NotificationCenter, RemovalWaitsForACallbackRunningOnAnotherThread)
{
    NotificationCenter center;
    HeldCallback held;
    auto token = center.addObserver("Work", nullptr, held.callback());

    std::thread worker([&] { center.post("Work"); });
    held.entered.get_future().wait();
    std::atomic<bool> removed = false;
    std::atomic<bool> finishedWhenRemoved = false;
    std::thread remover([&] {
        center.removeObserver(token);
        finishedWhenRemoved = held.finished.load();
        removed = true;
    });
    EXPECT_TRUE(held.waitUntilRemovalStarted(center));
    EXPECT_FALSE(removed);
    held.release.set_value();
    remover.join();
    worker.join();
    EXPECT_TRUE(finishedWhenRemoved);

    center.post("Work", nullptr, {{"late", true}});
    std::thread([&] { center.post("Work", nullptr, {{"late", true}}); }).join();
    EXPECT_EQ(held.lateCalls, 0);
}

TEST(NotificationCenter, ContextEndsTheObservation)
{
    NotificationCenter center;
    int calls = 0;
    auto* context = new QObject;
    center.addObserver("Ping", nullptr, [&](const Notification&) { ++calls; }, context);
    center.post("Ping");
    EXPECT_EQ(calls, 1);
    delete context;
    center.post("Ping");
    EXPECT_EQ(calls, 1);

    // Ending by context removes all of its observations and only those.
    QObject owner;
    int ownerCalls = 0, otherCalls = 0;
    center.addObserver("Ping", nullptr, [&](const Notification&) { ++ownerCalls; }, &owner);
    center.addObserver("Pong", nullptr, [&](const Notification&) { ++ownerCalls; }, &owner);
    auto other = center.addObserver("Ping", nullptr, [&](const Notification&) { ++otherCalls; });
    center.removeObserver(&owner);
    center.post("Ping");
    center.post("Pong");
    EXPECT_EQ(ownerCalls, 0);
    EXPECT_EQ(otherCalls, 1);
}

TEST(NotificationCenter, ContextDestroyedOnAnotherThreadWaitsForTheCallback)
{
    NotificationCenter center;
    HeldCallback held;
    std::atomic<bool> destroyedSeen = false;
    std::atomic<bool> finishedAtDestruction = false;

    auto* context = new QObject;
    context->moveToThread(nullptr); // deleted on the destroyer thread
    center.addObserver("Work", nullptr, held.callback(), context);
    // Runs after the observation's own handler, as it connects later.
    QObject::connect(context, &QObject::destroyed, [&] {
        finishedAtDestruction = held.finished.load();
        destroyedSeen = true;
    });

    std::thread worker([&] { center.post("Work"); });
    held.entered.get_future().wait();
    std::thread destroyer([&] { delete context; });
    EXPECT_TRUE(held.waitUntilRemovalStarted(center));
    EXPECT_FALSE(destroyedSeen);
    held.release.set_value();
    destroyer.join();
    worker.join();
    EXPECT_TRUE(finishedAtDestruction);
}
