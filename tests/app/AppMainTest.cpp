#include "app/AppMain.h"

#include "platform/prompts/Prompts.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/WidgetPrompts.h"
#include "platform/uikit/Window.h"
#include "support/EventLoop.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

TEST(AppMainTest, FirstWindowShowsTheRootNavigationWithTheWidgetPrompts)
{
    std::unique_ptr<Window> window = app::setUpMainWindow();
    EXPECT_EQ(window->windowTitle(), "LedRix");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Window::keyWindow(), window.get());
    auto* navigation = qobject_cast<NavigationController*>(window->rootViewController());
    ASSERT_NE(navigation, nullptr);
    ASSERT_EQ(navigation->viewControllers().size(), 1);
    EXPECT_TRUE(navigation->topViewController()->isViewInWindow());
    EXPECT_NE(std::dynamic_pointer_cast<WidgetPrompts>(platform::Prompts::current()), nullptr);

    window->close();
    testsupport::processEvents();
    window.reset();
    platform::Prompts::install(nullptr);
}

TEST(AppMainTest, QuitAfterArgumentIsReadOnlyWhenWellFormed)
{
    EXPECT_EQ(app::quitAfterMs({"ledrix", "--quit-after-ms=300"}), 300);
    EXPECT_EQ(app::quitAfterMs({"ledrix"}), std::nullopt);
    EXPECT_EQ(app::quitAfterMs({"ledrix", "--quit-after-ms=soon"}), std::nullopt);
}

TEST(AppMainTest, ProgramStartsAndQuitsCleanlyWhenItsWindowCloses)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(LEDRIX_APP_BINARY), {"--quit-after-ms=300"});
    ASSERT_TRUE(program.waitForStarted(30000));
    ASSERT_TRUE(program.waitForFinished(60000)) << program.readAll().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}

} // namespace
