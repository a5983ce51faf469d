#include "account/LoginClockCheck.h"

#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/time/DateFormats.h"
#include "platform/dispatch/Clock.h"
#include "platform/prompts/Prompts.h"

#include <QDateTime>
#include <QJsonObject>

#include <cstdlib>

namespace {

QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

void alert(const QString& message, const QString& button, std::function<void(int)> completion)
{
    platform::Prompts::Alert a;
    a.message = message;
    a.buttons.append({button, platform::Prompts::ButtonStyle::Default});
    platform::Prompts::shared().alert(a, std::move(completion));
}

// "systeTime" at the answer's top level, else inside its "data".
QString cloudTimeText(const QJsonObject& answer)
{
    const QString key = QStringLiteral("systeTime");
    const auto found = answer.constFind(key);
    const QJsonValue value =
        found != answer.constEnd() ? found.value() : answer.value(QStringLiteral("data")).toObject().value(key);
    return foundation::textValue(value);
}

} // namespace

void LoginClockCheck::query(QPointer<QObject> owner, Block block)
{
    LoginClockCheck check = *this;
    VQNMainHttpManager::requestQuerySystemTimeWithCompletionBlock(
        [owner, block, check](const QJsonObject& answer) mutable {
            if (!owner)
                return;
            const QDateTime cloud =
                DateFormats::utcDateWithFormat(cloudTimeText(answer), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // An absent or unreadable time proves nothing about the device's clock.
            const qint64 difference = cloud.isValid() ? std::llabs(cloud.secsTo(platform::Clock::now())) : 0;
            if (difference > kMaxClockDifferenceSeconds)
                check.refuseOrAsk(block);
            else
                block(true);
        },
        // The facade has shown the failure.
        [owner, block](const VQError&) {
            if (owner)
                block(true);
        });
}

void LoginClockCheck::refuseOrAsk(Block block)
{
    const QString message = text("系统当前时间有误，为了保障销售数据的准确性，请即刻更新系统时间！");
    if (VQUserConfigAssist::forbiddenLoginAtExceptionalSystemTime()) {
        alert(message, text("OK"), [](int) {});
        block(false);
        return;
    }
    ++refusedCount_;
    if (refusedCount_ < 3) {
        alert(message, text("OK"), [](int) {});
        block(false);
        return;
    }
    refusedCount_ = 0;
    // Only the tap lets the login go on; an alert nobody could answer ends it.
    alert(message, text("确定"), [block](int index) { block(index == 0); });
}
