#include "CoreFixture.h"
#include "FormListener.h"

#include "api/VQAPIDispatcher.h"
#include "api/VQAPISettings.h"
#include "api/VQNLogManager.h"
#include "api/VQNUploadDB.h"
#include "core/support/ApplicationLog.h"
#include "core/options/VQAppContext.h"
#include "core/database/VQOptionDao.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/Folders.h"
#include "platform/foundation/UserDefaults.h"
#include "support/EventLoop.h"
#include "support/TestHome.h"

#include <unzip.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>

namespace supportuploadtest {

using coretest::FormListener;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The single entry of a zip archive: its name and content.
std::pair<QString, QByteArray> unzipOnly(const QByteArray& archive)
{
    const QString path = testsupport::testHome() + QStringLiteral("/received.zip");
    if (!writeFile(path, archive))
        return {};
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return {};
    std::pair<QString, QByteArray> entry;
    if (unzGoToFirstFile(zip) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char name[256] = {};
        unz_file_info64 info{};
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        entry.first = QString::fromUtf8(name);
        char buffer[65536];
        int read = 0;
        while ((read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            entry.second.append(buffer, read);
        unzCloseCurrentFile(zip);
        if (unzGoToNextFile(zip) != UNZ_END_OF_LIST_OF_FILE)
            entry.first.clear(); // more than one entry
    }
    unzClose(zip);
    return entry;
}

// Opens a received database with the key and reads the marker row.
QByteArray markerOf(const QByteArray& database)
{
    const QString path = testsupport::testHome() + QStringLiteral("/received.db");
    QFile::remove(path);
    if (!writeFile(path, database))
        return {};
    DBConnection db(path);
    if (!db.open() || !VQDatabase::applyKey(db))
        return {};
    auto rs = db.executeQuery(QStringLiteral("select `data` from `marker`"));
    QByteArray data = rs && rs->next() ? rs->dataForColumnIndex(0) : QByteArray();
    rs.reset();
    db.close();
    return data;
}

class SupportUploadTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        VQAPISettings::setOverride(QStringLiteral("LEDRIX_STORE_API_URL"), listener.baseUrl());
        VQAPIDispatcher::resetForTesting();
        QCoreApplication::setApplicationVersion(QStringLiteral("8.2"));
        VQDBManager::initDB();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQOptionDao::createTableWithDB(db)); });
        ASSERT_TRUE(VQAppContext::setUsername(QStringLiteral("demo")).wait());
        VQNUploadDB::setPartSizeForTesting(VQNUploadDB::kPartSize);
        platform::UserDefaults::standard().set(QStringLiteral("marker_key"), QStringLiteral("marker_value"));
    }
    void TearDown() override
    {
        ASSERT_TRUE(testsupport::waitUntil([] { return !VQNUploadDB::isUploading(); }));
        VQNUploadDB::setPartSizeForTesting(VQNUploadDB::kPartSize);
        QCoreApplication::setApplicationVersion(QString());
        VQAPISettings::clearOverrides();
        VQAPIDispatcher::resetForTesting();
        platform::Clock::setReal();
        CoreTest::TearDown();
    }

    // A database holding one row of `bytes` random bytes.
    QByteArray makeDatabase(int bytes)
    {
        VQDBManager::initDB();
        QByteArray data(bytes, '\0');
        for (char& c : data)
            c = static_cast<char>(QRandomGenerator::global()->bounded(256));
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("create table `marker` (`data` blob)")));
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `marker` values (?)"), data));
        });
        return data;
    }

    void expectSupportFields(const FormListener::Request& request)
    {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, QStringLiteral("/pos/v1/Log/SendFile"));
        EXPECT_EQ(request.headers.value("apikey"), VQAPISettings::apiKey().toUtf8());
        EXPECT_EQ(request.names().mid(0, 4),
                  (QStringList{QStringLiteral("account"), QStringLiteral("clientType"), QStringLiteral("fileType"),
                               QStringLiteral("versionNumber")}));
        EXPECT_EQ(request.field(QStringLiteral("account")), QStringLiteral("demo"));
        EXPECT_EQ(request.field(QStringLiteral("clientType")), QStringLiteral("dev_ado_zuridid"));
        EXPECT_EQ(request.field(QStringLiteral("fileType")), QStringLiteral("0"));
        EXPECT_EQ(request.field(QStringLiteral("versionNumber")), QStringLiteral("8.2"));
        ASSERT_NE(request.filePart(), nullptr);
        EXPECT_EQ(request.filePart()->contentType, "application/octet-stream");
        EXPECT_EQ(request.parts.size(), 5);
    }

    FormListener listener;
};

