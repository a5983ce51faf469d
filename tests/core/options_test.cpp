#include "CoreFixture.h"

#include "core/database/VQOptionDao.h"
#include "core/options/VQUserDefaults.h"
#include "platform/foundation/UserDefaults.h"
#include "support/LogGuard.h"

namespace {

class OptionTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        VQDBManager::initDB();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQOptionDao::createTableWithDB(db)); });
    }

    static int rowsFor(const QString& key)
    {
        int rows = 0;
        VQDatabase::inDatabase([&](DBConnection& db) {
            rows = static_cast<int>(
                db.intForQuery(QStringLiteral("select count(*) from `option` where `key`=?"), key).value_or(-1));
        });
        return rows;
    }
};

TEST_F(OptionTest, SwitchesAreOnOnlyForTheTextOne)
{
    EXPECT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("k")));
    EXPECT_TRUE(VQOptionDao::statusForKey(QStringLiteral("k"), false));
    EXPECT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("k")));
    EXPECT_EQ(rowsFor(QStringLiteral("k")), 1);

    const struct {
        QString stored;
        bool defaultYes;
        bool expected;
    } cases[] = {
        {QStringLiteral("0"), true, false},       {QStringLiteral("1"), false, true},
        {QStringLiteral("true"), true, false},    {QStringLiteral(" 1"), true, false},
        {QStringLiteral("1 "), true, false},      {QStringLiteral(""), true, false},
        {QString(), true, true},                  {QString(), false, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(VQOptionDao::setOptionValue(c.stored, QStringLiteral("k")));
        EXPECT_EQ(VQOptionDao::statusForKey(QStringLiteral("k"), c.defaultYes), c.expected)
            << "'" << c.stored.toStdString() << "' default " << c.defaultYes;
    }

    EXPECT_FALSE(VQOptionDao::isDisplaySecondProductType());
    EXPECT_FALSE(VQOptionDao::isCookHousePrint());
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("vq_display_second_product_type")));
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("vq_cook_house_print")));
    EXPECT_TRUE(VQOptionDao::isDisplaySecondProductType());
    EXPECT_TRUE(VQOptionDao::isCookHousePrint());
}

TEST_F(OptionTest, CacheFollowsWritesAndValuesSurviveARestart)
{
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("a"), QStringLiteral("k1")));
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("k1")), QStringLiteral("a"));
    // A write on a connection inside a block reaches the same cache.
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("b"), QStringLiteral("k1"), db));
        EXPECT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("x"), QStringLiteral("k2"), db));
    });
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("k1")), QStringLiteral("b"));
    ASSERT_TRUE(VQOptionDao::setOptionValue(QString(), QStringLiteral("k2")));
    EXPECT_TRUE(VQOptionDao::optionValueForKey(QStringLiteral("k2")).isNull());

    restart();

    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("k1")), QStringLiteral("b"));
    EXPECT_TRUE(VQOptionDao::optionValueForKey(QStringLiteral("k2")).isNull());
    EXPECT_EQ(rowsFor(QStringLiteral("k2")), 1); // the row stays, with no value
    EXPECT_TRUE(VQOptionDao::optionValueForKey(QStringLiteral("never")).isNull());
}

TEST_F(OptionTest, RemovingAllEmptiesTableAndCache)
{
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("a"), QStringLiteral("k")));
    bool removed = false;
    VQDatabase::inDatabase([&](DBConnection& db) { removed = VQOptionDao::removeAllOptionWithDB(db); });
    EXPECT_TRUE(removed);
    EXPECT_TRUE(VQOptionDao::optionValueForKey(QStringLiteral("k")).isNull());
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("b"), QStringLiteral("k")));
    EXPECT_EQ(rowsFor(QStringLiteral("k")), 1);
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("k")), QStringLiteral("b"));
}

TEST_F(OptionTest, FailedWriteKeepsTheOldValue)
{
    // The write is refused on purpose.
    const testsupport::ExpectedLog expected8(QStringLiteral("ledrix.db"), QStringLiteral("refused"));
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("old"), QStringLiteral("k")));
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeStatements(QStringLiteral(
            "create trigger refuse before update on `option` begin select raise(abort, 'refused'); end;")));
    });

    EXPECT_FALSE(VQOptionDao::setOptionValue(QStringLiteral("new"), QStringLiteral("k")));
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("k")), QStringLiteral("old"));
    restart();
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("k")), QStringLiteral("old"));
}

TEST_F(OptionTest, ColdCacheLoadsInsideADatabaseBlock)
{
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("v"), QStringLiteral("k")));
    restart();
    QString seen;
    VQDatabase::inDatabase([&](DBConnection&) { seen = VQOptionDao::optionValueForKey(QStringLiteral("k")); });
    EXPECT_EQ(seen, QStringLiteral("v"));
}

TEST(UserDefaultsTest, AbsentValuesAndKeysChangeNothing)
{
    VQUserDefaults::setObject(QStringLiteral("kept"), QStringLiteral("key"), true);
    VQUserDefaults::setObject(QVariant(), QStringLiteral("key"), true);
    VQUserDefaults::setObject(QString(), QStringLiteral("key"), true);
    EXPECT_EQ(VQUserDefaults::objectForKey(QStringLiteral("key")).toString(), QStringLiteral("kept"));
    EXPECT_FALSE(VQUserDefaults::objectForKey(QString()).isValid());
    EXPECT_FALSE(VQUserDefaults::objectForKey(QStringLiteral("missing")).isValid());
}

} // namespace
