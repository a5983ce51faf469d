#include "sale/order/VQTicketTagControl.h"

#include "core/database/VQDatabaseHelpers.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQUserTicketTag.h"
#include "sale/order/VQUserTicketTagDao.h"

#include <algorithm>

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

namespace vqtickettagcontrol_detail {

QString remarkWith(const VQOrder& order, const QString& names, const QString& between)
{
    QString text = order.orderRemark.isEmpty() ? QString(QLatin1String("")) : order.orderRemark;
    if (!text.isEmpty() && !names.isEmpty())
        text += between;
    return text + names;
}

} // namespace vqtickettagcontrol_detail

QString VQTicketTagControl::getTicketTagTitleWithTagUids(const QList<std::int64_t>& tagUids, const QString& spliteStr)
{
    const auto tags = VQUserTicketTagDao::findAll();
    QString names;
    bool first = true;
    for (std::int64_t uid : tagUids) {
        for (const auto& tag : tags) {
            if (tag->uid != uid)
                continue;
            if (!first)
                names += spliteStr;
            names += tag->name;
            first = false;
            break;
        }
    }
    return names;
}

QString VQTicketTagControl::getOrderRemarkWithOrder(const VQOrder& order)
{
    const QString names = order.userTicketTagUidList && !order.userTicketTagUidList->isEmpty()
        ? getTicketTagTitleWithTagUids(*order.userTicketTagUidList, QStringLiteral("、"))
        : QString();
    return vqtickettagcontrol_detail::remarkWith(order, names, QStringLiteral(", "));
}

QString VQTicketTagControl::getOrderRemarkAndTicketTagsWithOrder(const VQOrder& order, const QString& spliteStr)
{
    const QString names = order.userTicketTagUidList && !order.userTicketTagUidList->isEmpty()
        ? getTicketTagTitleWithTagUids(*order.userTicketTagUidList, spliteStr)
        : QString();
    return vqtickettagcontrol_detail::remarkWith(order, names, spliteStr + QLatin1Char(' '));
}

int VQTicketTagControl::getTagGroupTypeWithTagGroup(const VQUserTicketTagGroup& group)
{
    if (group.groupType == 1 && group.isRequired == 0)
        return 2;
    if (group.groupType == 0 && group.isRequired == 1)
        return 3;
    if (group.groupType == 1 && group.isRequired == 1)
        return 4;
    return 1;
}

void VQTicketTagControl::getTagDataToTagGroupUidAndTagMap(QMap<std::int64_t, Tags>& tagMap, Groups& groups)
{
    Groups read = VQUserTicketTagGroupDao::findAll();
    if (!VQUserTicketTagDao::findByGroupUid(0).isEmpty()) {
        auto defaultGroup = std::make_shared<VQUserTicketTagGroup>();
        defaultGroup->name = QStringLiteral("默认分组");
        read.prepend(defaultGroup);
    }
    const Tags tags = VQUserTicketTagDao::findAll();
    QList<std::int64_t> groupUids;
    for (const auto& tag : tags) {
        if (!groupUids.contains(tag->groupUid))
            groupUids.append(tag->groupUid);
    }
    Groups ordered;
    Groups unordered;
    for (const auto& group : read) {
        if (!groupUids.contains(group->uid))
            continue; // a group without enabled tags is not offered
        (group->orderIndex != 0 ? ordered : unordered).append(group);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->orderIndex < b->orderIndex; });
    groups.append(ordered);
    groups.append(unordered);
    for (std::int64_t groupUid : groupUids) {
        Tags ofGroup;
        for (const auto& tag : tags) {
            if (tag->groupUid == groupUid)
                ofGroup.append(tag);
        }
        tagMap.insert(groupUid, ofGroup);
    }
}

std::shared_ptr<VQUserTicketTagGroup> VQTicketTagControl::getUserTicketTagGroupWithTagGroups(const Groups& groups,
                                                                                            std::int64_t groupUid)
{
    for (const auto& group : groups) {
        if (group && group->uid == groupUid)
            return group;
    }
    return nullptr;
}

bool VQTicketTagControl::isMeetRequiredSelectUserTicketTagWithSelectTagGroupUids(const QList<std::int64_t>& groupUids)
{
    QMap<std::int64_t, Tags> tagMap;
    Groups groups;
    getTagDataToTagGroupUidAndTagMap(tagMap, groups);
    for (auto it = tagMap.cbegin(); it != tagMap.cend(); ++it) {
        const auto group = getUserTicketTagGroupWithTagGroups(groups, it.key());
        if (group && group->isRequired == 1 && !groupUids.contains(it.key()))
            return false;
    }
    return true;
}

bool VQTicketTagControl::isMeetRequiredSelectUserTicketTagWithSelectedTagUids(const QList<std::int64_t>& tagUids)
{
    const Tags tags = VQUserTicketTagDao::findAll();
    QList<std::int64_t> groupUids;
    for (std::int64_t uid : tagUids) {
        for (const auto& tag : tags) {
            if (tag->uid != uid)
                continue;
            if (!groupUids.contains(tag->groupUid))
                groupUids.append(tag->groupUid);
            break;
        }
    }
    return isMeetRequiredSelectUserTicketTagWithSelectTagGroupUids(groupUids);
}
