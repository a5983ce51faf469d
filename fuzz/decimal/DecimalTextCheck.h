#pragma once

#include <string>
#include <string_view>

namespace fuzz {

// Reads `bytes` as decimal text through both entry points (std::string_view
// and QString) and checks: neither throws; both agree; the result is what the
// text means, read exactly and rounded once to the type's limits (NaN above
// the range, zero below it); the result keeps to the type's mantissa and
// exponent limits; its own text form reads back to the same value and text.
// Returns an empty text when all hold, else what broke.
std::string checkDecimalText(std::string_view bytes);

} // namespace fuzz
