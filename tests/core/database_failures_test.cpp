// The database file failing under the application: full, locked, damaged,
// unreadable. Every case uses the real encrypted file; the failures are real
// ones SQLite reports.
#include "CoreFixture.h"
#include "FormListener.h"

#include "api/VQAPIDispatcher.h"
#include "api/VQAPISettings.h"
#include "api/VQNUploadDB.h"
#include "core/database/DatabaseAlerts.h"
#include "core/options/VQAppContext.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserConfigDao.h"
#include "core/options/VQUserOptionDao.h"
#include "platform/foundation/UserDefaults.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/LogGuard.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

#include <atomic>
#include <optional>

namespace databasefailurestest {

using coretest::FormListener;
using testsupport::ScriptedPrompts;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Warnings and criticals of our own categories, collected while one lives.
class OwnWarnings {
public:
    OwnWarnings()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("ledrix.*.warning=true"));
        {
            QMutexLocker lock(&mutex());
            collected().clear();
        }
        previous_ = qInstallMessageHandler(&collect);
    }
    ~OwnWarnings() { qInstallMessageHandler(previous_); }
    OwnWarnings(const OwnWarnings&) = delete;
    OwnWarnings& operator=(const OwnWarnings&) = delete;

    static QStringList take()
    {
        QMutexLocker lock(&mutex());
        QStringList all = collected();
        collected().clear();
        return all;
    }

private:
    static QMutex& mutex()
    {
        static QMutex instance;
        return instance;
    }
    static QStringList& collected()
    {
        static QStringList instance;
        return instance;
    }
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtDebugMsg || type == QtInfoMsg || !context.category
            || !QByteArray(context.category).startsWith("ledrix"))
            return;
        QMutexLocker lock(&mutex());
        collected().append(message);
    }

    QtMessageHandler previous_ = nullptr;
};

class DatabaseFailureTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        prompts = ScriptedPrompts::install();
        // Every failure here is provoked on purpose.
        expected = std::make_unique<testsupport::ExpectedLog>(QStringLiteral("ledrix.db"));
    }
    void TearDown() override
    {
        expected.reset();
        platform::Prompts::install(nullptr);
        qunsetenv("LEDRIX_DB_KEY");
        CoreTest::TearDown();
    }

    // The queue's connection may not grow the file any more: a write that
    // needs more pages than the few free ones fails with "database or disk is
    // full".
    static void fillDisk(bool full = true)
    {
        VQDatabase::inDatabase([full](DBConnection& db) {
            const std::optional<std::int64_t> pages = db.intForQuery(QStringLiteral("pragma page_count"));
            ASSERT_TRUE(pages.has_value());
            ASSERT_LE(db.intForQuery(QStringLiteral("pragma freelist_count")).value_or(99), 2);
            const std::int64_t limit = full ? *pages : 1'000'000;
            ASSERT_EQ(db.intForQuery(QStringLiteral("pragma max_page_count = %1").arg(limit)), limit);
        });
    }

    static QStringList ids(const QString& table)
    {
        QStringList values;
        VQDatabase::inDatabase([&](DBConnection& db) {
            const auto read = fetchStringWithColumnNameQuery(
                db, QStringLiteral("id"), QStringLiteral("select id from `%1` order by id").arg(table));
            EXPECT_FALSE(read.failed);
            values = read;
        });
        return values;
    }

    int alertCount() const { return static_cast<int>(prompts->requests(ScriptedPrompts::Kind::Alert).size()); }

    std::shared_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<testsupport::ExpectedLog> expected;
};

// --- a full disk ---

TEST_F(DatabaseFailureTest, FullDiskRollsTheWholeBatchBackAndSaysSo)
{
    startDatabase(QStringLiteral("create table sale(id integer primary key, note blob); insert into sale values(1, x'00');"));
    fillDisk();

    const bool committed = VQDatabase::inTransaction([](DBConnection& db, bool&) {
        EXPECT_TRUE(db.executeUpdate(QStringLiteral("insert into sale values(2, x'01')"))); // fits its page
        EXPECT_FALSE(db.executeUpdate(QStringLiteral("insert into sale values(3, zeroblob(20000))")));
        // A block that goes on regardless must not land anything one statement at a time.
        EXPECT_FALSE(db.executeUpdate(QStringLiteral("insert into sale values(4, x'02')")));
        EXPECT_TRUE(db.isTransactionBroken());
    });

    EXPECT_FALSE(committed);
    EXPECT_EQ(ids(QStringLiteral("sale")), QStringList{QStringLiteral("1")});
    VQDatabase::inDatabase([](DBConnection& db) { EXPECT_FALSE(db.isInTransaction()); });

    // With room again the same connection commits as before.
    fillDisk(false);
    EXPECT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        EXPECT_TRUE(db.executeUpdate(QStringLiteral("insert into sale values(3, zeroblob(20000))")));
    }));
    EXPECT_EQ(ids(QStringLiteral("sale")), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
}

