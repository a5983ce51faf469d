#include "foundation/text/StringPrintWidth.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QStringList>

#include <iterator>

namespace printwidth_test_detail {

enum class Op { ByteMeasure, UnitMeasure, Prefix, Wrap, WrapOff };

struct WidthCase {
    const char* what;
    Op op;
    QString text;
    qint64 width;
    QString expected;
};

QString run(const WidthCase& c)
{
    switch (c.op) {
    case Op::ByteMeasure:
        return QString::number(convertToInt(c.text));
    case Op::UnitMeasure:
        return QString::number(MS_length(c.text));
    case Op::Prefix:
        return MSSubstringToIndex(c.text, quint64(c.width));
    case Op::Wrap:
        return tranWrapString(c.text, c.width, true);
    case Op::WrapOff:
        return tranWrapString(c.text, c.width, false);
    }
    return QString();
}

const QString zhong = QStringLiteral("中");
const QString yi = QStringLiteral("一"); // U+4E00: its low byte is zero


TEST(PrintWidth, MeasuresCutsAndWrapsAsPrinterColumns)
{
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80"); // D83D DE00: three non-zero bytes
    const WidthCase cases[] = {
        {"bytes of empty", Op::ByteMeasure, "", 0, "0"},
        {"bytes of a", Op::ByteMeasure, "a", 0, "1"},
        {"bytes of ab", Op::ByteMeasure, "ab", 0, "1"},
        {"bytes of abc", Op::ByteMeasure, "abc", 0, "2"},
        {"bytes of one wide", Op::ByteMeasure, zhong, 0, "1"},
        {"bytes of wide+ascii", Op::ByteMeasure, zhong + "a", 0, "2"},
        {"bytes of two U+4E00", Op::ByteMeasure, yi + yi, 0, "1"},
        {"bytes of U+00B7", Op::ByteMeasure, QStringLiteral("\u00B7\u00B7"), 0, "1"},
        {"bytes of surrogate pair", Op::ByteMeasure, smiley, 0, "2"},

        {"units of empty", Op::UnitMeasure, "", 0, "0"},
        {"units of blanks only", Op::UnitMeasure, " \t", 0, "0"},
        {"units of letter+space", Op::UnitMeasure, "a ", 0, "1"},
        {"units of wide+ascii", Op::UnitMeasure, zhong + "a", 0, "1.5"},
        {"units of U+00B7", Op::UnitMeasure, QStringLiteral("\u00B7"), 0, "1"},
        {"units of line feed", Op::UnitMeasure, "a\n", 0, "1"},

        {"prefix ab+wide at 1", Op::Prefix, "ab" + zhong, 1, "ab"},
        {"prefix wide crossing by half", Op::Prefix, "a" + zhong + "a", 1, "a"},
        {"prefix two wide at 1", Op::Prefix, zhong + zhong, 1, zhong},
        {"prefix abc at 1", Op::Prefix, "abc", 1, "ab"},
        {"prefix text ends first", Op::Prefix, "abc", 10, "abc"},
        {"prefix of empty", Op::Prefix, "", 3, ""},

        {"wrap off keeps long text", Op::WrapOff, "abcdef", 1, "abcdef"},
        {"wrap abcdef at 1", Op::Wrap, "abcdef", 1, "ab\ncd\nef"},
        {"wrap abc at 1", Op::Wrap, "abc", 1, "ab\nc"},
        {"wrap mixed at 1", Op::Wrap, "a" + zhong + "a" + zhong, 1, "a\n" + zhong + "\na\n" + zhong},
        {"wrap empty", Op::Wrap, "", 4, ""},
        {"wrap width 0 keeps text", Op::Wrap, "abcdef", 0, "abcdef"},
        // Code units with a zero byte still take two columns each.
        {"wrap three U+4E00 at 2", Op::Wrap, yi + yi + yi, 2, yi + yi + "\n" + yi},
        {"wrap two U+00B7 at 1", Op::Wrap, QStringLiteral("\u00B7\u00B7"), 1, QStringLiteral("\u00B7\n\u00B7")},
        {"wrap fitting text unchanged", Op::Wrap, yi + "ab", 2, yi + "ab"},
        {"wrap negative width", Op::Wrap, "abc", -1, ""},
        {"wrap keeps line feed in its line", Op::Wrap, "a\nbcd", 1, "a\n\nbc\nd"},
        {"wrap receipt name", Op::Wrap, QStringLiteral("中文商品名称abc"), 4, QStringLiteral("中文商品\n名称abc")},
    };
    for (const WidthCase& c : cases)
        EXPECT_EQ(run(c), c.expected) << c.what;
}

TEST(PrintWidth, WrapKeepsAbsentTextAbsentOnlyWhenOff)
{
    EXPECT_TRUE(tranWrapString(QString(), 4, false).isNull());
    const QString wrapped = tranWrapString(QString(), 4, true);
    EXPECT_FALSE(wrapped.isNull());
    EXPECT_TRUE(wrapped.isEmpty());
}

// Printer columns a line takes: one per ASCII code unit (blanks included), two per other.
int columns(const QString& line)
{
    int n = 0;
    for (const QChar ch : line)
        n += ch.unicode() < 0x80 ? 1 : 2;
    return n;
}

// Every wrapped line fits the column, no line is empty, and the lines rejoin to the text.
void expectWrapsWithin(const QString& text, qint64 width)
{
    const QString wrapped = tranWrapString(text, width, true);
    const QStringList lines = wrapped.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        EXPECT_FALSE(line.isEmpty()) << text.toStdString() << " at " << width;
        EXPECT_LE(columns(line), 2 * width) << text.toStdString() << " at " << width;
    }
    EXPECT_EQ(lines.join(QString()), text) << width;
    EXPECT_EQ(tranWrapString(text, width, false), text);
}

