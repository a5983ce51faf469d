// The main of every test program: a fixed language and time zone, the offscreen
// platform, and a fresh LEDRIX_HOME for every test.
#include <gtest/gtest.h>

#include <QtGlobal>
#ifdef LEDRIX_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <ctime>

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
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName("LedRix");
    TestApplication::setApplicationName("LedRix");
    testsupport::installFreshHomeListener();
    return RUN_ALL_TESTS();
}
