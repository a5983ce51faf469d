// Text transforms used by print templates, receipts, scanners and the push login.
#include "foundation/text/StringTransforms.h"
#include "foundation/text/URLHelper.h"
#include "foundation/text/VQLanguageAngleControl.h"

#include <gtest/gtest.h>

#include <QJsonValue>
#include <QRegularExpression>
#include <vector>

namespace strings_test {

using StringTransforms::NotFound;

TEST(StringTransforms, TrimsUnicodeWhiteSpaceAndLineBreaks)
{
    EXPECT_EQ(StringTransforms::stringByTrimmingLeftAndRightSpace(
                  QStringLiteral(" \t\r\n\u3000\u00a0 a b\u2028\u0085")),
              QStringLiteral("a b"));
    EXPECT_EQ(StringTransforms::stringByTrimmingLeftAndRightSpace(QStringLiteral(" \n ")), QString());
    EXPECT_TRUE(StringTransforms::stringByTrimmingLeftAndRightSpace(QString()).isNull());
}

TEST(StringTransforms, PlaceholderReplacementIgnoresCase)
{
    QString text = QStringLiteral("#{NAME} / #{name} / #{Name}");
    EXPECT_EQ(StringTransforms::replaceOccurrencesOfString(text, QStringLiteral("#{name}"), QStringLiteral("张三")), 3u);
    EXPECT_EQ(text, QStringLiteral("张三 / 张三 / 张三"));

    EXPECT_EQ(StringTransforms::replaceOccurrencesOfString(text, QStringLiteral("#{desk}"), QStringLiteral("8")), 0u);
    EXPECT_EQ(text, QStringLiteral("张三 / 张三 / 张三"));

    // Matches do not overlap, and the count is of the replacements made.
    QString repeated = QStringLiteral("aAa");
    EXPECT_EQ(StringTransforms::replaceOccurrencesOfString(repeated, QStringLiteral("aa"), QStringLiteral("x")), 1u);
    EXPECT_EQ(repeated, QStringLiteral("xa"));

    // A replacement that contains the target is not replaced again.
    QString grow = QStringLiteral("ab");
    EXPECT_EQ(StringTransforms::replaceOccurrencesOfString(grow, QStringLiteral("a"), QStringLiteral("aa")), 1u);
    EXPECT_EQ(grow, QStringLiteral("aab"));

    QString untouched = QStringLiteral("#{name}");
    EXPECT_EQ(StringTransforms::replaceOccurrencesOfString(untouched, QString(), QStringLiteral("x")), NotFound);
    EXPECT_EQ(StringTransforms::replaceOccurrencesOfString(untouched, QStringLiteral("#{name}"), QString()), NotFound);
    EXPECT_EQ(untouched, QStringLiteral("#{name}"));
}

TEST(StringTransforms, AllowZeroReplacementDeletesOnAbsentValue)
{
    QString text = QStringLiteral("会员:#{member}#{MEMBER}!");
    EXPECT_EQ(StringTransforms::replaceAllowZeroStrCcurrencesOfString(text, QStringLiteral("#{member}"), QString()), 2u);
    EXPECT_EQ(text, QStringLiteral("会员:!"));
    EXPECT_EQ(StringTransforms::replaceAllowZeroStrCcurrencesOfString(text, QString(), QStringLiteral("x")), NotFound);
    EXPECT_EQ(text, QStringLiteral("会员:!"));
}

TEST(StringTransforms, SplitsAtEverySeparatorCharacter)
{
    struct Case {
        QString text;
        QString separators;
        QStringList pieces;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("a,;b;c"), QStringLiteral(",;"), {"a", "", "b", "c"}},
        {QStringLiteral(",a,"), QStringLiteral(","), {"", "a", ""}},
        {QStringLiteral("abc"), QStringLiteral(","), {"abc"}},
        {QStringLiteral("a,b"), QStringLiteral(""), {"a,b"}},
        {QStringLiteral(""), QStringLiteral(","), {""}},
        {QStringLiteral("券1😀券2"), QStringLiteral("😀"), {"券1", "券2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QStringList pieces = StringTransforms::splitWithCharacters(c.text, c.separators);
        EXPECT_EQ(pieces, c.pieces);
        for (const QString& piece : pieces)
            EXPECT_FALSE(piece.isNull());
    }
}

TEST(StringTransforms, ReadDataFallsBackForAbsentNullAndEmpty)
{
    const QString fallback = QStringLiteral("-");
    EXPECT_EQ(StringTransforms::readData(QVariant(), fallback), fallback);
    EXPECT_EQ(StringTransforms::readData(QVariant::fromValue(nullptr), fallback), fallback);
    EXPECT_EQ(StringTransforms::readData(QVariant::fromValue(QJsonValue(QJsonValue::Null)), fallback), fallback);
    EXPECT_EQ(StringTransforms::readData(QString(), fallback), fallback);
    EXPECT_EQ(StringTransforms::readData(QStringLiteral(""), fallback), fallback);
    EXPECT_EQ(StringTransforms::readData(QStringLiteral("<null>"), fallback), fallback);
    EXPECT_EQ(StringTransforms::readData(0, fallback), QStringLiteral("0"));
    EXPECT_EQ(StringTransforms::readData(qint64(9007199254740993), fallback), QStringLiteral("9007199254740993"));
    EXPECT_EQ(StringTransforms::readData(1.5, fallback), QStringLiteral("1.5"));
    EXPECT_EQ(StringTransforms::readData(0.1, fallback), QStringLiteral("0.1"));
    EXPECT_EQ(StringTransforms::readData(true, fallback), QStringLiteral("1"));
    EXPECT_EQ(StringTransforms::readData(QVariant::fromValue(QJsonValue(2)), fallback), QStringLiteral("2"));
    EXPECT_EQ(StringTransforms::readData(QStringLiteral("abc"), fallback), QStringLiteral("abc"));
}

TEST(VQLanguageAngleControl, HalfWidthBecomesFullWidth)
{
    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    const std::vector<Case> cases = {
        {u"A12", u"\uFF21\uFF11\uFF12"},
        {u"桌 5", u"桌\u3000\uFF15"},
        {u"!~", u"\uFF01\uFF5E"},
        {u"\u00A5", u"\uFFE5"},   // yen sign
        {u"\uFF71", u"\u30A2"},   // half-width katakana a
        {u"\uFF21中", u"\uFF21中"}, // already full width, and Chinese, stay
        {u"", u""},
    };
    for (const Case& c : cases) {
        const QString in = QString::fromUtf16(c.in);
        SCOPED_TRACE(in.toStdString());
        EXPECT_EQ(VQLanguageAngleControl::halfToFull(in), QString::fromUtf16(c.out));
    }
}

TEST(URLHelper, DecodesFormEncodedScans)
{
    struct Case {
        const char* in;
        const char* out; // nullptr: absent
    };
    const std::vector<Case> cases = {
        {"a+b%20c", "a b c"},
        {"%E4%B8%AD%e6%96%87", "中文"},
        {"100%25", "100%"},
        {"中+文", "中 文"},
        {"plain", "plain"},
        {"", ""},
        {"abc%", nullptr},        // escape cut short at the end
        {"abc%4", nullptr},
        {"%zz", nullptr},
        {"%E4%B8", nullptr},      // incomplete UTF-8 sequence
        {"%FF", nullptr},         // never UTF-8
        {"%C0%AF", nullptr},      // overlong form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const QString decoded = URLHelper::StringDecode(QString::fromUtf8(c.in));
        if (c.out) {
            EXPECT_EQ(decoded, QString::fromUtf8(c.out));
            EXPECT_FALSE(decoded.isNull());
        } else {
            EXPECT_TRUE(decoded.isNull()) << decoded.toStdString();
        }
    }
    EXPECT_TRUE(URLHelper::StringDecode(QString()).isNull());
}

TEST(StringTransforms, MacAddressIsLowerCaseColonHex)
{
    const QString address = StringTransforms::getDeviceMacAddress();
    if (address.isNull())
        GTEST_SKIP() << "no network interface with a hardware address here";
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9a-f]{2}:){5}[0-9a-f]{2}$")).match(address).hasMatch())
        << address.toStdString();
    EXPECT_NE(address, QStringLiteral("00:00:00:00:00:00"));
}

} // namespace strings_test
