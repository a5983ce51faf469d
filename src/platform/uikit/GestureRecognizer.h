#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace platform::ui {

class GestureRecognizerDelegate;

// A gesture watched on a view: it may begin only while enabled, while its
// owner's condition holds and when its delegate agrees; recognized() fires
// when the gesture completes. Subclasses read the input.
class GestureRecognizer : public QObject {
    Q_OBJECT
public:
    enum class State { Possible, Began, Ended, Cancelled, Failed };

    explicit GestureRecognizer(QObject* parent = nullptr);
    ~GestureRecognizer() override;

    bool isEnabled() const;
    // Disabling cancels a gesture in progress.
    void setEnabled(bool enabled);

    // Not owned. When the delegate is a QObject it is forgotten once
    // destroyed; otherwise it must clear itself before it goes.
    GestureRecognizerDelegate* delegate() const;
    void setDelegate(GestureRecognizerDelegate* delegate);

    QWidget* view() const;
    virtual void setView(QWidget* view);

    // A condition of the recognizer's owner, checked before the delegate.
    void setBeginCondition(std::function<bool()> condition);

    State state() const;

Q_SIGNALS:
    void recognized();

protected:
    // Whether the gesture may begin now; moves to Began or Failed.
    bool tryBegin();
    void setState(State state);

private:
    bool enabled_ = true;
    GestureRecognizerDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateObject_;
    bool delegateIsObject_ = false;
    QPointer<QWidget> view_;
    std::function<bool()> beginCondition_;
    State state_ = State::Possible;
};

} // namespace platform::ui
