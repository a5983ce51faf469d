#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

// Small text transforms shared by printing, login, the pay screen and the push
// channel. A null QString is an absent text. All functions are stateless.
namespace StringTransforms {

// The result of the replacements when the target (or replacement) is absent.
inline constexpr std::uint64_t NotFound = UINT64_MAX;

// The text without white space and line breaks (Unicode) at both ends.
QString stringByTrimmingLeftAndRightSpace(const QString& text);

// Replaces every occurrence of the target in the text, ignoring case, left to
// right without overlaps; returns the number of replacements. An absent target
// or replacement changes nothing and gives NotFound.
std::uint64_t replaceOccurrencesOfString(QString& text, const QString& target, const QString& withString);
// The same, except that an absent replacement deletes the target; only an absent
// target gives NotFound.
std::uint64_t replaceAllowZeroStrCcurrencesOfString(QString& text, const QString& target,
                                                    const QString& withString);

// The localised pattern with its "%@" places filled by the values in order.
// A value goes in as it is: a "%@" or "%1" inside a value is not a place.
QString fillingPlaces(const QString& pattern, const QStringList& values);

// The pieces of the text between the separators, in order: every character of
// the separator text separates, two adjacent separators give an empty piece and
// a text without separators (or an empty text) gives one piece.
QStringList splitWithCharacters(const QString& text, const QString& separators);

// The value's text form, or the fallback when that form is absent, null or empty.
// Numbers are written shortest-exact ("0", "1.5"), booleans as "1"/"0", lists
// and maps as compact JSON; an invalid or null variant (or a JSON null) counts
// as absent.
QString readData(const QVariant& data, const QString& andReturnString);

// The hardware address of the machine's primary network interface as six
// lower-case two-digit hexadecimal bytes joined by ":"; absent when none can be
// read. "en0" is taken when it exists; otherwise the first physical-looking
// interface (en*, eth*, wl*, then any other) with a non-zero address.
QString getDeviceMacAddress();

} // namespace StringTransforms
