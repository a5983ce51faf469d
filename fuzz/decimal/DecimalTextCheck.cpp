#include "decimal/DecimalTextCheck.h"

#include "platform/decimal/Decimal.h"

#include <QString>

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

namespace fuzz {

namespace {

using platform::Decimal;
using BigInt = boost::multiprecision::cpp_int;

BigInt pow10(std::int64_t k) { return boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(k)); }

// No text is long enough to offset an exponent this large.
constexpr std::int64_t kHugeExponent = 1'000'000'000'000'000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// What reading must give: NaN, or (-1)^negative * mantissa * 10^exponent.
struct Expected {
    bool nan = false;
    bool negative = false;
    BigInt mantissa;
    std::int64_t exponent = 0;
};

std::string describe(const Expected& e) {
    if (e.nan)
        return "NaN";
    return (e.negative ? "-" : "") + e.mantissa.str() + "e" + std::to_string(e.exponent);
}

BigInt mantissaOf(const Decimal& d) {
    const unsigned __int128 m = d.mantissa();
    BigInt r = static_cast<std::uint64_t>(m >> 64);
    r <<= 64;
    r += static_cast<std::uint64_t>(m);
    return r;
}

std::string describe(const Decimal& d) {
    if (d.isNaN())
        return "NaN";
    return (d.isNegative() ? "-" : "") + mantissaOf(d).str() + "e" + std::to_string(d.exponent());
}

// The documented grammar read on unbounded integers, then rounded plain once
// at the coarser of the 38th significant digit and exponent -128.
Expected readExactly(std::string_view t) {
    Expected out;
    std::size_t i = 0;
    while (i < t.size() && isBlank(t[i]))
        ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        out.negative = t[i] == '-';
        ++i;
    }
    std::string digits;
    std::int64_t fractionDigits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] == '.') {
            if (point)
                break;
            point = true;
            continue;
        }
        if (!isDigit(t[i]))
            break;
        digits.push_back(t[i]);
        fractionDigits += point ? 1 : 0;
    }
    if (digits.empty()) {
        out.nan = true;
        return out;
    }
    std::int64_t written = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            negativeExponent = t[j] == '-';
            ++j;
        }
        for (; j < t.size() && isDigit(t[j]); ++j)
            written = std::min(written * 10 + (t[j] - '0'), kHugeExponent);
        written = negativeExponent ? -written : written;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) {
        out.negative = false;
        return out;
    }
    const std::int64_t e = written - fractionDigits;
    const std::int64_t lead = static_cast<std::int64_t>(digits.size()) - 1 + e;
    if (lead > 200) {
        out.nan = true; // far above the largest number
        return out;
    }
    if (lead < -200) {
        out.negative = false; // far below half the smallest step
        return out;
    }
    BigInt q(digits);
    std::int64_t p = std::max<std::int64_t>(lead - 37, -128);
    if (e >= p) {
        p = e;
    } else {
        const BigInt unit = pow10(p - e);
        const BigInt r = q % unit;
        q /= unit;
        if (2 * r >= unit)
            ++q;
    }
    if (q == 0) {
        out.negative = false;
        return out;
    }
    // The largest number is 38 nines at exponent 127: its leading digit at 164.
    if (p + static_cast<std::int64_t>(q.str().size()) - 1 > 164) {
        out.nan = true;
        return out;
    }
    out.mantissa = q;
    out.exponent = p;
    return out;
}

bool sameValue(const Decimal& d, const Expected& e) {
    if (d.isNaN() || e.nan)
        return d.isNaN() && e.nan;
    if (e.mantissa == 0 || d.isZero())
        return e.mantissa == 0 && d.isZero();
    if (d.isNegative() != e.negative)
        return false;
    const std::int64_t lo = std::min<std::int64_t>(d.exponent(), e.exponent);
    return mantissaOf(d) * pow10(d.exponent() - lo) == e.mantissa * pow10(e.exponent - lo);
}

bool sameParts(const Decimal& a, const Decimal& b) {
    return a.isNaN() == b.isNaN() && a.isNegative() == b.isNegative() &&
           a.mantissa() == b.mantissa() && a.exponent() == b.exponent();
}

// The input for a failure message: printable ASCII as is, the rest escaped, long inputs cut.
std::string printable(std::string_view bytes) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size() && i < 160; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    if (bytes.size() > 160)
        out += "... (" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

std::string check(std::string_view bytes) {
    const Decimal read = Decimal::fromString(bytes);
    const Decimal readQ =
        Decimal::fromString(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!sameParts(read, readQ))
        return "the QString reading differs: " + describe(read) + " vs " + describe(readQ);

    const Expected expected = readExactly(bytes);
    if (!sameValue(read, expected))
        return "read " + describe(read) + ", the text means " + describe(expected);

    if (!read.isNaN()) {
        unsigned __int128 limit = 1;
        for (int k = 0; k < Decimal::kMaxDigits; ++k)
            limit *= 10;
        if (read.mantissa() >= limit || read.exponent() < Decimal::kMinExponent ||
            read.exponent() > Decimal::kMaxExponent)
            return "out of the type's limits: " + describe(read);
        if (read.isZero() && read.exponent() != 0)
            return "zero not as 0e0: " + describe(read);
    }

    const std::string text = read.toStdString();
    if (read.stringValue() != QString::fromStdString(text))
        return "stringValue and toStdString differ for " + describe(read);
    const Decimal again = Decimal::fromString(std::string_view(text));
    if (!(again == read))
        return "its text \"" + text + "\" reads back as " + describe(again);
    if (again.toStdString() != text)
        return "its text \"" + text + "\" is written back as \"" + again.toStdString() + "\"";
    return std::string();
}

} // namespace

std::string checkDecimalText(std::string_view bytes) {
    try {
        const std::string broken = check(bytes);
        return broken.empty() ? broken : broken + " (input \"" + printable(bytes) + "\")";
    } catch (const std::exception& e) {
        return std::string("threw ") + e.what() + " (input \"" + printable(bytes) + "\")";
    } catch (...) {
        return "threw (input \"" + printable(bytes) + "\")";
    }
}

} // namespace fuzz
