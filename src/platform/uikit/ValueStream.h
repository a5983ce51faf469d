#pragma once

#include "platform/dispatch/DispatchQueue.h"

#include <QPointer>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// A stream of values that views and view models push and others follow: the
// base of the observable properties. Operators make a new stream fed by this
// one; the upstream keeps the downstream alive, so a chain lives as long as
// its source. Delays run on the main queue and take their time from the
// platform clock, so tests move time instead of sleeping. Main thread only.
template <class T>
class ValueStream : public std::enable_shared_from_this<ValueStream<T>> {
public:
    using Sink = std::function<void(const T&)>;

    static std::shared_ptr<ValueStream> create() { return std::shared_ptr<ValueStream>(new ValueStream()); }

    void send(const T& value)
    {
        // A sink may subscribe further sinks while it runs; they see the next value.
        const std::vector<Sink> sinks = sinks_;
        for (const Sink& sink : sinks)
            sink(value);
    }

    // With a context, the sink is dropped once the context is destroyed
    // (handlers that hold their owner weakly).
    void subscribe(Sink sink, QObject* context = nullptr)
    {
        if (!context) {
            sinks_.push_back(std::move(sink));
            return;
        }
        QPointer<QObject> guard(context);
        sinks_.push_back([guard, sink = std::move(sink)](const T& value) {
            if (guard)
                sink(value);
        });
    }

    // Passes every value after the first `count`.
    std::shared_ptr<ValueStream> skip(int count)
    {
        auto next = create();
        auto left = std::make_shared<int>(count);
        sinks_.push_back([next, left](const T& value) {
            if (*left > 0) {
                --*left;
                return;
            }
            next->send(value);
        });
        return next;
    }

    // Drops a value equal to the one passed just before it.
    std::shared_ptr<ValueStream> distinctUntilChanged()
    {
        auto next = create();
        auto last = std::make_shared<std::optional<T>>();
        sinks_.push_back([next, last](const T& value) {
            if (*last && **last == value)
                return;
            *last = value;
            next->send(value);
        });
        return next;
    }

    // Passes a value only when no newer one follows within `seconds`; of a
    // burst only the last value passes, `seconds` after it arrived. With 0 the
    // value passes at the next turn of the main queue, after later values of
    // the same turn have replaced it.
    std::shared_ptr<ValueStream> throttle(double seconds)
    {
        auto next = create();
        struct Pending {
            std::uint64_t generation = 0;
            std::optional<T> value;
        };
        auto pending = std::make_shared<Pending>();
        std::weak_ptr<ValueStream> weakNext = next;
        sinks_.push_back([next, pending, weakNext, seconds](const T& value) {
            const std::uint64_t generation = ++pending->generation;
            pending->value = value;
            std::weak_ptr<Pending> weakPending = pending;
            Block deliver = [weakNext, weakPending, generation] {
                auto target = weakNext.lock();
                auto state = weakPending.lock();
                if (!target || !state || state->generation != generation || !state->value)
                    return;
                T passed = std::move(*state->value);
                state->value.reset();
                target->send(passed);
            };
            if (seconds <= 0)
                dispatchMain(std::move(deliver));
            else
                dispatchMainAfter(seconds, std::move(deliver));
        });
        return next;
    }

private:
    ValueStream() = default;
    std::vector<Sink> sinks_;
};

} // namespace platform
