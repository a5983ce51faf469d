#include "AccountFixture.h"

#include "account/VQUserDao.h"
#include "core/neighbours/VQUser.h"

namespace {

class StoreAccountsTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQUserDao::createTableWithDB(db)); });
    }

    // As the download binds a cloud row: "id" an exact integer into `_id`.
    static void addRow(qint64 id, const QString& account, const QString& company)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `user` (`_id`, `account`, `password`, `company`, "
                                                        "`vip`, `createdDatetime`, `secondIndustry`) "
                                                        "values (?, ?, 'secret', ?, 2, '2026-01-01 09:00:00', '精品百货')"),
                                         QVariantList{id, account, company}));
        });
    }
};

TEST_F(StoreAccountsTest, CloudIdComesBackExactAndFindsTheRow)
{
    const qint64 id = 9007199254740993LL; // not representable as a double
    addRow(id, QStringLiteral("shop"), QStringLiteral("小店"));
    const auto user = VQUserDao::findById(id);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->_id, id);
    EXPECT_EQ(user->company, QStringLiteral("小店"));
    EXPECT_EQ(user->vip, 2);
    EXPECT_EQ(user->secondIndustry, QStringLiteral("精品百货"));
    EXPECT_EQ(user->createdDatetime, QDateTime(QDate(2026, 1, 1), QTime(9, 0)));
    EXPECT_TRUE(user->password.isNull()) << "the store password stays in the keychain";
    EXPECT_FALSE(VQUserDao::findById(id - 1));
}

TEST_F(StoreAccountsTest, AccountLookupIsExactAndTakesTheFirstRow)
{
    addRow(1, QStringLiteral("shop"), QStringLiteral("first"));
    addRow(2, QStringLiteral("shop"), QStringLiteral("second"));
    addRow(3, QStringLiteral("Shop "), QStringLiteral("other"));
    const auto user = VQUserDao::findByAccount(QStringLiteral("shop"));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->company, QStringLiteral("first"));
    EXPECT_EQ(VQUserDao::findByAccount(QStringLiteral("Shop "))->_id, 3);
    EXPECT_FALSE(VQUserDao::findByAccount(QStringLiteral("SHOP")));
    EXPECT_FALSE(VQUserDao::findByAccount(QStringLiteral(" shop")));
    EXPECT_EQ(VQUserDao::findAll().size(), 3);
}

TEST_F(StoreAccountsTest, SecondCreationAddsNothingAndDeleteAllEmpties)
{
    addRow(1, QStringLiteral("shop"), QStringLiteral("小店"));
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_TRUE(VQUserDao::createTableWithDB(db));
        EXPECT_FALSE(VQUserDao::alterTableWithSecondIndustry(db)) << "the column is there already";
        auto rs = db.executeQuery(QStringLiteral("pragma table_info(`user`)"));
        int columns = 0;
        while (rs && rs->next())
            ++columns;
        EXPECT_EQ(columns, 18);
        EXPECT_TRUE(VQUserDao::deleteAllWithDB(db));
    });
    EXPECT_TRUE(VQUserDao::findAll().isEmpty());
    addRow(4, QStringLiteral("shop"), QStringLiteral("again"));
    EXPECT_EQ(VQUserDao::findByAccount(QStringLiteral("shop"))->_id, 4);
}

} // namespace
