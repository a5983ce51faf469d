#pragma once

#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// The alerts of the retail view model: texts in the interface language, the
// cancel button first.
namespace retailprompts {

inline QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

// A plain refusal: no title, one "OK".
inline void refuse(const QString& message)
{
    platform::Prompts::shared().alert(
        {QString(), message, {{QStringLiteral("OK"), platform::Prompts::ButtonStyle::Cancel}}}, [](int) {});
}

// Title, message, a cancel button (index 0) and further buttons; the answer is the index.
inline void ask(const QString& title, const QString& message, const QString& cancel, const QStringList& others,
                std::function<void(int)> answer)
{
    platform::Prompts::Alert alert{title, message, {{cancel, platform::Prompts::ButtonStyle::Cancel}}};
    for (const QString& other : others)
        alert.buttons.append({other, platform::Prompts::ButtonStyle::Default});
    platform::Prompts::shared().alert(alert, std::move(answer));
}

} // namespace retailprompts
