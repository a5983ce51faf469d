#include "core/screens/MainScreen.h"

#include <QObject>

std::optional<MainScreen::Kind> MainScreen::kindOf(const QObject* screen)
{
    if (const auto* main = dynamic_cast<const MainScreen*>(screen))
        return main->mainScreenKind();
    return std::nullopt;
}