TEST_F(DatabaseFailureTest, FullDiskOptionAndContextWritesReportTheFailureAndKeepTheOldValue)
{
    startDatabase();
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQOptionDao::createTableWithDB(db)); });
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("old"), QStringLiteral("k")));
    ASSERT_TRUE(VQAppContext::setUsername(QStringLiteral("store")).wait());
    fillDisk();
    const QString big(20000, QLatin1Char('x')); // needs pages the disk no longer has

    EXPECT_FALSE(VQOptionDao::setOptionValue(big, QStringLiteral("k")));
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("k")), QStringLiteral("old"));

    EXPECT_FALSE(VQAppContext::setUsername(big).wait());
    EXPECT_FALSE(VQAppContext::setUserid(big).wait());
    EXPECT_EQ(VQAppContext::getUsername(), QStringLiteral("store"));
    EXPECT_TRUE(VQAppContext::getUserid().isNull());

    restart();
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("k")), QStringLiteral("old"));
    EXPECT_EQ(VQAppContext::getUsername(), QStringLiteral("store"));
}

// --- read errors are not empty data ---

TEST_F(DatabaseFailureTest, LockedDatabaseReadsAsAnErrorNotAsNothing)
{
    startDatabase(QStringLiteral("create table item(id integer); insert into item values(1), (2);"));
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQOptionDao::createTableWithDB(db));
        ASSERT_TRUE(VQUserConfigDao::createTableWithDB(db));
        ASSERT_TRUE(db.executeUpdate(
            QStringLiteral("insert into `user_config` (`configTypeNumber`, `configValue`) values (77, '1')")));
    });
    VQUserConfigAssist::clearCache();
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("v"), QStringLiteral("k")));
    ASSERT_TRUE(VQAppContext::setUsername(QStringLiteral("store")).wait());
    VQAppContext::resetForTesting();
    VQOptionDao::resetForTesting(); // cold caches, as after a restart; the queue stays open

    // Another connection holds the file (it retries for 2 s, then gives up).
    DBConnection holder(VQDatabase::getEncryptDBPath());
    ASSERT_TRUE(holder.open());
    ASSERT_TRUE(VQDatabase::applyKey(holder));
    ASSERT_TRUE(holder.beginTransaction());

    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_EQ(db.intForQuery(QStringLiteral("select count(*) from item")), std::nullopt);
        EXPECT_TRUE(fetchStringWithColumnNameQuery(db, QStringLiteral("id"), QStringLiteral("select id from item")).failed);
    });
    // Nothing is known, and nothing read as "absent" is written back.
    EXPECT_TRUE(VQAppContext::getUsername().isNull());
    EXPECT_FALSE(VQUserConfigAssist::sharedInstance().isConfigValueTrue(77));

    ASSERT_TRUE(holder.rollback());
    holder.close();

    // The failed reads were not kept as empty: the stored values come back.
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_EQ(VQAppContext::getUsername(), QStringLiteral("store"));
    EXPECT_TRUE(VQUserConfigAssist::sharedInstance().isConfigValueTrue(77));
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_EQ(db.intForQuery(QStringLiteral("select count(*) from item")), 2);
        EXPECT_EQ(db.intForQuery(QStringLiteral("select count(*) from item where id > 5")), 0);
        EXPECT_EQ(db.intForQuery(QStringLiteral("select count(*) from `option` where `key` = 'vq_receipt_count'")), 1);
    });
}

class DamagedDatabaseTest : public DatabaseFailureTest {
protected:
    void SetUp() override
    {
        DatabaseFailureTest::SetUp();
        VQAPISettings::setOverride(QStringLiteral("LEDRIX_STORE_API_URL"), listener.baseUrl());
        VQAPIDispatcher::resetForTesting();
        platform::UserDefaults::standard().set(QStringLiteral("marker_key"), QStringLiteral("marker_value"));
        DatabaseAlerts::setSendToSupportHook([] { VQNUploadDB::uploadDB(); }); // as the application does
    }
    void TearDown() override
    {
        DatabaseAlerts::setSendToSupportHook(nullptr);
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQNUploadDB::isUploading(); }));
        VQAPISettings::clearOverrides();
        VQAPIDispatcher::resetForTesting();
        DatabaseFailureTest::TearDown();
    }

    // Overwrites one page in the middle of the file with garbage; answers the
    // file's bytes afterwards.
    static QByteArray damageMiddlePage()
    {
        const QString path = VQDatabase::getEncryptDBPath();
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return {};
        constexpr qint64 kPageSize = 1024; // the file format's page size
        const qint64 middle = file.size() / kPageSize / 2 * kPageSize;
        file.seek(middle);
        file.write(QByteArray(kPageSize, '\x5a'));
        file.close();
        return readFile(path);
    }

    FormListener listener;
};

