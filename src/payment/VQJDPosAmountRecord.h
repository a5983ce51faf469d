#pragma once

#include <QString>

// One card-terminal payment as asked and as answered, a row of
// `jd_pos_amount_record`; every field is a text.
class VQJDPosAmountRecord {
public:
    QString ticketUid;
    QString ticketOriginalAmount;
    QString ticketTransAmount;
    QString needPayTotalAmountTemp;
    QString posReturnOriginalAmount;
    QString posReturnTransAmount;
    QString cardNo;
    QString transTime;
};
