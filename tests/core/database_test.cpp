#include "CoreFixture.h"

#include "core/database/DBQueue.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/database/VQObject.h"
#include "platform/foundation/Folders.h"
#include "support/LogGuard.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <atomic>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace {

using DatabaseTest = CoreTest;

QByteArray fileHeader(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
}

TEST_F(DatabaseTest, FreshStartCreatesAnEncryptedFileThatOnlyTheKeyOpens)
{
    // Reading with a wrong key fails on purpose.
    const testsupport::ExpectedLog expected2(QStringLiteral("ledrix.db"), QStringLiteral("file is encrypted or is not a database"));
    startDatabase(QStringLiteral("create table item(id integer, name text); insert into item values(1, '茶');"));

    const QString path = QDir(platform::Folders::library()).filePath(QStringLiteral("LedRix/encrypt-ledrix.db"));
    EXPECT_EQ(VQDatabase::getEncryptDBPath(), path);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(fileHeader(path).startsWith("SQLite format 3"));

    for (const QString& key : {QStringLiteral("Wrongkey00"), QString()}) {
        DBConnection other(path);
        ASSERT_TRUE(other.open());
        if (!key.isNull()) {
            ASSERT_TRUE(other.setKey(key)); // a wrong key shows only at the first read
        }
        EXPECT_EQ(other.executeQuery(QStringLiteral("select * from item")), nullptr) << key.toStdString();
        EXPECT_EQ(other.lastErrorCode(), 26 /* SQLITE_NOTADB */);
    }

    DBConnection right(path);
    ASSERT_TRUE(right.open());
    ASSERT_TRUE(right.setKey(QStringLiteral("Wextarip52")));
    auto rs = right.executeQuery(QStringLiteral("select name from item where id = ?"), 1);
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->stringForColumn(QStringLiteral("name")), QStringLiteral("茶"));
}

TEST_F(DatabaseTest, KeySettingComesFromTheEnvironment)
{
    // Reading with a wrong key fails on purpose.
    const testsupport::ExpectedLog expected3(QStringLiteral("ledrix.db"), QStringLiteral("file is encrypted or is not a database"));
    qputenv("LEDRIX_DB_KEY", "Otherkey77");
    startDatabase(QStringLiteral("create table item(id integer);"));
    restart();
    qunsetenv("LEDRIX_DB_KEY");

    DBConnection withDefault(VQDatabase::getEncryptDBPath());
    ASSERT_TRUE(withDefault.open());
    ASSERT_TRUE(withDefault.setKey(QStringLiteral("Wextarip52")));
    EXPECT_EQ(withDefault.executeQuery(QStringLiteral("select * from item")), nullptr);

    DBConnection withSetting(VQDatabase::getEncryptDBPath());
    ASSERT_TRUE(withSetting.open());
    ASSERT_TRUE(withSetting.setKey(QStringLiteral("Otherkey77")));
    EXPECT_NE(withSetting.executeQuery(QStringLiteral("select * from item")), nullptr);
}

TEST_F(DatabaseTest, QueueRunsBlocksOneAtATimeFromManyThreads)
{
    // A temporary table lives on the queue's connection only, and needs no disk.
    startDatabase();
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeStatements(QStringLiteral("create temp table counter(value integer); insert into counter values(0);")));
    });

    constexpr int kThreads = 8;
    constexpr int kBlocks = 40;
    std::atomic<int> running{0};
    std::atomic<int> overlaps{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kBlocks; ++i) {
                VQDatabase::inDatabase([&](DBConnection& db) {
                    if (running.fetch_add(1) != 0)
                        overlaps.fetch_add(1);
                    // Read, then write: interleaved blocks would lose updates.
                    const std::optional<std::int64_t> value = db.intForQuery(QStringLiteral("select value from counter"));
                    EXPECT_TRUE(value.has_value());
                    EXPECT_TRUE(db.executeUpdate(QStringLiteral("update counter set value = ?"), value.value_or(0) + 1));
                    running.fetch_sub(1);
                });
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(overlaps.load(), 0);
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_EQ(db.intForQuery(QStringLiteral("select value from counter")), kThreads * kBlocks);
    });
}

