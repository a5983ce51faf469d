#include "ui/keypads/VQNDigitalKeyboardControl.h"

#include "ui/fields/VQTextField.h"
#include "ui/keypads/VQNSmallDigitalKeyboardView.h"

VQNDigitalKeyboardControl::VQNDigitalKeyboardControl() = default;

VQNDigitalKeyboardControl::~VQNDigitalKeyboardControl() = default;

void VQNDigitalKeyboardControl::dismiss()
{
    if (smallDigitalKeyboardView)
        smallDigitalKeyboardView->dismiss();
}
