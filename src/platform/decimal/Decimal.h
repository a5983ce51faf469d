#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class DecimalBehavior;

// Exact decimal number: sign, a mantissa of up to 38 decimal digits and a
// power-of-ten exponent from -128 to 127, or NaN. An immutable value type with
// no heap allocation; no binary floating point inside.
//
// The common operations on amounts (sums, products, comparisons of numbers
// whose mantissas fit 64 bits) are inline below; everything else, and every
// case that needs rounding or range checks, goes to Decimal.cpp.
class Decimal {
public:
    enum class Error { None, LossOfPrecision, Underflow, Overflow, DivideByZero };
    enum class RoundingMode : unsigned { Plain = 0, Down = 1, Up = 2, Bankers = 3 };

    static constexpr int kMaxDigits = 38;
    static constexpr int kMinExponent = -128;
    static constexpr int kMaxExponent = 127;

    // Zero.
    constexpr Decimal() = default;
    Decimal(int value);
    Decimal(long value);
    Decimal(long long value);
    Decimal(unsigned int value);
    Decimal(unsigned long value);
    Decimal(unsigned long long value);
    // mantissa x 10^exponent, negative when `negative`. An exponent outside
    // -128..127 is absorbed by the mantissa where possible; otherwise the result
    // is NaN (too large) or rounded, down to zero (too small).
    static Decimal fromParts(unsigned long long mantissa, int exponent, bool negative);
    // Reading: optional sign, digits, at most one ".", optional exponent after
    // "e"/"E"; stops at the first character that does not fit; no leading
    // number gives NaN. Leading blanks are skipped. Locale-free. The value the
    // whole text means, however long, is rounded once, plain, to 38 significant
    // digits and exponent -128: above the range it reads as NaN, below it as zero.
    static Decimal fromString(std::string_view text);
    static Decimal fromString(const QString& text);
    // The nearest decimal of the shortest text that reads back as the same double.
    static Decimal fromDouble(double value);

    static Decimal zero() { return Decimal(); }
    static Decimal one() { return Decimal(1); }
    static Decimal notANumber() { return Decimal(0, 0, false, true); }

    bool isNaN() const { return nan_; }
    bool isZero() const { return !nan_ && mantissa_ == 0; }
    bool isNegative() const { return !nan_ && negative_ && mantissa_ != 0; } // strictly below zero
    int sign() const { return nan_ || mantissa_ == 0 ? 0 : (negative_ ? -1 : 1); } // 0 for NaN

    // Plain notation, "." as point, no exponent, no trailing fraction zeros; "NaN".
    QString stringValue() const;
    std::string toStdString() const;
    double doubleValue() const;
    long long longLongValue() const; // truncated toward zero; 0 for NaN

    // Three-way comparison: -1 ascending (this < other), 0 same, 1 descending.
    // NaN compares below every number and same as NaN.
    int compare(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return compare(other) == 0; }
    std::strong_ordering operator<=>(const Decimal& other) const;

    // Arithmetic. Without a behaviour: the exact result kept to 38 digits
    // (rounded plain when longer), errors not raised. With a behaviour: the
    // result is rounded to the behaviour's scale and mode, and an error is
    // answered as the behaviour says. `error`, when given, receives the
    // operation's error report. The rules in detail are at the top of Decimal.cpp.
    Decimal add(const Decimal& other, Error* error = nullptr) const;
    Decimal subtract(const Decimal& other, Error* error = nullptr) const;
    Decimal multiply(const Decimal& other, Error* error = nullptr) const;
    Decimal divide(const Decimal& other, Error* error = nullptr) const;
    Decimal add(const Decimal& other, const DecimalBehavior& behavior) const;
    Decimal subtract(const Decimal& other, const DecimalBehavior& behavior) const;
    Decimal multiply(const Decimal& other, const DecimalBehavior& behavior) const;
    Decimal divide(const Decimal& other, const DecimalBehavior& behavior) const;
    // 10^power times this number.
    Decimal multiplyByPowerOf10(int power, Error* error = nullptr) const;

