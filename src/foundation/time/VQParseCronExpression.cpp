#include "foundation/time/VQParseCronExpression.h"

#include "foundation/time/DateFormats.h"
#include "foundation/time/DateHelper.h"
#include "foundation/text/StringTransforms.h"

#include <QHash>
#include <QStringList>

namespace vqparsecronexpression_detail {

// Promotion processors ask about the same few hundred rules on every cart
// change; each thread keeps the expressions it has parsed (parsing is a pure
// function of the text, so the answers are the same as parsing anew).
const std::optional<VQCronExpression>& parsedExpression(const QString& trimmed)
{
    thread_local QHash<QString, std::optional<VQCronExpression>> cache;
    auto it = cache.constFind(trimmed);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() >= 4096)
        cache.clear();
    return *cache.insert(trimmed, VQParseCronExpression::parseToCronExpression(trimmed));
}

} // namespace vqparsecronexpression_detail

bool VQParseCronExpression::canUseRuleAtTheTime(const QDateTime& time, const QString& cronExpression,
                                                const QString& excludeDateTime)
{
    if (isDateInExcludeDateTime(time, excludeDateTime))
        return false;
    if (StringTransforms::stringByTrimmingLeftAndRightSpace(cronExpression).isEmpty())
        return true; // a rule without times applies all day on the days it is not excluded
    return isDateConformToExpressionWithCronExpressionString(cronExpression, time);
}

bool VQParseCronExpression::isDateInExcludeDateTime(const QDateTime& date, const QString& excludeDateTime)
{
    if (!date.isValid() || excludeDateTime.isNull())
        return false;
    if (StringTransforms::stringByTrimmingLeftAndRightSpace(excludeDateTime).isEmpty())
        return false;
    const QString day = DateFormats::stringWithFormat(date, DateFormats::dateFormatString());
    const QStringView list(excludeDateTime);
    qsizetype start = 0;
    while (true) {
        const qsizetype comma = list.indexOf(u',', start);
        const QStringView element = comma < 0 ? list.mid(start) : list.mid(start, comma - start);
        if (element.trimmed() == day)
            return true;
        if (comma < 0)
            return false;
        start = comma + 1;
    }
}

bool VQParseCronExpression::isDateConformToExpressionWithCronExpressionString(
    const QString& cronExpressionString, const QDateTime& dateTime)
{
    if (!dateTime.isValid() || cronExpressionString.isNull())
        return false;
    const QString trimmed = StringTransforms::stringByTrimmingLeftAndRightSpace(cronExpressionString);
    if (trimmed.isEmpty())
        return false;
    return isDateConformToExpressionWithCronExpressionObject(vqparsecronexpression_detail::parsedExpression(trimmed),
                                                             dateTime);
}

std::optional<VQCronExpression> VQParseCronExpression::parseToCronExpression(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    const QStringList fields =
        StringTransforms::stringByTrimmingLeftAndRightSpace(text).split(u' ', Qt::KeepEmptyParts);
    if (fields.size() < 6)
        return std::nullopt;
    VQCronExpression expression;
    expression.setSeconds(fields.at(0));
    expression.setMinutes(fields.at(1));
    expression.setHours(fields.at(2));
    expression.setDays(fields.at(3));
    expression.setMonths(fields.at(4));
    expression.setWeeks(fields.at(5));
    expression.setCronType(fields.size() == 7 ? 1 : 0);
    return expression;
}

bool VQParseCronExpression::isDateConformToExpressionWithCronExpressionObject(
    const std::optional<VQCronExpression>& cronExpressionObject, const QDateTime& dateTime)
{
    if (!cronExpressionObject || !dateTime.isValid())
        return false;
    const VQCronExpression& expression = *cronExpressionObject;
    std::int64_t second = 0, minute = 0, hour = 0, day = 0, month = 0, week = 0;
    DateHelper::getSecond(&second, &minute, &hour, &day, &month, &week, nullptr, dateTime);
    const std::int64_t hourValue = expression.cronType() == 1 ? hour * 2 + (minute >= 30 ? 1 : 0) : hour;
    return expression.isSeondAccordTo(second) && expression.isMinuteAccordTo(minute)
        && expression.isHourAccordTo(hourValue) && expression.isDayAccordTo(day)
        && expression.isMonthAccordTo(month) && expression.isWeekAccordTo(week);
}
