#include "app/AppMain.h"

#if LEDRIX_WITH_WEB
#include "ui/web/EngineWebPage.h"
#endif

int main(int argc, char** argv)
{
    app::Options options;
#if LEDRIX_WITH_WEB
    // The loading screen's banner is a real web page.
    options.beforeApplication = &EngineWebPage::prepareApplication;
    options.afterApplication = &EngineWebPage::install;
#endif
    return app::run(argc, argv, options);
}
