#include "core/database/DatabaseAlerts.h"

#include "core/database/DBConnection.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace databasealerts_detail {

QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

struct State {
    std::atomic<bool> cannotOpenShowing{false};
    std::atomic<bool> damageTold{false};
    std::mutex mutex;
    std::function<void()> quitHook;
    std::function<void()> sendToSupportHook;
};

State& state()
{
    static State instance;
    return instance;
}

void sendToSupport()
{
    std::function<void()> hook;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        hook = s.sendToSupportHook;
    }
    if (hook)
        hook();
    else
        qCWarning(lcDatabase) << "sending the database chosen at the damage message, but no send hook is installed";
}

void quit()
{
    std::function<void()> hook;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        hook = s.quitHook;
    }
    if (hook)
        hook();
    else
        qCWarning(lcDatabase) << "quit chosen at the database message, but no quit hook is installed";
}

} // namespace databasealerts_detail

using namespace databasealerts_detail;

void DatabaseAlerts::reportCannotOpen(std::function<void()> retry)
{
    if (state().cannotOpenShowing.exchange(true))
        return;
    platform::Prompts::Alert alert;
    alert.title = text("无法打开数据库");
    alert.message = text("本机数据库无法打开或解密。数据保持原样，不会被删除或覆盖。请排除问题后重试，或退出程序。");
    alert.buttons = {{text("重试"), platform::Prompts::ButtonStyle::Default},
                     {text("退出"), platform::Prompts::ButtonStyle::Destructive}};
    platform::Prompts::shared().alert(alert, [retry = std::move(retry)](int button) {
        state().cannotOpenShowing = false;
        if (button == 0) {
            // Opening derives the page key, which is slow: not on the main thread.
            if (retry)
                platform::dispatchGlobal(retry);
        } else if (button == 1) {
            quit();
        }
    });
}

void DatabaseAlerts::reportDamage()
{
    if (state().damageTold.exchange(true))
        return;
    qCWarning(lcDatabase) << "the database reports damage; the file is kept as it is";
    platform::Prompts::Alert alert;
    alert.title = text("数据库已损坏");
    alert.message = text("本机数据库有部分内容无法读取。数据保持原样，不会被删除或覆盖。可将数据库发送给客服协助处理。");
    alert.buttons = {{text("发送给客服"), platform::Prompts::ButtonStyle::Default},
                     {text("稍后"), platform::Prompts::ButtonStyle::Cancel}};
    platform::Prompts::shared().alert(alert, [](int button) {
        if (button == 0)
            sendToSupport();
    });
}

void DatabaseAlerts::setQuitHook(std::function<void()> hook)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.quitHook = std::move(hook);
}

void DatabaseAlerts::setSendToSupportHook(std::function<void()> hook)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.sendToSupportHook = std::move(hook);
}

void DatabaseAlerts::resetForTesting()
{
    State& s = state();
    s.cannotOpenShowing = false;
    s.damageTold = false;
    std::lock_guard lock(s.mutex);
    s.quitHook = nullptr;
}