TEST_F(DamagedDatabaseTest, DamageIsToldOnceWithTheOfferToSendItAndTheFileIsKept)
{
    startDatabase(QStringLiteral("create table other(id integer); insert into other values(7);"
                                 "create table item(id integer, note text);"));
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQOptionDao::createTableWithDB(db)); });
    VQAppContext::getUsername(); // the first start's defaults are written before the damage
    ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        for (int id = 1; id <= 2000; ++id)
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into item values(?, ?)"), id, QString(100, QLatin1Char('n'))));
    }));
    restart();
    const QByteArray damaged = damageMiddlePage();
    ASSERT_FALSE(damaged.isEmpty());
    prompts->answerAlert(0); // "send it to support"

    VQDatabase::inDatabase([](DBConnection& db) {
        const auto rows = fetchEntityForResultDictionary(db, QStringLiteral("select * from item"));
        EXPECT_TRUE(rows.failed);
        EXPECT_EQ(db.intForQuery(QStringLiteral("select count(*) from item")), std::nullopt);
        // The rest of the file still reads.
        EXPECT_EQ(db.intForQuery(QStringLiteral("select id from other")), 7);
    });
    EXPECT_EQ(VQDatabase::database().intForQuery(QStringLiteral("select sum(id) from item")), std::nullopt);

    const auto alerts = prompts->requests(ScriptedPrompts::Kind::Alert);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().buttons.value(0), QStringLiteral("发送给客服"));

    // The offer sends the file as it is, damaged page included.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !listener.uploads(QStringLiteral("clientDB")).isEmpty(); }, 10000));
    const FormListener::Request upload = listener.uploads(QStringLiteral("clientDB")).first();
    ASSERT_NE(upload.filePart(), nullptr);
    EXPECT_EQ(upload.filePart()->content, damaged);
    EXPECT_EQ(readFile(VQDatabase::getEncryptDBPath()), damaged);
    EXPECT_EQ(alertCount(), 1);
}

// --- a file that cannot be opened ---

TEST_F(DatabaseFailureTest, AFolderInPlaceOfTheFileIsToldAndRetriedNeverReplaced)
{
    VQDBManager::initDB();
    const QString path = VQDatabase::getEncryptDBPath();
    ASSERT_TRUE(QDir().mkpath(path)); // unreadable for root too
    prompts->answerAlert(0); // retry

    EXPECT_FALSE(VQDatabase::database().isOpen());
    bool ran = false;
    VQDatabase::inDatabase([&](DBConnection&) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_FALSE(VQDatabase::inTransaction([](DBConnection&, bool&) {}));
    EXPECT_EQ(alertCount(), 1); // told once while it shows
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(prompts->requests(ScriptedPrompts::Kind::Alert).first().buttons,
              (QStringList{QStringLiteral("重试"), QStringLiteral("退出")}));

    // The person clears the problem; the retry opens the database.
    ASSERT_TRUE(QDir().rmdir(path));
    ASSERT_TRUE(testsupport::waitUntil([&] { return QFileInfo(path).isFile(); }, 10000));
    QThreadPool::globalInstance()->waitForDone(); // the retry has finished
    EXPECT_TRUE(VQDatabase::inTransaction(
        [](DBConnection& db, bool&) { EXPECT_TRUE(db.executeStatements(QStringLiteral("create table item(id integer)"))); }));
    EXPECT_TRUE(VQDatabase::database().isOpen());
    EXPECT_EQ(alertCount(), 1);
}

TEST_F(DatabaseFailureTest, AWrongKeyIsToldUntilThePersonQuitsThroughTheHook)
{
    startDatabase(QStringLiteral("create table item(id integer); insert into item values(1);"));
    restart();
    const QByteArray before = readFile(VQDatabase::getEncryptDBPath());
    qputenv("LEDRIX_DB_KEY", "Wrongkey00");
    std::atomic<int> quits{0};
    VQDatabase::setQuitHook([&quits] { ++quits; });
    prompts->answerAlert(0); // retry: the key is still wrong
    prompts->answerAlert(1); // quit

    bool ran = false;
    VQDatabase::inDatabase([&](DBConnection&) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(VQDatabase::database().intForQuery(QStringLiteral("select count(*) from item")), std::nullopt);

    ASSERT_TRUE(testsupport::waitUntil([&] { return quits.load() == 1; }, 10000));
    EXPECT_EQ(alertCount(), 2);
    EXPECT_EQ(readFile(VQDatabase::getEncryptDBPath()), before);
}

// --- expected failures stay quiet ---

TEST_F(DatabaseFailureTest, StepsThatFailOnEveryStartLogQuietlyRealFailuresStillWarn)
{
    startDatabase(QStringLiteral("create table item(id integer);"));
    OwnWarnings warnings;

    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQUserOptionDao::createTableWithDB(db));
        ASSERT_TRUE(VQUserOptionDao::createTableWithDB(db)); // every column addition fails now
    });
    VQDBManager::compatibleWithOldVersion();     // tables of later downloads are missing
    VQDBManager::deleteAllocationByBeforeOneMonth();
    EXPECT_TRUE(VQDBManager::deleteAllTablesWithLogoff(true));
    EXPECT_EQ(OwnWarnings::take(), QStringList());

    // A failure of the file is a warning even where statement failures are expected.
    fillDisk();
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_FALSE(VQDBUpdateManager::alterTableWithSQL(
            QStringLiteral("create table big as select zeroblob(20000) as data"), db));
    });
    const QStringList logged = OwnWarnings::take();
    ASSERT_EQ(logged.size(), 1) << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(logged.first().contains(QStringLiteral("database or disk is full")));
}

} // namespace databasefailurestest
