#pragma once

#include "platform/uikit/GestureRecognizer.h"

#include <QPointF>
#include <QPointer>

class QEvent;

namespace platform::ui {

// Recognises a number of taps in a row on a view or anything inside it: each
// press must follow the last release within the double-tap interval (the
// desktop's double-click interval, timed on the platform clock) and stay
// within a few points of where it began. A recognizer told to wait for
// another (requireToFail) holds its own recognition until the other has
// failed, and drops it when the other succeeds. Main thread only.
class TapGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    explicit TapGestureRecognizer(QObject* parent = nullptr);
    ~TapGestureRecognizer() override;

    int numberOfTapsRequired() const;
    void setNumberOfTapsRequired(int taps);
    void requireToFail(TapGestureRecognizer* other);
    void setView(QWidget* view) override;

    // Where the last tap was, in the view's coordinates.
    QPointF location() const;
    // Seconds between a release and the next press that still count as one series.
    static double tapInterval();

Q_SIGNALS:
    // The series ended without completing, or another recognizer won.
    void failed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* widget);
    void fail();
    void complete(quint64 stamp);
    void deliver();
    void checkOther();

    int required_ = 1;
    int taps_ = 0;
    bool pressed_ = false;
    bool waitingForOther_ = false;
    quint64 series_ = 0;
    QPointF pressAt_;
    QPointF location_;
    QPointer<TapGestureRecognizer> mustFail_;
    // Time stamps of the release that completed this recognizer's last series,
    // and of the one this recognizer waits with: both recognizers see the same
    // release, in either order.
    quint64 recognizedStamp_ = 0;
    quint64 pendingStamp_ = 0;
};

} // namespace platform::ui
