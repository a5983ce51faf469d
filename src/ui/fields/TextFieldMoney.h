#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

class QLineEdit;
class QWidget;

// Money and length operations every text field of the system offers. Money
// texts carry the device's money sign (VQCurrentLocaleControl::getMoneySign)
// in front. Owners answer their field delegate's change question with one of
// the two rules and call textFieldEditingDidEnd() when editing ends.
namespace ui {

// The text with every money sign removed, read as a decimal ("." is the
// point); zero when no number is left.
platform::Decimal getRightAmount(const QString& text);

// Money rule: the field's text with the range replaced must be an optional
// money sign, an optional minus, digits and at most one point with at most
// two digits after it; its amount (rounded down to cents) may not exceed
// 999999, whether or not the sign is still there; a field may not be left
// empty or holding only part of the sign. A range outside the text is refused.
bool textFieldShouldChangeCharactersInRange(const QLineEdit& field, int start, int length,
                                            const QString& replacementString);

// Length and decimal rule: at most maxLenth code units, digits and one point
// (not first), at most dianLenth digits typed after the point; deleting is
// always allowed. A replacement of several characters (a paste) must pass as
// if typed character by character.
bool textFieldShouldChangeCharactersInRange(const QLineEdit& field, int start, int length,
                                            const QString& replacementString, qint32 maxLenth, qint32 dianLenth);

// The field's text becomes the money sign and the plain decimal text of its
// amount ("￥12.50" -> "￥12.5", "￥ab" -> "￥0"). Set as from code.
void textFieldEditingDidEnd(QLineEdit& field);
// The field's text becomes the money sign followed by the text (as from code).
void setMonenSignText(QLineEdit& field, const QString& text);
// The field's text without a leading money sign; "0" for an empty field or
// the sign alone; a text without the sign comes back unchanged.
QString getMonenSignText(const QLineEdit& field);

// The caret and selection colour every text field takes when it is put into
// a parent view: "#7ab5ff", replacing any tint set before.
void applyTextFieldTint(QLineEdit* field);
// From now on gives every one-line text field of the application that tint
// whenever it is put into a parent view. Once, after the application object
// exists; calling again does nothing.
void installTextFieldTint();

// Loads the style sheet of the text fields and check boxes
// (":/style/fields.qss") into the application's style sheet.
bool loadFieldsStyleSheet();

} // namespace ui
