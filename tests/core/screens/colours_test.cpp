#include "ScreensFixture.h"

#include "core/options/VQNConfigControl.h"
#include "core/options/VQOptionControl.h"
#include "foundation/images/ColorHelpers.h"
#include "foundation/text/VQAttributeGenerator.h"
#include "foundation/images/VQGraphics.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/text/VQLanguageBundle.h"
#include "platform/foundation/UserDefaults.h"

#include <QColor>

namespace {

using Colours = ScreensTest;

struct HexCase {
    const char* text;
    double alpha;
    int red, green, blue;
    double expectedAlpha;
};

TEST_F(Colours, HexTextsGiveTheirColourAndMalformedOnesOpaqueBlack)
{
    const HexCase cases[] = {
        {" #0099cc ", 0.5, 0, 153, 204, 0.5},
        {"0X0099CC", 0.5, 0, 153, 204, 0.5},
        {"0x0099cc", 1, 0, 153, 204, 1},
        {"\n\tF2F2F2\n", 1, 242, 242, 242, 1},
        {"cccccc", 0.25, 204, 204, 204, 0.25},
        {"0X#ff5555", 1, 255, 85, 85, 1}, // 0X first, then #
        {"#FFF", 0.5, 0, 0, 0, 1},        // too short: black ignores the alpha
        {"#12345", 0.5, 0, 0, 0, 1},
        {"#1234567", 0.5, 0, 0, 0, 1},    // seven digits after the #
        {"#0X0099CC", 0.5, 0, 0, 0, 1},   // # then 0X is not accepted
        {"", 0.5, 0, 0, 0, 1},
        {"not a colour", 0.5, 0, 0, 0, 1},
    };
    for (const HexCase& c : cases) {
        SCOPED_TRACE(c.text);
        const QColor color = foundation::colorWithHexString(QString::fromUtf8(c.text), c.alpha);
        EXPECT_EQ(color.red(), c.red);
        EXPECT_EQ(color.green(), c.green);
        EXPECT_EQ(color.blue(), c.blue);
        EXPECT_NEAR(color.alphaF(), c.expectedAlpha, 1e-3);
    }
}

TEST_F(Colours, PaletteNamesAreExactAndAnUnknownNameIsAnError)
{
    const std::optional<QColor> red = VQGraphics::getColorWithObj(QStringLiteral("red"));
    ASSERT_TRUE(red);
    EXPECT_EQ(*red, QColor(251, 62, 63));
    EXPECT_EQ(VQGraphics::getColorWithObj(QStringLiteral("text_red")), red);
    EXPECT_EQ(VQGraphics::getColorWithObj(QStringLiteral("black")), QColor(47, 47, 47));
    EXPECT_EQ(VQGraphics::getColorWithObj(QStringLiteral("text_gray"))->red(), 85);

    try {
        VQGraphics::getColorWithObj(QStringLiteral("Red"));
        FAIL() << "a misspelt name must not pass";
    } catch (const VQGraphicsColorError& error) {
        EXPECT_EQ(error.name(), QStringLiteral("颜色错误"));
        EXPECT_EQ(error.reason(), QStringLiteral("输入的字符串(Red)找不到对应的颜色"));
    }

    const QColor given(1, 2, 3, 4);
    EXPECT_EQ(VQGraphics::getColorWithObj(given), given);
    EXPECT_EQ(VQGraphics::getColorWithObj(QVariant()), std::nullopt);
    EXPECT_EQ(VQGraphics::getColorWithObj(5), std::nullopt);
}

TEST_F(Colours, AttributedTextColoursEachPieceAndLeavesTheRestPlain)
{
    const QColor grey(153, 153, 153);
    const QColor red(255, 0, 0);
    QFont bold;
    bold.setBold(true);
    const AttributedString text = VQAttributeGenerator::generateAttributeWithNames(
        {QStringLiteral("合计："), QStringLiteral("¥12.50"), QStringLiteral("元")}, {grey, red},
        QList<QFont>{bold});
    EXPECT_EQ(text.text, QStringLiteral("合计：¥12.50元"));
    EXPECT_EQ(text.colorAt(0), grey);
    EXPECT_EQ(text.colorAt(2), grey);
    EXPECT_EQ(text.colorAt(3), red);
    EXPECT_EQ(text.colorAt(8), red);
    EXPECT_EQ(text.colorAt(9), std::nullopt); // past the colours: default style
    EXPECT_EQ(text.fontAt(1), bold);
    EXPECT_EQ(text.fontAt(3), std::nullopt);
    EXPECT_TRUE(text.toHtml().contains(QStringLiteral("color:#ff0000")));
    EXPECT_EQ(text.formats().size(), 2);
}

TEST_F(Colours, MainColourDefaultsWithoutWritingAndPersistsWhatIsSet)
{
    auto& defaults = platform::UserDefaults::standard();
    const QColor initial = VQNConfigControl::mainColor();
    EXPECT_EQ(initial, QColor(255, 85, 85));
    EXPECT_FALSE(defaults.contains(QString::fromLatin1(MainInterfaceBackgroundColorNotification)));

    VQNConfigControl::setMainColor(QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.5f));
    VQNConfigControl::resetForTesting(); // a restart
    const QColor read = VQNConfigControl::mainColor();
    EXPECT_NEAR(read.redF(), 0.2, 1e-3);
    EXPECT_NEAR(read.greenF(), 0.4, 1e-3);
    EXPECT_NEAR(read.blueF(), 0.6, 1e-3);
    EXPECT_NEAR(read.alphaF(), 0.5, 1e-3);
    const QVariantMap stored = defaults.dictionary(QString::fromLatin1(MainInterfaceBackgroundColorNotification));
    EXPECT_EQ(stored.keys(), (QStringList{"alpha", "blue", "green", "red"}));
}

