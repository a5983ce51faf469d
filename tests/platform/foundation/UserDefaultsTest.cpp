#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/Folders.h"

#include "support/TestHome.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using platform::UserDefaults;

namespace {

// Everything a caller can read back for one key.
struct Reading {
    bool contains;
    QString string;
    bool stringIsNull;
    bool boolean;
    qint64 integer;
    double doubleValue;
    QByteArray data;
    QVariantMap dictionary;
    QStringList stringArray;

    static Reading of(const QString& key)
    {
        auto& d = UserDefaults::standard();
        const QString s = d.string(key);
        return {d.contains(key), s, s.isNull(), d.boolean(key), d.integer(key), d.doubleValue(key),
                d.data(key), d.dictionary(key), d.stringArray(key)};
    }
};

void expectSame(const Reading& before, const Reading& after, const QString& key)
{
    SCOPED_TRACE(key.toStdString());
    EXPECT_EQ(before.contains, after.contains);
    EXPECT_EQ(before.string, after.string);
    EXPECT_EQ(before.stringIsNull, after.stringIsNull);
    EXPECT_EQ(before.boolean, after.boolean);
    EXPECT_EQ(before.integer, after.integer);
    EXPECT_EQ(before.doubleValue, after.doubleValue);
    EXPECT_EQ(before.data, after.data);
    EXPECT_EQ(before.dictionary, after.dictionary);
    EXPECT_EQ(before.stringArray, after.stringArray);
}

// Points the store at a copy of its file in a new home, so the values are
// parsed from the file as at the next launch (Qt caches files it has read).
void restartFromCopy()
{
    const QString copyHome = testsupport::testHome() + "/restarted";
    const QString source = UserDefaults::filePath();
    qputenv("LEDRIX_HOME", copyHome.toLocal8Bit());
    const QString target = UserDefaults::filePath();
    ASSERT_NE(source, target);
    ASSERT_TRUE(QFile::copy(source, target));
}

} // namespace

TEST(UserDefaults, EveryTypeReadsTheSameAfterARestart)
{
    auto& defaults = UserDefaults::standard();
    const QVariantMap map{{"name", "收银台"}, {"count", 3}, {"tags", QStringList{"a", "b"}},
                          {"inner", QVariantMap{{"on", true}}}};
    const QByteArray bytes("\x00\x01\xfe text", 8);
    struct Case {
        const char* key;
        QVariant value;
    };
    const std::vector<Case> cases{
        {"text", QStringLiteral("中文 text, with comma")},
        {"emptyText", QString("")},
        {"atText", QStringLiteral("@Variant(not really)")},
        {"int", 42},
        {"negative", -7},
        {"big", qint64(9007199254740993)}, // 2^53 + 1: a double would round it
        {"yes", true},
        {"no", false},
        {"one", "1"},
        {"double", 2.75},
        {"bytes", bytes},
        {"map", map},
        {"list", QStringList{"x", "y, z"}},
        {"oneItemList", QStringList{"only"}},
        {"emptyList", QStringList{}},
        {"date", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::UTC)},
    };
    for (const auto& c : cases)
        defaults.set(c.key, c.value);
    ASSERT_TRUE(defaults.synchronize());

    std::vector<Reading> before;
    for (const auto& c : cases)
        before.push_back(Reading::of(c.key));

    restartFromCopy();
    for (size_t i = 0; i < cases.size(); ++i)
        expectSame(before[i], Reading::of(cases[i].key), cases[i].key);

    // And the values themselves, as read at the next launch.
    EXPECT_EQ(defaults.string("text"), QStringLiteral("中文 text, with comma"));
    EXPECT_FALSE(defaults.string("emptyText").isNull());
    EXPECT_EQ(defaults.string("atText"), QStringLiteral("@Variant(not really)"));
    EXPECT_EQ(defaults.integer("big"), 9007199254740993);
    EXPECT_EQ(defaults.integer("negative"), -7);
    EXPECT_TRUE(defaults.boolean("yes"));
    EXPECT_FALSE(defaults.boolean("no"));
    EXPECT_TRUE(defaults.boolean("one"));
    EXPECT_EQ(defaults.integer("yes"), 1);
    EXPECT_EQ(defaults.doubleValue("double"), 2.75);
    EXPECT_EQ(defaults.integer("double"), 2);
    EXPECT_EQ(defaults.data("bytes"), bytes);
    EXPECT_EQ(defaults.dictionary("map"), map);
    EXPECT_EQ(defaults.stringArray("list"), (QStringList{"x", "y, z"}));
    EXPECT_EQ(defaults.stringArray("oneItemList"), QStringList{"only"});
    EXPECT_TRUE(defaults.stringArray("text").isEmpty()) << "a string is not a list";
    EXPECT_TRUE(defaults.contains("emptyList"));
    EXPECT_TRUE(defaults.stringArray("emptyList").isEmpty());
    EXPECT_EQ(defaults.object("date").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::UTC));
}

