#include "app/AppMain.h"

#if LEDRIX_WITH_WEB
#include "ui/web/WebEnginePlugin.h"

#include <QCoreApplication>
#include <QString>
#endif

int main(int argc, char** argv)
{
    app::Options options;
#if LEDRIX_WITH_WEB
    // The loading screen's banner is a real web page; the engine loads with the first page.
    options.beforeApplication = &webengine::prepareApplication;
    options.afterApplication = [] {
        webengine::installPlugin(QCoreApplication::applicationDirPath() + QStringLiteral("/" LEDRIX_WEBENGINE_PLUGIN));
    };
#endif
    return app::run(argc, argv, options);
}
