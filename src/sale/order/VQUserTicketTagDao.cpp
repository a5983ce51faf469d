#include "sale/order/VQUserTicketTagDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

VQUserTicketTag::VQUserTicketTag(DBResultSet& rs, DBConnection&)
    : uid(uidForColumn(rs, QStringLiteral("uid")))
    , name(rs.stringForColumn(QStringLiteral("name")))
    , enable(rs.intForColumn(QStringLiteral("enable")))
    , datetime(rs.stringForColumn(QStringLiteral("datetime")))
    , groupUid(uidForColumn(rs, QStringLiteral("groupUid")))
{
}

VQUserTicketTagGroup::VQUserTicketTagGroup(DBResultSet& rs, DBConnection&)
    : uid(uidForColumn(rs, QStringLiteral("uid")))
    , name(rs.stringForColumn(QStringLiteral("name")))
    , groupType(rs.intForColumn(QStringLiteral("groupType")))
    , isRequired(rs.intForColumn(QStringLiteral("isRequired")))
    , orderIndex(uidForColumn(rs, QStringLiteral("orderIndex")))
{
}

namespace vqusertickettagdao_detail {

template <class T>
QList<std::shared_ptr<T>> read(const QString& sql, const QVariantList& args = {})
{
    QList<std::shared_ptr<T>> rows;
    VQDatabase::inDatabase([&](DBConnection& db) { rows = fetchEntity<T>(db, sql, args); });
    return rows;
}

} // namespace vqusertickettagdao_detail

bool VQUserTicketTagDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `user_ticket_tag` (    `uid` TEXT PRIMARY KEY,    `name` TEXT,    "
        "`enable` INTEGER DEFAULT 1,    `datetime` TEXT,    `groupUid` TEXT DEFAULT '0'    )"));
}

VQUserTicketTagDao::Tags VQUserTicketTagDao::findAll()
{
    return vqusertickettagdao_detail::read<VQUserTicketTag>(
        QStringLiteral("select * from `user_ticket_tag` where `enable`=1 "));
}

std::shared_ptr<VQUserTicketTag> VQUserTicketTagDao::findByUid(std::int64_t uid)
{
    if (uid == 0)
        return nullptr;
    const auto tags = vqusertickettagdao_detail::read<VQUserTicketTag>(
        QStringLiteral("select * from `user_ticket_tag` where `uid`=? limit 1"), {QString::number(uid)});
    return tags.isEmpty() ? nullptr : tags.first();
}

VQUserTicketTagDao::Tags VQUserTicketTagDao::findByGroupUid(std::int64_t groupUid)
{
    return vqusertickettagdao_detail::read<VQUserTicketTag>(
        QStringLiteral("select * from `user_ticket_tag` where `enable`=1 and `groupUid`=?"), {QString::number(groupUid)});
}

bool VQUserTicketTagDao::deleteByUid(std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `user_ticket_tag` where `uid` = ?"), QString::number(uid));
}

bool VQUserTicketTagDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `user_ticket_tag`"));
}

bool VQUserTicketTagGroupDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `user_ticket_tag_group` (    `uid` TEXT PRIMARY KEY,    `name` TEXT,    "
        "`groupType` INTEGER DEFAULT 0,    `isRequired` INTEGER DEFAULT 0,    `orderIndex` TEXT DEFAULT '0'    )"));
}

VQUserTicketTagGroupDao::Groups VQUserTicketTagGroupDao::findAll()
{
    return vqusertickettagdao_detail::read<VQUserTicketTagGroup>(QStringLiteral("select * from `user_ticket_tag_group`"));
}

std::shared_ptr<VQUserTicketTagGroup> VQUserTicketTagGroupDao::findByUid(std::int64_t uid, DBConnection& db)
{
    const auto groups = fetchEntity<VQUserTicketTagGroup>(
        db, QStringLiteral("select * from `user_ticket_tag_group` where `uid`=? limit 1"), QString::number(uid));
    return groups.isEmpty() ? nullptr : groups.first();
}

bool VQUserTicketTagGroupDao::deleteByUid(std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `user_ticket_tag_group` where `uid` = ?"), QString::number(uid));
}

bool VQUserTicketTagGroupDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `user_ticket_tag_group`"));
}

namespace vqusertickettagdao_registration {
const localschema::CreationRegistration tags("VQUserTicketTagDao", &VQUserTicketTagDao::createTableWithDB);
const localschema::CreationRegistration groups("VQUserTicketTagGroupDao", &VQUserTicketTagGroupDao::createTableWithDB);
const localdatawipe::StepRegistration tagWipe(LocalDataWipeStep::VQUserTicketTagDao, {"user_ticket_tag"},
                                              &VQUserTicketTagDao::deleteAllWithDB);
const localdatawipe::StepRegistration groupWipe(LocalDataWipeStep::VQUserTicketTagGroupDao, {"user_ticket_tag_group"},
                                                &VQUserTicketTagGroupDao::deleteAllWithDB);
} // namespace vqusertickettagdao_registration
