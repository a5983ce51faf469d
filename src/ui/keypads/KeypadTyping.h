#pragma once

class QAbstractButton;
class QString;

namespace platform::ui {
class TextField;
}

// What the keypads do to the field they type into. Every change goes through
// the field's own change path, so the field's delegate keeps its input rules.
// A missing field or key does nothing. Main thread only.
namespace ui {

// Asks the field's delegate; on yes replaces the range, reports the edit
// (editing-changed event) and makes the field first responder. Answers
// whether the text was changed.
bool changeCharactersOfField(platform::ui::TextField* field, int start, int length, const QString& replacement);
// Types the key's title at the end of the field's text.
void typeKeyIntoField(platform::ui::TextField* field, const QAbstractButton* key);
// Deletes the last character of the field's text; an empty text is left alone.
void deleteLastCharacterOfField(platform::ui::TextField* field);

} // namespace ui