TEST_F(DatabaseTest, TransactionRollsBackOnlyWhenTheBlockAsks)
{
    // A failing statement on purpose.
    const testsupport::ExpectedLog expected4(QStringLiteral("ledrix.db"), QStringLiteral("no such table: missing"));
    startDatabase(QStringLiteral("create table item(id integer primary key);"));

    EXPECT_FALSE(VQDatabase::inTransaction([](DBConnection& db, bool& rollback) {
        EXPECT_TRUE(db.executeUpdate(QStringLiteral("insert into item values(?)"), 1));
        rollback = true;
    }));
    // A failure of the statement's own leaves the decision to the block.
    EXPECT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        EXPECT_TRUE(db.executeUpdate(QStringLiteral("insert into item values(?)"), 2));
        EXPECT_FALSE(db.executeUpdate(QStringLiteral("insert into missing values(1)")));
        EXPECT_TRUE(db.executeUpdate(QStringLiteral("insert into item values(?)"), 3));
    }));
    restart();

    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_EQ(fetchStringWithColumnNameQuery(db, QStringLiteral("id"), QStringLiteral("select id from item order by id")),
                  QStringList({QStringLiteral("2"), QStringLiteral("3")}));
        EXPECT_FALSE(db.isInTransaction());
    });
}

TEST_F(DatabaseTest, EachThreadHasItsOwnKeyedConnection)
{
    startDatabase(QStringLiteral("create table item(id integer); insert into item values(5);"));

    DBConnection& mine = VQDatabase::database();
    EXPECT_EQ(&mine, &VQDatabase::database());
    EXPECT_EQ(mine.intForQuery(QStringLiteral("select id from item")), 5);

    DBConnection* theirs = nullptr;
    std::optional<std::int64_t> theirValue;
    std::thread other([&] {
        theirs = &VQDatabase::database();
        theirValue = theirs->intForQuery(QStringLiteral("select id from item"));
    });
    other.join();
    EXPECT_NE(theirs, &mine);
    EXPECT_EQ(theirValue, 5);
}

TEST_F(DatabaseTest, NoPreparedStatementOutlivesAQueuedBlock)
{
    startDatabase(QStringLiteral("create table item(id integer); insert into item values(1);"));

    DBConnection* queueConnection = nullptr;
    VQDatabase::inDatabase([&](DBConnection& db) {
        queueConnection = &db;
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(db.intForQuery(QStringLiteral("select count(*) from item where id > ?"), i).has_value());
        auto open = db.executeQuery(QStringLiteral("select * from item"));
        ASSERT_TRUE(open && open->next());
        EXPECT_GE(db.preparedStatementCount(), 1);
    });
    EXPECT_EQ(queueConnection->preparedStatementCount(), 0);
}

TEST_F(DatabaseTest, DatabaseBlockInsideADatabaseBlockStopsLoudly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    startDatabase();
    EXPECT_DEATH(VQDatabase::inDatabase([](DBConnection&) { VQDatabase::inDatabase([](DBConnection&) {}); }),
                 "would deadlock");
}

// --- row mapping ---

struct ItemRow : VQObject {
    ItemRow(DBResultSet& rs, DBConnection&)
        : id(uidForColumn(rs, QStringLiteral("id")))
        , name(rs.stringForColumn(QStringLiteral("name")))
    {
    }
    std::int64_t id;
    QString name;
};

struct BareRow : VQObject {
    QString untouched = QStringLiteral("default");
};

// Rows with an even id cannot be made.
struct OddRow : VQObject {
    static std::shared_ptr<OddRow> initWithResultSet(DBResultSet& rs, DBConnection&)
    {
        if (rs.intForColumn(QStringLiteral("id")) % 2 == 0)
            return nullptr;
        return std::make_shared<OddRow>();
    }
};

