// Checks of what the cashier types: numbers, codes, phone numbers, e-mail,
// IPv4 addresses, refused characters and keyword patterns.
#include "foundation/text/HelperUtil.h"
#include "foundation/text/StringChecks.h"
#include "foundation/text/VQNValidateData.h"
#include "foundation/text/VQRegularExpressionHelper.h"
#include "foundation/text/VQVerifyData.h"
#include "foundation/text/VQVerifyIP.h"

#include <gtest/gtest.h>

#include <QString>

namespace textchecks_test {

using Check = bool (*)(const QString&);

struct Case {
    const char* check;
    Check fn;
    QString text;
    bool passes;
};

bool isExpression(const QString& t) { return StringChecks::isExpression(t); }
bool isTelphone(const QString& t) { return StringChecks::isTelphone(t); }
bool isChinese(const QString& t) { return StringChecks::isContrainChineseStr(t); }

TEST(TextChecks, AcceptAndRefuseAsTheFormsExpect)
{
    const Case cases[] = {
        // Integers: spaces and line breaks around, a sign, minus zero.
        {"isPureInt", VQVerifyData::isPureInt, u" 42 "_qs, true},
        {"isPureInt", VQVerifyData::isPureInt, u"\n+7\t"_qs, true},
        {"isPureInt", VQVerifyData::isPureInt, u"-0"_qs, true},
        {"isPureInt", VQVerifyData::isPureInt, u"99999999999999999999"_qs, true},
        {"isPureInt", VQVerifyData::isPureInt, u"1.5"_qs, false},
        {"isPureInt", VQVerifyData::isPureInt, u"12a"_qs, false},
        {"isPureInt", VQVerifyData::isPureInt, u"1 2"_qs, false},
        {"isPureInt", VQVerifyData::isPureInt, u""_qs, false},
        {"isPureInt", VQVerifyData::isPureInt, u"   "_qs, false},
        {"isPureInt", VQVerifyData::isPureInt, u"+"_qs, false},
        {"isPureInt", VQVerifyData::isPureInt, u"１２"_qs, false},
        // Decimals: fraction, exponent, integer; a decimal comma is no number.
        {"isDigital", VQVerifyData::isDigital, u"3.14"_qs, true},
        {"isDigital", VQVerifyData::isDigital, u"1e5"_qs, true},
        {"isDigital", VQVerifyData::isDigital, u"-2.5E-3"_qs, true},
        {"isDigital", VQVerifyData::isDigital, u"42"_qs, true},
        {"isDigital", VQVerifyData::isDigital, u".5"_qs, true},
        {"isDigital", VQVerifyData::isDigital, u"5."_qs, true},
        {"isDigital", VQVerifyData::isDigital, u"3,14"_qs, false},
        {"isDigital", VQVerifyData::isDigital, u"."_qs, false},
        {"isDigital", VQVerifyData::isDigital, u"1e"_qs, false},
        {"isDigital", VQVerifyData::isDigital, u"inf"_qs, false},
        {"isDigital", VQVerifyData::isDigital, u"nan"_qs, false},
        {"isPureFloat", VQVerifyData::isPureFloat, u"1e999"_qs, true},
        // Codes: ASCII letters and digits only; empty passes.
        {"isLettersAndNumbers", VQVerifyData::isLettersAndNumbers, u"Ab12Cd"_qs, true},
        {"isLettersAndNumbers", VQVerifyData::isLettersAndNumbers, u""_qs, true},
        {"isLettersAndNumbers", VQVerifyData::isLettersAndNumbers, u"ab-12"_qs, false},
        {"isLettersAndNumbers", VQVerifyData::isLettersAndNumbers, u"ab中"_qs, false},
        {"isLettersAndNumbers", VQVerifyData::isLettersAndNumbers, u"ａｂ"_qs, false},
        // Mobile numbers: 11 digits of a carrier prefix, spaces between groups allowed.
        {"validateMobile", VQNValidateData::validateMobile, u"13812345678"_qs, true},
        {"validateMobile", VQNValidateData::validateMobile, u"138 1234 5678"_qs, true},
        {"validateMobile", VQNValidateData::validateMobile, u"17051234567"_qs, true},
        {"validateMobile", VQNValidateData::validateMobile, u"13312345678"_qs, true},
        {"validateMobile", VQNValidateData::validateMobile, u"1381234567"_qs, false},
        {"validateMobile", VQNValidateData::validateMobile, u"138123456789"_qs, false},
        {"validateMobile", VQNValidateData::validateMobile, u"12012345678"_qs, false},
        {"validateMobile", VQNValidateData::validateMobile, QString(), false},
        // E-mail: a last part of two to four letters.
        {"validateEmail", VQNValidateData::validateEmail, u"shop.owner+1@example.cn"_qs, true},
        {"validateEmail", VQNValidateData::validateEmail, u"a@b.info"_qs, true},
        {"validateEmail", VQNValidateData::validateEmail, u"a@b.c"_qs, false},
        {"validateEmail", VQNValidateData::validateEmail, u"a@b.store"_qs, false},
        {"validateEmail", VQNValidateData::validateEmail, u"a b@c.cn"_qs, false},
        // Telephone numbers: mobiles, and landlines with the usual hyphen (the
        // "/-" of older data still passes).
        {"checkTelNumber", HelperUtil::checkTelNumber, u"13912345678"_qs, true},
        {"checkTelNumber", HelperUtil::checkTelNumber, u"17712345678"_qs, true},
        {"checkTelNumber", HelperUtil::checkTelNumber, u"010-62345678"_qs, true},
        {"checkTelNumber", HelperUtil::checkTelNumber, u"0571-8888999-12"_qs, true},
        {"checkTelNumber", HelperUtil::checkTelNumber, u"0571/-88889999"_qs, true},
        {"checkTelNumber", HelperUtil::checkTelNumber, u"88889999"_qs, true},
        {"checkTelNumber", HelperUtil::checkTelNumber, u"010--12345678"_qs, false},
        {"checkTelNumber", HelperUtil::checkTelNumber, u"010-02345678"_qs, false},
        {"checkTelNumber", HelperUtil::checkTelNumber, u"010-12345678"_qs, true},
        {"checkTelNumber", HelperUtil::checkTelNumber, u"1391234567"_qs, false},
        {"checkTelNumber", HelperUtil::checkTelNumber, u""_qs, false},
        // IPv4: four groups of at most 255; empty groups and leading zeros pass.
        {"verifyIP", VQVerifyIP::verifyIP, u"192.168.1.10"_qs, true},
        {"verifyIP", VQVerifyIP::verifyIP, u"255.255.255.255"_qs, true},
        {"verifyIP", VQVerifyIP::verifyIP, u"001.02.0.9"_qs, true},
        {"verifyIP", VQVerifyIP::verifyIP, u"..."_qs, true},
        {"verifyIP", VQVerifyIP::verifyIP, u"256.1.1.1"_qs, false},
        {"verifyIP", VQVerifyIP::verifyIP, u"1.1.256.1"_qs, false},
        {"verifyIP", VQVerifyIP::verifyIP, u"1.1.1.256"_qs, false},
        {"verifyIP", VQVerifyIP::verifyIP, u"1.1.1.99999999999"_qs, false},
        {"verifyIP", VQVerifyIP::verifyIP, u"1.1.1"_qs, false},
        {"verifyIP", VQVerifyIP::verifyIP, u"1.1.1.1.1"_qs, false},
        {"verifyIP", VQVerifyIP::verifyIP, u"1.a.1.1"_qs, false},
        {"verifyIP", VQVerifyIP::verifyIP, u"１.1.1.1"_qs, false},
        {"verifyIP", VQVerifyIP::verifyIP, u" 1.1.1.1"_qs, false},
        {"verifyIP", VQVerifyIP::verifyIP, u""_qs, false},
        // Chinese characters, on one line only.
        {"isContrainChineseStr", isChinese, u"abc中"_qs, true},
        {"isContrainChineseStr", isChinese, u"中\n"_qs, false},
        {"isContrainChineseStr", isChinese, u"abc"_qs, false},
        // Telephone search pattern of the member and reservation lists.
        {"isTelphone", isTelphone, u"12345"_qs, true},
        {"isTelphone", isTelphone, u"87654321"_qs, true},
        {"isTelphone", isTelphone, u"0571-1234567"_qs, true},
        {"isTelphone", isTelphone, u"(0571)1234567"_qs, true},
        {"isTelphone", isTelphone, u"13812345678"_qs, true},
        {"isTelphone", isTelphone, u"01234"_qs, false},
        {"isTelphone", isTelphone, u"1381234567x"_qs, false},
        // Characters text fields refuse: emoji, tabs, signs outside the allowed blocks.
        {"isExpression", isExpression, u"abc中文，。"_qs, false},
        {"isExpression", isExpression, u"line\r\nbreak"_qs, false},
        {"isExpression", isExpression, u"ｆｕｌｌ"_qs, false},
        {"isExpression", isExpression, u"好😀"_qs, true},
        {"isExpression", isExpression, u"a\tb"_qs, true},
        {"isExpression", isExpression, u"2×3"_qs, true},
        {"isExpression", isExpression, u"等等…"_qs, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fn(c.text), c.passes) << c.check << "(\"" << c.text.toStdString() << "\")";
}

TEST(TextChecks, LetterClassesAreAsciiOnly)
{
    EXPECT_TRUE(VQVerifyData::isANSILetter(u'a'));
    EXPECT_TRUE(VQVerifyData::isANSILetter(u'Z'));
    EXPECT_FALSE(VQVerifyData::isANSILetter(u'é'));
    EXPECT_FALSE(VQVerifyData::isANSILetter(u'Ａ'));
    EXPECT_TRUE(VQVerifyData::isUpper(u'Q'));
    EXPECT_FALSE(VQVerifyData::isUpper(u'q'));
    EXPECT_FALSE(VQVerifyData::isUpper(u'Ä'));
}

TEST(TextChecks, ContainmentIsCaseSensitiveAndCanonical)
{
    EXPECT_TRUE(StringChecks::isContainString(u"可口可乐"_qs, u"可乐"_qs));
    EXPECT_FALSE(StringChecks::isContainString(u"Cola"_qs, u"cola"_qs));
    // é written precomposed and as e plus a combining accent.
    EXPECT_TRUE(StringChecks::isContainString(u"caf\u00e9"_qs, u"e\u0301"_qs));
    EXPECT_FALSE(StringChecks::isContainString(u"abc"_qs, u""_qs));
    EXPECT_FALSE(StringChecks::isContainString(u""_qs, u""_qs));
}

TEST(RegularExpressions, WholeMatchAndTypedKeywords)
{
    EXPECT_TRUE(VQRegularExpressionHelper::isMatch(u"abc"_qs, u"a.c"_qs));
    EXPECT_FALSE(VQRegularExpressionHelper::isMatch(u"abc"_qs, u"b"_qs));
    // "\d" is any Unicode digit, as the number popups were written for.
    EXPECT_TRUE(VQRegularExpressionHelper::isMatch(u"１２"_qs, u"\\d+"_qs));
    // A pattern that does not compile matches nothing.
    EXPECT_FALSE(VQRegularExpressionHelper::isMatch(u"(a"_qs, u"(a"_qs));
    EXPECT_FALSE(VQRegularExpressionHelper::hasMatch(u"[x"_qs, u"[x"_qs));

    // A keyword put into the search lists' pattern keeps its literal meaning.
    const auto search = [](const QString& name, const QString& keyword) {
        return VQRegularExpressionHelper::isMatch(
            name, u"^.*"_qs + VQRegularExpressionHelper::escapedPattern(keyword) + u"+.*$"_qs);
    };
    EXPECT_TRUE(search(u"可乐(大)"_qs, u"乐(大"_qs));
    EXPECT_TRUE(search(u"C++ 手册"_qs, u"C++"_qs));
    EXPECT_TRUE(search(u"a.b\\c"_qs, u".b\\"_qs));
    EXPECT_FALSE(search(u"abc"_qs, u"."_qs));
    EXPECT_FALSE(search(u"abc"_qs, u"a|x"_qs));
    EXPECT_TRUE(search(u"coke 330ml"_qs, u"e 3"_qs));
    EXPECT_TRUE(search(u"sku330"_qs, u"sku330"_qs));
}

} // namespace textchecks_test
