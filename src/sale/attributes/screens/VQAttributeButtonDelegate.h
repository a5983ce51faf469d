#pragma once

class VQAttributeButton;

// What an attribute button tells the view that shows it: the button was
// tapped (touch up inside). The attribute chooser and the line-detail screens
// implement it.
class VQAttributeButtonDelegate {
public:
    virtual ~VQAttributeButtonDelegate() = default;
    virtual void touchUpInsideForButton(VQAttributeButton* button) = 0;
};
