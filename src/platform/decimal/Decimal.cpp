#include "platform/decimal/Decimal.h"

#include "platform/decimal/DecimalBehavior.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// How results are formed (the rules every operation shares):
//
// - An operation first forms the exact result, then rounds it once at a
//   position p = max(behaviour scale position, 38-significant-digit position,
//   exponent -128), with the behaviour's rounding mode (plain without one).
//   Rounding at the behaviour's scale alone is never an error.
// - When the 38-digit or the exponent -128 limit decided the position and
//   digits were lost, the report is LossOfPrecision, or Underflow when nothing
//   but zero is left (the result is then zero).
// - Division forms 38 significant digits (fewer when the behaviour's scale is
//   coarser): 10/3 gives 3.333... (38 digits) with LossOfPrecision, while 10/3
//   at scale 2 gives 3.33 with no report. Division by zero gives NaN with
//   DivideByZero; a NaN operand gives NaN with no report.
// - A result above the largest exponent 127 takes extra zeros into the
//   mantissa when it has room, else it is NaN with Overflow.
// - Results are not normalised: trailing zeros may stay in the mantissa (sums
//   and products keep the operands' exponents); division results are exact-
//   trimmed. Zero is always mantissa 0, exponent 0, positive.
//
// The common case (amounts whose mantissas fit 64 bits) stays on 64/128-bit
// arithmetic; wider intermediates use a fixed 256-bit integer, which never
// allocates.

namespace platform {

namespace decimal_detail {

using u64 = std::uint64_t;
using u128 = unsigned __int128;
using U256 = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    256, 256, boost::multiprecision::unsigned_magnitude, boost::multiprecision::unchecked, void>>;

// Rounding position meaning "keep every digit".
constexpr int kNoRounding = INT_MIN / 4;
// Exponents are clamped to this before any arithmetic so sums of them cannot overflow int.
constexpr int kExponentClamp = 100000;
// A written exponent is read up to this; no text in memory has enough digits to
// bring it back into range.
constexpr std::int64_t kTextExponentLimit = 100'000'000'000'000'000;

struct Pow10Table128 {
    u128 v[39];
    constexpr Pow10Table128() : v() {
        u128 p = 1;
        for (int i = 0; i < 39; ++i) {
            v[i] = p;
            p *= 10;
        }
    }
};
inline constexpr Pow10Table128 kPow10{};

struct Pow10Table64 {
    u64 v[20];
    constexpr Pow10Table64() : v() {
        u64 p = 1;
        for (int i = 0; i < 20; ++i) {
            v[i] = p;
            p *= 10;
        }
    }
};
inline constexpr Pow10Table64 kPow10_64{};

} // namespace decimal_detail

struct Decimal::Ops {
    using u64 = decimal_detail::u64;
    using u128 = decimal_detail::u128;
    using U256 = decimal_detail::U256;
    static constexpr int kNoRounding = decimal_detail::kNoRounding;
    static constexpr int kExponentClamp = decimal_detail::kExponentClamp;
    static constexpr std::int64_t kTextExponentLimit = decimal_detail::kTextExponentLimit;
    static constexpr const decimal_detail::Pow10Table128& kPow10 = decimal_detail::kPow10;
    static constexpr const decimal_detail::Pow10Table64& kPow10_64 = decimal_detail::kPow10_64;
    static constexpr u128 kMaxMantissaPlusOne = decimal_detail::kPow10.v[38];

    static const U256& pow10w(int k) {
        static const std::array<U256, 78> table = [] {
            std::array<U256, 78> t;
            U256 p = 1;
            for (auto& x : t) {
                x = p;
                p *= 10;
            }
            return t;
        }();
        return table[static_cast<std::size_t>(k)];
    }

    static int bitLength(u128 x) {
        const u64 hi = static_cast<u64>(x >> 64);
        if (hi != 0)
            return 128 - __builtin_clzll(hi);
        const u64 lo = static_cast<u64>(x);
        return lo == 0 ? 0 : 64 - __builtin_clzll(lo);
    }

