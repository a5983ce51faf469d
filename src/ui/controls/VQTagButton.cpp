#include "ui/controls/VQTagButton.h"

#include "platform/uikit/ControlEvents.h"
#include "sale/order/VQUserTicketTag.h"

VQTagButton::VQTagButton(const QRect& frame, QWidget* parent)
    : QPushButton(parent)
{
    setGeometry(frame);
    setFocusPolicy(Qt::NoFocus);
    platform::ui::trackTouches(this);
    platform::ui::addTarget(
        this, platform::ui::ControlEvent::TouchUpInside,
        [this] {
            if (delegate)
                delegate->touchUpInsideForButton(this);
        },
        this);
}
