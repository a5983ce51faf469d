#include "ui/controls/VQButton.h"

#include "platform/uikit/ControlEvents.h"

VQButton::VQButton(QWidget* parent)
    : QPushButton(parent)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    platform::ui::trackTouches(this);
}

VQButton::~VQButton()
{
    data.clear();
}
