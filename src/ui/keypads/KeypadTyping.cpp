#include "ui/keypads/KeypadTyping.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/TextField.h"

#include <QAbstractButton>
#include <QString>

namespace ui {

bool changeCharactersOfField(platform::ui::TextField* field, int start, int length, const QString& replacement)
{
    platform::assertMainThread();
    if (!field)
        return false;
    // The field asks its delegate, applies the edit and sends editing-changed.
    if (!field->replaceCharactersInRange(start, length, replacement))
        return false;
    field->becomeFirstResponder();
    return true;
}

void typeKeyIntoField(platform::ui::TextField* field, const QAbstractButton* key)
{
    platform::assertMainThread();
    if (!field || !key)
        return;
    changeCharactersOfField(field, static_cast<int>(field->text().size()), 0, key->text());
}

void deleteLastCharacterOfField(platform::ui::TextField* field)
{
    platform::assertMainThread();
    if (!field)
        return;
    const int length = static_cast<int>(field->text().size());
    if (length > 0)
        changeCharactersOfField(field, length - 1, 1, QString());
}

} // namespace ui
