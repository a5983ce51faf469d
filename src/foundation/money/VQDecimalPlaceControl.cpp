#include "foundation/money/VQDecimalPlaceControl.h"

#include "foundation/text/TextNumberScan.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <mutex>
#include <string>

using platform::Decimal;

namespace decimalplacecontrol_detail {

// Far more places than a double has digits; only guards the buffer size.
constexpr int kMaxPlaces = 4096;

std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const VQDecimalPlaceControl::RoundingOptionsSource>& sourceSlot()
{
    static std::shared_ptr<const VQDecimalPlaceControl::RoundingOptionsSource> slot;
    return slot;
}

// The text after the first "." with every further "." removed.
QString fractionWithoutPoints(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c != u'.')
            out.append(c);
    }
    return out;
}

QString wholeNumberText(QStringView text)
{
    return VQDecimalPlaceControl::newDouble(foundation::leadingDouble(text), 0);
}

} // namespace decimalplacecontrol_detail

QString VQDecimalPlaceControl::newDouble(double x, int n)
{
    const int places = std::clamp(n, 0, decimalplacecontrol_detail::kMaxPlaces);
    // 309 integer digits at most, sign, point and the places.
    constexpr int kSmall = 64;
    char small[320 + kSmall];
    std::string large;
    char* first = small;
    char* last = small + sizeof small;
    if (places > kSmall) {
        large.resize(320 + std::size_t(places));
        first = large.data();
        last = first + large.size();
    }
    const auto result = std::to_chars(first, last, x, std::chars_format::fixed, places);
    return QString::fromLatin1(first, result.ptr - first);
}

QString VQDecimalPlaceControl::newFloat(float x, int n)
{
    return newDouble(double(x), n);
}

QString VQDecimalPlaceControl::stringFromDouble(double x, int retainDecimalPlace)
{
    const QString text = newDouble(x, retainDecimalPlace);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text;
    const QStringView fraction = QStringView(text).mid(point + 1);
    const bool hasNonZero = std::any_of(fraction.begin(), fraction.end(), [](QChar c) { return c != u'0'; });
    if (hasNonZero) {
        qsizetype end = text.size();
        while (end > point + 1 && text[end - 1] == u'0')
            --end;
        return text.left(end);
    }
    return text.left(point);
}

QString VQDecimalPlaceControl::stringFromFloat(float x, int retainDecimalPlace)
{
    return stringFromDouble(double(x), retainDecimalPlace);
}

QString VQDecimalPlaceControl::getStringFromProcessFloatPoint(double x)
{
    return stringFromDouble(x, 2);
}

QString VQDecimalPlaceControl::stringFromDecimalNumber(const Decimal& number, int retainDecimalPlace)
{
    const double value = number.isNaN() ? 0.0 : number.doubleValue();
    return stringFromDouble(value, retainDecimalPlace);
}

QString VQDecimalPlaceControl::clearSuffixZero(const QString& text)
{
    if (text.isNull())
        return text;
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u'0')
        --end;
    return end == text.size() ? text : text.left(end);
}

QString VQDecimalPlaceControl::getStringRetainTwoPoint(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text;
    return text.left(point + 3);
}

QString VQDecimalPlaceControl::stringIncludePointFromDouble(const QString& text, int retainDecimalPlace)
{
    if (text.isNull())
        return text;
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return decimalplacecontrol_detail::wholeNumberText(text);
    const QString head = decimalplacecontrol_detail::wholeNumberText(QStringView(text).left(point));
    const QString fraction = decimalplacecontrol_detail::fractionWithoutPoints(QStringView(text).mid(point + 1));
    if (fraction.size() <= 2)
        return head + u'.' + fraction;
    return newDouble(foundation::leadingDouble(text), retainDecimalPlace);
}

Decimal VQDecimalPlaceControl::notRounding(const Decimal& value, int afterPoint)
{
    return notRounding(value, Decimal::RoundingMode::Plain, afterPoint);
}

Decimal VQDecimalPlaceControl::notRounding(const Decimal& value, Decimal::RoundingMode roundingMode, int afterPoint)
{
    return value.rounded(afterPoint, roundingMode);
}

std::optional<Decimal> VQDecimalPlaceControl::roundAmount(const std::optional<Decimal>& amount)
{
    if (!amount)
        return std::nullopt;
    return roundAmount(amount, currentRoundingOptions());
}

std::optional<Decimal> VQDecimalPlaceControl::roundAmount(const std::optional<Decimal>& amount,
                                                          const RoundingOptions& options)
{
    if (!amount)
        return std::nullopt;
    using Mode = Decimal::RoundingMode;
    if (options.balanceWipeZeroJiao)
        return notRounding(*amount, Mode::Down, 0);
    if (options.balanceWipeZeroFen)
        return notRounding(*amount, Mode::Down, 1);
    if (options.balanceRoundingYuan)
        return notRounding(*amount, Mode::Plain, 0);
    if (options.balanceRoundingJiao)
        return notRounding(*amount, Mode::Plain, 1);
    if (options.balanceRoundingFen)
        return notRounding(*amount, Mode::Plain, 2);
    return amount;
}

void VQDecimalPlaceControl::setRoundingOptionsSource(RoundingOptionsSource source)
{
    std::shared_ptr<const RoundingOptionsSource> next;
    if (source)
        next = std::make_shared<const RoundingOptionsSource>(std::move(source));
    std::lock_guard lock(decimalplacecontrol_detail::sourceMutex());
    decimalplacecontrol_detail::sourceSlot().swap(next);
    // The previous source is released outside the lock (when `next` goes).
}

VQDecimalPlaceControl::RoundingOptions VQDecimalPlaceControl::currentRoundingOptions()
{
    std::shared_ptr<const RoundingOptionsSource> source;
    {
        std::lock_guard lock(decimalplacecontrol_detail::sourceMutex());
        source = decimalplacecontrol_detail::sourceSlot();
    }
    return source ? (*source)() : RoundingOptions{};
}
