#pragma once

#include "platform/uikit/GestureRecognizer.h"

#include <QPoint>

namespace platform::ui {

// A rightward swipe that starts at the left edge of the view (the back swipe).
// It begins once the finger has moved mostly to the right, and is recognized
// on release when it covered at least a quarter of the view's width.
class ScreenEdgePanGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    static constexpr int EdgeWidth = 20;
    static constexpr int BeginDistance = 10;

    explicit ScreenEdgePanGestureRecognizer(QObject* parent = nullptr);
    ~ScreenEdgePanGestureRecognizer() override;

    void setView(QWidget* view) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool tracking_ = false;
    QPoint start_;
};

} // namespace platform::ui
