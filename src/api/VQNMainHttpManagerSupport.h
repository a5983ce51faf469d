#pragma once

// What the facade's operations share: the call through a context's service,
// the progress indicator, the failure alert and the localised texts.

#include "api/VQAPIContextService.h"
#include "api/VQError.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace vqnmainhttpmanager_support {

// The text in the interface language, looked up now.
QString text(const char* chinese);
// The store account for "account": the empty text when none is set.
QString account();

// The shared indicator with the localised text, and its hiding.
void showProgress(const char* chinese);
void hideProgress();
// The failure alert: no title, the message, one localised "OK" button.
void showAlert(const QString& message);

// Sends the body with the pass-through worker block; the success block gets
// the answer object, both blocks run on the main queue.
void call(VQAPIContextService& service, const QString& path, const QVariantMap& body,
          std::function<void(const QJsonObject& answer)> success, std::function<void(const VQError& error)> failure);

// The same with the progress indicator: shown now with the localised text
// (none for nullptr), hidden before either block runs.
void callShowing(const char* progressText, VQAPIContextService& service, const QString& path, const QVariantMap& body,
                 std::function<void(const QJsonObject& answer)> success,
                 std::function<void(const VQError& error)> failure);

// A copy whose "datetime", when it holds a date, holds its database text.
QVariantMap withDateTimeText(QVariantMap body);

// The block itself, or one that does nothing when it is empty: callees may
// call what they are given without checking.
template <typename... Args>
std::function<void(Args...)> orNothing(std::function<void(Args...)> block)
{
    if (!block)
        return [](Args...) {};
    return block;
}

// A local error of code 200, not from the server, with the message.
VQError localError(const QString& message);

} // namespace vqnmainhttpmanager_support

namespace vqfacade = vqnmainhttpmanager_support;
