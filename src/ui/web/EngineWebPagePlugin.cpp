// The entry of the web engine plugin (see WebEnginePlugin.h).
#include "ui/web/EngineWebPage.h"
#include "ui/web/WebEnginePlugin.h"

#include <QtGlobal>

// Named as webengine::kMakePageSymbol says.
extern "C" Q_DECL_EXPORT WebPage* ledrix_make_engine_web_page()
{
    return new EngineWebPage;
}
