#include "printing/VQPrintLeftMarginControl.h"

#include "core/database/VQOptionDao.h"
#include "foundation/text/TextNumberScan.h"
#include "printing/PrintMarkup.h"

#include <algorithm>
#include <limits>

std::int32_t VQPrintLeftMarginControl::ticketLeftMarginLength()
{
    const QString length = VQOptionDao::optionValueForKey(QStringLiteral("Option_ticket_left_margin_length"));
    if (!length.isEmpty()) {
        const long long n = foundation::leadingLongLong(length);
        return static_cast<std::int32_t>(std::clamp<long long>(n, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
    }
    return VQOptionDao::statusForKey(QStringLiteral("vq_print_left_space"), false) ? 8 : 1;
}

bool VQPrintLeftMarginControl::hasLeftMargin() { return ticketLeftMarginLength() > 0; }

QString VQPrintLeftMarginControl::marginSpaceStringWithLength(std::int32_t n)
{
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString(QLatin1String(""));
}

QString VQPrintLeftMarginControl::replaceMarginSpaceString()
{
    return QLatin1Char('\n') + marginSpaceStringWithLength(ticketLeftMarginLength());
}

QString VQPrintLeftMarginControl::splitLineStringWithLength(int n)
{
    return (n > 0 ? QString(n, QLatin1Char('-')) : QString()) + QLatin1Char('\n');
}

QString VQPrintLeftMarginControl::splitDoubleLineStringWithLength(int n)
{
    return (n > 0 ? QString(n, QLatin1Char('=')) : QString()) + QLatin1Char('\n');
}

QString VQPrintLeftMarginControl::applyMargin(const QString& text, std::int32_t margin, bool images)
{
    if (margin <= 0)
        return text;
    using namespace printmarkup;
    const QString spaces = marginSpaceStringWithLength(margin);
    QString out = text;
    out.replace(QLatin1Char('\n'), QLatin1Char('\n') + spaces);
    if (out.contains(kBarcodeMarker))
        out.replace(QLatin1Char('\n') + spaces + kSeparator + kBarcodeMarker, QLatin1Char('\n') + kSeparator + kBarcodeMarker);
    if (images && out.contains(kSeparator + kImageOpening))
        out.replace(spaces + kSeparator + kImageOpening, kSeparator + kImageOpening);
    return out;
}
