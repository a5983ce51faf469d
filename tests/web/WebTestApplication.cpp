// The application object of the web tests: the web engine runs headless, with
// software drawing and without its sandbox (the tests may run as root, where
// the sandbox refuses to start).
#include "ui/web/VQWKWebController.h"

#include <QApplication>
#include <QCoreApplication>
#include <memory>

namespace testsupport {

std::unique_ptr<QApplication> makeTestApplication(int& argc, char** argv)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu --disable-gpu-compositing --no-first-run");
    qputenv("QT_QUICK_BACKEND", "software");
    VQWKWebController::registerBridgeScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace testsupport
