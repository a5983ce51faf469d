#include "foundation/text/VQBundle.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/text/VQLocalization.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { VQInternationalControl::resetForTesting(); }
    void TearDown() override { VQInternationalControl::resetForTesting(); }

    static void setDefault(const char* key, const QVariant& value)
    {
        platform::UserDefaults::standard().set(QString::fromLatin1(key), value);
    }
};

TEST_F(LanguageTest, OnlyTheTextOneSwitchesToTheChosenLanguage)
{
    VQInternationalControl::setUserlanguage(QStringLiteral("en"));
    const struct {
        QVariant localLanguage;
        const char* expected;
    } cases[] = {
        {QVariant(), "销售金额"},
        {QStringLiteral("0"), "销售金额"},
        {QStringLiteral("true"), "销售金额"},
        {QStringLiteral("1"), "Sales amount"},
    };
    for (const auto& c : cases) {
        if (c.localLanguage.isValid())
            setDefault("vq_local_language", c.localLanguage);
        EXPECT_EQ(VQInternationalControl::localizedText(QStringLiteral("销售金额")), QString::fromUtf8(c.expected))
            << c.localLanguage.toString().toStdString();
    }
}

TEST_F(LanguageTest, MissingTranslationReturnsTheText)
{
    setDefault("vq_local_language", QStringLiteral("1"));
    const QString untranslated = QStringLiteral("这段文字没有译文");
    for (const char* language : {"en", "zh-Hans", "fr"}) {
        VQInternationalControl::setUserlanguage(QString::fromLatin1(language));
        EXPECT_EQ(VQInternationalControl::localizedText(untranslated), untranslated) << language;
    }
    // No folder for "fr": the switch still shows texts rather than empty labels.
    EXPECT_EQ(VQInternationalControl::bundle(), nullptr);
    EXPECT_EQ(VQInternationalControl::localizedText(QStringLiteral("销售金额")), QStringLiteral("销售金额"));
}

TEST_F(LanguageTest, SwitchPostsOneNoticeAfterStoringTheChoice)
{
    int notices = 0;
    QString storedWhenPosted;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr, [&](const platform::Notification&) {
            ++notices;
            storedWhenPosted = VQInternationalControl::userLanguage();
        });

    VQInternationalControl::setUserlanguage(QStringLiteral("en"));
    platform::NotificationCenter::defaultCenter().removeObserver(token);

    EXPECT_EQ(notices, 1);
    EXPECT_EQ(storedWhenPosted, QStringLiteral("en"));
    EXPECT_EQ(VQInternationalControl::userLanguageText(), QStringLiteral("EN"));
    ASSERT_NE(VQInternationalControl::bundle(), nullptr);
    EXPECT_EQ(VQInternationalControl::bundle()->language(), QStringLiteral("en"));
}

TEST_F(LanguageTest, LaunchChoosesTheStoredLanguageOrChinese)
{
    VQInternationalControl::initUserLanguage();
    EXPECT_EQ(platform::UserDefaults::standard().string(QStringLiteral("userLanguage")), QStringLiteral("zh-Hans"));
    EXPECT_EQ(VQInternationalControl::bundle()->language(), QStringLiteral("zh-Hans"));
    EXPECT_EQ(VQInternationalControl::userLanguageText(), QStringLiteral("中文"));

    setDefault("userLanguage", QStringLiteral("xx"));
    VQInternationalControl::initUserLanguage();
    ASSERT_NE(VQInternationalControl::bundle(), nullptr);
    EXPECT_EQ(VQInternationalControl::bundle()->language(), QStringLiteral("zh-Hans"));
    EXPECT_EQ(VQInternationalControl::userLanguageText(), QStringLiteral("中文"));
}

TEST_F(LanguageTest, UnchosenLanguageFollowsTheSystemOnlyForPlainEnglish)
{
    const struct {
        const char* first;
        const char* chosen;
    } cases[] = {{"en", "en"}, {"en-US", "zh-Hans"}, {"zh-Hans-CN", "zh-Hans"}};
    for (const auto& c : cases) {
        platform::UserDefaults::standard().remove(QStringLiteral("userLanguage"));
        setDefault("AppleLanguages", QStringList{QString::fromLatin1(c.first), QStringLiteral("fr")});
        EXPECT_EQ(VQInternationalControl::userLanguage(), QString::fromLatin1(c.chosen)) << c.first;
        EXPECT_EQ(platform::UserDefaults::standard().string(QStringLiteral("userLanguage")), QString::fromLatin1(c.chosen));
    }
}

TEST_F(LanguageTest, SystemLanguagePredicates)
{
    const struct {
        const char* first;
        bool overseas;
        bool chinese;
    } cases[] = {
        {"zh-Hans-CN", false, true}, {"zh-Hant-TW", true, true}, {"zh-Hant-HK", true, true},
        {"en-US", true, false},      {"en-GB", true, false},     {"zh", true, false},
    };
    for (const auto& c : cases) {
        setDefault("AppleLanguages", QStringList{QString::fromLatin1(c.first)});
        EXPECT_EQ(VQInternationalControl::isOverseasEdition(), c.overseas) << c.first;
        EXPECT_EQ(VQLocalization::isChineseLanguage(), c.chinese) << c.first;
    }
    // Without a stored list the system's own language counts (the tests run in zh_CN).
    platform::UserDefaults::standard().remove(QStringLiteral("AppleLanguages"));
    EXPECT_EQ(VQLocalization::getCurrentLanguage(), QStringLiteral("zh-Hans-CN"));
    EXPECT_FALSE(VQBundle::bundleID().isEmpty());
}

} // namespace
