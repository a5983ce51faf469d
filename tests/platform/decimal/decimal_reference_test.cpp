// Random operands across the whole range, checked against an exact model on
// unbounded integers: the exact result rounded once at
// max(scale position, 38-digit position, exponent -128) with the mode.
#include "platform/decimal/Decimal.h"
#include "platform/decimal/DecimalBehavior.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

using platform::Decimal;
using platform::DecimalBehavior;
using BigInt = boost::multiprecision::cpp_int;
using Error = Decimal::Error;
using Mode = Decimal::RoundingMode;

namespace {

BigInt pow10(int k) {
    BigInt r = 1;
    for (int i = 0; i < k; ++i)
        r *= 10;
    return r;
}

int digitCount(const BigInt& x) { return x == 0 ? 0 : static_cast<int>(x.str().size()); }

BigInt mantissaOf(const Decimal& d) {
    const unsigned __int128 m = d.mantissa();
    BigInt r = static_cast<unsigned long long>(m >> 64);
    r <<= 64;
    r += static_cast<unsigned long long>(m);
    return d.isNegative() ? BigInt(-r) : r;
}

struct Rational {
    BigInt num; // signed
    BigInt den; // > 0
};

Rational exact(const Decimal& d) {
    const int e = d.exponent();
    return e >= 0 ? Rational{mantissaOf(d) * pow10(e), 1} : Rational{mantissaOf(d), pow10(-e)};
}

struct Expected {
    bool nan = false;
    BigInt mantissa; // signed, value = mantissa * 10^exponent
    int exponent = 0;
    Error error = Error::None;
};

Expected roundModel(const Rational& v, std::optional<int> scale, Mode mode) {
    Expected out;
    if (v.num == 0)
        return out;
    const bool negative = v.num < 0;
    const BigInt mag = abs(v.num);
    // 10^lead <= |v| < 10^(lead + 1)
    auto atLeastPow = [&](int L) {
        return L >= 0 ? mag >= v.den * pow10(L) : mag * pow10(-L) >= v.den;
    };
    int lead = digitCount(mag) - digitCount(v.den);
    while (!atLeastPow(lead))
        --lead;
    while (atLeastPow(lead + 1))
        ++lead;
    const int pScale = scale ? -*scale : INT_MIN / 4;
    int p = std::max({pScale, lead - 37, -128});
    BigInt numerator = mag, divisor = v.den;
    if (p < 0)
        numerator *= pow10(-p);
    else
        divisor *= pow10(p);
    BigInt q = numerator / divisor;
    const BigInt r = numerator % divisor;
    const bool inexact = r != 0;
    const int cmpHalf = 2 * r < divisor ? -1 : (2 * r > divisor ? 1 : 0);
    bool away = false;
    switch (mode) {
    case Mode::Plain: away = inexact && cmpHalf >= 0; break;
    case Mode::Down: away = negative && inexact; break;
    case Mode::Up: away = !negative && inexact; break;
    case Mode::Bankers: away = cmpHalf > 0 || (cmpHalf == 0 && (q % 2) == 1); break;
    }
    if (away)
        ++q;
    if (inexact && p > pScale)
        out.error = q == 0 ? Error::Underflow : Error::LossOfPrecision;
    // Representable while the leading digit fits 38 digits ending at exponent 127.
    if (q != 0 && p + digitCount(q) - 1 > 127 + 37)
        return Expected{true, 0, 0, Error::Overflow};
    out.mantissa = negative ? BigInt(-q) : q;
    out.exponent = p;
    return out;
}

bool sameValue(const Decimal& d, const Expected& e) {
    if (d.isNaN() || e.nan)
        return d.isNaN() && e.nan;
    const int lo = std::min(d.exponent(), e.exponent);
    return mantissaOf(d) * pow10(d.exponent() - lo) == e.mantissa * pow10(e.exponent - lo);
}

Decimal randomDecimal(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> pick(0, 99);
    const int kind = pick(rng);
    if (kind < 3)
        return Decimal();
    // Mostly amount-like values; some anywhere in the range; some with many digits.
    const int digits = kind < 50 ? std::uniform_int_distribution<int>(1, 12)(rng)
                                 : std::uniform_int_distribution<int>(1, 38)(rng);
    std::string text;
    std::uniform_int_distribution<int> digit(0, 9);
    // Runs of 9s and 0s reach carries and trailing-zero cases more often than uniform digits.
    const int style = pick(rng) % 4;
    for (int i = 0; i < digits; ++i) {
        int dgt = digit(rng);
        if (style == 1 && pick(rng) < 70)
            dgt = 9;
        if (style == 2 && i > 0 && pick(rng) < 70)
            dgt = 0;
        text.push_back(static_cast<char>('0' + (i == 0 && dgt == 0 ? 1 : dgt)));
    }
    const int exponent = kind < 70 ? std::uniform_int_distribution<int>(-10, 4)(rng)
                                   : std::uniform_int_distribution<int>(-128, 127 - digits + 1)(rng);
    text += "e" + std::to_string(exponent);
    if (pick(rng) < 30)
        text.insert(text.begin(), '-');
    return Decimal::fromString(std::string_view(text));
}

const char* opName(int op) {
    static const char* names[] = {"add", "subtract", "multiply", "divide"};
    return names[op];
}

Rational exactResult(int op, const Rational& a, const Rational& b) {
    switch (op) {
    case 0: return {a.num * b.den + b.num * a.den, a.den * b.den};
    case 1: return {a.num * b.den - b.num * a.den, a.den * b.den};
    case 2: return {a.num * b.num, a.den * b.den};
    default: {
        BigInt num = a.num * b.den;
        BigInt den = a.den * b.num;
        if (den < 0) {
            num = -num;
            den = -den;
        }
        return {num, den};
    }
    }
}

class RecordingBehavior : public DecimalBehavior {
public:
    RecordingBehavior(Mode mode, short scale) : DecimalBehavior(mode, scale) {}
    std::optional<Decimal> exceptionDuringOperation(Error error, const Decimal&,
                                                    const Decimal&) const override {
        reported = error;
        return std::nullopt;
    }
    mutable Error reported = Error::None;
};

TEST(DecimalReference, RandomOperationsMatchExactModel) {
    std::mt19937_64 rng(20240611);
    const Mode modes[] = {Mode::Plain, Mode::Down, Mode::Up, Mode::Bankers};
    const std::optional<int> scales[] = {std::nullopt, 2, 0, 5, -3, 130};
    int failures = 0;
    for (int i = 0; i < 40000 && failures < 10; ++i) {
        const Decimal a = randomDecimal(rng);
        const Decimal b = randomDecimal(rng);
        const int op = static_cast<int>(rng() % 4);
        const bool withBehavior = rng() % 2 == 0;
        const Mode mode = withBehavior ? modes[rng() % 4] : Mode::Plain;
        const std::optional<int> scale = withBehavior ? scales[rng() % 6] : std::nullopt;

        Decimal result;
        Error error = Error::None;
        if (withBehavior) {
            const RecordingBehavior behavior(
                mode, scale ? static_cast<short>(*scale) : DecimalBehavior::kNoScale);
            switch (op) {
            case 0: result = a.add(b, behavior); break;
            case 1: result = a.subtract(b, behavior); break;
            case 2: result = a.multiply(b, behavior); break;
            default: result = a.divide(b, behavior); break;
            }
            error = behavior.reported;
        } else {
            switch (op) {
            case 0: result = a.add(b, &error); break;
            case 1: result = a.subtract(b, &error); break;
            case 2: result = a.multiply(b, &error); break;
            default: result = a.divide(b, &error); break;
            }
        }

        Expected expected;
        if (op == 3 && b.isZero())
            expected = Expected{true, 0, 0, Error::DivideByZero};
        else
            expected = roundModel(exactResult(op, exact(a), exact(b)), scale, mode);

        if (!sameValue(result, expected) || error != expected.error) {
            ++failures;
            ADD_FAILURE() << a.toStdString() << " " << opName(op) << " " << b.toStdString()
                          << " mode " << static_cast<unsigned>(mode) << " scale "
                          << (scale ? std::to_string(*scale) : "none") << ": got "
                          << result.toStdString() << " error " << static_cast<int>(error)
                          << ", expected " << (expected.nan ? std::string("NaN")
                                                            : expected.mantissa.str() + "e" +
                                                                  std::to_string(expected.exponent))
                          << " error " << static_cast<int>(expected.error);
        }
        // Whatever the path, the text reads back as the same value.
        if (!result.isNaN()) {
            EXPECT_EQ(Decimal::fromString(result.stringValue()), result) << result.toStdString();
        }
    }
}

TEST(DecimalReference, RandomComparisonsMatchExactModel) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        const Decimal a = randomDecimal(rng);
        // Half the time the same value with trailing zeros in its mantissa.
        const Decimal b = rng() % 2 ? randomDecimal(rng)
                                    : a.multiply(Decimal::fromString(std::string_view("1.000")));
        const Rational x = exact(a);
        const Rational y = exact(b);
        const BigInt l = x.num * y.den;
        const BigInt r = y.num * x.den;
        const int expected = l < r ? -1 : (l > r ? 1 : 0);
        ASSERT_EQ(a.compare(b), expected) << a.toStdString() << " vs " << b.toStdString();
    }
}

} // namespace
