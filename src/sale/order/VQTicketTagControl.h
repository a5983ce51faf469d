#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// Ticket tags of a sale document. So far: the stored form of a list of tag
// uids (and of the guider uids of a line), a comma-joined decimal text.
class VQTicketTagControl {
public:
    // Each piece between commas read as its leading decimal integer (0 when it
    // has none, the empty piece included); an empty or null text gives an
    // empty list.
    static QList<std::int64_t> transFormTagUidListWithTagUidStringFormat(const QString& text);
    // The decimal texts joined by ","; the empty text for an empty list.
    static QString transFormTagUidStringFormatWithTagUidList(const QList<std::int64_t>& uids);
};
