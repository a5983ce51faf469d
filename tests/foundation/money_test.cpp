// Amount texts, decimal rounding, the currency behaviour and the cash rounding.
#include "foundation/money/DecimalHelpers.h"
#include "foundation/money/VQCurrencyDecimalBehavior.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>

namespace moneytest {

using platform::Decimal;
using Mode = platform::Decimal::RoundingMode;
using Options = VQDecimalPlaceControl::RoundingOptions;

Decimal dec(const char* text)
{
    return Decimal::fromString(std::string_view(text));
}

QString text(const Decimal& d)
{
    return d.stringValue();
}

struct TextCase {
    const char* label;
    std::function<QString()> make;
    QString expected;
};

TEST(AmountTexts, FixedPointTextsFollowTheBinaryValueAndDropTrailingZeros)
{
    const TextCase cases[] = {
        // The last kept digit is decided by the exact binary value.
        {"2.675 is stored below the half", [] { return VQDecimalPlaceControl::getStringFromProcessFloatPoint(2.675); }, "2.67"},
        {"12.345 is stored above the half", [] { return VQDecimalPlaceControl::getStringFromProcessFloatPoint(12.345); }, "12.35"},
        {"1.005 loses its fraction", [] { return VQDecimalPlaceControl::getStringFromProcessFloatPoint(1.005); }, "1"},
        {"a tiny negative keeps its sign", [] { return VQDecimalPlaceControl::getStringFromProcessFloatPoint(-0.001); }, "-0"},
        // Exact halves go to the even digit.
        {"2.5 with no places", [] { return VQDecimalPlaceControl::stringFromDouble(2.5, 0); }, "2"},
        {"1.5 with no places", [] { return VQDecimalPlaceControl::stringFromDouble(1.5, 0); }, "2"},
        {"no places, no point", [] { return VQDecimalPlaceControl::stringFromDouble(12.4, 0); }, "12"},
        {"trailing zero cut", [] { return VQDecimalPlaceControl::stringFromDouble(12.5, 2); }, "12.5"},
        {"inner zero kept", [] { return VQDecimalPlaceControl::stringFromDouble(0.05, 2); }, "0.05"},
        {"all-zero fraction and point cut", [] { return VQDecimalPlaceControl::stringFromDouble(3.0, 2); }, "3"},
        {"zeros of the integer part kept", [] { return VQDecimalPlaceControl::stringFromDouble(500.0, 2); }, "500"},
        {"newDouble keeps zeros", [] { return VQDecimalPlaceControl::newDouble(3.0, 2); }, "3.00"},
        {"negative places count as none", [] { return VQDecimalPlaceControl::newDouble(-1.25, -3); }, "-1"},
        {"float widened to double", [] { return VQDecimalPlaceControl::newFloat(0.1f, 10); }, "0.1000000015"},
        {"float without trailing zeros", [] { return VQDecimalPlaceControl::stringFromFloat(0.1f, 2); }, "0.1"},
        {"decimal NaN shows as zero", [] { return VQDecimalPlaceControl::stringFromDecimalNumber(Decimal::notANumber(), 2); }, "0"},
        {"decimal through its double", [] { return VQDecimalPlaceControl::stringFromDecimalNumber(dec("12.50"), 2); }, "12.5"},
        {"number text, two places", [] { return foundation::decimalStringValue(12.05); }, "12.05"},
        {"currency text of a whole number", [] { return foundation::decimalCurrencyStringValue(12.0); }, "12"},
        {"decimal's number text", [] { return foundation::decimalStringValue(dec("12.50")); }, "12.5"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.make(), c.expected) << c.label;
}

TEST(AmountTexts, TypedAmountsAreNormalisedWithoutRounding)
{
    const TextCase cases[] = {
        {"500", [] { return VQDecimalPlaceControl::clearSuffixZero("500"); }, "5"},
        {"000", [] { return VQDecimalPlaceControl::clearSuffixZero("000"); }, ""},
        {"truncates", [] { return VQDecimalPlaceControl::getStringRetainTwoPoint("3.14159"); }, "3.14"},
        {"no carry", [] { return VQDecimalPlaceControl::getStringRetainTwoPoint("0.999"); }, "0.99"},
        {"short fraction kept", [] { return VQDecimalPlaceControl::getStringRetainTwoPoint("3.1"); }, "3.1"},
        {"bare point kept", [] { return VQDecimalPlaceControl::getStringRetainTwoPoint("3."); }, "3."},
        {"no point", [] { return VQDecimalPlaceControl::getStringRetainTwoPoint("12"); }, "12"},
        {"second point dropped, fraction fits", [] { return VQDecimalPlaceControl::stringIncludePointFromDouble("1.2.3", 2); }, "1.23"},
        {"second point, fraction too long", [] { return VQDecimalPlaceControl::stringIncludePointFromDouble("1.2.34", 2); }, "1.20"},
        {"point being typed", [] { return VQDecimalPlaceControl::stringIncludePointFromDouble("12.", 2); }, "12."},
        {"empty head", [] { return VQDecimalPlaceControl::stringIncludePointFromDouble(".5", 2); }, "0.5"},
        {"leading zeros", [] { return VQDecimalPlaceControl::stringIncludePointFromDouble("007.5", 2); }, "7.5"},
        {"long fraction rounded", [] { return VQDecimalPlaceControl::stringIncludePointFromDouble("3.14159", 2); }, "3.14"},
        {"whole number", [] { return VQDecimalPlaceControl::stringIncludePointFromDouble("0012", 2); }, "12"},
        {"no number", [] { return VQDecimalPlaceControl::stringIncludePointFromDouble("abc", 2); }, "0"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.make(), c.expected) << c.label;

    EXPECT_TRUE(VQDecimalPlaceControl::clearSuffixZero(QString()).isNull());
    EXPECT_TRUE(VQDecimalPlaceControl::getStringRetainTwoPoint(QString()).isNull());
    EXPECT_TRUE(VQDecimalPlaceControl::stringIncludePointFromDouble(QString(), 2).isNull());
}

TEST(DecimalRounding, RoundsTheDecimalValueWithTheGivenMode)
{
    struct Case {
        const char* label;
        std::function<Decimal()> make;
        const char* expected;
    };
    const Case cases[] = {
        {"plain rounds the decimal 1.005 up", [] { return VQDecimalPlaceControl::notRounding(dec("1.005"), 2); }, "1.01"},
        {"plain rounds halves away from zero", [] { return VQDecimalPlaceControl::notRounding(dec("-1.005"), 2); }, "-1.01"},
        {"bankers to even, down", [] { return VQDecimalPlaceControl::notRounding(dec("1.125"), Mode::Bankers, 2); }, "1.12"},
        {"bankers to even, up", [] { return VQDecimalPlaceControl::notRounding(dec("1.135"), Mode::Bankers, 2); }, "1.14"},
        {"fewer places unchanged", [] { return VQDecimalPlaceControl::notRounding(dec("7.5"), 2); }, "7.5"},
        {"NaN stays NaN", [] { return VQDecimalPlaceControl::notRounding(Decimal::notANumber(), 2); }, "NaN"},
        {"roundDown positive", [] { return foundation::roundDown(dec("12.349")); }, "12.34"},
        {"roundDown negative goes further down", [] { return foundation::roundDown(dec("-12.341")); }, "-12.35"},
        {"absolute value", [] { return foundation::absoluteValue(dec("-3.5")); }, "3.5"},
        {"absolute of positive", [] { return foundation::absoluteValue(dec("3.5")); }, "3.5"},
        {"negate", [] { return foundation::negate(dec("2")); }, "-2"},
        {"number text rounded to two places", [] { return foundation::decimalNumber(0.125); }, "0.13"},
        {"integer number", [] { return foundation::decimalNumber(42); }, "42"},
        {"64-bit integer exact", [] { return foundation::decimalNumber(9007199254740993LL); }, "9007199254740993"},
        {"six decimals of a double", [] { return foundation::toDecimalNumber(1.0 / 3.0); }, "0.333333"},
        {"six decimals, rounded", [] { return foundation::toDecimalNumber(12.3456789); }, "12.345679"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.make()), QString::fromLatin1(c.expected)) << c.label;

    EXPECT_EQ(foundation::currencyString(Decimal::notANumber()), "0");
    EXPECT_EQ(foundation::currencyString(dec("12.50")), "12.5");
}

TEST(CurrencyBehavior, KeepsRoundedResultsAndAnswersRealFailuresWithZero)
{
    const VQCurrencyDecimalBehavior& currency = VQCurrencyDecimalBehavior::sharedInstance();
    EXPECT_EQ(&currency, &VQCurrencyDecimalBehavior::sharedInstance());
    EXPECT_EQ(currency.roundingMode(), Mode::Plain);
    EXPECT_EQ(currency.scale(), 2);

    // Division that cannot be exact gives the rounded quotient, not zero.
    EXPECT_EQ(text(dec("10").divide(dec("3"), currency)), "3.33");
    // Here the 38-digit limit binds and loss of precision is reported.
    Decimal::Error error = Decimal::Error::None;
    const Decimal big = dec("10000000000000000000000000000000000000");
    big.divide(dec("3"), &error);
    ASSERT_EQ(error, Decimal::Error::LossOfPrecision);
    EXPECT_EQ(text(big.divide(dec("3"), currency)), "3333333333333333333333333333333333333.3");

    const Decimal largest = dec("99999999999999999999999999999999999999e127");
    EXPECT_EQ(text(largest.multiply(dec("10"), currency)), "0");
    EXPECT_EQ(text(dec("1").divide(Decimal(), currency)), "0");

    const Decimal one = Decimal(1);
    EXPECT_FALSE(currency.exceptionDuringOperation(Decimal::Error::LossOfPrecision, one, one).has_value());
    for (Decimal::Error e : {Decimal::Error::Underflow, Decimal::Error::Overflow, Decimal::Error::DivideByZero}) {
        const auto answer = currency.exceptionDuringOperation(e, one, one);
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->isZero());
    }
}

TEST(RoundAmount, TheFirstOptionThatIsOnDecides)
{
    // Results for 12.55, in the order the options are tried.
    const char* byOption[] = {"12", "12.5", "13", "12.6", "12.55"};
    for (int mask = 0; mask < 32; ++mask) {
        Options options;
        options.balanceWipeZeroJiao = mask & 1;
        options.balanceWipeZeroFen = mask & 2;
        options.balanceRoundingYuan = mask & 4;
        options.balanceRoundingJiao = mask & 8;
        options.balanceRoundingFen = mask & 16;
        const auto rounded = VQDecimalPlaceControl::roundAmount(dec("12.55"), options);
        ASSERT_TRUE(rounded.has_value());
        const QString expected = mask == 0 ? "12.55" : byOption[__builtin_ctz(unsigned(mask))];
        EXPECT_EQ(text(*rounded), expected) << "options mask " << mask;
    }

    Options fen;
    fen.balanceRoundingFen = true;
    EXPECT_EQ(text(*VQDecimalPlaceControl::roundAmount(dec("12.555"), fen)), "12.56");
    Options wipeJiao;
    wipeJiao.balanceWipeZeroJiao = true;
    EXPECT_EQ(text(*VQDecimalPlaceControl::roundAmount(dec("-12.37"), wipeJiao)), "-13");
    // With no option on even extra places stay.
    EXPECT_EQ(text(*VQDecimalPlaceControl::roundAmount(dec("12.3456"), Options{})), "12.3456");
    EXPECT_FALSE(VQDecimalPlaceControl::roundAmount(std::nullopt, wipeJiao).has_value());
}

TEST(RoundAmount, ReadsTheStoreOptionsThroughItsSource)
{
    // An earlier test of this program may have left the context's source in
    // place, which reads a store-option table this program never creates.
    const testsupport::ExpectedLog noTable(QStringLiteral("ledrix.db"), QStringLiteral("no such table"));
    EXPECT_EQ(text(*VQDecimalPlaceControl::roundAmount(dec("12.55"))), "12.55"); // no source: all off

    int reads = 0;
    VQDecimalPlaceControl::setRoundingOptionsSource([&reads] {
        ++reads;
        Options options;
        options.balanceWipeZeroFen = true;
        return options;
    });
    EXPECT_EQ(text(*VQDecimalPlaceControl::roundAmount(dec("12.55"))), "12.5");
    EXPECT_FALSE(VQDecimalPlaceControl::roundAmount(std::nullopt).has_value());
    EXPECT_EQ(reads, 1);

    VQDecimalPlaceControl::setRoundingOptionsSource(nullptr);
    EXPECT_EQ(text(*VQDecimalPlaceControl::roundAmount(dec("12.55"))), "12.55");
}

} // namespace moneytest
