#pragma once

#include <QString>

#include <cstdint>

// The card terminal's answer to one command; amounts are texts in fen.
class JDPOSResponse {
public:
    QString amount;
    QString transAmount;
    QString balance;
    QString pointbalance;
    QString cardNo;
    QString outOrderNo;
    QString referenceNo;
    QString voucherNo;
    QString batcherNo;
    QString marchantId;
    QString transTime;
    QString teminalId;
    QString responseCode; // "00" success
    QString message;
    std::int32_t orderStatus = 0;
};