    // Rounds to at most `scale` fraction digits; a number that already has
    // that many or fewer is unchanged; never reports an error. NaN stays NaN.
    Decimal rounded(int scale, RoundingMode mode) const;
    Decimal rounded(const DecimalBehavior& behavior) const;

    Decimal negated() const {
        return nan_ || mantissa_ == 0 ? *this : Decimal(mantissa_, exponent_, !negative_, false);
    }

    Decimal operator+(const Decimal& o) const { return add(o); }
    Decimal operator-(const Decimal& o) const { return subtract(o); }
    Decimal operator*(const Decimal& o) const { return multiply(o); }
    Decimal operator/(const Decimal& o) const { return divide(o); }
    Decimal operator-() const { return negated(); }

    // Raw parts (for serialisers and tests). One representation of the value:
    // trailing zeros may or may not have been stripped (1.50 may be 150e-2 or
    // 15e-1); compare and == are value-based. Zero is always 0e0, positive.
    unsigned __int128 mantissa() const { return mantissa_; }
    int exponent() const { return exponent_; }

private:
    struct Ops; // arithmetic kernels, in Decimal.cpp
    constexpr Decimal(unsigned __int128 mantissa, int exponent, bool negative, bool nan)
        : mantissa_(mantissa), exponent_(static_cast<std::int16_t>(exponent)), negative_(negative),
          nan_(nan) {}

    static constexpr std::uint64_t kPow10[19] = {1ULL,
                                                 10ULL,
                                                 100ULL,
                                                 1000ULL,
                                                 10000ULL,
                                                 100000ULL,
                                                 1000000ULL,
                                                 10000000ULL,
                                                 100000000ULL,
                                                 1000000000ULL,
                                                 10000000000ULL,
                                                 100000000000ULL,
                                                 1000000000000ULL,
                                                 10000000000000ULL,
                                                 100000000000000ULL,
                                                 1000000000000000ULL,
                                                 10000000000000000ULL,
                                                 100000000000000000ULL,
                                                 1000000000000000000ULL};

