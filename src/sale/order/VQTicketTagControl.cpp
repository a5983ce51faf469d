#include "sale/order/VQTicketTagControl.h"

#include "core/database/VQDatabaseHelpers.h"

#include <QStringList>

QList<std::int64_t> VQTicketTagControl::transFormTagUidListWithTagUidStringFormat(const QString& text)
{
    QList<std::int64_t> uids;
    if (text.isEmpty())
        return uids;
    for (const QString& piece : text.split(QLatin1Char(',')))
        uids.append(leadingInteger(piece));
    return uids;
}

QString VQTicketTagControl::transFormTagUidStringFormatWithTagUidList(const QList<std::int64_t>& uids)
{
    QStringList texts;
    texts.reserve(uids.size());
    for (const std::int64_t uid : uids)
        texts << QString::number(uid);
    return texts.join(QLatin1Char(','));
}