TEST(PrintWidth, WrappedLinesFitAndRejoinToTheText)
{
    const QString texts[] = {
        QStringLiteral("备注：少冰，多糖，打包带走 Extra hot please, 谢谢！"),
        QStringLiteral("一一一一一一一一丁七万丈三上下不与"), // U+4E00 has a zero low byte
        QStringLiteral("········特价·Special price · ¥12.00 ×2"), // U+00B7, U+00A5, U+00D7: a zero high byte
        QStringLiteral("                    "),
    };
    for (const QString& text : texts)
        for (qint64 width = 1; width <= 24; ++width)
            expectWrapsWithin(text, width);
}

TEST(PrintWidth, EveryShortMixOfWideAndNarrowFits)
{
    // Narrow, wide, wide with a zero low byte, U+0080-U+00FF, U+0100, blank.
    const QChar pool[] = {u'a', u'\u4E2D', u'\u4E00', u'\u00B7', u'\u0100', u' '};
    constexpr int kPool = int(std::size(pool));
    for (int length = 1; length <= 4; ++length) {
        int combinations = 1;
        for (int i = 0; i < length; ++i)
            combinations *= kPool;
        for (int code = 0; code < combinations; ++code) {
            QString text;
            for (int i = 0, rest = code; i < length; ++i, rest /= kPool)
                text += pool[rest % kPool];
            for (qint64 width = 1; width <= 3; ++width)
                expectWrapsWithin(text, width);
            if (::testing::Test::HasFailure())
                return; // one failing text tells enough
        }
    }
}

TEST(PrintWidth, ScreenSizeGrowsWithLines)
{
    QFont font;
    font.setPixelSize(16);
    const QSizeF maxSize(200, 1000);
    const QSizeF one = sizeWithMaxSize(QStringLiteral("商品"), maxSize, font);
    const QSizeF two = sizeWithMaxSize(QStringLiteral("商品\n商品"), maxSize, font);
    EXPECT_GT(one.width(), 0);
    EXPECT_GT(two.height(), one.height() * 1.5);
    const QSizeF wrapped = sizeWithMaxSize(QString(60, QChar(u'商')), maxSize, font);
    EXPECT_LE(wrapped.width(), maxSize.width());
    EXPECT_GT(wrapped.height(), one.height() * 2);
}

} // namespace printwidth_test_detail
