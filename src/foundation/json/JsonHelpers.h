#pragma once

#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <optional>

// JSON texts and null-tolerant reading of decoded JSON values.
//
// Reading: a JSON null read as another kind behaves as the empty text, the
// number 0, the empty object or the empty list; a missing key (an undefined
// value) reads the same, except that as text it is null rather than empty.
// Identifiers stay exact: integers are read through Qt's integer storage,
// never through a double.
namespace foundation {

// Compact JSON text of the dictionary, trimmed; the empty text when a value
// has no JSON form. Decimals in a QVariantMap keep their exact digits.
QString convertToJSONString(const QVariantMap& dictionary);
QString convertToJSONString(const QJsonObject& dictionary);

// The text's UTF-8 parsed as JSON; an object or an array, nothing for any
// other top level, a parse error, or a null text.
std::optional<QJsonValue> jsonObject(const QString& text);

// The value as a number text: integers exactly, doubles in their shortest
// round-trip form, a flag as "1"/"0", a text as itself; "0" for null; a null
// text for a missing value or a container.
QString stringValue(const QJsonValue& value);
// The value read as text: a text as itself, a number or flag as stringValue,
// the empty text for null; a null text for a missing value or a container.
QString textValue(const QJsonValue& value);
// Integers exactly; doubles truncated toward zero and saturated; a text's
// leading integer; a flag as 1/0; 0 for null, missing values and containers.
qint64 longLongValue(const QJsonValue& value);
// longLongValue clamped to the int range.
int intValue(const QJsonValue& value);
// A number; a text's leading number; a flag as 1/0; 0 otherwise.
double doubleValue(const QJsonValue& value);
// A flag; a number other than 0; a text that starts (after white space, sign
// and leading zeros) with Y, y, T, t or a digit 1-9; false otherwise.
bool boolValue(const QJsonValue& value);
// Integers exactly, doubles through their shortest round-trip text, a text
// read as a decimal (NaN when it holds none), a flag as 1/0; 0 for null and
// missing values; NaN for a container.
platform::Decimal decimalValue(const QJsonValue& value);
// A text's length, a container's count; 0 for everything else.
qsizetype countValue(const QJsonValue& value);

} // namespace foundation
