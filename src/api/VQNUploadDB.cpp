#include "api/VQNUploadDB.h"

#include "core/support/ApplicationInfo.h"
#include "core/database/DBConnection.h"
#include "core/support/SupportSettings.h"
#include "core/options/VQAppContext.h"
#include "core/database/VQDatabase.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/foundation/Folders.h"
#include "platform/foundation/UserDefaults.h"

#include <sqlcipher/sqlite3.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcUploadDB, "ledrix.core.uploaddb")

namespace vqnuploaddb_detail {

const QString kFileKey = QStringLiteral("clientDB");

// Where the consistent copy of the database is made: a folder of its own, so
// the copy keeps the database's file name.
QString copyPath()
{
    const QString folder = platform::Folders::caches() + QStringLiteral("/UploadDB");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + QFileInfo(VQDatabase::getEncryptDBPath()).fileName();
}

// Copies the database page by page on the database queue, so the copy holds
// one committed state. The copy is keyed like the database itself.
bool backupDatabase(DBConnection& db, const QString& target)
{
    DBConnection copy(target);
    if (!copy.open() || !VQDatabase::applyKey(copy))
        return false;
    sqlite3_backup* backup = sqlite3_backup_init(copy.sqliteHandle(), "main", db.sqliteHandle(), "main");
    if (!backup)
        return false;
    const int rc = sqlite3_backup_step(backup, -1);
    const bool ok = sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
    copy.close();
    return ok;
}

bool copyDatabase(const QString& target)
{
    QFile::remove(target);
    bool ok = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        ok = backupDatabase(db, target);
        if (!ok) {
            // A damaged database cannot be copied page by page, and it is
            // the one support most needs: send its bytes as they are. The
            // queue is held, so none of its writes is under way.
            QFile::remove(target);
            ok = QFile::copy(db.databasePath(), target);
        }
    });
    if (!ok) {
        qCWarning(lcUploadDB) << "cannot copy the database for upload";
        QFile::remove(target);
    }
    return ok;
}

// Writes the zip beside its final name and moves it in when complete.
bool writeZip(const QString& sourcePath, const QString& targetPath, const QString& entryName)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QString partial = targetPath + QStringLiteral(".partial");
    QFile::remove(partial);
    zipFile zip = zipOpen64(QFile::encodeName(partial).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    zip_fileinfo info{};
    const QDateTime now = platform::Clock::now();
    info.tmz_date.tm_sec = static_cast<uInt>(now.time().second());
    info.tmz_date.tm_min = static_cast<uInt>(now.time().minute());
    info.tmz_date.tm_hour = static_cast<uInt>(now.time().hour());
    info.tmz_date.tm_mday = static_cast<uInt>(now.date().day());
    info.tmz_date.tm_mon = static_cast<uInt>(now.date().month() - 1);
    info.tmz_date.tm_year = static_cast<uInt>(now.date().year());
    const QByteArray name = entryName.toUtf8();
    bool ok = zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, 0)
        == ZIP_OK;
    while (ok && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        ok = source.error() == QFileDevice::NoError
            && zipWriteInFileInZip(zip, chunk.constData(), static_cast<unsigned>(chunk.size())) == ZIP_OK;
    }
    if (ok)
        ok = zipCloseFileInZip(zip) == ZIP_OK;
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (ok) {
        QFile::remove(targetPath);
        ok = QFile::rename(partial, targetPath);
    }
    if (!ok)
        QFile::remove(partial);
    return ok;
}

bool writePart(const QString& path, const char* data, qint64 size)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data, size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Zips of earlier uploads numbered from `first` on: this upload does not
// write over them, and their data is older than what it sends.
void removeZipsFrom(int first)
{
    for (int number = first; QFile::exists(VQNUploadDB::zipPath(number)); ++number)
        QFile::remove(VQNUploadDB::zipPath(number));
}

// Cuts the file into zipped parts; the zips' paths in order, or nothing when
// a part could not be written or zipped (what this attempt wrote is removed).
std::optional<QStringList> makeZips(const QString& path, qint64 partSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    file.close();
    const QList<qint64> sizes = VQNUploadDB::partSizes(bytes.size(), partSize);
    removeZipsFrom(static_cast<int>(sizes.size()));

    auto cleanUp = [&sizes](int zipsMade) {
        for (int number = 0; number < sizes.size(); ++number) {
            QFile::remove(VQNUploadDB::partPath(number));
            if (number < zipsMade)
                QFile::remove(VQNUploadDB::zipPath(number));
        }
    };
    qint64 offset = 0;
    for (int number = 0; number < sizes.size(); ++number) {
        if (!writePart(VQNUploadDB::partPath(number), bytes.constData() + offset, sizes.at(number))) {
            qCWarning(lcUploadDB) << "cannot write database part" << number;
            cleanUp(0);
            return std::nullopt;
        }
        offset += sizes.at(number);
    }
    QStringList zips;
    for (int number = 0; number < sizes.size(); ++number) {
        const QString part = VQNUploadDB::partPath(number);
        if (!writeZip(part, VQNUploadDB::zipPath(number), QFileInfo(part).fileName())) {
            qCWarning(lcUploadDB) << "cannot zip database part" << number;
            cleanUp(number);
            return std::nullopt;
        }
        QFile::remove(part);
        zips << VQNUploadDB::zipPath(number);
    }
    return zips;
}

} // namespace vqnuploaddb_detail

