#include "CoreFixture.h"

#include "core/database/VQDatabaseHelpers.h"
#include "platform/foundation/Folders.h"
#include "support/TestHome.h"
#include "support/LogGuard.h"

#include <QDir>
#include <QFile>

namespace {

using MigrationTest = CoreTest;

const QString kKey = QStringLiteral("Wextarip52");

// Makes a database file outside the application's own connections.
void makeDatabase(const QString& path, const QString& key, const QString& script)
{
    DBConnection db(path);
    ASSERT_TRUE(db.open());
    if (!key.isNull()) {
        ASSERT_TRUE(db.setKey(key));
    }
    ASSERT_TRUE(db.executeStatements(script));
}

QStringList readNames(const QString& path, const QString& key)
{
    DBConnection db(path);
    if (!db.open() || !db.setKey(key))
        return {};
    return fetchStringWithColumnNameQuery(db, QStringLiteral("name"), QStringLiteral("select name from item order by id"));
}

TEST_F(MigrationTest, PlainOldDatabaseIsExportedWithEveryRow)
{
    makeDatabase(VQDatabase::getOldDBPath(), QString(),
                 QStringLiteral("create table item(id integer primary key, name text, data blob);"
                                "create index item_name on item(name);"
                                "insert into item values(1, '拿铁', x'00ff'), (2, NULL, NULL), (3, '', x'');"));

    VQDBManager::initDB();

    const QString current = VQDatabase::getEncryptDBPath();
    EXPECT_FALSE(QFile::exists(VQDatabase::getOldDBPath()));
    EXPECT_FALSE(QFile::exists(VQDatabase::getOldEncryptDBPath()));
    ASSERT_TRUE(QFile::exists(current));
    VQDatabase::inDatabase([](DBConnection& db) {
        const auto rows = fetchEntityForResultDictionary(db, QStringLiteral("select * from item order by id"));
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].value(QStringLiteral("name")).toString(), QStringLiteral("拿铁"));
        EXPECT_EQ(rows[0].value(QStringLiteral("data")).toByteArray(), QByteArray("\x00\xff", 2));
        EXPECT_TRUE(rows[1].value(QStringLiteral("name")).isNull());
        EXPECT_EQ(rows[2].value(QStringLiteral("name")).toString(), QStringLiteral(""));
        EXPECT_EQ(db.intForQuery(QStringLiteral("select count(*) from sqlite_master where name = ?"), "item_name"), 1);
    });
}

// Paths and key reach SQLCipher as bound values, so quotes in them are data.
TEST_F(MigrationTest, ExportTakesPathsAndKeysWithQuotes)
{
    const QString home = QDir(testsupport::testHome()).filePath(QStringLiteral("it's home"));
    qputenv("LEDRIX_HOME", home.toLocal8Bit());
    qputenv("LEDRIX_DB_KEY", "Wext'rip52");
    restart();
    makeDatabase(VQDatabase::getOldDBPath(), QString(),
                 QStringLiteral("create table item(id integer, name text); insert into item values(1, 'a');"));

    VQDBManager::initDB();

    EXPECT_TRUE(VQDatabase::getEncryptDBPath().startsWith(home));
    EXPECT_EQ(readNames(VQDatabase::getEncryptDBPath(), QStringLiteral("Wext'rip52")), QStringList{QStringLiteral("a")});
    qunsetenv("LEDRIX_DB_KEY");
}

TEST_F(MigrationTest, OldEncryptedFileIsMoved)
{
    makeDatabase(VQDatabase::getOldEncryptDBPath(), kKey,
                 QStringLiteral("create table item(id integer, name text); insert into item values(1, 'old');"));

    VQDBManager::initDB();

    EXPECT_FALSE(QFile::exists(VQDatabase::getOldEncryptDBPath()));
    EXPECT_EQ(readNames(VQDatabase::getEncryptDBPath(), kKey), QStringList{QStringLiteral("old")});
}

TEST_F(MigrationTest, CurrentDatabaseIsNeverOverwritten)
{
    makeDatabase(VQDatabase::getEncryptDBPath(), kKey,
                 QStringLiteral("create table item(id integer, name text); insert into item values(1, 'current');"));
    makeDatabase(VQDatabase::getOldEncryptDBPath(), kKey,
                 QStringLiteral("create table item(id integer, name text); insert into item values(1, 'old');"));

    VQDBManager::initDB();
    VQDBManager::initDB();

    EXPECT_EQ(readNames(VQDatabase::getEncryptDBPath(), kKey), QStringList{QStringLiteral("current")});
    // Its data never reached the current database: it stays for another attempt.
    EXPECT_EQ(readNames(VQDatabase::getOldEncryptDBPath(), kKey), QStringList{QStringLiteral("old")});
}

