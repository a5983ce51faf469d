// The money sign of the device's currency and money texts.
#include "foundation/money/MoneyTextHelpers.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "platform/foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace currencytest {

using platform::Decimal;

// Puts the device locale back to the system's after each test.
class MoneySign : public ::testing::Test {
protected:
    void TearDown() override
    {
        VQCurrentLocaleControl::setLocaleSource(nullptr);
        platform::NotificationCenter::defaultCenter().post(NSCurrentLocaleDidChangeNotification);
    }

    static void switchLocale(const QString& name)
    {
        VQCurrentLocaleControl::setLocaleSource([name] { return QLocale(name); });
        platform::NotificationCenter::defaultCenter().post(NSCurrentLocaleDidChangeNotification);
    }
};

TEST(MoneyTag, TableDecidesTheSignOfEveryListedCode)
{
    const std::pair<const char*, QString> cases[] = {
        {"CNY", QString(QChar(0xFFE5))},                 // fullwidth yen, not U+00A5
        {"JPY", "J" + QString(QChar(0xFFE5))},
        {"GBP", QString(QChar(0xFFE1))},
        {"SVC", QString(QChar(0xFFE0))},
        {"SYP", QString(QChar(0xFFE1)) + ".S"},
        {"USD", "U.S.$"},
        {"EUR", "EUR"},
        {"HKD", "HK$"},
        {"CAD", "Can.$"},
        {"SCR", "S.RP(S)"},
        {"KMF", "Com.F"},
        {"KRW", "KRW"},  // not listed: the code itself
        {"cny", "cny"},  // codes are matched exactly
    };
    for (const auto& [code, sign] : cases)
        EXPECT_EQ(VQCurrentLocaleControl::moneyTagWithMoneyCode(code), sign) << code;
    EXPECT_TRUE(VQCurrentLocaleControl::moneyTagWithMoneyCode(QString()).isNull());
}

TEST_F(MoneySign, FollowsTheDeviceLocaleAndItsChangeNotice)
{
    const QString yuan(QChar(0xFFE5));
    switchLocale("zh_CN");
    EXPECT_EQ(VQCurrentLocaleControl::getMoneySign(), yuan);
    EXPECT_EQ(foundation::currencySignString("12.5"), yuan + "12.5");

    // The sign is kept until the locale notice arrives.
    VQCurrentLocaleControl::setLocaleSource([] { return QLocale(QLocale::English, QLocale::UnitedStates); });
    EXPECT_EQ(VQCurrentLocaleControl::getMoneySign(), yuan);
    platform::NotificationCenter::defaultCenter().post(NSCurrentLocaleDidChangeNotification);
    EXPECT_EQ(VQCurrentLocaleControl::getMoneySign(), "U.S.$");

    switchLocale("ko_KR");
    EXPECT_EQ(VQCurrentLocaleControl::getMoneySign(), "KRW");
    // A locale without a currency code shows its own symbol (none for C).
    switchLocale("C");
    EXPECT_EQ(VQCurrentLocaleControl::getMoneySign(), QLocale::c().currencySymbol(QLocale::CurrencySymbol));
}

TEST_F(MoneySign, AmountsAreReadBackFromMoneyTexts)
{
    const QString yuan(QChar(0xFFE5));
    switchLocale("zh_CN");
    EXPECT_EQ(foundation::getAmount(yuan + "12.50").stringValue(), "12.5");
    EXPECT_EQ(foundation::getAmount("-" + yuan + "3").stringValue(), "-3");
    EXPECT_TRUE(foundation::getAmount("$12").isNaN());
    EXPECT_TRUE(foundation::getAmount(yuan).isNaN());

    switchLocale("en_US");
    EXPECT_EQ(foundation::getAmount("U.S.$7.25").stringValue(), "7.25");
    EXPECT_TRUE(foundation::getAmount(yuan + "7.25").isNaN());

    struct Label {
        QString text;
        void setText(const QString& t) { text = t; }
    } label;
    foundation::setMonenSignText(label, "9.9");
    EXPECT_EQ(label.text, "U.S.$9.9");
}

TEST(MoneyToFormat, RoundsPlainAtTwoPlaces)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12.345", "12.35"}, {"7", "7"}, {"0.005", "0.01"}, {"-0.005", "-0.01"}, {"abc", "NaN"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(foundation::moneyToFormat(input).stringValue(), expected) << input;
}

} // namespace currencytest
