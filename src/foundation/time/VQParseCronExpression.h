#pragma once

#include "foundation/time/VQCronExpression.h"

#include <QDateTime>
#include <QString>
#include <optional>

// Whether a promotion rule may be used at a moment, from its cron-style times and
// its list of excluded days. Stateless; each call parses the expression again.
// Moments are split in the Gregorian calendar and the device's time zone.
class VQParseCronExpression {
public:
    // No when the moment's day is excluded; otherwise yes when the expression is
    // absent or blank; otherwise whether the moment matches the expression.
    static bool canUseRuleAtTheTime(const QDateTime& time, const QString& cronExpression,
                                    const QString& excludeDateTime);

    // Whether the moment's local day ("yyyy-MM-dd") is one of the comma-separated
    // days of the list (each trimmed before comparing).
    static bool isDateInExcludeDateTime(const QDateTime& date, const QString& excludeDateTime);

    // No for an absent moment or an absent or blank text; else the trimmed text
    // parsed and matched.
    static bool isDateConformToExpressionWithCronExpressionString(const QString& cronExpressionString,
                                                                  const QDateTime& dateTime);

    // The text trimmed and split at every single space (two spaces give an empty
    // field); absent with fewer than six fields. Exactly seven fields make
    // cronType 1; a seventh and later fields are never matched.
    static std::optional<VQCronExpression> parseToCronExpression(const QString& text);

    // Second, minute, hour value, day, month and weekday compared in that order;
    // yes only when all six match. No for an absent expression or moment.
    static bool isDateConformToExpressionWithCronExpressionObject(
        const std::optional<VQCronExpression>& cronExpressionObject, const QDateTime& dateTime);
};
