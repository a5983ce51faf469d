#include "foundation/text/AlertHelpers.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"

namespace foundation {

void alert(const QString& message)
{
    platform::Prompts::Alert alert;
    alert.title = QString();
    alert.message = message;
    alert.buttons = {{VQInternationalControl::localizedText(QStringLiteral("确定")), platform::Prompts::ButtonStyle::Cancel}};
    platform::Prompts::shared().alert(alert, [](int) {});
}

} // namespace foundation
