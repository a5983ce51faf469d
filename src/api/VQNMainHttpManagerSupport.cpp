#include "api/VQNMainHttpManagerSupport.h"

#include "core/options/VQAppContext.h"
#include "foundation/time/DateFormats.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"

#include <QJsonValue>

#include <any>

namespace vqnmainhttpmanager_support {

QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

QString account()
{
    const QString name = VQAppContext::getUsername();
    return name.isNull() ? QStringLiteral("") : name;
}

void showProgress(const char* chinese)
{
    platform::Prompts::shared().showProgress(text(chinese));
}

void hideProgress()
{
    platform::Prompts::shared().hideProgress();
}

void showAlert(const QString& message)
{
    platform::Prompts::Alert alert;
    alert.message = message;
    alert.buttons = {platform::Prompts::Button{text("OK"), platform::Prompts::ButtonStyle::Default}};
    platform::Prompts::shared().alert(alert, [](int) {});
}

void call(VQAPIContextService& service, const QString& path, const QVariantMap& body,
          std::function<void(const QJsonObject& answer)> success, std::function<void(const VQError& error)> failure)
{
    service.callPathWithUrl(
        path, VQAPIRequestObject(body), [](const QJsonValue& answer) { return std::any(answer); },
        [success = std::move(success)](const std::any& object) {
            const QJsonValue* answer = std::any_cast<QJsonValue>(&object);
            if (success)
                success(answer ? answer->toObject() : QJsonObject());
        },
        std::move(failure));
}

void callShowing(const char* progressText, VQAPIContextService& service, const QString& path, const QVariantMap& body,
                 std::function<void(const QJsonObject& answer)> success,
                 std::function<void(const VQError& error)> failure)
{
    const bool shown = progressText != nullptr;
    if (shown)
        showProgress(progressText);
    call(
        service, path, body,
        [shown, success = std::move(success)](const QJsonObject& answer) {
            if (shown)
                hideProgress();
            if (success)
                success(answer);
        },
        [shown, failure = std::move(failure)](const VQError& error) {
            if (shown)
                hideProgress();
            if (failure)
                failure(error);
        });
}

QVariantMap withDateTimeText(QVariantMap body)
{
    const auto found = body.constFind(QStringLiteral("datetime"));
    if (found != body.constEnd() && found.value().metaType() == QMetaType::fromType<QDateTime>())
        body.insert(QStringLiteral("datetime"), DateFormats::string(found.value().toDateTime()));
    return body;
}

VQError localError(const QString& message)
{
    return VQError::localErrorWithErrorMessage(message);
}

} // namespace vqnmainhttpmanager_support
