#pragma once

namespace platform::ui {

class ScrollView;

// What a scroll view tells the object that follows its scrolling. Every
// operation is optional: the defaults do nothing.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    // The content offset changed, whatever moved it.
    virtual void scrollViewDidScroll(ScrollView*) {}
    // A finger (or the mouse) starts dragging the content.
    virtual void scrollViewWillBeginDragging(ScrollView*) {}
    // The drag ended; with willDecelerate the content glides on.
    virtual void scrollViewDidEndDragging(ScrollView*, bool /*willDecelerate*/) {}
    // The glide after a drag came to rest.
    virtual void scrollViewDidEndDecelerating(ScrollView*) {}
    // An animated offset change made in code came to rest.
    virtual void scrollViewDidEndScrollingAnimation(ScrollView*) {}
};

} // namespace platform::ui
