#pragma once

#include "core/database/VQObject.h"

#include <QString>
#include <cstdint>

// One ticket tag the store defined (a row of `user_ticket_tag`): a short
// label the cashier attaches to a sale. groupUid 0 means no group.
class VQUserTicketTag : public VQObject {
public:
    std::int64_t uid = 0;
    QString name;
    int enable = 1;
    QString datetime;
    std::int64_t groupUid = 0;
};