TEST_F(Colours, DisplayOptionsDefaultWithoutWritingAndPersistByName)
{
    auto& defaults = platform::UserDefaults::standard();
    EXPECT_EQ(VQOptionControl::productCellDisplayType(), 1);
    EXPECT_EQ(VQOptionControl::nameForProductCellDisplayType(), QStringLiteral("小图"));
    EXPECT_EQ(VQOptionControl::productImageContentMode(), 0);
    EXPECT_EQ(VQOptionControl::nameForProductImageContentMode(), QStringLiteral("自适应"));
    EXPECT_FALSE(defaults.contains(QString::fromLatin1(VQOptionControl::ProductCellDisplayTypeKey)));
    EXPECT_FALSE(defaults.contains(QString::fromLatin1(VQOptionControl::ProductImageContentModeKey)));

    VQOptionControl::setProductCellDisplayTypeWithName(QStringLiteral("大图"));
    VQOptionControl::setProductImageContentModeWithName(QStringLiteral("等比例缩放"));
    EXPECT_EQ(defaults.integer(QString::fromLatin1(VQOptionControl::ProductCellDisplayTypeKey)), 2);
    VQOptionControl::resetForTesting(); // a restart
    EXPECT_EQ(VQOptionControl::productCellDisplayType(), 2);
    EXPECT_EQ(VQOptionControl::productImageContentMode(), 1);

    // A text that is no name keeps the value and writes it again.
    defaults.remove(QString::fromLatin1(VQOptionControl::ProductCellDisplayTypeKey));
    VQOptionControl::setProductCellDisplayTypeWithName(QStringLiteral("巨图"));
    EXPECT_EQ(VQOptionControl::productCellDisplayType(), 2);
    EXPECT_EQ(defaults.integer(QString::fromLatin1(VQOptionControl::ProductCellDisplayTypeKey)), 2);
}

TEST_F(Colours, DisplayOptionValuesWithoutNameAndNamesInAnotherLanguage)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(QString::fromLatin1(VQOptionControl::ProductCellDisplayTypeKey), 5);
    EXPECT_EQ(VQOptionControl::productCellDisplayType(), 5);
    EXPECT_EQ(VQOptionControl::nameForProductCellDisplayType(), QStringLiteral("无图"));

    // After a switch to English the names are compared in English.
    defaults.set(QStringLiteral("vq_local_language"), QStringLiteral("1"));
    VQInternationalControl::sharedInstance().setBundle(std::make_shared<VQLanguageBundle>(
        QStringLiteral("en"), QHash<QString, QString>{{QStringLiteral("大图"), QStringLiteral("Large")},
                                                       {QStringLiteral("小图"), QStringLiteral("Small")}}));
    VQOptionControl::setProductCellDisplayTypeWithName(QStringLiteral("大图"));
    EXPECT_EQ(VQOptionControl::productCellDisplayType(), 5);
    VQOptionControl::setProductCellDisplayTypeWithName(QStringLiteral("Small"));
    EXPECT_EQ(VQOptionControl::productCellDisplayType(), 1);
    EXPECT_EQ(VQOptionControl::nameForProductCellDisplayType(), QStringLiteral("Small"));
}

} // namespace
