#include "platform/decimal/Decimal.h"
#include "platform/decimal/DecimalBehavior.h"

#include <gtest/gtest.h>

#include <QString>

#include <climits>
#include <ostream>
#include <cmath>
#include <string>
#include <vector>

namespace platform {
// Readable values in failure messages.
inline void PrintTo(const Decimal& d, std::ostream* os) { *os << d.toStdString(); }
} // namespace platform

using platform::Decimal;
using platform::DecimalBehavior;
using Error = Decimal::Error;
using Mode = Decimal::RoundingMode;

namespace {

Decimal dec(const char* text) { return Decimal::fromString(std::string_view(text)); }

std::string nines(int n) { return std::string(static_cast<std::size_t>(n), '9'); }
std::string zeros(int n) { return std::string(static_cast<std::size_t>(n), '0'); }

const char* errorName(Error e) {
    switch (e) {
    case Error::None: return "None";
    case Error::LossOfPrecision: return "LossOfPrecision";
    case Error::Underflow: return "Underflow";
    case Error::Overflow: return "Overflow";
    case Error::DivideByZero: return "DivideByZero";
    }
    return "?";
}

// ---- Reading and writing text ------------------------------------------------

struct TextCase {
    std::string input;
    std::string output;
};

class DecimalText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DecimalText, ReadsAndWritesPlainText) {
    const TextCase& c = GetParam();
    const Decimal d = Decimal::fromString(std::string_view(c.input));
    EXPECT_EQ(d.toStdString(), c.output) << "reading \"" << c.input << "\"";
    EXPECT_EQ(d.stringValue(), QString::fromStdString(c.output));
    EXPECT_EQ(Decimal::fromString(QString::fromStdString(c.input)).toStdString(), c.output);
    // What we write reads back as the same value.
    EXPECT_EQ(Decimal::fromString(d.stringValue()), d);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalText,
    ::testing::Values(
        TextCase{"12.50", "12.5"}, TextCase{"3.00", "3"}, TextCase{"0", "0"}, TextCase{"-0", "0"},
        TextCase{"-0.000", "0"}, TextCase{"abc", "NaN"}, TextCase{"", "NaN"}, TextCase{".", "NaN"},
        TextCase{"-", "NaN"}, TextCase{"e5", "NaN"}, TextCase{"1.2.3", "1.2"}, TextCase{"1e3", "1000"},
        TextCase{"+.5", "0.5"}, TextCase{"5.", "5"}, TextCase{"12abc", "12"}, TextCase{"1e", "1"},
        TextCase{"1e+", "1"}, TextCase{"2E-2", "0.02"}, TextCase{"-1.5e1", "-15"},
        TextCase{"  7", "7"}, TextCase{"007.10", "7.1"}, TextCase{"0.05", "0.05"},
        TextCase{"1,5", "1"}, TextCase{"1 000", "1"},
        TextCase{"1e-30", "0." + zeros(29) + "1"}, TextCase{"1e30", "1" + zeros(30)},
        TextCase{"-1.5e-128", "-0." + zeros(127) + "2"}, // digits end at exponent -128
        TextCase{"9.9e127", "99" + zeros(126)},
        TextCase{nines(38), nines(38)},
        // More than 38 significant digits: rounded plain.
        TextCase{"123456789012345678901234567890123456789", "123456789012345678901234567890123456790"},
        TextCase{"0." + nines(39), "1"},
        TextCase{"1e200", "NaN"}, TextCase{"1e-200", "0"}, TextCase{"1e99999999999", "NaN"},
        // Past 38 digits near exponent -128 the text is rounded once, at -128.
        TextCase{"14" + nines(37) + "e-166", "0." + zeros(127) + "1"},
        TextCase{"4" + nines(38) + "e-167", "0"}, TextCase{"5e-129", "0." + zeros(127) + "1"},
        TextCase{"-5" + zeros(40) + "e-169", "-0." + zeros(127) + "1"},
        TextCase{"9" + nines(38) + "e127", "NaN"}, TextCase{nines(38) + "4e126", nines(38) + zeros(127)}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Texts far longer than the exponent range: runs of zeros and a written
// exponent that offset each other still give the value the text means, and
// the type's answer (NaN above the range, zero below it) when it has none.
TEST(DecimalTextLong, ReadsTheValueTheWholeTextMeans) {
    struct LongCase {
        const char* what;
        std::string input;
        std::string output;
    };
    const LongCase cases[] = {
        {"10^-30001 written with 150000 leading zeros", "0." + zeros(150000) + "1e120000", "0"},
        {"10^50000 written with 200000 trailing zeros", "1" + zeros(200000) + "e-150000", "NaN"},
        {"leading zeros cancelled to 10^4", "0." + zeros(150000) + "1e150005", "10000"},
        {"trailing zeros cancelled to 100", "1" + zeros(200000) + "e-199998", "100"},
        {"digits past 38 cancelled to 0.5", "5" + zeros(100000) + "e-100001", "0.5"},
        {"long fraction rounds up at the 38th digit", "0." + nines(100000), "1"},
        {"exponent written with 100000 digits", "1e-" + zeros(99999) + "5", "0.00001"},
        {"zero with a huge exponent", "0." + zeros(1000) + "e99999999999999999999", "0"},
    };
    for (const LongCase& c : cases) {
        EXPECT_EQ(Decimal::fromString(std::string_view(c.input)).toStdString(), c.output) << c.what;
        EXPECT_EQ(Decimal::fromString(QString::fromStdString(c.input)).toStdString(), c.output) << c.what;
    }
}

TEST(DecimalTextQString, StopsAtCharactersOutsideAscii) {
    EXPECT_TRUE(Decimal::fromString(QStringLiteral("\uFF11\uFF12")).isNaN()); // full-width digits
    EXPECT_EQ(Decimal::fromString(QStringLiteral("12\uFF0C5")).stringValue(), QStringLiteral("12"));
}

// ---- Rounding to a scale -------------------------------------------------------

struct RoundCase {
    std::string value;
    int scale;
    Mode mode;
    std::string expected;
};

class DecimalRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRounding, RoundsAtScale) {
    const RoundCase& c = GetParam();
    const Decimal value = Decimal::fromString(std::string_view(c.value));
    EXPECT_EQ(value.rounded(c.scale, c.mode).toStdString(), c.expected)
        << c.value << " at " << c.scale << " mode " << static_cast<unsigned>(c.mode);
    // The same through a behaviour, and as "plus zero" under that behaviour.
    const DecimalBehavior behavior(c.mode, static_cast<short>(c.scale));
    EXPECT_EQ(value.rounded(behavior).toStdString(), c.expected);
    EXPECT_EQ(value.add(Decimal(), behavior).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalRounding,
    ::testing::Values(
        RoundCase{"1.25", 1, Mode::Plain, "1.3"}, RoundCase{"-1.25", 1, Mode::Plain, "-1.3"},
        RoundCase{"1.24", 1, Mode::Plain, "1.2"}, RoundCase{"1.29", 1, Mode::Down, "1.2"},
        RoundCase{"-1.21", 1, Mode::Down, "-1.3"}, RoundCase{"1.21", 1, Mode::Up, "1.3"},
        RoundCase{"-1.29", 1, Mode::Up, "-1.2"}, RoundCase{"1.25", 1, Mode::Bankers, "1.2"},
        RoundCase{"1.35", 1, Mode::Bankers, "1.4"}, RoundCase{"-2.5", 0, Mode::Bankers, "-2"},
        RoundCase{"2.5000001", 0, Mode::Bankers, "3"}, RoundCase{"1.005", 2, Mode::Plain, "1.01"},
        RoundCase{"-1.005", 2, Mode::Plain, "-1.01"}, RoundCase{"1.125", 2, Mode::Bankers, "1.12"},
        RoundCase{"1.135", 2, Mode::Bankers, "1.14"}, RoundCase{"12.349", 2, Mode::Down, "12.34"},
        RoundCase{"-12.341", 2, Mode::Down, "-12.35"}, RoundCase{"12.55", 0, Mode::Down, "12"},
        RoundCase{"12.55", 1, Mode::Plain, "12.6"}, RoundCase{"-12.37", 0, Mode::Down, "-13"},
        RoundCase{"12.5", 2, Mode::Up, "12.5"},      // already within the scale: unchanged
        RoundCase{"9.999", 2, Mode::Plain, "10"},    // carry into a new digit
        RoundCase{"-0.004", 2, Mode::Plain, "0"},    // never "-0"
        RoundCase{"0.001", 2, Mode::Up, "0.01"}, RoundCase{"-0.001", 2, Mode::Down, "-0.01"},
        RoundCase{"1250", -2, Mode::Plain, "1300"}, RoundCase{"1e-128", 127, Mode::Up, "0." + std::string(126, '0') + "1"},
        RoundCase{"0." + nines(38), 2, Mode::Plain, "1"},
        RoundCase{"NaN", 2, Mode::Plain, "NaN"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// ---- Arithmetic without a behaviour ---------------------------------------------

enum class Op { Add, Subtract, Multiply, Divide };

struct ArithCase {
    Op op;
    std::string a;
    std::string b;
    std::string expected;
    Error error;
};

Decimal apply(Op op, const Decimal& a, const Decimal& b, Error* error) {
    switch (op) {
    case Op::Add: return a.add(b, error);
    case Op::Subtract: return a.subtract(b, error);
    case Op::Multiply: return a.multiply(b, error);
    case Op::Divide: return a.divide(b, error);
    }
    return Decimal::notANumber();
}

Decimal apply(Op op, const Decimal& a, const Decimal& b, const DecimalBehavior& behavior) {
    switch (op) {
    case Op::Add: return a.add(b, behavior);
    case Op::Subtract: return a.subtract(b, behavior);
    case Op::Multiply: return a.multiply(b, behavior);
    case Op::Divide: return a.divide(b, behavior);
    }
    return Decimal::notANumber();
}

class DecimalArithmetic : public ::testing::TestWithParam<ArithCase> {};

TEST_P(DecimalArithmetic, GivesResultAndReport) {
    const ArithCase& c = GetParam();
    Error error = Error::None;
    const Decimal r = apply(c.op, Decimal::fromString(std::string_view(c.a)),
                            Decimal::fromString(std::string_view(c.b)), &error);
    EXPECT_EQ(r.toStdString(), c.expected) << c.a << " op " << static_cast<int>(c.op) << " " << c.b;
    EXPECT_STREQ(errorName(error), errorName(c.error));
    // The mantissa always stays within 38 digits and the exponent within range.
    unsigned __int128 limit = 1;
    for (int i = 0; i < 38; ++i)
        limit *= 10;
    EXPECT_LT(r.mantissa(), limit);
    EXPECT_GE(r.exponent(), Decimal::kMinExponent);
    EXPECT_LE(r.exponent(), Decimal::kMaxExponent);
}

const std::string kLargest = nines(38);

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalArithmetic,
    ::testing::Values(
        ArithCase{Op::Add, "0.1", "0.2", "0.3", Error::None},
        ArithCase{Op::Subtract, "1.50", "1.5", "0", Error::None},
        ArithCase{Op::Add, "-3.25", "1.005", "-2.245", Error::None},
        ArithCase{Op::Multiply, "-0.5", "0.2", "-0.1", Error::None},
        ArithCase{Op::Divide, "1", "4", "0.25", Error::None},
        ArithCase{Op::Divide, "-12.6", "0.3", "-42", Error::None},
        ArithCase{Op::Divide, "10", "3", "3." + std::string(37, '3'), Error::LossOfPrecision},
        ArithCase{Op::Divide, "2", "3", "0." + std::string(37, '6') + "7", Error::LossOfPrecision},
        ArithCase{Op::Divide, "1", "0", "NaN", Error::DivideByZero},
        ArithCase{Op::Divide, "0", "0", "NaN", Error::DivideByZero},
        ArithCase{Op::Divide, "NaN", "0", "NaN", Error::None},
        ArithCase{Op::Add, "NaN", "1", "NaN", Error::None},
        ArithCase{Op::Multiply, "1", "abc", "NaN", Error::None},
        // 38-digit limits.
        ArithCase{Op::Add, kLargest, "1", "1" + zeros(38), Error::None},
        ArithCase{Op::Add, kLargest, "0.5", "1" + zeros(38), Error::LossOfPrecision},
        ArithCase{Op::Add, kLargest, "0.4", kLargest, Error::LossOfPrecision},
        ArithCase{Op::Subtract, kLargest, "-" + kLargest, "2" + zeros(38), Error::LossOfPrecision},
        ArithCase{Op::Multiply, "1.0000000000000000001", "1.0000000000000000001",
                  "1.0000000000000000002", Error::LossOfPrecision},
        ArithCase{Op::Add, "1e100", "1e-100", "1" + zeros(100), Error::LossOfPrecision},
        ArithCase{Op::Subtract, "1e100", "1e-100", "1" + zeros(100), Error::LossOfPrecision},
        ArithCase{Op::Subtract, "1e50", "1e12", nines(38) + zeros(12), Error::None},
        // Exponent limits: 127 absorbs zeros while the mantissa has room, then overflows.
        ArithCase{Op::Multiply, "1e127", "10", "1" + zeros(128), Error::None},
        ArithCase{Op::Multiply, kLargest + "e127", "10", "NaN", Error::Overflow},
        ArithCase{Op::Multiply, "1e100", "1e100", "NaN", Error::Overflow},
        ArithCase{Op::Divide, "1e127", "1e-10", "1" + zeros(137), Error::None},
        ArithCase{Op::Divide, "1e127", "1e-50", "NaN", Error::Overflow},
        ArithCase{Op::Add, kLargest + "e127", kLargest + "e127", "NaN", Error::Overflow},
        // Below exponent -128: digits are lost, or everything (underflow to zero).
        ArithCase{Op::Multiply, "1e-128", "0.1", "0", Error::Underflow},
        ArithCase{Op::Divide, "1e-128", "3", "0", Error::Underflow},
        ArithCase{Op::Multiply, "5e-128", "0.1", "0." + zeros(127) + "1", Error::LossOfPrecision},
        ArithCase{Op::Multiply, "1.25e-127", "0.1", "0." + zeros(127) + "1", Error::LossOfPrecision},
        ArithCase{Op::Multiply, "1.25e-120", "1e-10", "0", Error::Underflow},
        ArithCase{Op::Multiply, "1e-64", "1e-64", "0." + zeros(127) + "1", Error::None}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// ---- Behaviours ---------------------------------------------------------------------

// Answers every error with zero and remembers what it was told.
class ZeroAnswering : public DecimalBehavior {
public:
    explicit ZeroAnswering(short scale) : DecimalBehavior(Mode::Plain, scale) {}
    std::optional<Decimal> exceptionDuringOperation(Error error, const Decimal& left,
                                                    const Decimal& right) const override {
        calls.push_back({error, left, right});
        return Decimal();
    }
    struct Call {
        Error error;
        Decimal left, right;
    };
    mutable std::vector<Call> calls;
};

struct BehaviorCase {
    Op op;
    const char* a;
    const char* b;
    short scale;
    const char* expected;
    Error reported; // None: the behaviour is not asked
};

class DecimalZeroAnsweringBehavior : public ::testing::TestWithParam<BehaviorCase> {};

TEST_P(DecimalZeroAnsweringBehavior, RoundsToScaleAndAnswersErrorsWithZero) {
    const BehaviorCase& c = GetParam();
    const ZeroAnswering behavior(c.scale);
    const Decimal r = apply(c.op, dec(c.a), dec(c.b), behavior);
    EXPECT_EQ(r.toStdString(), c.expected);
    if (c.reported == Error::None) {
        EXPECT_TRUE(behavior.calls.empty()) << errorName(behavior.calls.front().error);
    } else {
        ASSERT_EQ(behavior.calls.size(), 1u);
        EXPECT_STREQ(errorName(behavior.calls[0].error), errorName(c.reported));
        EXPECT_EQ(behavior.calls[0].left, dec(c.a));
        EXPECT_EQ(behavior.calls[0].right, dec(c.b));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalZeroAnsweringBehavior,
    ::testing::Values(
        // Rounding at the scale is not an error: 10/3 at scale 2 is 3.33.
        BehaviorCase{Op::Divide, "10", "3", 2, "3.33", Error::None},
        BehaviorCase{Op::Divide, "2", "3", 2, "0.67", Error::None},
        BehaviorCase{Op::Multiply, "19.99", "0.333", 2, "6.66", Error::None},
        BehaviorCase{Op::Add, "0.125", "0", 2, "0.13", Error::None},
        BehaviorCase{Op::Subtract, "0.001", "0.006", 2, "-0.01", Error::None},
        BehaviorCase{Op::Divide, "10", "3", DecimalBehavior::kNoScale, "0", Error::LossOfPrecision},
        BehaviorCase{Op::Divide, "12.5", "0", 2, "0", Error::DivideByZero},
        BehaviorCase{Op::Multiply, "1e100", "1e100", 2, "0", Error::Overflow},
        BehaviorCase{Op::Multiply, "1e-128", "0.1", DecimalBehavior::kNoScale, "0", Error::Underflow},
        // The 38-digit limit is coarser than the scale here: one rounding, reported.
        BehaviorCase{Op::Add, "1e36", "0.005", 2, "0", Error::LossOfPrecision},
        BehaviorCase{Op::Add, "NaN", "1", 2, "NaN", Error::None}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(DecimalBehaviorRounding, RoundsOnceAtTheCoarserOfScaleAndDigitLimit) {
    // Exact 1e36 + 0.005 needs 40 digits; with scale 2 the kept digit is the first fraction digit.
    const DecimalBehavior plain2(Mode::Plain, 2);
    EXPECT_EQ(dec("1e36").add(dec("0.06"), plain2).toStdString(), "1" + zeros(36) + ".1");
    const DecimalBehavior down2(Mode::Down, 2);
    EXPECT_EQ(dec("-12.341").add(Decimal(), down2).toStdString(), "-12.35");
    EXPECT_EQ(dec("1").divide(dec("3"), down2).toStdString(), "0.33");
    EXPECT_EQ(dec("-1").divide(dec("3"), down2).toStdString(), "-0.34");
    const DecimalBehavior bankers2(Mode::Bankers, 2);
    EXPECT_EQ(dec("2.675").multiply(Decimal(1), bankers2).toStdString(), "2.68");
    EXPECT_EQ(dec("0.0125").divide(dec("0.5"), bankers2).toStdString(), "0.02"); // 0.025 -> even
    // A far smaller operand still breaks a tie and decides directed rounding.
    const DecimalBehavior bankersHuge(Mode::Bankers, -100);
    EXPECT_EQ(dec("2.5e100").add(dec("1e-100"), bankersHuge), dec("3e100"));
    EXPECT_EQ(dec("2.5e100").subtract(dec("1e-100"), bankersHuge), dec("2e100"));
    EXPECT_EQ(dec("2.5e100").add(Decimal(), bankersHuge), dec("2e100"));
    EXPECT_EQ(dec("2e100").add(dec("1e-100"), DecimalBehavior(Mode::Up, -100)), dec("3e100"));
    EXPECT_EQ(dec("-2e100").add(dec("1e-100"), DecimalBehavior(Mode::Down, -100)), dec("-2e100"));
    const DecimalBehavior up0(Mode::Up, 0);
    EXPECT_EQ(dec("7").divide(dec("2"), up0).toStdString(), "4");
}

TEST(DecimalBehaviorRaising, RaisesOnlyForFlaggedErrors) {
    const DecimalBehavior divideByZero(Mode::Plain, 2, false, false, false, true);
    try {
        (void)dec("1").divide(Decimal(), divideByZero);
        ADD_FAILURE() << "expected DecimalError";
    } catch (const platform::DecimalError& e) {
        EXPECT_EQ(e.error, Error::DivideByZero);
    }
    // Not flagged: the computed result comes back.
    EXPECT_TRUE(dec("1").divide(Decimal(), DecimalBehavior(Mode::Plain, 2)).isNaN());
    EXPECT_EQ(dec("1e100").multiply(dec("1e100"), divideByZero).toStdString(), "NaN");

    const DecimalBehavior exactness(Mode::Plain, DecimalBehavior::kNoScale, true);
    EXPECT_THROW((void)dec("10").divide(dec("3"), exactness), platform::DecimalError);
    EXPECT_NO_THROW((void)dec("10").divide(dec("4"), exactness));
    const DecimalBehavior exactness2(Mode::Plain, 2, true);
    EXPECT_EQ(dec("10").divide(dec("3"), exactness2).toStdString(), "3.33");

    const DecimalBehavior overflow(Mode::Plain, 2, false, true);
    EXPECT_THROW((void)dec("1e100").multiply(dec("1e100"), overflow), platform::DecimalError);
    const DecimalBehavior underflow(Mode::Plain, DecimalBehavior::kNoScale, false, false, true);
    EXPECT_THROW((void)dec("1e-100").multiply(dec("1e-100"), underflow), platform::DecimalError);
}

// ---- Comparison --------------------------------------------------------------------

struct CompareCase {
    const char* a;
    const char* b;
    int expected;
};

class DecimalCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(DecimalCompare, ComparesByValue) {
    const CompareCase& c = GetParam();
    const Decimal a = dec(c.a);
    const Decimal b = dec(c.b);
    EXPECT_EQ(a.compare(b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(b.compare(a), -c.expected);
    EXPECT_EQ(a == b, c.expected == 0);
    EXPECT_EQ(a < b, c.expected < 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalCompare,
    ::testing::Values(CompareCase{"1.50", "1.5", 0}, CompareCase{"123", "1.23e2", 0},
                      CompareCase{"2", "10", -1}, CompareCase{"-2", "-10", 1},
                      CompareCase{"0", "-0", 0}, CompareCase{"0.1", "0.09999", 1},
                      CompareCase{"-0.1", "0", -1}, CompareCase{"1e-128", "0", 1},
                      CompareCase{"99999", "1e5", -1}, CompareCase{"1e5", "100000.000001", -1},
                      CompareCase{"NaN", "NaN", 0}, CompareCase{"NaN", "-1e100", -1},
                      CompareCase{"NaN", "0", -1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(DecimalCompareDigits, OrdersAcrossEveryDigitCount) {
    for (int k = 1; k <= 38; ++k) {
        const Decimal below = dec(nines(k).c_str());
        const Decimal power = dec(("1e" + std::to_string(k)).c_str());
        EXPECT_EQ(below.compare(power), -1) << k;
        EXPECT_EQ(below.add(Decimal(1)), power) << k;
        EXPECT_EQ(power.subtract(below), Decimal(1)) << k;
    }
}

// ---- Construction and conversions ---------------------------------------------------

TEST(DecimalConstruction, FromIntegersAndParts) {
    EXPECT_EQ(Decimal().toStdString(), "0");
    EXPECT_EQ(Decimal(-5).toStdString(), "-5");
    EXPECT_EQ(Decimal(LLONG_MIN).toStdString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(18446744073709551615ULL).toStdString(), "18446744073709551615");
    EXPECT_EQ(Decimal(std::size_t{7}).toStdString(), "7");
    EXPECT_EQ(Decimal::fromParts(1, 0, true).toStdString(), "-1");
    EXPECT_EQ(Decimal::fromParts(125, -2, false).toStdString(), "1.25");
    EXPECT_EQ(Decimal::fromParts(0, 5, true).toStdString(), "0");
    EXPECT_FALSE(Decimal::fromParts(0, 5, true).isNegative());
    EXPECT_EQ(Decimal::fromParts(1, 130, false).toStdString(), "1" + zeros(130));
    EXPECT_TRUE(Decimal::fromParts(1, 200, false).isNaN());
    EXPECT_TRUE(Decimal::fromParts(1, -200, false).isZero());
    EXPECT_EQ(Decimal(12).multiplyByPowerOf10(-3).toStdString(), "0.012");
    Error error = Error::None;
    EXPECT_TRUE(Decimal(1).multiplyByPowerOf10(200, &error).isNaN());
    EXPECT_EQ(error, Error::Overflow);
    EXPECT_EQ(dec("12.5").negated().toStdString(), "-12.5");
    EXPECT_EQ((-Decimal()).toStdString(), "0");
    EXPECT_EQ(Decimal::notANumber(), Decimal::fromString(std::string_view("x")));
}

TEST(DecimalConversion, ToAndFromDouble) {
    EXPECT_EQ(dec("0.1").doubleValue(), 0.1);
    EXPECT_EQ(dec("2.675").doubleValue(), 2.675);
    EXPECT_EQ(dec("-3").doubleValue(), -3.0);
    EXPECT_EQ(dec("1e-128").doubleValue(), 1e-128);
    EXPECT_EQ(dec(("1" + zeros(40)).c_str()).doubleValue(), 1e40);
    EXPECT_EQ(dec("0.30000000000000001666").doubleValue(), 0.30000000000000004); // just past the midpoint
    EXPECT_EQ(dec("0.30000000000000001665").doubleValue(), 0.3);
    EXPECT_TRUE(std::isnan(Decimal::notANumber().doubleValue()));

    EXPECT_EQ(Decimal::fromDouble(0.1).toStdString(), "0.1");
    EXPECT_EQ(Decimal::fromDouble(2.675).toStdString(), "2.675");
    EXPECT_EQ(Decimal::fromDouble(1.0 / 3).toStdString(), "0.3333333333333333");
    EXPECT_EQ(Decimal::fromDouble(1e30).toStdString(), "1" + zeros(30));
    EXPECT_EQ(Decimal::fromDouble(-0.0).toStdString(), "0");
    EXPECT_TRUE(Decimal::fromDouble(INFINITY).isNaN());
    EXPECT_TRUE(Decimal::fromDouble(NAN).isNaN());

    EXPECT_EQ(dec("-12.9").longLongValue(), -12);
    EXPECT_EQ(dec("1e30").longLongValue(), LLONG_MAX);
    EXPECT_EQ(dec("-9223372036854775808").longLongValue(), LLONG_MIN);
}

} // namespace
