#pragma once

#include "core/database/VQObject.h"
#include "platform/uikit/IndexPath.h"

#include <QPointer>

class VQNSmallDigitalKeyboardView;
class VQTextField;

// Which field of which list row a small keypad serves, kept by list screens.
class VQNDigitalKeyboardControl : public VQObject {
public:
    VQNDigitalKeyboardControl();
    ~VQNDigitalKeyboardControl() override;

    // Held weakly.
    QPointer<VQTextField> textField;
    platform::ui::IndexPath indexPath;
    // Held weakly.
    QPointer<VQNSmallDigitalKeyboardView> smallDigitalKeyboardView;

    // Dismisses the keypad (nothing without one).
    void dismiss();
};
