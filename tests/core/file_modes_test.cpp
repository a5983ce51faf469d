#include "CoreFixture.h"

#include "core/support/ApplicationLog.h"
#include "platform/foundation/Folders.h"
#include "platform/foundation/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>

#include <sys/stat.h>

namespace {

Q_LOGGING_CATEGORY(lcModesTest, "ledrix.test.modes")

mode_t modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// Puts the process's file-creation mask back when the test ends.
struct UmaskScope {
    explicit UmaskScope(mode_t mask) : previous(::umask(mask)) {}
    ~UmaskScope() { ::umask(previous); }
    mode_t previous;
};

using FileModesTest = CoreTest;

// Another account on the machine must not read the database, the log or the
// settings, even where the process runs with a permissive umask.
TEST_F(FileModesTest, DataFoldersAndFilesAreTheOwnersOnlyWhateverTheUmask)
{
    const UmaskScope permissive(022);
    startDatabase(QStringLiteral("create table item(id integer);"));
    ApplicationLog::install();
    qCInfo(lcModesTest) << "a line for the log";
    ApplicationLog::uninstall();
    platform::UserDefaults::standard().set(QStringLiteral("mode_test"), 1);

    const QString library = platform::Folders::library();
    for (const QString& folder : QStringList{library, platform::Folders::documents(), platform::Folders::caches(),
                                  platform::Folders::keychain(), library + QStringLiteral("/Logs"),
                                  library + QStringLiteral("/Preferences"), library + QStringLiteral("/LedRix")}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(modeOf(folder), 0700u);
    }
    for (const QString& file : QStringList{VQDatabase::getEncryptDBPath(), ApplicationLog::filePath(),
                                library + QStringLiteral("/Preferences/LedRix.ini")}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_EQ(modeOf(file), 0600u);
    }
}

TEST_F(FileModesTest, LooseFoldersFromAnEarlierInstallAreTightened)
{
    const QString library = platform::Folders::library();
    ASSERT_EQ(::chmod(QFile::encodeName(library).constData(), 0755), 0);
    EXPECT_EQ(modeOf(platform::Folders::library()), 0700u);
}

TEST_F(FileModesTest, TheRestrictedMaskMakesNewFilesTheOwnersOnly)
{
    const UmaskScope permissive(022);
    platform::Folders::restrictNewFiles();
    const QString path = QDir(platform::Folders::documents()).filePath(QStringLiteral("new.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(modeOf(path), 0600u);
}

} // namespace
