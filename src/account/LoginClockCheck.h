#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// The clock check that both the store login and the cashier login run: the
// device clock may differ from the cloud's by at most twelve hours. A wrong
// clock is refused twice and let through the third time only after "确定"
// (never when the cloud configuration forbids it). A cloud that cannot tell
// its time, or tells an unreadable one, does not stop the login.
class LoginClockCheck {
public:
    using Block = std::function<void(bool goOn)>;

    static constexpr qint64 kMaxClockDifferenceSeconds = 43200;

    // The login that owns the count of refusals (each login keeps its own).
    explicit LoginClockCheck(int& refusedCount)
        : refusedCount_(refusedCount)
    {
    }

    // Asks the cloud's time; the block runs only while `owner` lives.
    void query(QPointer<QObject> owner, Block block);
    // The device clock was found wrong.
    void refuseOrAsk(Block block);

private:
    int& refusedCount_;
};
