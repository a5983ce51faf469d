#include "PaymentFixture.h"

#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "payment/VQCloudRoundingManager.h"
#include "platform/foundation/UserDefaults.h"

#include <QStringList>

#include <memory>

namespace roundingtest {
namespace {

using platform::Decimal;

enum Option { None = 0, Yuan = 1, Jiao = 2, Fen = 4, WipeJiao = 8, WipeFen = 16 };

class RoundingTest : public PaymentTest {
protected:
    void TearDown() override
    {
        platform::UserDefaults::standard().remove(QStringLiteral("AppleLanguages"));
        VQAppContext::setUserOption(nullptr);
        PaymentTest::TearDown();
    }
    static void language(const char* tag)
    {
        platform::UserDefaults::standard().set(QStringLiteral("AppleLanguages"),
                                               QStringList{QString::fromLatin1(tag), QStringLiteral("en")});
    }
    static void options(int on)
    {
        auto option = std::make_shared<VQUserOption>();
        option->balanceRoundingYuan = (on & Yuan) ? 1 : 0;
        option->balanceRoundingJiao = (on & Jiao) ? 1 : 0;
        option->balanceRoundingFen = (on & Fen) ? 1 : 0;
        option->balanceWipeZeroJiao = (on & WipeJiao) ? 1 : 0;
        option->balanceWipeZeroFen = (on & WipeFen) ? 1 : 0;
        VQAppContext::setUserOption(option);
    }
};

TEST_F(RoundingTest, AmountsAreWrittenByEditionAndOddChangeOptions)
{
    struct Case {
        const char* language;
        int options;
        const char* amount;
        const char* text;
    };
    const Case cases[] = {
        // At home the options play no part.
        {"zh-Hans-CN", Yuan, "3.10", "3.1"},
        {"zh-Hans", Jiao, "12.346", "12.35"},
        {"zh-CN", WipeJiao, "12", "12"},
        {"zh-Hans-CN", None, "0.07", "0.07"},
        {"zh-Hans-CN", None, "-12.5", "-12.5"},
        // Overseas the first option that is on decides.
        {"en-AU", Jiao, "12.34", "12.3"},
        {"en-AU", Jiao, "12.35", "12.4"},
        {"en-AU", Jiao, "12", "12.0"},
        {"en-AU", Fen, "12.5", "12.50"},
        {"en-AU", Fen, "12.345", "12.35"},
        {"en-AU", Yuan, "12.5", "13"},
        {"en-AU", Yuan, "12.49", "12"},
        {"en-AU", WipeJiao, "12.99", "12.0"},
        {"en-AU", WipeFen, "12.349", "12.30"},
        {"en-AU", Yuan | WipeFen, "12.5", "13"},
        {"en-AU", Jiao | WipeJiao, "12.99", "13.0"},
        {"en-AU", None, "12.34", "12"},
        {"en-AU", None, "12.99", "12"},
        {"zh-Hant-TW", None, "12.99", "12"},
    };
    for (const Case& c : cases) {
        language(c.language);
        options(c.options);
        const Decimal amount = Decimal::fromString(QString::fromLatin1(c.amount));
        EXPECT_EQ(VQCloudRoundingManager::stringCloudRoundingByDecimalNumber(amount), QString::fromLatin1(c.text))
            << c.language << " " << c.options << " " << c.amount;
    }
}

TEST_F(RoundingTest, TheDoubleAndDecimalFormsAgree)
{
    const char* amounts[] = {"0", "0.000001", "3.1", "12.345678", "12.349999", "99.995", "-7.25", "123456.5"};
    for (const char* tag : {"zh-Hans-CN", "en-US"}) {
        language(tag);
        for (const int on : {None, Yuan, Jiao, Fen, WipeJiao, WipeFen}) {
            options(on);
            for (const char* text : amounts) {
                const QString a = VQCloudRoundingManager::stringCloudRoundingByDouble(QString::fromLatin1(text).toDouble());
                const QString b = VQCloudRoundingManager::stringCloudRoundingByDecimalNumber(
                    Decimal::fromString(QString::fromLatin1(text)));
                EXPECT_EQ(a, b) << tag << " " << on << " " << text;
            }
        }
    }
}

TEST_F(RoundingTest, NoStoreOptionsOverseasCutsToWholeUnits)
{
    language("en");
    VQAppContext::setUserOption(nullptr);
    EXPECT_EQ(VQCloudRoundingManager::stringByManageOddmentInCloud(Decimal::fromString(QStringLiteral("7.9"))),
              QStringLiteral("7"));
    EXPECT_EQ(VQCloudRoundingManager::stringByManageOddmentInCloud(Decimal::notANumber()), QStringLiteral("0"));
}

} // namespace
} // namespace roundingtest
