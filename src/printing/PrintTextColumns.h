#pragma once

#include <QString>

#include <cstdint>

// Display width of print text and fitting text into fixed-pitch columns.
// Receipt and kitchen printers give an ASCII character one column and every
// other character two, whatever its encoded length. Positions are counted in
// characters (code points), so a cut never falls inside a character, a
// surrogate pair included. Stateless: safe on any thread.

// Columns the text takes on paper.
std::int64_t VQPrintTextWidth(const QString& text);

// How many leading characters fill `width` columns: one fewer when the last of
// them is a wide character that would reach column width + 1. For a text
// narrower than `width` the count is `width` less its wide characters (it can
// exceed the text's length); the prefix and suffix below clamp it.
std::int64_t VQPrintTextIndexForWidth(const QString& text, std::int64_t width);

// The text before / from the character index VQPrintTextIndexForWidth gives;
// the whole text / the empty text when the index lies past its end.
QString VQPrintTextPrefixForWidth(const QString& text, std::int64_t width);
QString VQPrintTextSuffixFromWidth(const QString& text, std::int64_t width);

// n spaces; empty for n <= 0.
QString VQPrintSpaces(std::int64_t count);

// The text fitted into a column of `columnWidth` (0: the whole line) on a line
// of `lineWidth` columns, aligned left (0), right (1), centred (2, an odd space
// after) or not padded (any other value). A text wider than a line keeps its
// whole leading lines (the printer wraps them) and only its last, partial line
// is cut or padded, so that the next column starts at the same place. A null
// text counts as empty. `lineWidth` must be above 0.
QString VQPrintColumnText(const QString& text, std::int64_t columnWidth, std::int64_t alignment,
                          std::int64_t lineWidth);
