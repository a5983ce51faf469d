// The main of every test program: a fixed language and time zone, the offscreen
// platform, and a fresh LEDRIX_HOME for every test.
#include <gtest/gtest.h>

#include <QtGlobal>
#ifdef LEDRIX_TEST_WIDGETS
#include <QApplication>
#include <memory>
using TestApplication = QApplication;

namespace testsupport {
// The application object of a widget test program. A program that needs a
// subclass (the application class it tests) defines its own; the linker
// prefers that definition to this one.
__attribute__((weak)) std::unique_ptr<QApplication> makeTestApplication(int& argc, char** argv)
{
    return std::make_unique<QApplication>(argc, argv);
}
} // namespace testsupport
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <ctime>

#include "platform/foundation/Folders.h"
#include "support/LogGuard.h"

namespace testsupport {
void installFreshHomeListener();
}

int main(int argc, char** argv)
{
    qputenv("LANG", "zh_CN.UTF-8");
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    platform::Folders::restrictNewFiles();
#ifdef LEDRIX_TEST_WIDGETS
    const std::unique_ptr<QApplication> application = testsupport::makeTestApplication(argc, argv);
#else
    TestApplication application(argc, argv);
#endif
    TestApplication::setOrganizationName("LedRix");
    TestApplication::setApplicationName("LedRix");
    testsupport::installFreshHomeListener();
    testsupport::installLogGuard();
    const int result = RUN_ALL_TESTS();
    testsupport::uninstallLogGuard();
    return result;
}
