#pragma once

#include "platform/uikit/ValueStream.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// A view-model property that views and other view models follow. By default
// every assignment notifies, even of the value it already holds (pulses such
// as "reload now" rely on that); a property made with Repeats::Drop stays
// silent when assigned the value it holds. Observers that pass a context are
// dropped once the context is destroyed, so a handler can hold its owner
// weakly. Main thread only, like the streams under it.
template <class T>
class ObservableProperty {
public:
    enum class Repeats { Notify, Drop };

    explicit ObservableProperty(T initial = T{}, Repeats repeats = Repeats::Notify)
        : value_(std::move(initial)), repeats_(repeats), changes_(ValueStream<T>::create())
    {
    }
    ObservableProperty(const ObservableProperty&) = delete;
    ObservableProperty& operator=(const ObservableProperty&) = delete;

    const T& get() const { return value_; }
    const T& operator()() const { return value_; }

    void set(const T& value)
    {
        if (repeats_ == Repeats::Drop && value_ == value)
            return;
        value_ = value;
        changes_->send(value_);
    }

    // Every later notifying assignment; the current value is not sent.
    std::shared_ptr<ValueStream<T>> changes() const { return changes_; }

    // The current value at once, then every notifying assignment.
    void observe(std::function<void(const T&)> sink, QObject* context = nullptr)
    {
        QPointer<QObject> guard(context);
        sink(value_);
        if (context && !guard)
            return;
        changes_->subscribe(std::move(sink), context);
    }

    // The current value at once, then each value unlike the one delivered
    // before it, whatever this property's own repeat rule.
    void observeDistinct(std::function<void(const T&)> sink, QObject* context = nullptr)
    {
        auto last = std::make_shared<T>(value_);
        QPointer<QObject> guard(context);
        sink(value_);
        if (context && !guard)
            return;
        changes_->subscribe(
            [last, sink = std::move(sink)](const T& value) {
                if (*last == value)
                    return;
                *last = value;
                sink(value);
            },
            context);
    }

    // The current value and every later assignment go through a trailing
    // throttle of `seconds` on the platform clock: of a burst only the last
    // passes, `seconds` after it. A pending value is dropped when the context
    // or this property goes away before it is due.
    void observeThrottled(double seconds, std::function<void(const T&)> sink, QObject* context = nullptr)
    {
        auto head = ValueStream<T>::create();
        // The property's stream keeps the chain alive; the chain never keeps the property.
        changes_->subscribe([head](const T& value) { head->send(value); }, context);
        head->throttle(seconds)->subscribe(std::move(sink), context);
        head->send(value_);
    }

    // This property follows `source`: its current value is assigned at once
    // and every later notifying assignment of the source is repeated here.
    // The context is the owner of this property (its end ends the binding).
    void bind(ObservableProperty& source, QObject* context)
    {
        source.observe([this](const T& value) { set(value); }, context);
    }

private:
    T value_;
    Repeats repeats_;
    std::shared_ptr<ValueStream<T>> changes_;
};

} // namespace platform
