#include "foundation/time/VQCronExpression.h"

#include <limits>

std::int32_t VQCronExpression::elementValue(QStringView element)
{
    qsizetype i = 0;
    while (i < element.size() && element.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < element.size() && (element.at(i) == u'+' || element.at(i) == u'-')) {
        negative = element.at(i) == u'-';
        ++i;
    }
    std::int64_t magnitude = 0;
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; i < element.size(); ++i) {
        const char16_t c = element.at(i).unicode();
        if (c < u'0' || c > u'9')
            break;
        if (magnitude < limit)
            magnitude = magnitude * 10 + (c - u'0');
    }
    if (negative)
        return std::int32_t(-std::min(magnitude, limit));
    return std::int32_t(std::min(magnitude, limit - 1));
}

bool VQCronExpression::isAccordTo(std::int64_t value, const QString& expression) const
{
    if (expression.isNull())
        return false;
    if (expression == u"*" || expression == u"?")
        return true;
    const QStringView field(expression);
    qsizetype start = 0;
    while (true) {
        const qsizetype comma = field.indexOf(u',', start);
        const QStringView element = comma < 0 ? field.mid(start) : field.mid(start, comma - start);
        if (elementValue(element) == value)
            return true;
        if (comma < 0)
            return false;
        start = comma + 1;
    }
}
