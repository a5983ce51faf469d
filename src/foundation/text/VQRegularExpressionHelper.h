#pragma once

#include <QString>

// Regular expressions in ICU syntax, matched over UTF-16 code units as the
// checks of text fields expect ("\d" is any Unicode decimal digit, classes
// work on code points). A pattern that does not compile never matches.
class VQRegularExpressionHelper {
public:
    // Whether the whole text matches the pattern; anchors change nothing.
    static bool isMatch(const QString& text, const QString& withRegularExpression);

    // Whether the pattern matches somewhere in the text.
    static bool hasMatch(const QString& text, const QString& pattern, bool caseInsensitive = false);

    // The text as a pattern that matches exactly that text, so that a typed
    // keyword put into a pattern never changes the pattern's meaning. Every
    // ASCII character other than a letter or digit is escaped; a quantifier
    // written after the result applies to its last character.
    static QString escapedPattern(const QString& text);
};
