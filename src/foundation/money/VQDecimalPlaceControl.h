#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>
#include <functional>
#include <optional>

// Decimal places of amounts: fixed-point texts of doubles without trailing
// zeros, normalising typed amounts, rounding decimals to a number of places
// and the store's cash rounding of a payable amount.
//
// Texts are made from the double value and never depend on the locale; a
// halfway binary value rounds to even (2.675 shows 2.67, 2.5 with no places
// shows 2). Rounding that changes an amount works on the decimal value.
class VQDecimalPlaceControl {
public:
    // The five store options of the cash rounding, in the order they are tried.
    struct RoundingOptions {
        bool balanceWipeZeroJiao = false; // down to whole yuan
        bool balanceWipeZeroFen = false;  // down to jiao
        bool balanceRoundingYuan = false; // plain to whole yuan
        bool balanceRoundingJiao = false; // plain to jiao
        bool balanceRoundingFen = false;  // plain to fen
    };
    using RoundingOptionsSource = std::function<RoundingOptions()>;

    VQDecimalPlaceControl() = delete;

    // x fixed-point with n decimals ("%0.<n>lf"); n below 0 counts as 0.
    static QString newDouble(double x, int n);
    // The same for a float, widened to double.
    static QString newFloat(float x, int n);
    // newDouble / newFloat without trailing fraction zeros (and no bare point).
    static QString stringFromDouble(double x, int retainDecimalPlace);
    static QString stringFromFloat(float x, int retainDecimalPlace);
    // stringFromDouble with two places.
    static QString getStringFromProcessFloatPoint(double x);
    // The decimal's double with n places, NaN shown as 0.
    static QString stringFromDecimalNumber(const platform::Decimal& number, int retainDecimalPlace);

    // Removes every "0" at the end ("500" -> "5", "000" -> ""). Null stays null.
    static QString clearSuffixZero(const QString& text);
    // At most two characters after the first ".", no rounding. Null stays null.
    static QString getStringRetainTwoPoint(const QString& text);
    // Normalises an amount as typed on a keypad ("007.5" -> "7.5", ".5" -> "0.5",
    // "1.2.3" -> "1.23"; longer fractions go to n places). Null stays null.
    static QString stringIncludePointFromDouble(const QString& text, int retainDecimalPlace);

    // Rounds plain at scale n; NaN stays NaN; never raises.
    static platform::Decimal notRounding(const platform::Decimal& value, int afterPoint);
    // Rounds with the given mode at scale n; NaN stays NaN; never raises.
    static platform::Decimal notRounding(const platform::Decimal& value,
                                         platform::Decimal::RoundingMode roundingMode, int afterPoint);

    // The store's cash rounding with the options in effect (see
    // setRoundingOptionsSource); an absent amount gives an absent result.
    static std::optional<platform::Decimal> roundAmount(const std::optional<platform::Decimal>& amount);
    // The cash rounding with the given options: the first option that is on
    // decides; with none on the amount comes back unchanged.
    static std::optional<platform::Decimal> roundAmount(const std::optional<platform::Decimal>& amount,
                                                        const RoundingOptions& options);

    // Where roundAmount(amount) reads the store's options; the application
    // context installs it once the store options are known. Without a source
    // every option reads as off. Safe to call from any thread; an empty
    // function removes the source.
    static void setRoundingOptionsSource(RoundingOptionsSource source);
    static RoundingOptions currentRoundingOptions();
};