TEST(UploadDBParts, FilesFromThePartSizeOnAreCut)
{
    const struct {
        qint64 size;
        QList<qint64> parts;
    } cases[] = {
        {9'999'999, {}},
        {10'000'000, {10'000'000}},
        {20'000'000, {10'000'000, 10'000'000}},
        {25'000'000, {10'000'000, 10'000'000, 5'000'000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQNUploadDB::partSizes(c.size), c.parts) << c.size;
}

TEST_F(SupportUploadTest, ASmallDatabaseGoesUpWholeWithTheSettingsFile)
{
    const QByteArray data = makeDatabase(3000);

    VQNUploadDB::uploadDB();
    ASSERT_TRUE(testsupport::waitUntil([&] { return listener.answered() == 2 && !VQNUploadDB::isUploading(); }));

    const QList<FormListener::Request> databases = listener.uploads(QStringLiteral("clientDB"));
    ASSERT_EQ(databases.size(), 1);
    expectSupportFields(databases.first());
    EXPECT_EQ(databases.first().filePart()->fileName, QStringLiteral("encrypt-ledrix.db"));
    EXPECT_EQ(markerOf(databases.first().filePart()->content), data);

    const QList<FormListener::Request> settings = listener.uploads(QStringLiteral("preferencesPlist"));
    ASSERT_EQ(settings.size(), 1);
    expectSupportFields(settings.first());
    EXPECT_EQ(settings.first().filePart()->fileName, QStringLiteral("LedRix.ini"));
    EXPECT_TRUE(settings.first().filePart()->content.contains("marker_value"));

    // Nothing of the upload is left behind.
    EXPECT_TRUE(QDir(platform::Folders::caches() + QStringLiteral("/UploadDB")).isEmpty());
    EXPECT_FALSE(QFile::exists(VQNUploadDB::zipPath(0)));
}

TEST_F(SupportUploadTest, ALargeDatabaseGoesUpAsZipsInOrderAndAFailureKeepsTheRest)
{
    const QByteArray data = makeDatabase(40000);
    VQNUploadDB::setPartSizeForTesting(16384); // a file of 44 KB: three parts
    listener.setHandler([](const FormListener::Request& request) {
        const FormListener::Part* part = request.filePart();
        return part && part->fileName == QLatin1String("encrypt-ledrix-1.zip") ? 500 : 200;
    });

    VQNUploadDB::uploadDB();
    ASSERT_TRUE(testsupport::waitUntil([&] { return listener.answered() == 3 && !VQNUploadDB::isUploading(); }));
    QList<FormListener::Request> zips = listener.uploads(QStringLiteral("clientDB"));
    ASSERT_EQ(zips.size(), 2);
    EXPECT_EQ(zips.at(0).filePart()->fileName, QStringLiteral("encrypt-ledrix-0.zip"));
    EXPECT_EQ(zips.at(1).filePart()->fileName, QStringLiteral("encrypt-ledrix-1.zip"));
    EXPECT_FALSE(QFile::exists(VQNUploadDB::zipPath(0)));
    EXPECT_TRUE(QFile::exists(VQNUploadDB::zipPath(1)));
    EXPECT_TRUE(QFile::exists(VQNUploadDB::zipPath(2)));
    EXPECT_FALSE(QFile::exists(VQNUploadDB::partPath(1)));

    // The next upload sends every part again, in order, and leaves nothing.
    listener.setHandler(nullptr);
    VQNUploadDB::uploadDB();
    ASSERT_TRUE(testsupport::waitUntil([&] { return listener.answered() == 7 && !VQNUploadDB::isUploading(); }));
    zips = listener.uploads(QStringLiteral("clientDB")).mid(2);
    ASSERT_EQ(zips.size(), 3);
    QByteArray joined;
    for (int number = 0; number < 3; ++number) {
        expectSupportFields(zips.at(number));
        EXPECT_EQ(zips.at(number).filePart()->fileName, QStringLiteral("encrypt-ledrix-%1.zip").arg(number));
        const auto [name, content] = unzipOnly(zips.at(number).filePart()->content);
        EXPECT_EQ(name, QStringLiteral("encrypt-ledrix-%1").arg(number));
        EXPECT_EQ(content.size(), number < 2 ? 16384 : content.size());
        joined += content;
        EXPECT_FALSE(QFile::exists(VQNUploadDB::zipPath(number)));
    }
    EXPECT_EQ(markerOf(joined), data);
}

TEST_F(SupportUploadTest, AnUploadRequestedDuringAChainWaitsForIt)
{
    makeDatabase(40000);
    VQNUploadDB::setPartSizeForTesting(16384);

    VQNUploadDB::uploadDB();
    VQNUploadDB::uploadDB();
    ASSERT_TRUE(testsupport::waitUntil([&] { return listener.answered() == 8 && !VQNUploadDB::isUploading(); }));
    QStringList names;
    for (const FormListener::Request& request : listener.uploads(QStringLiteral("clientDB")))
        names << request.filePart()->fileName;
    const QStringList chain{QStringLiteral("encrypt-ledrix-0.zip"), QStringLiteral("encrypt-ledrix-1.zip"),
                            QStringLiteral("encrypt-ledrix-2.zip")};
    EXPECT_EQ(names, chain + chain);
    EXPECT_FALSE(QFile::exists(VQNUploadDB::zipPath(0)));
}

TEST_F(SupportUploadTest, ALogEntryReplacesTheLastAndCarriesTimeDeviceAccountAndVersion)
{
    const struct {
        QString version;
        QString shown;
    } versions[] = {
        {QStringLiteral("8.2"), QStringLiteral("8.2.0")},
        {QStringLiteral("8.2.1"), QStringLiteral("8.2.1")},
    };
    for (const auto& v : versions) {
        QCoreApplication::setApplicationVersion(v.version);
        EXPECT_TRUE(VQNLogManager::getAppInfo().endsWith(QStringLiteral(",应用程序版本号:%1.1\n").arg(v.shown)))
            << qPrintable(VQNLogManager::getAppInfo());
    }
    QCoreApplication::setApplicationVersion(QStringLiteral("8.2"));

    platform::Clock::setManual(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 42)));
    VQNLogManager::writeLog(QStringLiteral("first"));
    VQNLogManager::writeLog(QStringLiteral("订单未能保存"));
    const QString path = VQNLogManager::logFilePath();
    ASSERT_TRUE(testsupport::waitUntil([&] { return readFile(path).endsWith("订单未能保存"); }));
    const QString entry = QString::fromUtf8(readFile(path));
    EXPECT_TRUE(entry.startsWith(QStringLiteral("时间:2024-03-05 14:07:09.042\n设备信息:\n系统名称:"))) << qPrintable(entry);
    EXPECT_TRUE(entry.contains(QStringLiteral("\n用户信息:\naccount:demo\nApp信息:\n应用程序名称:")));
    EXPECT_TRUE(entry.endsWith(QStringLiteral(",应用程序版本号:8.2.0.1\n订单未能保存")));
    EXPECT_FALSE(entry.contains(QStringLiteral("first")));
}

