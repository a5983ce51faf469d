#pragma once

#include <QString>

// Yes-or-no checks on texts that search lists and text fields share.
namespace StringChecks {

// Whether the other text occurs in the text (case-sensitive; canonically
// equivalent sequences match). An empty other text never occurs.
bool isContainString(const QString& text, const QString& other);

// Whether the text holds a character from U+4E00 to U+9FA5 and no line terminator.
bool isContrainChineseStr(const QString& text);

// A mobile number of 11 digits that begins with 1, or a landline of five to
// eight digits with an optional area code (with hyphen, or in brackets) and
// an optional extension.
bool isTelphone(const QString& text);

// Whether the text holds a character that text fields refuse: anything outside
// printable ASCII, Latin-1 signs, the CJK blocks, full-width forms, general
// punctuation and CR/LF. Emoji and tabs are such characters.
bool isExpression(const QString& text);

} // namespace StringChecks