TEST_F(MigrationTest, FailedExportKeepsThePlainFileAndLeavesNoPartialTarget)
{
    // The export fails on purpose.
    const testsupport::ExpectedLog expected6(QStringLiteral("ledrix.db"), QStringLiteral("file is encrypted or is not a database"));
    {
        QFile garbage(VQDatabase::getOldDBPath());
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
    }

    VQDBManager::initDB();

    EXPECT_TRUE(QFile::exists(VQDatabase::getOldDBPath()));
    EXPECT_EQ(QDir(platform::Folders::caches()).entryList(QDir::Files), QStringList{QStringLiteral("ledrix.db")});
    EXPECT_FALSE(QFile::exists(VQDatabase::getEncryptDBPath()));
    EXPECT_TRUE(QDir(VQDatabase::getLedRixPath()).exists());
}

TEST_F(MigrationTest, CompatibilityUpdateEmptiesCommissionTablesOnlyWithoutTheUidColumn)
{
    for (const bool hasUid : {true, false}) {
        startDatabase(QStringLiteral("drop table if exists VQGuiderCommission; drop table if exists VQSchemeCommission;"
                                     "drop table if exists VQCommissionForManual;"
                                     "create table VQGuiderCommission(id integer%1);"
                                     "create table VQSchemeCommission(id integer); create table VQCommissionForManual(id integer);"
                                     "insert into VQGuiderCommission(id) values(1); insert into VQSchemeCommission values(1);"
                                     "insert into VQCommissionForManual values(1);")
                          .arg(hasUid ? QStringLiteral(", _uid text") : QString()));

        VQDBManager::compatibleWithOldVersion();

        VQDatabase::inDatabase([&](DBConnection& db) {
            const int expected = hasUid ? 1 : 0;
            for (const char* table : {"VQGuiderCommission", "VQSchemeCommission", "VQCommissionForManual"})
                EXPECT_EQ(db.intForQuery(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))), expected)
                    << table << " hasUid=" << hasUid;
        });
    }
}

TEST_F(MigrationTest, StatementListsRunInOrderAndIgnoreFailures)
{
    // A failing statement on purpose.
    const testsupport::ExpectedLog expected7(QStringLiteral("ledrix.db"), QStringLiteral("no such table: missing"));
    startDatabase(QStringLiteral("create table item(id integer);"));
    const QStringList sqls = {QStringLiteral("insert into item values(?)"), QStringLiteral("insert into missing values(?)"),
                              QStringLiteral("insert into item values(?)")};

    EXPECT_FALSE(VQDBManager::executeUpdateUseTransaction(sqls, {{1}, {2}}));
    VQDatabase::inDatabase([](DBConnection& db) { EXPECT_EQ(db.intForQuery(QStringLiteral("select count(*) from item")), 0); });

    EXPECT_TRUE(VQDBManager::executeUpdateUseTransaction(sqls, {{1}, {2}, {3}}));
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_EQ(fetchStringWithColumnNameQuery(db, QStringLiteral("id"), QStringLiteral("select id from item order by id")),
                  QStringList({QStringLiteral("1"), QStringLiteral("3")}));
        EXPECT_TRUE(VQDBManager::tableExists(QStringLiteral("ITEM"), db));
        EXPECT_FALSE(VQDBManager::tableExists(QStringLiteral("missing"), db));
    });
}

TEST_F(MigrationTest, PruningDeletesOnlyOldTransferRecords)
{
    const QString old = QDateTime::currentDateTime().addDays(-31).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString recent = QDateTime::currentDateTime().addDays(-29).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    startDatabase(QStringLiteral("create table sync(id integer, sync_type integer, datetime text);"));
    VQDatabase::inDatabase([&](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into sync values(1, 12, ?), (2, 14, ?), (3, 13, ?), (4, 1, ?)"),
                                     old, old, recent, old));
    });

    VQDBManager::deleteAllocationByBeforeOneMonth();

    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_EQ(fetchStringWithColumnNameQuery(db, QStringLiteral("id"), QStringLiteral("select id from sync order by id")),
                  QStringList({QStringLiteral("3"), QStringLiteral("4")}));
    });
}

} // namespace