TEST_F(SupportUploadTest, TheLogFileGoesOnlyAfterItsOwnEntryWasUploaded)
{
    const QString path = VQNLogManager::logFilePath();
    ASSERT_TRUE(VQNLogManager::writeToFiles(QStringLiteral("entry one")));

    // A failed upload keeps the file; the file is still there while a request is under way.
    bool presentDuringUpload = false;
    listener.setHandler([&](const FormListener::Request&) {
        presentDuringUpload = QFile::exists(path);
        return 500;
    });
    VQNLogManager::checkLogToUpload();
    ASSERT_TRUE(testsupport::waitUntil([&] { return listener.answered() == 1; }));
    EXPECT_TRUE(presentDuringUpload);

    // An entry written while its predecessor is uploaded survives that upload.
    listener.setHandler([&](const FormListener::Request&) {
        VQNLogManager::writeToFiles(QStringLiteral("entry two"));
        return 200;
    });
    VQNLogManager::checkLogToUpload();
    ASSERT_TRUE(testsupport::waitUntil([&] { return listener.answered() == 2; }));
    const FormListener::Request sent = listener.requests().at(1);
    expectSupportFields(sent);
    EXPECT_EQ(sent.filePart()->name, QStringLiteral("uploadLogFile"));
    EXPECT_EQ(sent.filePart()->fileName, QStringLiteral("uploadLogFile.txt"));
    EXPECT_EQ(sent.filePart()->content, "entry one");

    // A later exchange's answer reaches the main queue after that upload's.
    listener.setHandler(nullptr);
    bool later = false;
    VQHttpRequest::postFormDataWithURLPath(listener.baseUrl() + QStringLiteral("/later"), {},
                                           [&](const QJsonValue&) { later = true; }, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return later; }));
    EXPECT_EQ(readFile(path), "entry two");

    // Its own upload then removes it.
    VQNLogManager::checkLogToUpload();
    ASSERT_TRUE(testsupport::waitUntil([&] { return listener.answered() == 4 && !QFile::exists(path); }));
    EXPECT_EQ(listener.requests().at(3).filePart()->content, "entry two");
}

Q_LOGGING_CATEGORY(lcAppLogTest, "ledrix.test.applog")

TEST(ApplicationLogTest, KeepsMessagesAndRotates)
{
    ApplicationLog::install();
    ApplicationLog::setRotateSizeForTesting(400);
    qCWarning(lcAppLogTest) << "printer offline";
    const QByteArray first = [] {
        QFile file(ApplicationLog::filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(first.contains("warning ledrix.test.applog: printer offline\n")) << first.constData();

    for (int i = 0; i < 10; ++i)
        qCWarning(lcAppLogTest) << "line" << i;
    ApplicationLog::uninstall();
    ApplicationLog::setRotateSizeForTesting(5 * 1024 * 1024);
    qCWarning(lcAppLogTest) << "after uninstall";

    EXPECT_TRUE(QFile::exists(ApplicationLog::filePath() + QStringLiteral(".1")));
    QFile file(ApplicationLog::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray last = file.readAll();
    EXPECT_LE(last.size(), 400);
    EXPECT_TRUE(last.contains("line 9"));
    EXPECT_FALSE(last.contains("after uninstall"));
}

} // namespace supportuploadtest
