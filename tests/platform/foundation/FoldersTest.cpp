#include "platform/foundation/Folders.h"

#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

using platform::Folders;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value)
        : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qEnvironmentVariable(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    ~ScopedEnv()
    {
        if (old_)
            qputenv(name_, old_->toLocal8Bit());
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QString> old_;
};

bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

} // namespace

TEST(Folders, LedrixHomeHoldsEveryFolderAndEachIsCreated)
{
    const QString home = testsupport::testHome();
    EXPECT_EQ(Folders::home(), home);
    EXPECT_EQ(Folders::library(), home + "/Library");
    EXPECT_EQ(Folders::documents(), home + "/Documents");
    EXPECT_EQ(Folders::caches(), home + "/Caches");
    EXPECT_EQ(Folders::keychain(), home + "/Keychain");
    for (const QString& folder : {Folders::library(), Folders::documents(), Folders::caches(),
                                  Folders::keychain(), Folders::temporary()})
        EXPECT_TRUE(isFolder(folder)) << folder.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(Folders::keychain()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "keychain folder is owner-only";
    EXPECT_TRUE(Folders::temporary().startsWith(QDir::tempPath() + "/LedRix"));

    // Read on every call: a wiped or moved home is made again.
    QDir(home + "/Library").removeRecursively();
    EXPECT_TRUE(isFolder(Folders::library()));
    const QString other = home + "/elsewhere";
    ScopedEnv moved("LEDRIX_HOME", other);
    EXPECT_EQ(Folders::library(), other + "/Library");
    EXPECT_TRUE(isFolder(other + "/Library"));
}

TEST(Folders, WithoutLedrixHomeUsesTheUserLocations)
{
    const QString root = testsupport::testHome() + "/xdg";
    ScopedEnv noHome("LEDRIX_HOME", QString());
    ScopedEnv data("XDG_DATA_HOME", root + "/data");
    ScopedEnv cache("XDG_CACHE_HOME", root + "/cache");
    ScopedEnv config("XDG_CONFIG_HOME", root + "/config");

    EXPECT_EQ(Folders::home(), root + "/data/LedRix");
    EXPECT_EQ(Folders::library(), root + "/data/LedRix/Library");
    EXPECT_EQ(Folders::caches(), root + "/cache/LedRix");
    EXPECT_EQ(Folders::keychain(), root + "/config/LedRix");
    EXPECT_TRUE(isFolder(root + "/data/LedRix/Library"));
    EXPECT_TRUE(isFolder(root + "/cache/LedRix"));
    EXPECT_TRUE(isFolder(root + "/config/LedRix"));
}
