#pragma once

#include "core/database/VQObject.h"

#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// One ticket tag the store defined (a row of `user_ticket_tag`): a short
// label the cashier attaches to a sale. groupUid 0 means no group.
class VQUserTicketTag : public VQObject {
public:
    VQUserTicketTag() = default;
    VQUserTicketTag(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    QString name;
    int enable = 1;
    QString datetime;
    std::int64_t groupUid = 0;
};

// A group of ticket tags (a row of `user_ticket_tag_group`): `groupType` 0
// lets the cashier pick several tags, 1 one only; `isRequired` 1 demands at
// least one before payment.
class VQUserTicketTagGroup : public VQObject {
public:
    VQUserTicketTagGroup() = default;
    VQUserTicketTagGroup(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    QString name;
    int groupType = 0;
    int isRequired = 0;
    std::int64_t orderIndex = 0;
};