// Reads its children through the connection it is given, with the same SQL
// as its own query: a statement in use must not be reused underneath.
struct TreeRow : VQObject {
    TreeRow(DBResultSet& rs, DBConnection& db)
        : id(rs.intForColumn(QStringLiteral("id")))
        , children(fetchEntity<TreeRow>(db, QStringLiteral("select * from node where parent = ? order by id"), id))
    {
    }
    int id;
    QList<std::shared_ptr<TreeRow>> children;
};

TEST_F(DatabaseTest, RowsAreMadeFromResultRowsInQueryOrder)
{
    // A failing query on purpose.
    const testsupport::ExpectedLog expected5(QStringLiteral("ledrix.db"), QStringLiteral("no such table: missing"));
    startDatabase(QStringLiteral("create table item(id integer, name text);"
                                 "insert into item values(3, 'c'), (1, 'a'), (2, 'b');"
                                 "create table node(id integer, parent integer);"
                                 "insert into node values(1, 0), (2, 1), (3, 1), (4, 2);"));

    for (DBConnection* db : {&VQDatabase::database(), static_cast<DBConnection*>(nullptr)}) {
        auto check = [](DBConnection& conn) {
            const auto items = fetchEntity<ItemRow>(conn, QStringLiteral("select * from item order by id desc"));
            ASSERT_EQ(items.size(), 3);
            EXPECT_EQ(items[0]->id, 3);
            EXPECT_EQ(items[2]->name, QStringLiteral("a"));

            const auto none = fetchEntity<ItemRow>(conn, QStringLiteral("select * from item where id > ?"), 10);
            EXPECT_TRUE(none.isEmpty());
            EXPECT_FALSE(none.failed);
            const auto missing = fetchEntity<ItemRow>(conn, QStringLiteral("select * from missing"));
            EXPECT_TRUE(missing.isEmpty());
            EXPECT_TRUE(missing.failed);

            const auto bare = fetchEntity<BareRow>(conn, QStringLiteral("select * from item"));
            ASSERT_EQ(bare.size(), 3);
            EXPECT_EQ(bare[0]->untouched, QStringLiteral("default"));

            EXPECT_EQ(fetchEntity<OddRow>(conn, QStringLiteral("select * from item")).size(), 2);

            const auto roots = fetchEntity<TreeRow>(conn, QStringLiteral("select * from node where parent = ? order by id"),
                                                    QVariantList{0});
            ASSERT_EQ(roots.size(), 1);
            ASSERT_EQ(roots[0]->children.size(), 2);
            EXPECT_EQ(roots[0]->children[0]->children.size(), 1);
        };
        if (db)
            check(*db); // per-thread connection: statements cached
        else
            VQDatabase::inDatabase(check); // queue connection
    }
}

TEST_F(DatabaseTest, DictionariesAndColumnTextsKeepNullApartFromEmpty)
{
    startDatabase(QStringLiteral("create table item(id integer, name text, price real, data blob);"));
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into item values(?, ?, ?, ?)"), 1, QString(), 2.5,
                                     QByteArray("\x01\x02", 2)));
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into item values(?, ?, ?, ?)"), 2, QStringLiteral(""),
                                     std::optional<double>(), QByteArray()));

        const auto rows = fetchEntityForResultDictionary(db, QStringLiteral("select id, name as label, price, data from item order by id"));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].value(QStringLiteral("id")).toLongLong(), 1);
        EXPECT_TRUE(rows[0].value(QStringLiteral("label")).isNull());
        EXPECT_EQ(rows[0].value(QStringLiteral("price")).toDouble(), 2.5);
        EXPECT_EQ(rows[0].value(QStringLiteral("data")).toByteArray(), QByteArray("\x01\x02", 2));
        EXPECT_EQ(rows[1].value(QStringLiteral("label")).toString(), QStringLiteral(""));
        EXPECT_FALSE(rows[1].value(QStringLiteral("label")).isNull());
        EXPECT_TRUE(rows[1].contains(QStringLiteral("price")));
        EXPECT_TRUE(rows[1].value(QStringLiteral("price")).isNull());

        EXPECT_EQ(fetchStringWithColumnNameQuery(db, QStringLiteral("name"), QStringLiteral("select name from item order by id")),
                  QStringList({QStringLiteral("")}));
    });
}

