// Kept apart from EngineWebPage.cpp, which the web engine plugin also
// compiles: the plugin holds no code of the program's libraries.
#include "ui/web/EngineWebPage.h"

#include <memory>

void EngineWebPage::install()
{
    WebPage::installFactory([] { return std::make_unique<EngineWebPage>(); });
}
