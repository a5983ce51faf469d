#pragma once

class HBLockSliderView;

// What a slide-to-confirm control tells its owner; both are optional.
class HBLockSliderDelegate {
public:
    virtual ~HBLockSliderDelegate() = default;
    // After every move of a drag.
    virtual void sliderValueChanging(HBLockSliderView*) {}
    // When the finger lifts, before the thumb returns; `value` is still the
    // release position.
    virtual void sliderEndValueChanged(HBLockSliderView*) {}
};
