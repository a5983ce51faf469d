// The application tests run under the idle-timer application class itself.
#include "app/ADSupportApplication.h"

#include <QApplication>

#include <memory>

namespace testsupport {

std::unique_ptr<QApplication> makeTestApplication(int& argc, char** argv)
{
    return std::make_unique<ADSupportApplication>(argc, argv);
}

} // namespace testsupport