    // Number of decimal digits; 0 for 0.
    static int digits128(u128 x) {
        if (x == 0)
            return 0;
        const int t = (bitLength(x) * 1233) >> 12; // floor(bits * log10(2)), at most 38
        return t + (x >= kPow10.v[t] ? 1 : 0);
    }

    static U256 wide(u128 x) {
        U256 r = static_cast<u64>(x >> 64);
        r <<= 64;
        r |= static_cast<u64>(x);
        return r;
    }

    // The low 128 bits of x.
    static u128 narrow(const U256& x) {
        const auto& b = x.backend();
        u128 r = b.limbs()[0];
        if (b.size() > 1)
            r |= static_cast<u128>(b.limbs()[1]) << 64;
        return r;
    }

    static int digitsWide(const U256& x) {
        if (x == 0)
            return 0;
        const int bits = static_cast<int>(boost::multiprecision::msb(x)) + 1;
        const int t = (bits * 1233) >> 12; // at most 77
        return t + (x >= pow10w(t) ? 1 : 0);
    }

    // Whether dropping digits moves the kept part one unit away from zero.
    // cmpHalf: the dropped part against half a unit (-1, 0, 1).
    static bool roundsAway(Decimal::RoundingMode mode, bool negative, int cmpHalf, bool inexact,
                           bool odd) {
        switch (mode) {
        case Decimal::RoundingMode::Down:
            return negative && inexact;
        case Decimal::RoundingMode::Up:
            return !negative && inexact;
        case Decimal::RoundingMode::Bankers:
            return cmpHalf > 0 || (cmpHalf == 0 && odd);
        case Decimal::RoundingMode::Plain:
        default:
            return cmpHalf >= 0 && inexact;
        }
    }

    static int compareHalf(u128 remainder, u128 divisor) {
        // 2*remainder against divisor; remainder < divisor <= 10^38 < 2^127, so no overflow.
        const u128 twice = remainder * 2;
        return twice < divisor ? -1 : (twice > divisor ? 1 : 0);
    }

