#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <memory>

class VQOrder;
class VQUserTicketTag;
class VQUserTicketTagGroup;

// Ticket tags of a sale document: the stored form of a list of tag uids (and
// of the guider uids of a line), the remark texts with tag names, the tags
// grouped for the remark popup and the check of required groups. Only
// enabled tags count anywhere.
class VQTicketTagControl {
public:
    using Tags = QList<std::shared_ptr<VQUserTicketTag>>;
    using Groups = QList<std::shared_ptr<VQUserTicketTagGroup>>;

    // Each piece between commas read as its leading decimal integer (0 when it
    // has none, the empty piece included); an empty or null text gives an
    // empty list.
    static QList<std::int64_t> transFormTagUidListWithTagUidStringFormat(const QString& text);
    // The decimal texts joined by ","; the empty text for an empty list.
    static QString transFormTagUidStringFormatWithTagUidList(const QList<std::int64_t>& uids);

    // The order remark, then ", " and the tag names joined by "、".
    static QString getOrderRemarkWithOrder(const VQOrder& order);
    // The order remark, then the separator, one space and the tag names
    // joined by the separator.
    static QString getOrderRemarkAndTicketTagsWithOrder(const VQOrder& order, const QString& spliteStr);
    // The names of the enabled tags among the uids, in their order.
    static QString getTicketTagTitleWithTagUids(const QList<std::int64_t>& tagUids, const QString& spliteStr);
    // 1 several optional, 2 one optional, 3 several required, 4 one required.
    static int getTagGroupTypeWithTagGroup(const VQUserTicketTagGroup& group);
    // The enabled tags by group uid, and the groups that have any, in the
    // popup's order (ordered groups first, then the others as read, the
    // device's "默认分组" first among those).
    static void getTagDataToTagGroupUidAndTagMap(QMap<std::int64_t, Tags>& tagMap, Groups& groups);
    static bool isMeetRequiredSelectUserTicketTagWithSelectedTagUids(const QList<std::int64_t>& tagUids);
    static bool isMeetRequiredSelectUserTicketTagWithSelectTagGroupUids(const QList<std::int64_t>& groupUids);
    static std::shared_ptr<VQUserTicketTagGroup> getUserTicketTagGroupWithTagGroups(const Groups& groups,
                                                                                   std::int64_t groupUid);
};
