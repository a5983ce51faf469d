#include "SaleFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "core/database/VQOptionDao.h"
#include "foundation/text/VQInternationalControl.h"
#include "promotion/VQPromotionComboGroup.h"
#include "sale/VQNProductAssist.h"

namespace {

using NameAssist = VQNProductAssist;

class ProductNamesTest : public SaleTest {
public:
    void TearDown() override
    {
        VQNTradeVersionControl::setVersion(0);
        VQNTradeVersionControl::waitForStoredVersion();
        SaleTest::TearDown();
    }

    static VQProduct product(const QString& name, const QString& variant, const QString& mark, const QString& c1,
                             const QString& c2, const QString& c3)
    {
        VQProduct p;
        p.name = name;
        p.attribute6 = variant;
        p.markStatus = mark;
        p.cookHouse1 = c1;
        p.cookHouse2 = c2;
        p.cookHouse3 = c3;
        return p;
    }
};

TEST_F(ProductNamesTest, DisplayNameFollowsInterfaceLanguage)
{
    struct Row {
        const char* name;
        const char* zh;
        const char* en;
    };
    const Row rows[] = {
        {"可乐:Cola", "可乐", "Cola"},
        {"可乐", "可乐", "可乐"},
        {"可乐:Cola:X", "可乐", "Cola"},
        {"可乐:", "可乐", ""},
    };
    for (const Row& row : rows) {
        const VQProduct p = product(QString::fromUtf8(row.name), {}, {}, {}, {}, {});
        VQPromotionComboGroup group;
        group.comboName = p.name;
        VQInternationalControl::setUserlanguage(QStringLiteral("zh-Hans"));
        EXPECT_EQ(NameAssist::getProductNameWithProduct(p), QString::fromUtf8(row.zh)) << row.name;
        EXPECT_EQ(NameAssist::getProductNameWithProduct(group), QString::fromUtf8(row.zh)) << row.name;
        VQInternationalControl::setUserlanguage(QStringLiteral("en"));
        EXPECT_EQ(NameAssist::getProductNameWithProduct(p), QString::fromUtf8(row.en)) << row.name;
        EXPECT_EQ(NameAssist::getProductNameWithProduct(group), QString::fromUtf8(row.en)) << row.name;
        EXPECT_EQ(NameAssist::getFulLProductNameWithProduct(p), QString::fromUtf8(row.en)) << row.name;
    }

    // A record without a name has no display name, but its full names are texts.
    const VQProduct unnamed;
    EXPECT_TRUE(NameAssist::getProductNameWithProduct(unnamed).isNull());
    EXPECT_FALSE(NameAssist::getFulLProductNameWithProduct(unnamed).isNull());
    EXPECT_TRUE(NameAssist::getFulLProductNameWithProduct(unnamed).isEmpty());
}

TEST_F(ProductNamesTest, TextsPerEditionAndDestination)
{
    // Variant 大杯, attributes 热 / 少糖 / 去冰 and a fourth column A-1
    // that is an article number in some editions.
    const VQProduct latte = product(QStringLiteral("拿铁"), QStringLiteral("大杯"), QStringLiteral("热"),
                                    QStringLiteral("少糖"), QStringLiteral("去冰"), QStringLiteral("A-1"));
    // Flags only, apart from a colour in the fourth column.
    const VQProduct flagged = product(QStringLiteral("衬衫"), {}, QStringLiteral("y"), QStringLiteral("N"), {},
                                      QStringLiteral("红色"));
    struct Row {
        const VQProduct* product;
        std::int64_t edition;
        const char* screen;
        const char* receipt;
        const char* kitchen;
        const char* article;
    };
    const Row rows[] = {
        {&latte, 0, "拿铁(大杯,热,少糖,去冰)", "拿铁(大杯,热,少糖,去冰)", "拿铁(大杯,热,少糖,去冰)", "A-1"},
        {&latte, 1, "拿铁(大杯,少糖,去冰,A-1)", "拿铁(大杯,A-1,少糖,去冰)", "拿铁(大杯,A-1)", ""},
        {&latte, 2, "拿铁(大杯,热,少糖,去冰)", "拿铁(大杯,去冰)", "拿铁(大杯,热,少糖,去冰)", "A-1"},
        {&latte, 5, "拿铁(大杯,少糖,去冰,A-1)", "拿铁(大杯,A-1,少糖,去冰)", "拿铁(大杯,少糖,去冰,A-1)", ""},
        {&latte, 6, "拿铁(大杯,热,少糖,去冰)", "拿铁(大杯,热,少糖,去冰)", "拿铁(大杯,热,少糖,去冰)", ""},
        {&flagged, 1, "衬衫(红色)", "衬衫(红色)", "衬衫(红色)", ""},
        {&flagged, 0, "衬衫", "衬衫", "衬衫", "红色"},
    };
    VQInternationalControl::setUserlanguage(QStringLiteral("zh-Hans"));
    for (const Row& row : rows) {
        VQNTradeVersionControl::setVersion(row.edition);
        const QString where = QStringLiteral("%1 in edition %2").arg(row.product->name).arg(row.edition);
        EXPECT_EQ(NameAssist::getFulLProductNameWithProduct(*row.product), QString::fromUtf8(row.screen)) << qPrintable(where);
        EXPECT_EQ(NameAssist::getFulLProductNameForPrintWithProduct(*row.product), QString::fromUtf8(row.receipt))
            << qPrintable(where);
        EXPECT_EQ(NameAssist::getRepestKitchenPrintFulLProductNameWithProduct(*row.product), QString::fromUtf8(row.kitchen))
            << qPrintable(where);
        EXPECT_EQ(NameAssist::articleNumberWithProduct(*row.product), QString::fromUtf8(row.article)) << qPrintable(where);
    }
}

TEST_F(ProductNamesTest, ReceiptLeavesOutVariantWhenStoreSaysSo)
{
    const VQProduct latte = product(QStringLiteral("拿铁"), QStringLiteral("大杯"), QStringLiteral("热"),
                                    QStringLiteral("少糖"), QStringLiteral("去冰"), QStringLiteral("A-1"));
    VQNTradeVersionControl::setVersion(1);
    EXPECT_TRUE(NameAssist::hasPrintSpecifications()); // absent counts as on
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("Option_ticket_print_specifications")));
    EXPECT_FALSE(NameAssist::hasPrintSpecifications());
    EXPECT_EQ(NameAssist::getExtendInfoForPrintWithProduct(latte), QStringLiteral("少糖,去冰"));
    // The screen keeps its variant text.
    EXPECT_EQ(NameAssist::getExtendInfoWithProduct(latte), QStringLiteral("大杯,少糖,去冰,A-1"));
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("Option_ticket_print_specifications")));
    EXPECT_EQ(NameAssist::getExtendInfoForPrintWithProduct(latte), QStringLiteral("大杯,A-1,少糖,去冰"));
}

TEST_F(ProductNamesTest, AttributeFlagsIgnoreLetterCase)
{
    for (const char* flag : {"y", "Y", "n", "N", ""})
        EXPECT_FALSE(NameAssist::isValidStringWithAttribute(QString::fromLatin1(flag))) << flag;
    EXPECT_FALSE(NameAssist::isValidStringWithAttribute(QString()));
    EXPECT_TRUE(NameAssist::isValidStringWithAttribute(QStringLiteral("yes")));
    EXPECT_TRUE(NameAssist::isYWithAttribute(QStringLiteral("Y")));
    EXPECT_FALSE(NameAssist::isYWithAttribute(QStringLiteral("n")));
    EXPECT_FALSE(NameAssist::isYWithAttribute(QString()));
}

} // namespace
