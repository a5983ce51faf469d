#pragma once

// What the large numeric keypad reports to its owner. Every operation is
// optional; typing itself goes through the bound field's own delegate.
class VQNDigitalKeyboardViewDelegate {
public:
    virtual ~VQNDigitalKeyboardViewDelegate() = default;

    // The remarks key was tapped (reported one second later).
    virtual void remarksOnDigitalKeyboardView() {}
    // The OK key was tapped; a burst of taps is reported once, 0.3 s after the last.
    virtual void okOnDigitalKeyboardView() {}
    // The receipt check box was tapped; `on` is its new state.
    virtual void didTapCheckBoxKeyboardView(bool /*on*/) {}
};
