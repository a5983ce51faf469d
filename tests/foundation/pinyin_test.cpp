// Pinyin spellings for product initials and guider pictures.
#include "foundation/text/VQPinyinManager.h"

#include <gtest/gtest.h>

namespace pinyin_test {

TEST(Pinyin, SpellingInitialsAndFirstInitial)
{
    struct Case {
        QString text;
        QString spelling;
        QString initials;
        QString first;
    };
    const Case cases[] = {
        {u"张三"_qs, u"Zhang San"_qs, u"zs"_qs, u"Z"_qs},
        // ü loses its dots.
        {u"绿茶"_qs, u"Lu Cha"_qs, u"lc"_qs, u"L"_qs},
        // Latin words are capitalised; the letter after digits is the capital.
        {u"Coca Cola 330ml"_qs, u"Coca Cola 330Ml"_qs, u"cc330m"_qs, u"C"_qs},
        {u"可口可乐330ml"_qs, u"Ke Kou Ke Le330ml"_qs, u"kkkl330"_qs, u"K"_qs},
        {u"3号桌"_qs, u"3Hao Zhuo"_qs, u"3hz"_qs, u"3"_qs},
        {u"IPHONE-壳"_qs, u"Iphone-Ke"_qs, u"i-k"_qs, u"I"_qs},
        {u""_qs, u""_qs, u""_qs, u""_qs},
    };
    for (const Case& c : cases) {
        const std::string name = c.text.toStdString();
        EXPECT_EQ(VQPinyinManager::completeSpellingFromChinese(c.text), c.spelling) << name;
        EXPECT_EQ(VQPinyinManager::pinyinInitialFromChinese(c.text), c.initials) << name;
        EXPECT_EQ(VQPinyinManager::pinyinFirstWordInitialsFromChinese(c.text), c.first) << name;
    }
}

TEST(Pinyin, InitialsOfAWrittenSpelling)
{
    // Lower-case letters go, digits and other characters stay.
    EXPECT_EQ(VQPinyinManager::pinyinInitialFromCompleteSpelling(u"Coca Cola 330ml"_qs), u"cc330"_qs);
    EXPECT_EQ(VQPinyinManager::pinyinInitialFromCompleteSpelling(u"  Zhang  San "_qs), u"zs"_qs);
    EXPECT_EQ(VQPinyinManager::pinyinInitialFromCompleteSpelling(u"Ka 咖啡 XL"_qs), u"k咖啡xl"_qs);
    EXPECT_EQ(VQPinyinManager::pinyinInitialFromCompleteSpelling(u""_qs), u""_qs);
}

} // namespace pinyin_test
