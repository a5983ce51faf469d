#pragma once

#include <QString>

namespace platform::ui {
class TextField;
}

// What the small keypad reports to its owner. Both operations are optional.
class VQNSmallDigitalKeyboardViewDelegate {
public:
    virtual ~VQNSmallDigitalKeyboardViewDelegate() = default;

    // OK was tapped; the bound field has already ended editing.
    virtual void okOnSmallDigitalKeyboardView() {}
    // The bound field's change question, passed on unchanged: may the UTF-16
    // range [start, start + length) become `replacementString`? Yes by default.
    virtual bool textField(platform::ui::TextField* /*textField*/, int /*start*/, int /*length*/,
                           const QString& /*replacementString*/)
    {
        return true;
    }
};
