#include "platform/foundation/Keychain.h"

#include "support/LogGuard.h"
#include "platform/foundation/Folders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <sys/stat.h>

using platform::Folders;
using platform::Keychain;

namespace {

unsigned modeOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

} // namespace

TEST(Keychain, SetGetRemove)
{
    EXPECT_FALSE(Keychain::get("deviceNumber"));
    EXPECT_TRUE(Keychain::remove("deviceNumber")) << "removing an absent key leaves it absent";

    const QByteArray binary("\x00\xff\x01secret", 9);
    ASSERT_TRUE(Keychain::set("binary", binary));
    ASSERT_TRUE(Keychain::setString("deviceNumber", QStringLiteral("设备-0042")));
    ASSERT_TRUE(Keychain::setString("empty", QString()));
    EXPECT_EQ(Keychain::get("binary"), binary);
    EXPECT_EQ(Keychain::getString("deviceNumber"), QStringLiteral("设备-0042"));
    ASSERT_TRUE(Keychain::getString("empty"));
    EXPECT_TRUE(Keychain::getString("empty")->isEmpty());
    EXPECT_FALSE(Keychain::set(QString(), "x"));

    ASSERT_TRUE(Keychain::setString("deviceNumber", "replaced"));
    EXPECT_EQ(Keychain::getString("deviceNumber"), QStringLiteral("replaced"));
    ASSERT_TRUE(Keychain::remove("deviceNumber"));
    EXPECT_FALSE(Keychain::get("deviceNumber"));
    EXPECT_EQ(Keychain::get("binary"), binary) << "other keys stay";

    QFile file(Keychain::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("secret")) << "values are not kept as plain text";
}

TEST(Keychain, FileIsOwnerOnlyAndSurvivesWipingTheLibrary)
{
    ASSERT_TRUE(Keychain::setString("deviceNumber", "D-1"));
    EXPECT_EQ(modeOf(Keychain::filePath()), 0600u);
    EXPECT_FALSE(Keychain::filePath().startsWith(Folders::library()));

    // A file loosened from outside is made owner-only again by the next write.
    ASSERT_TRUE(QFile::setPermissions(Keychain::filePath(), QFile::ReadOwner | QFile::WriteOwner
                                                                | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(Keychain::setString("other", "x"));
    EXPECT_EQ(modeOf(Keychain::filePath()), 0600u);

    ASSERT_TRUE(QDir(Folders::library()).removeRecursively());
    EXPECT_EQ(Keychain::getString("deviceNumber"), QStringLiteral("D-1"));
}

TEST(Keychain, DamagedFileIsSetAsideNotOverwritten)
{
    {
        QFile file(Keychain::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{not json");
    }
    const testsupport::ExpectedLog damaged(QStringLiteral("ledrix.platform.keychain"), QStringLiteral("damaged"), true);
    EXPECT_FALSE(Keychain::get("deviceNumber"));
    ASSERT_TRUE(Keychain::setString("deviceNumber", "D-2"));
    EXPECT_EQ(Keychain::getString("deviceNumber"), QStringLiteral("D-2"));
    QFile aside(Keychain::filePath() + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{not json"));
}

TEST(Keychain, ConcurrentWritersLoseNoKey)
{
    constexpr int threads = 4;
    constexpr int perThread = 20;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                Keychain::setString(QString("k%1-%2").arg(t).arg(i), QString::number(i));
        });
    for (auto& writer : writers)
        writer.join();
    for (int t = 0; t < threads; ++t)
        for (int i = 0; i < perThread; ++i)
            EXPECT_EQ(Keychain::getString(QString("k%1-%2").arg(t).arg(i)), QString::number(i));
}
