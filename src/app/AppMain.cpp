#include "app/AppMain.h"

#include "platform/prompts/Prompts.h"
#include "platform/uikit/Application.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/WidgetPrompts.h"
#include "platform/uikit/Window.h"

#include <QTimer>

namespace app {

std::unique_ptr<platform::ui::Window> setUpMainWindow()
{
    using namespace platform::ui;
    platform::Prompts::install(std::make_shared<WidgetPrompts>());
    auto window = std::make_unique<Window>();
    window->setWindowTitle(QStringLiteral("LedRix"));
    window->setRootViewController(new NavigationController(new ViewController));
    window->makeKeyAndVisible();
    return window;
}

std::optional<int> quitAfterMs(const QStringList& arguments)
{
    const QString prefix = QStringLiteral("--quit-after-ms=");
    for (const QString& argument : arguments) {
        if (!argument.startsWith(prefix))
            continue;
        bool ok = false;
        const int ms = argument.mid(prefix.size()).toInt(&ok);
        if (ok && ms >= 0)
            return ms;
    }
    return std::nullopt;
}

int run(int& argc, char** argv)
{
    platform::ui::Application application(argc, argv);
    platform::ui::Application::setOrganizationName(QStringLiteral("LedRix"));
    platform::ui::Application::setApplicationName(QStringLiteral("LedRix"));
    platform::ui::Application::setQuitOnLastWindowClosed(true);

    std::unique_ptr<platform::ui::Window> window = setUpMainWindow();
    if (const auto ms = quitAfterMs(platform::ui::Application::arguments()))
        QTimer::singleShot(*ms, window.get(), &QWidget::close);

    const int result = application.run();
    window.reset();
    platform::Prompts::install(nullptr);
    return result;
}

} // namespace app
