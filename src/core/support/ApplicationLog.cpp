#include "core/support/ApplicationLog.h"

#include "platform/dispatch/Clock.h"
#include "platform/foundation/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <mutex>

namespace applicationlog_detail {

constexpr qint64 kRotateSize = 5 * 1024 * 1024;

struct State {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    bool installed = false;
    std::atomic<qint64> rotateSize{kRotateSize};
};

State& state()
{
    static State s;
    return s;
}

// A message raised while a message is being written (by the clock, the file
// system) goes only to the previous handler.
thread_local bool writing = false;

const char* levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "unknown";
}

void append(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QString line = platform::Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    line += QLatin1Char(' ') + QLatin1String(levelName(type));
    if (context.category && qstrcmp(context.category, "default") != 0)
        line += QLatin1Char(' ') + QLatin1String(context.category);
    line += QStringLiteral(": ") + message + QLatin1Char('\n');
    const QByteArray bytes = line.toUtf8();

    const QString path = ApplicationLog::filePath();
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (QFileInfo(path).size() + bytes.size() > s.rotateSize.load()) {
        const QString old = path + QStringLiteral(".1");
        QFile::remove(old);
        QFile::rename(path, old);
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner))
        file.write(bytes);
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QtMessageHandler previous = nullptr;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        previous = s.previous;
    }
    if (!writing) {
        writing = true;
        append(type, context, message);
        writing = false;
    }
    if (previous)
        previous(type, context, message);
}

} // namespace applicationlog_detail

QString ApplicationLog::filePath()
{
    const QString folder = platform::Folders::ensureOwnerOnlyFolder(platform::Folders::library() + QStringLiteral("/Logs"));
    return folder + QStringLiteral("/LedRix.log");
}

void ApplicationLog::install()
{
    auto& s = applicationlog_detail::state();
    {
        std::lock_guard lock(s.mutex);
        if (s.installed)
            return;
        s.installed = true;
    }
    QtMessageHandler previous = qInstallMessageHandler(applicationlog_detail::handler);
    std::lock_guard lock(s.mutex);
    s.previous = previous;
}

void ApplicationLog::uninstall()
{
    auto& s = applicationlog_detail::state();
    QtMessageHandler previous = nullptr;
    {
        std::lock_guard lock(s.mutex);
        if (!s.installed)
            return;
        s.installed = false;
        previous = s.previous;
        s.previous = nullptr;
    }
    qInstallMessageHandler(previous);
}

void ApplicationLog::setRotateSizeForTesting(qint64 bytes)
{
    applicationlog_detail::state().rotateSize = bytes;
}
