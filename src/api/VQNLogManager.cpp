#include "api/VQNLogManager.h"

#include "api/VQHttpRequest.h"
#include "api/VQNUploadDB.h"
#include "core/support/ApplicationInfo.h"
#include "core/options/VQAppContext.h"
#include "foundation/time/DateFormats.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Folders.h"

#include <QFile>
#include <QSaveFile>

#include <memory>
#include <mutex>
#include <optional>

namespace vqnlogmanager_detail {

// Entries are built and written, and uploads started, in call order on a
// queue of their own: callers never wait, so writing an entry from inside a
// database block cannot wait on the application context.
platform::DispatchQueue& queue()
{
    static const std::shared_ptr<platform::DispatchQueue> q = platform::DispatchQueue::serial(QStringLiteral("NLogManager"));
    return *q;
}

// Serialises replacing the file with a new entry and deleting an uploaded one.
std::mutex& fileMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace vqnlogmanager_detail

QString VQNLogManager::logFilePath()
{
    return platform::Folders::caches() + QStringLiteral("/uploadLogFile.txt");
}

QString VQNLogManager::getDeviceInfo()
{
    return QStringLiteral("设备信息:\n系统名称:%1,设备模式:%2,系统版本:%3\n")
        .arg(ApplicationInfo::systemName(), ApplicationInfo::deviceModel(), ApplicationInfo::systemVersion());
}

QString VQNLogManager::getAppInfo()
{
    QString version = ApplicationInfo::shortVersion();
    if (version.split(QLatin1Char('.')).size() <= 2)
        version += QStringLiteral(".0");
    return QStringLiteral("App信息:\n应用程序名称:%1,应用程序版本号:%2.%3\n")
        .arg(ApplicationInfo::displayName(), version, ApplicationInfo::buildNumber());
}

void VQNLogManager::writeLog(const QString& message)
{
    const QDateTime now = platform::Clock::now();
    vqnlogmanager_detail::queue().async([message, now] {
        const QString time = DateFormats::stringWithFormat(now, DateFormats::millisecondFormatString());
        QString entry = QStringLiteral("时间:%1\n").arg(time);
        entry += getDeviceInfo();
        entry += QStringLiteral("用户信息:\naccount:%1\n").arg(VQAppContext::getUsername());
        entry += getAppInfo();
        entry += message;
        writeToFiles(entry);
    });
}

bool VQNLogManager::writeToFiles(const QString& text)
{
    std::lock_guard lock(vqnlogmanager_detail::fileMutex());
    QSaveFile file(logFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

void VQNLogManager::checkLogToUpload()
{
    vqnlogmanager_detail::queue().async([] {
        const QString path = logFilePath();
        if (QFile::exists(path))
            uploadLogFile(path, QStringLiteral("uploadLogFile"));
    });
}

void VQNLogManager::uploadLogFile(const QString& filePath, const QString& fileKey)
{
    // What is on disk now; the upload sends this entry or a newer one.
    const std::optional<QByteArray> sent = vqnlogmanager_detail::readAll(filePath);
    if (!sent)
        return;
    VQHttpRequest::uploadWithURLPath(
        QString(), VQNUploadDB::postData(), filePath, fileKey,
        [filePath, entry = *sent](const QJsonValue&) {
            std::lock_guard lock(vqnlogmanager_detail::fileMutex());
            // A newer entry is kept for its own upload.
            if (vqnlogmanager_detail::readAll(filePath) == entry)
                QFile::remove(filePath);
        },
        nullptr);
}
