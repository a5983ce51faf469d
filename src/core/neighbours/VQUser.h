#pragma once

#include "core/database/VQObject.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// The store account as the cloud knows it, a row of `user`. The account
// subsystem reads and writes the rows (VQUserDao); the application context
// takes the signed-in account's credentials from it.
class VQUser : public VQObject {
public:
    std::int64_t _id = 0; // the cloud's "id"
    QString account;
    QString password;
    QString email;
    QString address;
    QString tel;
    QString company;
    QString industry;
    QString ip;
    std::int32_t vip = 0;
    QDateTime createdDatetime;
    std::int32_t enable = 0;
    std::int32_t isOldRev = 0;
    std::int32_t enterpriseId = 0;
    QString source;
    QString appId;
    QString appKey;
    QString secondIndustry;
};
