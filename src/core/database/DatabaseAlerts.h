#pragma once

#include <QString>

#include <functional>

// What the person at the counter is told when the database file itself
// fails. Neither message ever touches the file: a file that cannot be read is
// kept as it is for support to look at.
class DatabaseAlerts {
public:
    // The file cannot be opened or decrypted. Shown unless it already shows;
    // "重试" runs `retry` on a worker thread, "退出" runs the quit hook.
    static void reportCannotOpen(std::function<void()> retry);
    // The file reports damage. Told once per process, with the offer to send
    // the database to support, which runs the send hook.
    static void reportDamage();

    // What "退出" does: the application installs an orderly quit. Without
    // one, the choice is only logged: the database layer never ends the
    // process itself.
    static void setQuitHook(std::function<void()> hook);

    // What "发送给客服" does: the application installs the database upload,
    // which is a cloud client above this layer. Without one, the choice is
    // only logged.
    static void setSendToSupportHook(std::function<void()> hook);

    // Tests: forgets that the messages were shown and the quit hook.
    static void resetForTesting();
};
