#include "account/registration/RegistrationAlerts.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"

namespace registration {

QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

void alertText(const QString& message)
{
    platform::Prompts::Alert alert;
    alert.message = message;
    alert.buttons = {platform::Prompts::Button{text("OK"), platform::Prompts::ButtonStyle::Default}};
    platform::Prompts::shared().alert(alert, [](int) {});
}

void alert(const char* chinese)
{
    alertText(text(chinese));
}

} // namespace registration
