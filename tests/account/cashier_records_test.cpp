#include "AccountFixture.h"

#include "account/VQCashier.h"
#include "account/VQCashierDao.h"
#include "account/VQNCashierExtDao.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QJsonDocument>

namespace {

using CashierRecordsTest = AccountTest;

TEST_F(CashierRecordsTest, OnlyCashiersInUseAreFoundAndJobNumbersMatchExactly)
{
    seed(cashierJson(1, QStringLiteral("a01"), QStringLiteral("pw")));
    seed(cashierJson(2, QStringLiteral("002"), QStringLiteral("pw"), false)); // disabled by the cloud
    seed(cashierJson(3, QStringLiteral("003"), QStringLiteral("pw")));
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQCashierDao::virtualDeleteByUid(3, db)); });

    const auto all = VQCashierDao::findAll();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all.first()->uid, 1);

    ASSERT_TRUE(VQCashierDao::findByCode(QStringLiteral("a01")));
    EXPECT_FALSE(VQCashierDao::findByCode(QStringLiteral("A01")));
    EXPECT_FALSE(VQCashierDao::findByCode(QStringLiteral("a01 ")));
    EXPECT_FALSE(VQCashierDao::findByCode(QString()));
    EXPECT_FALSE(VQCashierDao::findByCode(QStringLiteral("")));

    for (const std::int64_t uid : {2, 3}) {
        SCOPED_TRACE(uid);
        EXPECT_FALSE(VQCashierDao::findByUid(uid));
        EXPECT_FALSE(VQCashierDao::findByCode(QStringLiteral("00%1").arg(uid)));
        ASSERT_TRUE(VQCashierDao::findByUidWithoutEnable(uid));
    }
    // Deleted here (-1) still reads as enabled; disabled by the cloud (0) does not.
    EXPECT_TRUE(VQCashierDao::findByUidWithoutEnable(3)->enabled);
    EXPECT_FALSE(VQCashierDao::findByUidWithoutEnable(2)->enabled);
}

TEST_F(CashierRecordsTest, SavingAnExistingUidReplacesEveryFieldButKeepsTheUserId)
{
    const std::int64_t uid = 9007199254740993; // not exact as a double
    seed(cashierJson(uid, QStringLiteral("1001"), QStringLiteral("old")));
    VQDatabase::inDatabase([&](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("update `cashier` set `user_id`=? where `uid`=?"),
                                     QStringLiteral("77"), QString::number(uid)));
    });

    seed(QJsonObject{{QStringLiteral("uid"), static_cast<qint64>(uid)},
                     {QStringLiteral("jobNumber"), QStringLiteral("1002")},
                     {QStringLiteral("name"), QStringLiteral("新名")},
                     {QStringLiteral("password"), QStringLiteral("new")},
                     {QStringLiteral("authFrontend"), false},
                     {QStringLiteral("authBackend"), true},
                     {QStringLiteral("enable"), true},
                     {QStringLiteral("userId"), 5}}); // not one of the keys this save takes

    const auto cashier = VQCashierDao::findByUid(uid);
    ASSERT_TRUE(cashier);
    EXPECT_EQ(cashier->uid, uid);
    EXPECT_EQ(cashier->code, QStringLiteral("1002"));
    EXPECT_EQ(cashier->name, QStringLiteral("新名"));
    EXPECT_EQ(cashier->password, QStringLiteral("new"));
    EXPECT_FALSE(cashier->authFrontend);
    EXPECT_TRUE(cashier->authBackend);
    EXPECT_FALSE(VQCashierDao::findByCode(QStringLiteral("1001")));
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntityForResultDictionary(db, QStringLiteral("select count(1) as n, `user_id` from `cashier`"));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().value(QStringLiteral("n")).toInt(), 1);
        EXPECT_EQ(rows.first().value(QStringLiteral("user_id")).toString(), QStringLiteral("77"));
    });
}

