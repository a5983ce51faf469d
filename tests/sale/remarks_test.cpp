#include "CartLineFixture.h"

#include "catalog/VQProductAttribute.h"
#include "sale/cart/VQNItemAssist.h"

namespace {

using RemarkTextsTest = CartLineTest;
using LineAssist = VQNItemAssist;

TEST_F(RemarkTextsTest, AttributesAndRemarkInEveryForm)
{
    struct Row {
        QList<QJsonObject> attributes;
        QString remark;
        const char* oneLine;
        const char* wrapped;
        const char* withoutTitle;
    };
    const Row rows[] = {
        {{attribute(1, QStringLiteral("加辣"), QStringLiteral("2")), attribute(2, QStringLiteral("少冰"), QStringLiteral("0"))},
         QString(), "备注: 加辣(+2),少冰", "加辣(+2)\n少冰", "加辣(+2),少冰"},
        {{attribute(1, QStringLiteral("加辣"), QStringLiteral("2")), attribute(2, QStringLiteral("少冰"), QStringLiteral("0"))},
         QStringLiteral("打包"), "备注: 加辣(+2),少冰,打包", "加辣(+2)\n少冰\n打包", "加辣(+2),少冰,打包"},
        // Only the exact text "0" hides a surcharge; a number keeps its shortest text.
        {{attribute(3, QStringLiteral("加蛋"), QStringLiteral("0.00")), attribute(4, QStringLiteral("加肉"), 2.5)},
         QString(), "备注: 加蛋(+0.00),加肉(+2.5)", "加蛋(+0.00)\n加肉(+2.5)", "加蛋(+0.00),加肉(+2.5)"},
        {{}, QStringLiteral("打包"), "备注: 打包", "打包", "打包"},
        {{}, QString(), "", "", ""},
        {{}, QStringLiteral(""), "", "", ""},
    };
    for (const Row& row : rows) {
        VQItem item;
        item.existingRemark = row.attributes;
        item.remark = row.remark;
        const QString oneLine = QString::fromUtf8(row.oneLine);
        EXPECT_EQ(LineAssist::getRemarkStringFromItem(item), oneLine);
        EXPECT_EQ(LineAssist::getRemarkStringFromItemWrap(item), QString::fromUtf8(row.wrapped)) << row.oneLine;
        EXPECT_EQ(LineAssist::getRemarkStringWithoutTitleFromItem(item), QString::fromUtf8(row.withoutTitle)) << row.oneLine;
        EXPECT_EQ(LineAssist::getRemarkStringWithoutTitleFromItemWrap(item), QString::fromUtf8(row.wrapped)) << row.oneLine;
        EXPECT_EQ(LineAssist::getRemarkStringFromRemarks(row.remark, row.attributes), oneLine);
        EXPECT_EQ(item.hasRemarks(), !oneLine.isEmpty()) << row.oneLine;
    }
}

TEST_F(RemarkTextsTest, CaptionFollowsTheInterfaceLanguage)
{
    VQItem item;
    item.existingRemark = {attribute(1, QStringLiteral("加辣"), QStringLiteral("2"))};
    item.remark = QStringLiteral("打包");
    platform::UserDefaults::standard().set(QStringLiteral("vq_local_language"), QStringLiteral("1"));
    VQInternationalControl::setUserlanguage(QStringLiteral("en"));
    EXPECT_EQ(LineAssist::getRemarkStringFromItem(item), QStringLiteral("Remarks: 加辣(+2),打包"));
    EXPECT_EQ(LineAssist::getRemarkStringWithoutTitleFromItem(item), QStringLiteral("加辣(+2),打包"));
    VQInternationalControl::setUserlanguage(QStringLiteral("zh-Hans"));
    EXPECT_EQ(LineAssist::getRemarkStringFromItem(item), QStringLiteral("备注: 加辣(+2),打包"));
}

TEST_F(RemarkTextsTest, RecordAndNoticeAttributes)
{
    auto spicy = std::make_shared<VQProductAttribute>();
    spicy->attributeName = QStringLiteral("加辣");
    spicy->attributeValue = QStringLiteral("1.5");
    auto ice = std::make_shared<VQProductAttribute>();
    ice->attributeName = QStringLiteral("少冰");
    ice->attributeValue = QStringLiteral("0");
    EXPECT_EQ(LineAssist::getRemarkStringFromRemarks(QStringLiteral("快"), QList<std::shared_ptr<VQProductAttribute>>{spicy, ice}),
              QStringLiteral("备注: 加辣(+1.5),少冰,快"));
    EXPECT_EQ(LineAssist::getExistingRemark({{{QStringLiteral("attributeName"), QStringLiteral("加辣")},
                                          {QStringLiteral("attributeValue"), QStringLiteral("2")}},
                                         {{QStringLiteral("attributeName"), QStringLiteral("少冰")},
                                          {QStringLiteral("attributeValue"), QStringLiteral("0")}}}),
              QStringLiteral("加辣(+2),少冰"));
}

TEST_F(RemarkTextsTest, GuiderNamesSkipMissingAndDisabledGuiders)
{
    ASSERT_TRUE(insertRow(QStringLiteral("guider"), {{QStringLiteral("uid"), QStringLiteral("102")},
                                                      {QStringLiteral("name"), QStringLiteral("小王")},
                                                      {QStringLiteral("enabled"), 1}}));
    ASSERT_TRUE(insertRow(QStringLiteral("guider"), {{QStringLiteral("uid"), QStringLiteral("103")},
                                                      {QStringLiteral("name"), QStringLiteral("已删")},
                                                      {QStringLiteral("enabled"), -1}}));
    ASSERT_TRUE(insertRow(QStringLiteral("guider"), {{QStringLiteral("uid"), QStringLiteral("104")},
                                                      {QStringLiteral("name"), QStringLiteral("小李")},
                                                      {QStringLiteral("enabled"), 1}}));
    VQItem item;
    EXPECT_EQ(LineAssist::getGuiderInfoWithItem(item), QString(QLatin1String("")));
    item.guiderUids = QList<std::int64_t>{101, 102};
    EXPECT_EQ(LineAssist::getGuiderInfoWithItem(item), QStringLiteral("小王"));
    item.guiderUids = QList<std::int64_t>{101, 103, 102, 104};
    EXPECT_EQ(LineAssist::getGuiderInfoWithItem(item), QStringLiteral("小王,小李"));
}

TEST_F(RemarkTextsTest, AttributeTextOfTheLinesProduct)
{
    ASSERT_TRUE(insertRow(QStringLiteral("product"), {{QStringLiteral("uid"), QStringLiteral("7")},
                                                       {QStringLiteral("name"), QStringLiteral("衬衫")},
                                                       {QStringLiteral("mark_status"), QStringLiteral("红色")},
                                                       {QStringLiteral("cook_house_ip1"), QStringLiteral("y")},
                                                       {QStringLiteral("enabled"), 1}}));
    VQItem item;
    item.productUid = 7;
    EXPECT_EQ(LineAssist::getAttributeStringFromItem(item), QStringLiteral("红色"));
    EXPECT_TRUE(item.hasExtendInfo());
    VQItem unknown;
    unknown.productUid = 8;
    EXPECT_EQ(LineAssist::getAttributeStringFromItem(unknown), QString(QLatin1String("")));
    EXPECT_FALSE(unknown.hasExtendInfo());
}

} // namespace
