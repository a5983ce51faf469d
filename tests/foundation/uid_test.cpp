#include "foundation/crypto/VQCodeGenerator.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "platform/dispatch/Clock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <set>

namespace uid_test_detail {

constexpr qint64 kSecond = 1'700'000'000;
constexpr qint64 kNanos = kSecond * 1'000'000'000;

// Every test here runs at a fixed clock, 1,700,000,000 s after the epoch unless it moves it.
class FixedClock : public ::testing::Test {
protected:
    void SetUp() override { platform::Clock::setManual(QDateTime::fromSecsSinceEpoch(kSecond)); }
    void TearDown() override { platform::Clock::setReal(); }
};


using RandomDigit = FixedClock;
using CodeGenerator = FixedClock;

TEST_F(RandomDigit, UidsLieInTheirRangeAtAFixedClock)
{
    for (int i = 0; i < 300; ++i) {
        const qint64 uid = VQNRandomDigitManager::simpleRandomDigit();
        EXPECT_GE(uid, kNanos + 1'000'000);
        EXPECT_LE(uid, kNanos + 101'009'998);
        const qint64 withCounter = VQNRandomDigitManager::randomDigitWithAdditionalDigit(5000);
        EXPECT_GE(withCounter, kNanos + 1'005'000);
        EXPECT_LE(withCounter, kNanos + 101'014'998);
    }
    platform::Clock::advanceSeconds(2.5);
    EXPECT_GE(VQNRandomDigitManager::simpleRandomDigit(), kNanos + 2'500'000'000 + 1'000'000);
}

TEST_F(RandomDigit, AThousandUidsMadeInOneGoAreDistinct)
{
    std::set<qint64> counted;
    std::set<qint64> plain;
    for (qint64 i = 0; i < 1000; ++i) {
        counted.insert(VQNRandomDigitManager::randomDigitWithAdditionalDigit(i));
        plain.insert(VQNRandomDigitManager::simpleRandomDigit());
    }
    EXPECT_EQ(counted.size(), 1000u);
    EXPECT_EQ(plain.size(), 1000u);

    // Enough draws that random offsets alone would repeat (about a dozen pairs
    // expected in a range of a hundred million): none may.
    std::set<qint64> many;
    for (int i = 0; i < 50'000; ++i)
        many.insert(VQNRandomDigitManager::simpleRandomDigit());
    EXPECT_EQ(many.size(), 50'000u);

    platform::Clock::setReal();
    std::set<qint64> live;
    for (qint64 i = 0; i < 1000; ++i)
        live.insert(VQNRandomDigitManager::randomDigitWithAdditionalDigit(i));
    EXPECT_EQ(live.size(), 1000u);
}

TEST(RandomDigitNumbers, RandomNumbersKeepTheirRanges)
{
    const struct {
        qint32 length;
        qint64 max;
    } cases[] = {{-1, 0}, {0, 0}, {1, 9}, {4, 9999}, {9, 999'999'999}, {12, 4'294'967'295}};
    for (const auto& c : cases) {
        qint64 highest = 0;
        for (int i = 0; i < 200; ++i) {
            const qint64 value = VQNRandomDigitManager::getRandomByLength(c.length);
            EXPECT_GE(value, 0) << c.length;
            EXPECT_LE(value, c.max) << c.length;
            highest = std::max(highest, value);
        }
        // Long lengths are not cut down to short numbers.
        if (c.max >= 9999) {
            EXPECT_GT(highest, c.max / 10) << c.length;
        }
    }

    const std::set<qint64> threeDigits = {100, 189, 279, 369, 459, 549, 639, 729, 819, 909};
    std::set<qint64> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(VQNRandomDigitManager::randomThreeDigits());
    EXPECT_EQ(seen, threeDigits);
}

TEST(RandomDigitNumbers, ProductUidOfABarcode)
{
    EXPECT_EQ(VQNRandomDigitManager::createProductUidWithBarCode(QString()), 0);
    EXPECT_EQ(VQNRandomDigitManager::createProductUidWithBarCode(""), 0);
    EXPECT_EQ(VQNRandomDigitManager::createProductUidWithBarCode("abc"), 648541476951500027);
    EXPECT_EQ(VQNRandomDigitManager::createProductUidWithBarCode("6901234567892"), 821080333481472909);
}

TEST_F(CodeGenerator, SessionUidHasOneOfTenTails)
{
    const std::set<qint64> tails = {100000, 189999, 279999, 369999, 459999,
                                    549999, 639999, 729999, 819999, 909999};
    platform::Clock::advanceSeconds(0.75); // the fraction of the second is dropped
    std::set<qint64> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(VQCodeGenerator::generateUid() - kNanos);
    EXPECT_EQ(seen, tails);
}

TEST_F(CodeGenerator, BarcodeFromTheLocalTime)
{
    const QDateTime local(QDate(2024, 3, 5), QTime(14, 7, 9));
    platform::Clock::setManual(local);
    EXPECT_EQ(VQCodeGenerator::generateBarcode(), "2403051407091");
    // The same instant given in UTC still prints the device's local time.
    platform::Clock::setManual(local.toTimeZone(QTimeZone::utc()));
    EXPECT_EQ(VQCodeGenerator::generateBarcode(), "2403051407091");
}

TEST_F(CodeGenerator, NewProductCodeFromStoreAndTimeParts)
{
    EXPECT_EQ(VQCodeGenerator::getTimeStempCode(), "0492");
    EXPECT_EQ(QStringLiteral("2070492") + QString::number(VQCodeGenerator::checkDigit(u"2070492")), "20704926");

    const QRegularExpression storePart(QStringLiteral("^(02[0-9]|04[0-9]|2[0-9][0-9])$"));
    std::set<QString> stores;
    for (int i = 0; i < 2000; ++i) {
        const QString store = VQCodeGenerator::getStorBarCode();
        EXPECT_TRUE(storePart.match(store).hasMatch()) << store.toStdString();
        stores.insert(store);
    }
    EXPECT_GT(stores.size(), 100u); // all 120 are reachable

    const QString code = VQCodeGenerator::getNewProductCode();
    ASSERT_EQ(code.size(), 8);
    EXPECT_TRUE(storePart.match(code.left(3)).hasMatch());
    EXPECT_EQ(code.mid(3, 4), "0492");
    EXPECT_EQ(code.right(1), QString::number(VQCodeGenerator::checkDigit(QStringView(code).left(7))));
}

TEST(CodeCheckDigit, Ean13AndEan8)
{
    const struct {
        const char16_t* digits;
        int check;
    } cases[] = {
        {u"240305140709", 1}, {u"400638133393", 1}, {u"590123412345", 7}, {u"000000000000", 0},
        {u"9638507", 4},      {u"7351353", 7},      {u"2070492", 6},      {u"0000000", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQCodeGenerator::checkDigit(c.digits), c.check) << QString::fromUtf16(c.digits).toStdString();
}

} // namespace uid_test_detail