TEST_F(CashierRecordsTest, ARecordWithoutAUidIsRefusedAndAMissingKeyStoresNull)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_FALSE(VQCashierDao::saveJsonData(QJsonObject{{QStringLiteral("jobNumber"), QStringLiteral("9")}}, db));
        // Without "enable" the row is stored with NULL, which no finder takes for "in use".
        EXPECT_TRUE(VQCashierDao::saveJsonData(
            QJsonObject{{QStringLiteral("uid"), 8}, {QStringLiteral("jobNumber"), QStringLiteral("8")}}, db));
    });
    EXPECT_TRUE(VQCashierDao::findAll().isEmpty());
    const auto stored = VQCashierDao::findByUidWithoutEnable(8);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->password.isNull());
    EXPECT_FALSE(stored->passwordMatches(QString())); // a row without a password admits nobody
}

TEST_F(CashierRecordsTest, TheTextAndJsonFormsNeverShowThePassword)
{
    seed(cashierJson(42, QStringLiteral("1001"), QStringLiteral("s3cret-pw")));
    const auto cashier = VQCashierDao::findByCode(QStringLiteral("1001"));
    ASSERT_TRUE(cashier);
    const QJsonObject json = cashier->toJsonObject();
    EXPECT_EQ(json.value(QStringLiteral("uid")).toInteger(), 42);
    EXPECT_EQ(json.value(QStringLiteral("jobNumber")).toString(), QStringLiteral("1001"));
    EXPECT_EQ(json.value(QStringLiteral("authFrontend")).toInt(), 1);
    EXPECT_EQ(json.value(QStringLiteral("authBackend")).toInt(), 0);
    EXPECT_EQ(json.value(QStringLiteral("enable")).toInt(), 1);
    EXPECT_EQ(json.value(QStringLiteral("createdDatetime")).toString(), QStringLiteral("1970-01-01 00:00:00"));
    EXPECT_FALSE(json.contains(QStringLiteral("password")));
    EXPECT_FALSE(cashier->description().contains(QStringLiteral("s3cret-pw")));
}

TEST_F(CashierRecordsTest, PasswordsMatchOnlyExactly)
{
    VQCashier cashier;
    cashier.password = QStringLiteral("Abc123");
    EXPECT_TRUE(cashier.passwordMatches(QStringLiteral("Abc123")));
    for (const char* typed : {"abc123", "Abc123 ", " Abc123", "Abc12", "", "Abc1234"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(cashier.passwordMatches(QString::fromUtf8(typed)));
    }
}

TEST_F(CashierRecordsTest, ExtensionRowsGiveTheFirstRowsLimitsOrNone)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `cashier_ext`(`id`,`cashierUid`,`lowestDiscount`,"
                                                    "`employeeRoleUid`,`lowestDiscountPrice`) values(?,?,?,?,?)"),
                                     QStringLiteral("1"), QStringLiteral("9007199254740993"), QStringLiteral("85.5"),
                                     QStringLiteral("r1"), nullptr));
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `cashier_ext`(`id`,`cashierUid`,`lowestDiscount`,"
                                                    "`lowestDiscountPrice`) values(?,?,?,?)"),
                                     QStringLiteral("2"), QStringLiteral("9007199254740993"), QStringLiteral("50"),
                                     QStringLiteral("10")));
    });
    const auto ext = VQNCashierExtDao::findByCashierUid(9007199254740993);
    ASSERT_TRUE(ext);
    EXPECT_EQ(ext->_id, 1);
    ASSERT_TRUE(ext->lowestDiscount.has_value());
    EXPECT_EQ(*ext->lowestDiscount, platform::Decimal::fromString(QStringLiteral("85.5")));
    EXPECT_FALSE(ext->lowestDiscountPrice.has_value());
    EXPECT_EQ(ext->employeeRoleUid, QStringLiteral("r1"));
    EXPECT_EQ(VQNCashierExtDao::findAll().size(), 2);
    EXPECT_FALSE(VQNCashierExtDao::findByCashierUid(9007199254740992));
}

} // namespace