TEST(UserDefaults, AbsentAndRemovedKeys)
{
    auto& defaults = UserDefaults::standard();
    EXPECT_FALSE(defaults.object("missing").isValid());
    EXPECT_TRUE(defaults.string("missing").isNull());
    EXPECT_TRUE(defaults.data("missing").isNull());
    EXPECT_FALSE(defaults.boolean("missing"));
    EXPECT_EQ(defaults.integer("missing"), 0);
    EXPECT_EQ(defaults.doubleValue("missing"), 0.0);
    EXPECT_TRUE(defaults.dictionary("missing").isEmpty());
    EXPECT_TRUE(defaults.stringArray("missing").isEmpty());

    defaults.set("kept", "1");
    defaults.set("gone", "1");
    defaults.set("alsoGone", 5);
    defaults.remove("gone");
    defaults.set("alsoGone", QVariant());
    defaults.remove(QString()); // must not empty the whole store
    defaults.set(QString(), "x");
    EXPECT_FALSE(defaults.contains("gone"));
    EXPECT_FALSE(defaults.contains("alsoGone"));
    EXPECT_TRUE(defaults.contains("kept"));

    // Every change is already in the file, without synchronize().
    QSettings file(UserDefaults::filePath(), QSettings::IniFormat);
    EXPECT_EQ(file.allKeys(), QStringList{"kept"});
}

TEST(UserDefaults, FollowsTheHomeFolder)
{
    auto& defaults = UserDefaults::standard();
    const QString firstHome = testsupport::testHome();
    EXPECT_EQ(UserDefaults::filePath(), platform::Folders::library() + "/Preferences/LedRix.ini");
    defaults.set("vq_language", "en");

    qputenv("LEDRIX_HOME", (firstHome + "/second").toLocal8Bit());
    EXPECT_FALSE(defaults.contains("vq_language")) << "a new home starts with a fresh store";
    defaults.set("vq_language", "zh");

    qputenv("LEDRIX_HOME", firstHome.toLocal8Bit());
    EXPECT_EQ(defaults.string("vq_language"), QStringLiteral("en"));
}

TEST(UserDefaults, ConcurrentWritersAndReaders)
{
    auto& defaults = UserDefaults::standard();
    constexpr int threads = 4;
    constexpr int perThread = 25;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&defaults, t] {
            for (int i = 0; i < perThread; ++i) {
                defaults.set(QString("k%1-%2").arg(t).arg(i), i);
                (void)defaults.integer(QString("k%1-%2").arg((t + 1) % threads).arg(i));
            }
        });
    for (auto& worker : workers)
        worker.join();
    for (int t = 0; t < threads; ++t)
        for (int i = 0; i < perThread; ++i)
            EXPECT_EQ(defaults.integer(QString("k%1-%2").arg(t).arg(i)), i);
}