TEST_F(DatabaseTest, IdentifierColumnsReadEveryDigit)
{
    startDatabase(QStringLiteral("create table item(t text, n integer);"));
    const struct {
        QVariant stored;
        std::int64_t expected;
    } cases[] = {
        {QStringLiteral("123456789012345678"), 123456789012345678LL},
        {QStringLiteral("  42abc"), 42},
        {QStringLiteral("-17"), -17},
        {QStringLiteral("abc"), 0},
        {QStringLiteral(""), 0},
        {QVariant(), 0},
        {QStringLiteral("99999999999999999999"), std::numeric_limits<std::int64_t>::max()},
        {QStringLiteral("-99999999999999999999"), std::numeric_limits<std::int64_t>::min()},
        {QStringLiteral("-9223372036854775808"), std::numeric_limits<std::int64_t>::min()},
        {QVariant::fromValue<qint64>(9007199254740993LL), 9007199254740993LL},
    };
    EXPECT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        for (const auto& c : cases) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from item")));
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into item values(?, ?)"), c.stored, c.stored));
            auto rs = db.executeQuery(QStringLiteral("select * from item"));
            ASSERT_TRUE(rs && rs->next());
            EXPECT_EQ(uidForColumn(*rs, QStringLiteral("t")), c.expected) << c.stored.toString().toStdString();
            EXPECT_EQ(uidForColumn(*rs, QStringLiteral("missing")), 0);
        }
    }));
}

TEST_F(DatabaseTest, AmountColumnsReadAsExactDecimalsNeverNaN)
{
    startDatabase(QStringLiteral("create table item(v);"));
    using platform::Decimal;
    const struct {
        QVariant stored;
        Decimal expected;
    } cases[] = {
        {QStringLiteral("12.50"), Decimal::fromString(std::string_view("12.5"))},
        {QStringLiteral("-0.01"), Decimal::fromString(std::string_view("-0.01"))},
        {QStringLiteral("1e3"), Decimal(1000)},
        {0.1, Decimal::fromString(std::string_view("0.1"))},
        {QStringLiteral("abc"), Decimal()},
        {QStringLiteral(""), Decimal()},
        {QVariant(), Decimal()},
    };
    EXPECT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        for (const auto& c : cases) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from item")));
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into item values(?)"), c.stored));
            auto rs = db.executeQuery(QStringLiteral("select v from item"));
            ASSERT_TRUE(rs && rs->next());
            const Decimal value = decimalForColumn(*rs, QStringLiteral("v"));
            EXPECT_FALSE(value.isNaN());
            EXPECT_EQ(value, c.expected) << c.stored.toString().toStdString() << " -> " << value.toStdString();
        }
    }));
}

TEST(VQObjectTest, VerifyObjectRejectsOnlyAbsentNullAndTheTextNull)
{
    const struct {
        QVariant value;
        bool usable;
    } cases[] = {
        {QVariant(), false},
        {QVariant::fromValue(nullptr), false},
        {QVariant(QJsonValue(QJsonValue::Null)), false},
        {QStringLiteral("null"), false},
        {QStringLiteral("NULL"), true},
        {QStringLiteral(""), true},
        {QStringLiteral("0"), true},
        {0, true},
        {QVariant(QJsonValue(0)), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQObject::verifyObject(c.value), c.usable) << c.value.typeName();
    EXPECT_FALSE(VQObject::verifyObject(QJsonObject().value(QStringLiteral("absent"))));
    EXPECT_EQ(VQObject().description(), QStringLiteral("{}"));
}

} // namespace
