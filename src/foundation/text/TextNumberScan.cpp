#include "foundation/text/TextNumberScan.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace textnumberscan_detail {

bool isSpace(QChar c)
{
    return c.isSpace();
}

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Extracts the longest prefix that forms a decimal floating-point literal
// (without the leading "+"). Empty when there is none.
std::string numberPrefix(QStringView text, bool allowFraction)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isSpace(text[i]))
        ++i;
    std::string out;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            out.push_back('-');
        ++i;
    }
    bool digits = false;
    while (i < n && isDigit(text[i])) {
        out.push_back(char(text[i].unicode()));
        digits = true;
        ++i;
    }
    if (allowFraction && i < n && text[i] == u'.') {
        std::string frac = ".";
        qsizetype j = i + 1;
        while (j < n && isDigit(text[j])) {
            frac.push_back(char(text[j].unicode()));
            digits = true;
            ++j;
        }
        if (digits) {
            out += frac;
            i = j;
        }
    }
    if (!digits)
        return {};
    if (allowFraction && i < n && (text[i] == u'e' || text[i] == u'E')) {
        std::string exp = "e";
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            exp.push_back(char(text[j].unicode()));
            ++j;
        }
        bool expDigits = false;
        while (j < n && isDigit(text[j])) {
            exp.push_back(char(text[j].unicode()));
            expDigits = true;
            ++j;
        }
        if (expDigits)
            out += exp;
    }
    return out;
}

} // namespace textnumberscan_detail

namespace foundation {

double leadingDouble(QStringView text)
{
    const std::string number = textnumberscan_detail::numberPrefix(text, true);
    if (number.empty())
        return 0.0;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large gives infinity, too small gives zero (as strtod).
        const bool negative = number.front() == '-';
        const auto e = number.find('e');
        const bool hugeValue = e == std::string::npos || number[e + 1] != '-';
        if (hugeValue)
            return negative ? -HUGE_VAL : HUGE_VAL;
        return negative ? -0.0 : 0.0;
    }
    (void)ptr;
    return value;
}

long long leadingLongLong(QStringView text)
{
    const std::string number = textnumberscan_detail::numberPrefix(text, false);
    if (number.empty())
        return 0;
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range)
        return number.front() == '-' ? LLONG_MIN : LLONG_MAX;
    return value;
}

bool hasLeadingNumber(QStringView text)
{
    return !textnumberscan_detail::numberPrefix(text, true).empty();
}

} // namespace foundation
