#pragma once

#include <QPushButton>

#include <memory>

class VQTagButton;
class VQUserTicketTag;

// Receives the taps of tag buttons; it decides what a tap means for the
// tag's group (one or several, required or not) and sets the buttons' looks.
class VQTagButtonDelegate {
public:
    virtual ~VQTagButtonDelegate() = default;
    virtual void touchUpInsideForButton(VQTagButton* button) = 0;
};

// One ticket tag shown as a button. The button never changes isSelectStatus
// itself; the delegate does.
class VQTagButton : public QPushButton {
    Q_OBJECT
public:
    explicit VQTagButton(const QRect& frame, QWidget* parent = nullptr);

    std::shared_ptr<VQUserTicketTag> userTicketTag;
    bool isSelectStatus = false;
    // Not owned.
    VQTagButtonDelegate* delegate = nullptr;
};
