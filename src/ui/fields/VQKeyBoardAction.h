#pragma once

#include "ui/fields/VQKeyBoardActionRecall.h"

#include <QString>

// The rule book for typed input. Change rules answer the question a text
// field asks its delegate before an edit (current text, the range the edit
// replaces as start and length, the replacement); whole-text checks validate
// a finished text. Lengths and positions count UTF-16 code units, so a
// character outside the basic plane counts as two. Messages are fixed texts.
//
// A replacement of several characters (a paste) is judged as if its
// characters were typed one after the other at the same place, the first
// over the range: it passes only when each keystroke would, and fails with
// the first refusal's message. A Return ("\n" alone) is one keystroke.
//
// Stateless; safe from any thread.
class VQKeyBoardAction {
public:
    // Barcode fields: ASCII digits, letters and "-".
    static VQKeyBoardActionRecall barcodePadHandleText(const QString& text, int start, int length,
                                                       const QString& repalcementString, qint64 maxCharacters);
    // Integer fields: ASCII digits.
    static VQKeyBoardActionRecall numberPadHandleText(const QString& text, int start, int length,
                                                      const QString& repalcementString, qint64 maxCharacters);
    // Amount and quantity fields: digits and one decimal point, edits at most
    // two places after the point.
    static VQKeyBoardActionRecall decimalPadHandleText(const QString& text, int start, int length,
                                                       const QString& repalcementString, qint64 maxCharacters);
    // Any field: the length only (Return counts as one character).
    static VQKeyBoardActionRecall maxCharacterKeyboardHandle(const QString& text, int start, int length,
                                                             const QString& repalcementString, qint64 maxCharacters);

    static VQKeyBoardActionRecall decimalPadHandleTextCheck(const QString& text, qint64 maxCharacters);
    // A null text counts as missing.
    static VQKeyBoardActionRecall memberCardCodeCheck(const QString& text);
    static VQKeyBoardActionRecall barcodeCheck(const QString& text, qint64 maxCharacters);
    static VQKeyBoardActionRecall accountCheck(const QString& text, qint64 maxCharacters);
    static VQKeyBoardActionRecall emailCheck(const QString& text);
    static VQKeyBoardActionRecall telCheck(const QString& text);
    // Case-insensitive; passes when the pattern matches anywhere in the text
    // ("\d" is any decimal digit, of any script). A pattern that does not
    // compile never passes.
    static bool checkWithRex(const QString& pattern, const QString& text);

    VQKeyBoardAction() = delete;
};
