#pragma once

#include "foundation/money/VQCurrentLocaleControl.h"
#include "platform/decimal/Decimal.h"

#include <QString>

// Money texts: the device's money sign before an amount, and amounts read
// back from texts.
namespace foundation {

// The money sign followed by the text: "12.5" -> "￥12.5".
QString currencySignString(const QString& text);
// The text with every money sign removed, read as a decimal; NaN when no
// number is left (also for a text with another currency's sign in front).
platform::Decimal getAmount(const QString& text);
// The text read as a decimal and rounded plain at two places: "12.345" ->
// 12.35, "7" -> 7; NaN when the text holds no number.
platform::Decimal moneyToFormat(const QString& text);

// Sets a label's text to the money sign followed by the text. Works with any
// label type that has setText(QString), so logic code needs no widgets.
template <typename Label>
void setMonenSignText(Label& label, const QString& text)
{
    label.setText(VQCurrentLocaleControl::getMoneySign() + text);
}

} // namespace foundation