VQNUploadDB::VQNUploadDB() : queue_(platform::DispatchQueue::serial(QStringLiteral("UploadDB"))) {}

VQNUploadDB& VQNUploadDB::sharedInstance()
{
    static VQNUploadDB instance;
    return instance;
}

void VQNUploadDB::uploadDB()
{
    sharedInstance().instanceUploadDB();
}

VQFormFields VQNUploadDB::postData()
{
    QString account = VQAppContext::getUsername();
    if (account.isNull())
        account = QLatin1String("");
    return {{QStringLiteral("account"), account},
            {QStringLiteral("clientType"), SupportSettings::supportClientType()},
            {QStringLiteral("fileType"), QStringLiteral("0")},
            {QStringLiteral("versionNumber"), ApplicationInfo::shortVersion()}};
}

QList<qint64> VQNUploadDB::partSizes(qint64 size, qint64 partSize)
{
    QList<qint64> sizes;
    if (partSize <= 0 || size < partSize)
        return sizes;
    for (qint64 offset = 0; offset < size; offset += partSize)
        sizes << std::min(partSize, size - offset);
    return sizes;
}

QString VQNUploadDB::partPath(int number)
{
    return platform::Folders::caches() + QStringLiteral("/encrypt-ledrix-%1").arg(number);
}

QString VQNUploadDB::zipPath(int number)
{
    return partPath(number) + QStringLiteral(".zip");
}

void VQNUploadDB::instanceUploadDB()
{
    queue_->async([this] { run(); });
}

void VQNUploadDB::uploadUserDefaultsWithParameters(const VQFormFields& parameters)
{
    platform::UserDefaults::standard().synchronize();
    VQHttpRequest::uploadWithURLPath(QString(), parameters, platform::UserDefaults::filePath(),
                                     QStringLiteral("preferencesPlist"), nullptr, nullptr);
}

void VQNUploadDB::run()
{
    platform::assertOnQueue(queue_);
    // Both uploads use the same file names: a second one waits for the first.
    if (busy_) {
        pending_ = true;
        return;
    }
    busy_ = true;
    const VQFormFields parameters = postData();
    uploadUserDefaultsWithParameters(parameters);

    const QString copy = vqnuploaddb_detail::copyPath();
    if (!vqnuploaddb_detail::copyDatabase(copy)) {
        finish();
        return;
    }
    if (QFileInfo(copy).size() < partSize_) {
        auto done = [this, copy] {
            queue_->async([this, copy] {
                QFile::remove(copy);
                finish();
            });
        };
        VQHttpRequest::uploadWithURLPath(
            QString(), parameters, copy, vqnuploaddb_detail::kFileKey, [done](const QJsonValue&) { done(); },
            [done](const VQError&) { done(); });
        return;
    }
    const std::optional<QStringList> zips = vqnuploaddb_detail::makeZips(copy, partSize_);
    QFile::remove(copy);
    if (!zips) {
        finish();
        return;
    }
    processUploadZipPaths(std::make_shared<QStringList>(*zips), parameters);
}

void VQNUploadDB::processUploadZipPaths(const std::shared_ptr<QStringList>& zipPaths, const VQFormFields& parameters)
{
    platform::assertOnQueue(queue_);
    if (zipPaths->isEmpty()) {
        finish();
        return;
    }
    const QString first = zipPaths->first();
    VQHttpRequest::uploadWithURLPath(
        QString(), parameters, first, vqnuploaddb_detail::kFileKey,
        [this, zipPaths, parameters, first](const QJsonValue&) {
            queue_->async([this, zipPaths, parameters, first] {
                QFile::remove(first);
                zipPaths->removeFirst();
                processUploadZipPaths(zipPaths, parameters);
            });
        },
        [this](const VQError&) { queue_->async([this] { finish(); }); });
}

void VQNUploadDB::finish()
{
    platform::assertOnQueue(queue_);
    busy_ = false;
    if (pending_) {
        pending_ = false;
        run();
    }
}

bool VQNUploadDB::isUploading()
{
    VQNUploadDB& instance = sharedInstance();
    bool busy = false;
    instance.queue_->sync([&] { busy = instance.busy_ || instance.pending_; });
    return busy;
}

void VQNUploadDB::setPartSizeForTesting(qint64 partSize)
{
    VQNUploadDB& instance = sharedInstance();
    instance.queue_->sync([&] { instance.partSize_ = partSize; });
}
