#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

// Width helpers for printed text. Receipt printers give a full-width (non-ASCII)
// character two columns and an ASCII character one; these helpers count in
// units of two columns, code unit by code unit (UTF-16), without any state, so
// they may run on the print queues as well as on the main thread.

// Byte measure: (non-zero bytes of the UTF-16 form + 1) / 2. Not a width: a
// code unit with a zero byte (U+4E00, U+00B7) counts half.
int convertToInt(const QString& text);

// Unit measure: 0.5 for each ASCII code unit (blanks and control characters
// included), 1 for every other. A text of blanks only (or an empty one) is 0.
double MS_length(const QString& text);

// The longest prefix of `text` that fits `width` units; a full-width character
// that would cross the width by half a unit is left out. A width of 0 fits nothing.
QString MSSubstringToIndex(const QString& text, quint64 width);

// Wraps `text` into lines of at most `width` units joined by "\n" when
// `isLeftSpace` is set (a receipt left margin is configured); otherwise returns
// the text as it is. A text that fits `width` units (blanks counted), or a
// width of 0, comes back unchanged; a negative width gives an empty text.
QString tranWrapString(const QString& text, qint64 width, bool isLeftSpace);

// Multi-line bounding size of `text` in `withFont` within `maxSize`, for sizing labels.
QSizeF sizeWithMaxSize(const QString& text, const QSizeF& maxSize, const QFont& withFont);
