#pragma once

#include <QString>

namespace platform::ui {

class TextField;

// What a text field asks and tells its owner. Every operation is optional;
// the defaults allow everything.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    // Before the field starts editing (becomes first responder); no keeps it out.
    virtual bool textFieldShouldBeginEditing(TextField* /*field*/) { return true; }
    virtual void textFieldDidBeginEditing(TextField* /*field*/) {}
    // Before the field stops editing; no keeps it editing.
    virtual bool textFieldShouldEndEditing(TextField* /*field*/) { return true; }
    virtual void textFieldDidEndEditing(TextField* /*field*/) {}

    // Asked before every edit of the text, whatever its source (typed key,
    // paste, cut, backspace, delete, input-method commit, drop, keypads): may
    // the UTF-16 range [start, start + length) be replaced by `replacement`?
    // No leaves text, caret and selection as they were and sends no event.
    // The delegate may set the field's text itself while it answers.
    virtual bool shouldChangeCharactersInRange(TextField* /*field*/, int /*start*/, int /*length*/,
                                               const QString& /*replacement*/)
    {
        return true;
    }

    // The clear button was tapped; no keeps the text.
    virtual bool textFieldShouldClear(TextField* /*field*/) { return true; }
    // The Return key was pressed; no suppresses the return events.
    virtual bool textFieldShouldReturn(TextField* /*field*/) { return true; }
};

} // namespace platform::ui
