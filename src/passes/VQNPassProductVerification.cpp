#include "passes/VQNPassProductVerification.h"

#include "foundation/time/DateFormats.h"
#include "passes/VQPassProduct.h"

bool VQNPassProductVerification::validatePassProductIsExpired(const VQPassProduct& passProduct, const QDateTime& date)
{
    if (passProduct.timeLimitType == 1) {
        if (passProduct.limitBeginDateTime.size() <= 8)
            return false;
        const QString& text = passProduct.limitBeginDateTime;
        const QDateTime begin = text.size() >= 19
            ? DateFormats::dateFromString(text.left(19))
            : DateFormats::dateWithFormat(text.left(10), DateFormats::dateFormatString());
        return begin.isValid() && begin.addDays(passProduct.durationInDays) < date;
    }
    if (passProduct.timeLimitType == 2) {
        // Both texts are "yyyy-MM-dd HH:mm:ss", so text order is time order.
        return passProduct.limitEndDateTime < DateFormats::stringWithFormat(date, DateFormats::dbFormatString());
    }
    return false;
}