    // Writes the digits of m (m < 10^38 or any u128 below 10^38 * 2^...; m != 0).
    static int writeDigits(u128 m, char* out) {
        if ((m >> 64) == 0)
            return static_cast<int>(std::to_chars(out, out + 40, static_cast<u64>(m)).ptr - out);
        constexpr u64 k19 = kPow10_64.v[19];
        const u128 hi = m / k19;
        u64 lo = static_cast<u64>(m % k19);
        int n;
        if ((hi >> 64) == 0) {
            n = static_cast<int>(std::to_chars(out, out + 40, static_cast<u64>(hi)).ptr - out);
        } else { // 39 digits; never for a stored mantissa
            const u64 top = static_cast<u64>(hi / k19);
            n = static_cast<int>(std::to_chars(out, out + 40, top).ptr - out);
            u64 mid = static_cast<u64>(hi % k19);
            for (int i = 18; i >= 0; --i, mid /= 10)
                out[n + i] = static_cast<char>('0' + mid % 10);
            n += 19;
        }
        for (int i = 18; i >= 0; --i, lo /= 10)
            out[n + i] = static_cast<char>('0' + lo % 10);
        return n + 19;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

    static Decimal make(u128 m, int e, bool negative) {
        return m == 0 ? Decimal() : Decimal(m, e, negative, false);
    }

    // n (at most 10^38) units of 10^p: carries, exponent range and the report.
    static Decimal finishNarrow(u128 n, int p, bool negative, bool inexact, bool limitBinds,
                                Error& error) {
        if (n == kMaxMantissaPlusOne) {
            n = kPow10.v[37];
            ++p;
        }
        error = inexact && limitBinds ? (n == 0 ? Error::Underflow : Error::LossOfPrecision)
                                      : Error::None;
        if (n == 0)
            return Decimal();
        if (p > kMaxExponent) {
            const int z = p - kMaxExponent;
            if (digits128(n) + z > kMaxDigits) {
                error = Error::Overflow;
                return notANumber();
            }
            n *= kPow10.v[z];
            p = kMaxExponent;
        }
        return Decimal(n, p, negative, false);
    }

    // The exact value w * 10^e rounded at max(pScale, limits).
    static Decimal finish128(u128 w, int e, bool negative, int pScale, RoundingMode mode,
                             Error& error) {
        error = Error::None;
        if (w == 0)
            return Decimal();
        if (w < kMaxMantissaPlusOne && e >= pScale && e >= kMinExponent && e <= kMaxExponent)
            return Decimal(w, e, negative, false);
        const int nd = digits128(w);
        const int p = std::max(pScale, std::max(e + nd - kMaxDigits, kMinExponent));
        const int k = p - e;
        if (k <= 0)
            return finishNarrow(w, e, negative, false, false, error);
        u128 q;
        int cmpHalf = -1;
        bool inexact = true;
        if (k > nd || k > kMaxDigits) {
            q = 0; // w < 10^(k-1) or w < 2^128 < 5*10^38: below half a unit
        } else if ((w >> 64) == 0 && k <= 19) {
            const u64 d = kPow10_64.v[k];
            const u64 lw = static_cast<u64>(w);
            q = lw / d;
            const u64 r = lw % d;
            const u64 half = d / 2;
            cmpHalf = r < half ? -1 : (r > half ? 1 : 0);
            inexact = r != 0;
        } else {
            const u128 d = kPow10.v[k];
            q = w / d;
            const u128 r = w % d;
            const u128 half = d / 2;
            cmpHalf = r < half ? -1 : (r > half ? 1 : 0);
            inexact = r != 0;
        }
        if (roundsAway(mode, negative, cmpHalf, inexact, (q & 1) != 0))
            ++q;
        return finishNarrow(q, p, negative, inexact, p > pScale, error);
    }

    // The exact value (w + sticky*epsilon) * 10^e, 0 < epsilon < 1, rounded at
    // max(pScale, limits). Callers give sticky only with w of 39+ digits, so at
    // least one digit is dropped.
    static Decimal finishWide(const U256& w, int e, bool negative, bool sticky, int pScale,
                              RoundingMode mode, Error& error) {
        if (!sticky && (w >> 128) == 0)
            return finish128(narrow(w), e, negative, pScale, mode, error);
        const int nd = digitsWide(w);
        const int p = std::max(pScale, std::max(e + nd - kMaxDigits, kMinExponent));
        const int k = p - e;
        if (k <= 0)
            return finishNarrow(narrow(w), e, negative, false, false, error);
        u128 q;
        int cmpHalf = -1;
        bool inexact = true;
        if (k > nd) {
            q = 0;
        } else {
            const U256& d = pow10w(k);
            U256 qw, r;
            boost::multiprecision::divide_qr(w, d, qw, r);
            const U256 half = d >> 1;
            cmpHalf = r < half ? -1 : (r > half ? 1 : (sticky ? 1 : 0));
            inexact = r != 0 || sticky;
            q = narrow(qw);
        }
        if (roundsAway(mode, negative, cmpHalf, inexact, (q & 1) != 0))
            ++q;
        return finishNarrow(q, p, negative, inexact, p > pScale, error);
    }

    static Decimal add(const Decimal& a, const Decimal& b, bool subtract, int pScale,
                       RoundingMode mode, Error& error) {
        const bool aNeg = a.negative_;
        const bool bNeg = b.negative_ != subtract;
        if (b.mantissa_ == 0)
            return finish128(a.mantissa_, a.exponent_, aNeg, pScale, mode, error);
        if (a.mantissa_ == 0)
            return finish128(b.mantissa_, b.exponent_, bNeg, pScale, mode, error);
        // x has the larger exponent; its mantissa is scaled onto y's exponent.
        const bool aFirst = a.exponent_ >= b.exponent_;
        const Decimal& x = aFirst ? a : b;
        const Decimal& y = aFirst ? b : a;
        const bool xNeg = aFirst ? aNeg : bNeg;
        const bool yNeg = aFirst ? bNeg : aNeg;
        const int d = x.exponent_ - y.exponent_;
        const u128 xm = x.mantissa_;
        const u128 ym = y.mantissa_;
        if (d == 0 || ((xm >> 64) == 0 && d <= 19)) {
            // xm * 10^d < 2^64 * 10^19 < 1.9e38 and ym < 1e38: the sum fits 128 bits.
            const u128 xs = d == 0 ? xm : static_cast<u128>(static_cast<u64>(xm)) * kPow10_64.v[d];
            if (xNeg == yNeg)
                return finish128(xs + ym, y.exponent_, xNeg, pScale, mode, error);
            if (xs >= ym)
                return finish128(xs - ym, y.exponent_, xNeg, pScale, mode, error);
            return finish128(ym - xs, y.exponent_, yNeg, pScale, mode, error);
        }
        const int nx = digits128(xm);
        if (nx + d <= 76) { // exact in 256 bits
            const U256 xs = wide(xm) * pow10w(d);
            const U256 yw = wide(ym);
            if (xNeg == yNeg)
                return finishWide(xs + yw, y.exponent_, xNeg, false, pScale, mode, error);
            if (xs >= yw)
                return finishWide(xs - yw, y.exponent_, xNeg, false, pScale, mode, error);
            return finishWide(yw - xs, y.exponent_, yNeg, false, pScale, mode, error);
        }
        // Far apart (d > 38): y is below x's last digit even with x widened to
        // 40 digits, so y contributes its top digits and a sticky remainder.
        const int s = 40 - nx;
        const int dr = d - s; // > 36
        u128 yHigh = 0;
        bool sticky = true;
        if (dr <= kMaxDigits) {
            yHigh = ym / kPow10.v[dr];
            sticky = ym % kPow10.v[dr] != 0;
        }
        const U256 xs = wide(xm) * pow10w(s);
        const U256 w = xNeg == yNeg ? U256(xs + wide(yHigh))
                                    : U256(xs - wide(yHigh) - (sticky ? 1u : 0u));
        return finishWide(w, x.exponent_ - s, xNeg, sticky, pScale, mode, error);
    }

    static Decimal multiply(const Decimal& a, const Decimal& b, int pScale, RoundingMode mode,
                            Error& error) {
        if (a.mantissa_ == 0 || b.mantissa_ == 0) {
            error = Error::None;
            return Decimal();
        }
        const bool negative = a.negative_ != b.negative_;
        const int e = a.exponent_ + b.exponent_;
        if ((a.mantissa_ >> 64) == 0 && (b.mantissa_ >> 64) == 0) {
            const u128 w = static_cast<u128>(static_cast<u64>(a.mantissa_)) *
                           static_cast<u64>(b.mantissa_);
            return finish128(w, e, negative, pScale, mode, error);
        }
        return finishWide(wide(a.mantissa_) * wide(b.mantissa_), e, negative, false, pScale, mode, error);
    }

    static Decimal divide(const Decimal& a, const Decimal& b, int pScale, RoundingMode mode,
                          Error& error) {
        if (b.mantissa_ == 0) {
            error = Error::DivideByZero;
            return notANumber();
        }
        if (a.mantissa_ == 0) {
            error = Error::None;
            return Decimal();
        }
        const bool negative = a.negative_ != b.negative_;
        const u128 am = a.mantissa_;
        const u128 bm = b.mantissa_;
        const int da = digits128(am);
        const int db = digits128(bm);
        const int E = a.exponent_ - b.exponent_;
        // Position of the quotient's leading digit.
        const bool atLeast = da >= db ? am >= bm * kPow10.v[da - db] : am * kPow10.v[db - da] >= bm;
        const int lead = da - db + E - (atLeast ? 0 : 1);
        const int p = std::max(pScale, std::max(lead - (kMaxDigits - 1), kMinExponent));
        const bool limitBinds = p > pScale;
        const int s = E - p; // quotient digits wanted = round(am * 10^s / bm); s <= 75
        u128 q;
        int qExp = p;
        int cmpHalf = -1;
        bool inexact = true;
        if (s >= 0 && (bm >> 64) == 0) {
            // Long division by a 64-bit divisor, 19 digits at a time, stopping
            // once the remainder is zero.
            const u64 bv = static_cast<u64>(bm);
            q = am / bv;
            u64 r = static_cast<u64>(am % bv);
            int rest = s;
            while (rest > 0 && r != 0) {
                const int c = std::min(rest, 19);
                const u128 t = static_cast<u128>(r) * kPow10_64.v[c];
                u64 chunk = static_cast<u64>(t / bv);
                r = static_cast<u64>(t % bv);
                rest -= c;
                if (r == 0) {
                    int z = 0;
                    while (z < c && chunk % 10 == 0) {
                        chunk /= 10;
                        ++z;
                    }
                    q = q * kPow10_64.v[c - z] + chunk;
                    rest += z;
                    break;
                }
                q = q * kPow10_64.v[c] + chunk;
            }
            if (r == 0) {
                qExp = p + rest;
                inexact = false;
            } else {
                cmpHalf = compareHalf(r, bv);
            }
        } else {
            U256 qw, rw, divisor;
            bool tiny = false;
            if (s >= 0) {
                divisor = wide(bm);
                boost::multiprecision::divide_qr(wide(am) * pow10w(s), divisor, qw, rw);
            } else if (-s <= kMaxDigits) {
                divisor = wide(bm) * pow10w(-s);
                boost::multiprecision::divide_qr(wide(am), divisor, qw, rw);
            } else {
                tiny = true; // am < bm * 10^(-s) / 10: below half a unit
            }
            if (tiny) {
                q = 0;
            } else {
                q = narrow(qw);
                inexact = rw != 0;
                const U256 twice = rw * 2;
                cmpHalf = twice < divisor ? -1 : (twice > divisor ? 1 : 0);
                if (!inexact) {
                    while (q % 10 == 0) {
                        q /= 10;
                        ++qExp;
                    }
                }
            }
        }
        if (roundsAway(mode, negative, cmpHalf, inexact, (q & 1) != 0))
            ++q;
        return finishNarrow(q, qExp, negative, inexact, limitBinds, error);
    }

    template <typename Op>
    static Decimal withBehavior(const Decimal& left, const Decimal& right,
                                const DecimalBehavior& behavior, Op op) {
        if (left.nan_ || right.nan_)
            return notANumber();
        const short scale = behavior.scale();
        const int pScale = scale == DecimalBehavior::kNoScale ? kNoRounding : -static_cast<int>(scale);
        Error error = Error::None;
        Decimal result = op(pScale, behavior.roundingMode(), error);
        if (error != Error::None) {
            if (std::optional<Decimal> answer = behavior.exceptionDuringOperation(error, left, right))
                return *answer;
        }
        return result;
    }

    template <typename Op>
    static Decimal plain(const Decimal& left, const Decimal& right, Error* error, Op op) {
        if (left.nan_ || right.nan_) {
            if (error)
                *error = Error::None;
            return notANumber();
        }
        Error ignored = Error::None;
        return op(kNoRounding, RoundingMode::Plain, error ? *error : ignored);
    }

    // Reads a number from text; at(i) gives the i-th character, 0 for anything
    // outside ASCII. The value is rounded once, plain, at the coarser of the
    // 38th significant digit and exponent -128. A first pass finds the leading
    // digit's exact position (64-bit counts, so no run of zeros can offset a
    // clamped exponent); a second takes the kept digits and the one after them.
    template <typename CharAt>
    static Decimal parse(std::size_t n, CharAt at) {
        std::size_t i = 0;
        while (i < n && isBlank(at(i)))
            ++i;
        bool negative = false;
        if (i < n && (at(i) == '+' || at(i) == '-')) {
            negative = at(i) == '-';
            ++i;
        }
        // The digits read as 0.d1 d2 d3 ... x 10^shift, d1 the first non-zero one.
        std::size_t first = n;
        std::int64_t significant = 0;
        std::int64_t shift = 0;
        bool anyDigit = false;
        bool seenPoint = false;
        for (; i < n; ++i) {
            const char c = at(i);
            if (c == '.') {
                if (seenPoint)
                    break;
                seenPoint = true;
                continue;
            }
            if (!isDigit(c))
                break;
            anyDigit = true;
            if (first == n) {
                if (c == '0') { // leading zero
                    shift -= seenPoint ? 1 : 0;
                    continue;
                }
                first = i;
            }
            ++significant;
            shift += seenPoint ? 0 : 1;
        }
        const std::size_t end = i;
        if (!anyDigit)
            return notANumber();
        std::int64_t written = 0;
        if (i < n && (at(i) == 'e' || at(i) == 'E')) {
            std::size_t j = i + 1;
            bool expNegative = false;
            if (j < n && (at(j) == '+' || at(j) == '-')) {
                expNegative = at(j) == '-';
                ++j;
            }
            // Past 10^17 the exponent is out of range whatever the digits' count.
            for (; j < n && isDigit(at(j)); ++j)
                if (written < kTextExponentLimit)
                    written = written * 10 + (at(j) - '0');
            written = expNegative ? -written : written;
        }
        if (first == n)
            return Decimal(); // zeros only
        // value = 0.d1 d2 ... x 10^lead: 10^(lead-1) <= value < 10^lead.
        const std::int64_t lead = shift + written;
        if (lead > kMaxExponent + kMaxDigits)
            return notANumber(); // at least 10^165, above 38 nines at exponent 127
        if (lead < kMinExponent)
            return Decimal(); // below 10^-129, under half of the smallest step
        const int kept = static_cast<int>(std::min<std::int64_t>(
            {significant, kMaxDigits, lead - kMinExponent}));
        u128 m = 0;
        int taken = 0;
        bool roundUp = false;
        for (std::size_t k = first; k < end; ++k) {
            const char c = at(k);
            if (c == '.')
                continue;
            if (taken == kept) {
                roundUp = c >= '5';
                break;
            }
            m = m * 10 + static_cast<unsigned>(c - '0');
            ++taken;
        }
        Error ignored = Error::None;
        return finish128(m + (roundUp ? 1 : 0), static_cast<int>(lead) - kept, negative, kNoRounding,
                         RoundingMode::Plain, ignored);
    }

    // Plain text into out (at least 192 characters); returns its length.
    static int text(const Decimal& d, char* out) {
        if (d.nan_) {
            std::memcpy(out, "NaN", 3);
            return 3;
        }
        if (d.mantissa_ == 0) {
            out[0] = '0';
            return 1;
        }
        char digits[48];
        int nd = writeDigits(d.mantissa_, digits);
        int e = d.exponent_;
        while (e < 0 && digits[nd - 1] == '0') {
            --nd;
            ++e;
        }
        char* p = out;
        if (d.negative_)
            *p++ = '-';
        if (e >= 0) {
            std::memcpy(p, digits, static_cast<std::size_t>(nd));
            p += nd;
            std::memset(p, '0', static_cast<std::size_t>(e));
            p += e;
        } else {
            const int point = nd + e;
            if (point > 0) {
                std::memcpy(p, digits, static_cast<std::size_t>(point));
                p += point;
                *p++ = '.';
                std::memcpy(p, digits + point, static_cast<std::size_t>(nd - point));
                p += nd - point;
            } else {
                *p++ = '0';
                *p++ = '.';
                std::memset(p, '0', static_cast<std::size_t>(-point));
                p += -point;
                std::memcpy(p, digits, static_cast<std::size_t>(nd));
                p += nd;
            }
        }
        return static_cast<int>(p - out);
    }

    static int compareMagnitude(const Decimal& a, const Decimal& b) {
        const u128 am = a.mantissa_;
        const u128 bm = b.mantissa_;
        if (a.exponent_ == b.exponent_)
            return am < bm ? -1 : (am > bm ? 1 : 0);
        const int la = digits128(am) + a.exponent_;
        const int lb = digits128(bm) + b.exponent_;
        if (la != lb)
            return la < lb ? -1 : 1;
        // Same leading position: scaling the one with the larger exponent keeps it within 38 digits.
        if (a.exponent_ > b.exponent_) {
            const u128 x = am * kPow10.v[a.exponent_ - b.exponent_];
            return x < bm ? -1 : (x > bm ? 1 : 0);
        }
        const u128 y = bm * kPow10.v[b.exponent_ - a.exponent_];
        return am < y ? -1 : (am > y ? 1 : 0);
    }
};

Decimal::Decimal(int value) : Decimal(static_cast<long long>(value)) {}
Decimal::Decimal(long value) : Decimal(static_cast<long long>(value)) {}
Decimal::Decimal(long long value)
    : mantissa_(value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                          : static_cast<unsigned long long>(value)),
      negative_(value < 0) {}
Decimal::Decimal(unsigned int value) : mantissa_(value) {}
Decimal::Decimal(unsigned long value) : mantissa_(value) {}
Decimal::Decimal(unsigned long long value) : mantissa_(value) {}

Decimal Decimal::fromParts(unsigned long long mantissa, int exponent, bool negative) {
    exponent = std::clamp(exponent, -Ops::kExponentClamp, Ops::kExponentClamp);
    Error ignored = Error::None;
    return Ops::finish128(mantissa, exponent, negative, Ops::kNoRounding, RoundingMode::Plain, ignored);
}

Decimal Decimal::fromString(std::string_view text) {
    return Ops::parse(text.size(), [&text](std::size_t i) { return text[i]; });
}

Decimal Decimal::fromString(const QString& text) {
    return Ops::parse(static_cast<std::size_t>(text.size()), [&text](std::size_t i) {
        const char16_t c = text.at(static_cast<qsizetype>(i)).unicode();
        return c < 128 ? static_cast<char>(c) : '\0';
    });
}

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value))
        return notANumber();
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return fromString(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

QString Decimal::stringValue() const {
    char buf[192];
    const int n = Ops::text(*this, buf);
    return QString::fromLatin1(buf, n);
}

std::string Decimal::toStdString() const {
    char buf[192];
    const int n = Ops::text(*this, buf);
    return std::string(buf, static_cast<std::size_t>(n));
}

double Decimal::doubleValue() const {
    if (nan_)
        return std::numeric_limits<double>::quiet_NaN();
    if (mantissa_ == 0)
        return 0.0;
    // The exact digits in scientific form; from_chars rounds to nearest, locale-free.
    char buf[64];
    char* p = buf;
    if (negative_)
        *p++ = '-';
    p += Ops::writeDigits(mantissa_, p);
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, static_cast<int>(exponent_)).ptr;
    double result = 0.0;
    std::from_chars(buf, p, result);
    return result;
}

