#pragma once

namespace platform::ui {

class GestureRecognizer;

// Lets an object veto a gesture. The recognizer does not own its delegate.
class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer*) { return true; }
};

} // namespace platform::ui
