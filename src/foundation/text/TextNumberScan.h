#pragma once

#include <QStringView>

namespace foundation {

// The leading number of a text, as a text's doubleValue / longLongValue reads
// it: leading white space is skipped, then an optional sign and digits (for a
// double also one "." and an exponent); reading stops at the first character
// that does not fit. No leading number gives 0. Locale-free.
double leadingDouble(QStringView text);
// Saturates at the 64-bit limits.
long long leadingLongLong(QStringView text);
// Whether the text starts (after white space) with a number leadingDouble reads.
bool hasLeadingNumber(QStringView text);

} // namespace foundation
