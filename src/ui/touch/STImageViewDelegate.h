#pragma once

class STImageVIew;

// What a zoomable image view reports.
class STImageViewDelegate {
public:
    virtual ~STImageViewDelegate() = default;
    // A single tap, once the double-tap interval has passed without a second.
    virtual void stImageVIewSingleClick(STImageVIew* view) = 0;
    // A touch that moved and ended: 2 when it ended left of where it began, 1 otherwise.
    virtual void swipeDirection(unsigned direction) = 0;
};
