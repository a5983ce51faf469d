#include "printing/PrintMarkup.h"
#include "printing/PrintTextColumns.h"
#include "printing/VQPrintProcesser.h"

#include <gtest/gtest.h>

#include <QString>

namespace columns_test {

QString sp(int n) { return QString(n, QLatin1Char(' ')); }

TEST(PrintColumns, WidthsAndCutIndexes)
{
    const struct {
        const char* text;
        std::int64_t width;
    } widths[] = {{"", 0}, {"abc", 3}, {"中文", 4}, {"a中b", 4}, {"é", 2}, {"\n", 1}, {"😀", 2}};
    for (const auto& c : widths)
        EXPECT_EQ(VQPrintTextWidth(QString::fromUtf8(c.text)), c.width) << c.text;

    const struct {
        const char* text;
        std::int64_t width;
        std::int64_t index;
        const char* prefix;
    } cuts[] = {
        {"中文ab", 4, 2, "中文"}, {"中文ab", 3, 1, "中"}, {"a中", 2, 1, "a"}, {"ab", 0, 0, ""},
        {"ab", 5, 5, "ab"},     // narrower than the width: clamped by the prefix
        {"😀😀x", 3, 1, "😀"},  // a surrogate pair is one character
    };
    for (const auto& c : cuts) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(VQPrintTextIndexForWidth(text, c.width), c.index) << c.text << " " << c.width;
        EXPECT_EQ(VQPrintTextPrefixForWidth(text, c.width), QString::fromUtf8(c.prefix)) << c.text;
        EXPECT_EQ(VQPrintTextPrefixForWidth(text, c.width) + VQPrintTextSuffixFromWidth(text, c.width), text);
    }
}

TEST(PrintColumns, ColumnFittingOnA42ColumnLine)
{
    const QString letters50 = QString(50, QLatin1Char('x')).replace(0, 1, QLatin1Char('A'));
    const QString text84 = QString(42, QLatin1Char('a')) + QString(42, QLatin1Char('b'));
    const struct {
        QString text;
        std::int64_t column;
        std::int64_t alignment;
        QString expected;
    } cases[] = {
        {QStringLiteral(""), 5, 0, sp(5)},
        {QString(), 4, 0, sp(4)},
        {QStringLiteral("ab"), 5, 1, sp(3) + "ab"},
        {QStringLiteral("ab"), 5, 2, sp(1) + "ab" + sp(2)},
        {QStringLiteral("ab"), 5, 3, QStringLiteral("ab")},
        {QStringLiteral("abc"), 17, 0, "abc" + sp(14)},
        {QStringLiteral("abc"), 0, 2, sp(19) + "abc" + sp(20)},
        {QString(30, QLatin1Char('n')), 17, 0, QString(17, QLatin1Char('n'))},
        {QString(42, QLatin1Char('w')), 10, 0, QString(10, QLatin1Char('w'))},
        {letters50, 17, 0, letters50 + sp(9)},
        {text84, 10, 0, QString(42, QLatin1Char('a')) + QString(10, QLatin1Char('b'))},
        // A wide character straddling the cut is left out; no space makes up for it.
        {QStringLiteral("ab中文"), 3, 0, QStringLiteral("ab")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQPrintColumnText(c.text, c.column, c.alignment, 42), c.expected)
            << c.text.toStdString() << " col " << c.column << " align " << c.alignment;
}

TEST(PrintColumns, LineBreaking)
{
    const struct {
        QString text;
        double width;
        int indent;
        int count;
        QString first;
        QString remainder;
        QString all;
    } cases[] = {
        {QStringLiteral("中文"), 10, 0, 1, "中文" + sp(6) + " ", "", QStringLiteral("中文")},
        {QStringLiteral("abcdefghijkl"), 5, 2, 3, QStringLiteral("abcde "), sp(2) + "fghij\n" + sp(2) + "kl",
         QStringLiteral("abcde\nfghij\nkl")},
        {QStringLiteral("abcde"), 5, 0, 1, QStringLiteral("abcde "), "", QStringLiteral("abcde")},
        // A line end: the part before it stays whole, even when too wide.
        {QStringLiteral("abcdefg\nxy"), 5, 0, 2, QStringLiteral("abcdefg\nxy "), "", QStringLiteral("abcdefg\nxy")},
        {QStringLiteral("\nabcdefg"), 5, 1, 3, QStringLiteral("abcde "), sp(1) + "fg", QStringLiteral("\nabcde\nfg")},
    };
    for (const auto& c : cases) {
        const auto broken = VQPrintProcesser::lineBreakingString(c.text, c.width, c.indent);
        EXPECT_EQ(broken->totalLineCount, c.count) << c.text.toStdString();
        EXPECT_EQ(broken->firstLineString, c.first) << c.text.toStdString();
        EXPECT_EQ(broken->remainderString, c.remainder) << c.text.toStdString();
        EXPECT_EQ(broken->resString, c.all) << c.text.toStdString();
    }
}

TEST(PrintColumns, ProductNameTakesItsOwnColumnInATemplateLine)
{
    const QString name20 = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const struct {
        QString line;
        QString name;
        QString expected;
    } cases[] = {
        {QStringLiteral("#{商品名称}   #{数量}"), name20, QStringLiteral("ABCDEFGHIJKLM #{数量}\nNOPQRST")},
        {QStringLiteral("[[#{商品名称}]]  #{小计}\n"), QStringLiteral("abc"),
         "[[abc" + sp(11) + " #{小计}\n]]\n"},
        // Another placeholder in front: the name is only put in.
        {QStringLiteral("#{数量} #{商品名称}"), name20, "#{数量} " + name20},
        // The name ends its line: the column is the whole line.
        {QStringLiteral("#{商品名称}\n#{小计}"), QStringLiteral("ab"), "ab" + sp(40) + " \n#{小计}"},
        {QStringLiteral("no name"), name20, QStringLiteral("no name")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQPrintProcesser::processProductNameForCloudTemplate(c.line, 42, c.name), c.expected)
            << c.line.toStdString();
}

TEST(PrintColumns, SizeMarksBecomeCommandSegments)
{
    const QString S = printmarkup::kSeparator;
    const QString K = printmarkup::kCommand;
    EXPECT_EQ(VQPrintProcesser::processWordsDoubleWidthAndDoubleHeightWithTemplateStr(QStringLiteral("[[abc]]")),
              S + K + "FS '!' 8 ESC '!' 16" + S + "abc" + S + K + "FS '!' 0 ESC '!' 0" + S);
    EXPECT_EQ(VQPrintProcesser::processWordsDoubleWidthAndDoubleHeightWithTemplateStr(QStringLiteral("[%x%] ]]")),
              S + K + "FS '!' 12 ESC '!' 48" + S + "x" + S + K + "FS '!' 0 ESC '!' 0" + S + " " + S + K
                  + "FS '!' 0 ESC '!' 0" + S);
}

} // namespace columns_test