    // Both numbers, mantissas below 2^64, exponents at most 18 apart: the
    // aligned sum is below 2 * 2^64 * 10^18 < 10^38 and needs no rounding.
    bool fastAddable(const Decimal& o) const {
        return !(nan_ | o.nan_) && ((mantissa_ | o.mantissa_) >> 64) == 0 &&
               static_cast<unsigned>(exponent_ - o.exponent_ + 18) <= 36u;
    }
    // Branch-free within each width: on real data the exponent order and the
    // signs are unpredictable. Aligned magnitudes below 2^62 (every everyday
    // amount) add as signed 64-bit numbers; the rest stay below 2^124 and add
    // as signed 128-bit numbers. Neither can overflow.
    Decimal fastAdd(const Decimal& o, bool otherNegative) const {
        const int d = exponent_ - o.exponent_;
        const int dNegative = d >> 31; // -1 when d < 0, else 0
        const int dx = d & ~dNegative;
        const int dy = -d & dNegative;
        const int e = exponent_ < o.exponent_ ? exponent_ : o.exponent_;
        const std::uint64_t xm = static_cast<std::uint64_t>(mantissa_);
        const std::uint64_t ym = static_cast<std::uint64_t>(o.mantissa_);
        std::uint64_t x, y;
        // Separate statements: x and y are read only after both products are written.
        const bool xWide = __builtin_mul_overflow(xm, kPow10[dx], &x);
        const bool yWide = __builtin_mul_overflow(ym, kPow10[dy], &y);
        const bool wide = xWide | yWide | (((x | y) >> 62) != 0);
        if (!wide) {
            const std::int64_t xSign = -static_cast<std::int64_t>(negative_);
            const std::int64_t ySign = -static_cast<std::int64_t>(otherNegative);
            const std::int64_t sum = ((static_cast<std::int64_t>(x) ^ xSign) - xSign) +
                                     ((static_cast<std::int64_t>(y) ^ ySign) - ySign);
            const std::int64_t sumSign = sum >> 63;
            const std::uint64_t magnitude = static_cast<std::uint64_t>((sum ^ sumSign) - sumSign);
            const int nonZero = magnitude != 0;
            return Decimal(magnitude, e & -nonZero, sumSign != 0, false);
        }
        using u128 = unsigned __int128;
        using i128 = __int128;
        const u128 wx = static_cast<u128>(xm) * kPow10[dx];
        const u128 wy = static_cast<u128>(ym) * kPow10[dy];
        const i128 xSign = -static_cast<i128>(negative_);
        const i128 ySign = -static_cast<i128>(otherNegative);
        const i128 sum = ((static_cast<i128>(wx) ^ xSign) - xSign) + ((static_cast<i128>(wy) ^ ySign) - ySign);
        const i128 sumSign = sum >> 127;
        const u128 magnitude = static_cast<u128>((sum ^ sumSign) - sumSign);
        const int nonZero = magnitude != 0;
        return Decimal(magnitude, e & -nonZero, sumSign != 0, false);
    }
    // Both numbers, mantissas below 2^64 whose bit lengths sum to at most 126
    // (product below 2^126 < 10^38), exponent sum in range.
    bool fastMultipliable(const Decimal& o) const {
        if ((nan_ | o.nan_) || ((mantissa_ | o.mantissa_) >> 64) != 0)
            return false;
        const int e = exponent_ + o.exponent_;
        return e >= kMinExponent && e <= kMaxExponent &&
               __builtin_clzll(static_cast<std::uint64_t>(mantissa_) | 1) +
                       __builtin_clzll(static_cast<std::uint64_t>(o.mantissa_) | 1) >=
                   2;
    }

    Decimal addSlow(const Decimal& other, bool subtract, Error* error) const;
    Decimal multiplySlow(const Decimal& other, Error* error) const;
    Decimal roundedSlow(int scale, RoundingMode mode) const;
    int compareSlow(const Decimal& other) const;

    unsigned __int128 mantissa_ = 0;
    std::int16_t exponent_ = 0;
    bool negative_ = false;
    bool nan_ = false;
};

inline Decimal Decimal::add(const Decimal& other, Error* error) const {
    if (!fastAddable(other))
        return addSlow(other, false, error);
    if (error)
        *error = Error::None;
    return fastAdd(other, other.negative_);
}

inline Decimal Decimal::subtract(const Decimal& other, Error* error) const {
    if (!fastAddable(other))
        return addSlow(other, true, error);
    if (error)
        *error = Error::None;
    return fastAdd(other, !other.negative_);
}

inline Decimal Decimal::multiply(const Decimal& other, Error* error) const {
    if (!fastMultipliable(other))
        return multiplySlow(other, error);
    if (error)
        *error = Error::None;
    const unsigned __int128 product =
        static_cast<unsigned __int128>(static_cast<std::uint64_t>(mantissa_)) *
        static_cast<std::uint64_t>(other.mantissa_);
    return product == 0 ? Decimal()
                        : Decimal(product, exponent_ + other.exponent_, negative_ != other.negative_, false);
}

inline Decimal Decimal::rounded(int scale, RoundingMode mode) const {
    if (nan_ || scale >= -exponent_)
        return *this;
    return roundedSlow(scale, mode);
}

inline int Decimal::compare(const Decimal& other) const {
    if (!(nan_ | other.nan_) && exponent_ == other.exponent_ && negative_ == other.negative_) {
        const int c = mantissa_ < other.mantissa_ ? -1 : (mantissa_ > other.mantissa_ ? 1 : 0);
        return negative_ ? -c : c;
    }
    return compareSlow(other);
}

} // namespace platform