long long Decimal::longLongValue() const {
    if (nan_ || mantissa_ == 0)
        return 0;
    Ops::u128 magnitude;
    if (exponent_ >= 0) {
        if (Ops::digits128(mantissa_) + exponent_ > 20)
            return negative_ ? LLONG_MIN : LLONG_MAX;
        magnitude = mantissa_ * Ops::kPow10.v[exponent_];
    } else {
        magnitude = -exponent_ > kMaxDigits ? 0 : mantissa_ / Ops::kPow10.v[-exponent_];
    }
    constexpr Ops::u128 kMax = static_cast<Ops::u128>(LLONG_MAX);
    if (negative_)
        return magnitude > kMax ? LLONG_MIN : -static_cast<long long>(magnitude);
    return magnitude > kMax ? LLONG_MAX : static_cast<long long>(magnitude);
}

int Decimal::compareSlow(const Decimal& other) const {
    if (nan_ || other.nan_)
        return nan_ == other.nan_ ? 0 : (nan_ ? -1 : 1);
    const int s1 = sign();
    const int s2 = other.sign();
    if (s1 != s2)
        return s1 < s2 ? -1 : 1;
    if (s1 == 0)
        return 0;
    const int magnitude = Ops::compareMagnitude(*this, other);
    return s1 > 0 ? magnitude : -magnitude;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    const int c = compare(other);
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

Decimal Decimal::addSlow(const Decimal& other, bool subtract, Error* error) const {
    return Ops::plain(*this, other, error, [&](int pScale, RoundingMode mode, Error& e) {
        return Ops::add(*this, other, subtract, pScale, mode, e);
    });
}

Decimal Decimal::multiplySlow(const Decimal& other, Error* error) const {
    return Ops::plain(*this, other, error, [&](int pScale, RoundingMode mode, Error& e) {
        return Ops::multiply(*this, other, pScale, mode, e);
    });
}

Decimal Decimal::divide(const Decimal& other, Error* error) const {
    return Ops::plain(*this, other, error, [&](int pScale, RoundingMode mode, Error& e) {
        return Ops::divide(*this, other, pScale, mode, e);
    });
}

Decimal Decimal::add(const Decimal& other, const DecimalBehavior& behavior) const {
    return Ops::withBehavior(*this, other, behavior, [&](int pScale, RoundingMode mode, Error& e) {
        return Ops::add(*this, other, false, pScale, mode, e);
    });
}

Decimal Decimal::subtract(const Decimal& other, const DecimalBehavior& behavior) const {
    return Ops::withBehavior(*this, other, behavior, [&](int pScale, RoundingMode mode, Error& e) {
        return Ops::add(*this, other, true, pScale, mode, e);
    });
}

Decimal Decimal::multiply(const Decimal& other, const DecimalBehavior& behavior) const {
    return Ops::withBehavior(*this, other, behavior, [&](int pScale, RoundingMode mode, Error& e) {
        return Ops::multiply(*this, other, pScale, mode, e);
    });
}

Decimal Decimal::divide(const Decimal& other, const DecimalBehavior& behavior) const {
    return Ops::withBehavior(*this, other, behavior, [&](int pScale, RoundingMode mode, Error& e) {
        return Ops::divide(*this, other, pScale, mode, e);
    });
}

Decimal Decimal::multiplyByPowerOf10(int power, Error* error) const {
    if (nan_ || mantissa_ == 0) {
        if (error)
            *error = Error::None;
        return *this;
    }
    const int e = exponent_ + std::clamp(power, -Ops::kExponentClamp, Ops::kExponentClamp);
    Error ignored = Error::None;
    return Ops::finish128(mantissa_, e, negative_, Ops::kNoRounding, RoundingMode::Plain,
                          error ? *error : ignored);
}

Decimal Decimal::roundedSlow(int scale, RoundingMode mode) const {
    if (mantissa_ == 0)
        return *this;
    scale = std::clamp(scale, -Ops::kExponentClamp, Ops::kExponentClamp);
    Error ignored = Error::None; // rounding to a scale reports nothing
    return Ops::finish128(mantissa_, exponent_, negative_, -scale, mode, ignored);
}

Decimal Decimal::rounded(const DecimalBehavior& behavior) const {
    const short scale = behavior.scale();
    if (scale == DecimalBehavior::kNoScale)
        return *this;
    return rounded(scale, behavior.roundingMode());
}

} // namespace platform
