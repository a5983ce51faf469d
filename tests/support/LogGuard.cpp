#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cstdio>
#include <mutex>
#include <vector>

namespace testsupport {

struct ExpectedLog::State {
    QString category;
    QString text;
    bool required = false;
    std::atomic<int> count{0};
};

namespace logguard_detail {

std::mutex mutex;
std::vector<std::shared_ptr<ExpectedLog::State>> expected;
QtMessageHandler previous = nullptr;

// The system's own categories; the ones tests make for themselves are free.
bool isOurs(const char* category)
{
    return category && std::strncmp(category, "ledrix.", 7) == 0 && std::strncmp(category, "ledrix.test.", 12) != 0;
}

// Whether an ExpectedLog allows the message; counts it there.
bool allowed(const QString& category, const QString& message)
{
    std::lock_guard lock(mutex);
    for (auto it = expected.rbegin(); it != expected.rend(); ++it) {
        const auto& state = *it;
        if (category.startsWith(state->category) && (state->text.isEmpty() || message.contains(state->text))) {
            ++state->count;
            return true;
        }
    }
    return false;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && isOurs(context.category)) {
        const QString category = QString::fromLatin1(context.category);
        if (!allowed(category, message)) {
            // Failures are thread-safe in GoogleTest; a message from another
            // thread is charged to the test that runs at that moment.
            ADD_FAILURE() << "unexpected " << (type == QtWarningMsg ? "warning" : "critical") << " ["
                          << category.toStdString() << "] " << message.toStdString();
        }
    }
    if (previous)
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

} // namespace logguard_detail

void installLogGuard()
{
    logguard_detail::previous = qInstallMessageHandler(logguard_detail::handler);
}

void uninstallLogGuard()
{
    qInstallMessageHandler(logguard_detail::previous);
}

ExpectedLog::ExpectedLog(QString category, QString text, bool required)
    : state_(std::make_shared<State>())
{
    state_->category = std::move(category);
    state_->text = std::move(text);
    state_->required = required;
    std::lock_guard lock(logguard_detail::mutex);
    logguard_detail::expected.push_back(state_);
}

ExpectedLog::~ExpectedLog()
{
    {
        std::lock_guard lock(logguard_detail::mutex);
        auto& list = logguard_detail::expected;
        list.erase(std::remove(list.begin(), list.end(), state_), list.end());
    }
    if (state_->required && state_->count.load() == 0)
        ADD_FAILURE() << "expected a message [" << state_->category.toStdString() << "] containing \""
                      << state_->text.toStdString() << "\", none came";
}

int ExpectedLog::count() const
{
    return state_->count.load();
}

} // namespace testsupport
