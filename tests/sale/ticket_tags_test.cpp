// Ticket tags: their stored form, the remark texts with their names, the
// groups of the remark popup and the required groups.
#include "OrderFixture.h"

#include "sale/order/VQTicketTagControl.h"
#include "sale/order/VQUserTicketTag.h"
#include "sale/order/VQUserTicketTagDao.h"

namespace {

class TicketTagTest : public OrderTest {
public:
    void SetUp() override
    {
        OrderTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQUserTicketTagDao::createTableWithDB(db));
            ASSERT_TRUE(VQUserTicketTagGroupDao::createTableWithDB(db));
        });
    }
    static void tag(std::int64_t uid, const QString& name, std::int64_t group, int enable = 1)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("user_ticket_tag"), {{QStringLiteral("uid"), QString::number(uid)},
                                                                  {QStringLiteral("name"), name},
                                                                  {QStringLiteral("enable"), enable},
                                                                  {QStringLiteral("groupUid"), QString::number(group)}}));
    }
    static void group(std::int64_t uid, const QString& name, int orderIndex, int type = 0, int required = 0)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("user_ticket_tag_group"),
                              {{QStringLiteral("uid"), QString::number(uid)},
                               {QStringLiteral("name"), name},
                               {QStringLiteral("groupType"), type},
                               {QStringLiteral("isRequired"), required},
                               {QStringLiteral("orderIndex"), QString::number(orderIndex)}}));
    }
    static QStringList groupNames()
    {
        QMap<std::int64_t, VQTicketTagControl::Tags> tags;
        VQTicketTagControl::Groups groups;
        VQTicketTagControl::getTagDataToTagGroupUidAndTagMap(tags, groups);
        QStringList names;
        for (const auto& g : groups)
            names << g->name;
        return names;
    }
};

TEST_F(TicketTagTest, StoredForm)
{
    EXPECT_EQ(VQTicketTagControl::transFormTagUidListWithTagUidStringFormat(QStringLiteral("101,,102")),
              (QList<std::int64_t>{101, 0, 102}));
    EXPECT_EQ(VQTicketTagControl::transFormTagUidStringFormatWithTagUidList({101, 102}), QStringLiteral("101,102"));
    EXPECT_EQ(VQTicketTagControl::transFormTagUidStringFormatWithTagUidList({}), QString());
}

TEST_F(TicketTagTest, RemarkWithTagNames)
{
    tag(1, QStringLiteral("外带"), 0);
    tag(2, QStringLiteral("加急"), 0);
    tag(3, QStringLiteral("停用"), 0, 0);
    struct Case {
        const char* remark;
        QList<std::int64_t> tags;
        const char* text;
        const char* printed;
    };
    const Case cases[] = {
        {"少冰", {}, "少冰", "少冰"},
        {"", {1, 3, 99, 2}, "外带、加急", "外带;加急"}, // disabled and unknown tags are left out
        {"少冰", {1, 2}, "少冰, 外带、加急", "少冰; 外带;加急"},
    };
    for (const Case& c : cases) {
        VQOrder order;
        order.orderRemark = QString::fromUtf8(c.remark);
        order.userTicketTagUidList = c.tags;
        EXPECT_EQ(VQTicketTagControl::getOrderRemarkWithOrder(order), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(VQTicketTagControl::getOrderRemarkAndTicketTagsWithOrder(order, QStringLiteral(";")),
                  QString::fromUtf8(c.printed))
            << c.printed;
    }
}

TEST_F(TicketTagTest, GroupsInPopupOrder)
{
    group(10, QStringLiteral("二"), 2);
    group(11, QStringLiteral("一"), 1);
    group(12, QStringLiteral("零"), 0);
    group(13, QStringLiteral("空"), 0, 0, 1); // no enabled tag: not offered, not demanded
    tag(1, QStringLiteral("a"), 10);
    tag(2, QStringLiteral("b"), 11);
    tag(3, QStringLiteral("c"), 12);
    tag(4, QStringLiteral("d"), 13, 0);
    EXPECT_EQ(groupNames(), (QStringList{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("零")}));
    tag(5, QStringLiteral("e"), 0);
    EXPECT_EQ(groupNames(),
              (QStringList{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("默认分组"), QStringLiteral("零")}));
    EXPECT_TRUE(VQTicketTagControl::isMeetRequiredSelectUserTicketTagWithSelectedTagUids({}));
}

TEST_F(TicketTagTest, RequiredGroupsMustBeCovered)
{
    group(20, QStringLiteral("口味"), 0, 1, 1);
    group(21, QStringLiteral("其他"), 0);
    tag(1, QStringLiteral("少冰"), 20);
    tag(2, QStringLiteral("外带"), 21);
    VQUserTicketTagGroup required;
    required.groupType = 1;
    required.isRequired = 1;
    EXPECT_EQ(VQTicketTagControl::getTagGroupTypeWithTagGroup(required), 4);
    EXPECT_FALSE(VQTicketTagControl::isMeetRequiredSelectUserTicketTagWithSelectedTagUids({2}));
    EXPECT_TRUE(VQTicketTagControl::isMeetRequiredSelectUserTicketTagWithSelectedTagUids({2, 1}));
    EXPECT_TRUE(VQTicketTagControl::isMeetRequiredSelectUserTicketTagWithSelectTagGroupUids({20}));
}

} // namespace
