#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <string_view>

namespace platform {

class DecimalBehavior;

// Exact decimal number: sign, a mantissa of up to 38 decimal digits and a
// power-of-ten exponent from -128 to 127, or NaN. An immutable value type with
// no heap allocation; no binary floating point inside.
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
    Decimal(unsigned long long value);
    // mantissa x 10^exponent, negative when `negative`; a mantissa above 38
    // digits is rounded (plain) and the exponent adjusted.
    static Decimal fromParts(unsigned long long mantissa, int exponent, bool negative);
    // Reading: optional sign, digits, at most one ".", optional exponent after
    // "e"/"E"; stops at the first character that does not fit; no leading
    // number gives NaN. Locale-free.
    static Decimal fromString(std::string_view text);
    static Decimal fromString(const QString& text);
    // The nearest decimal of the shortest text that reads back as the same double.
    static Decimal fromDouble(double value);

    static Decimal zero() { return Decimal(); }
    static Decimal one() { return Decimal(1); }
    static Decimal notANumber();

    bool isNaN() const { return nan_; }
    bool isZero() const;
    bool isNegative() const; // strictly below zero
    int sign() const;        // -1, 0, 1 (0 for NaN)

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
    // operation's error report.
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

    Decimal negated() const;

    Decimal operator+(const Decimal& o) const { return add(o); }
    Decimal operator-(const Decimal& o) const { return subtract(o); }
    Decimal operator*(const Decimal& o) const { return multiply(o); }
    Decimal operator/(const Decimal& o) const { return divide(o); }
    Decimal operator-() const { return negated(); }

    // Raw parts (for serialisers and tests).
    unsigned __int128 mantissa() const { return mantissa_; }
    int exponent() const { return exponent_; }

private:
    unsigned __int128 mantissa_ = 0;
    std::int16_t exponent_ = 0;
    bool negative_ = false;
    bool nan_ = false;
};

} // namespace platform
