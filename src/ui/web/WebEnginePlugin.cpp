#include "ui/web/WebEnginePlugin.h"

#include "core/options/ServiceSlot.h"
#include "ui/web/BlankWebPage.h"
#include "ui/web/WebPage.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>

namespace webengine {

namespace {

using MakePage = WebPage* (*)();

// Resolved once; a plugin that failed stays failed for the run (one warning).
class PluginLoader {
public:
    explicit PluginLoader(const QString& path)
        : library_(path)
    {
        // Pages and the engine's own objects outlive any one page.
        library_.setLoadHints(QLibrary::PreventUnloadHint);
    }

    std::unique_ptr<WebPage> make()
    {
        if (!tried_) {
            tried_ = true;
            make_ = reinterpret_cast<MakePage>(library_.resolve(kMakePageSymbol));
            if (!make_)
                qCWarning(lcServices) << "The web engine could not be loaded; web pages stay blank:"
                                      << library_.errorString();
        }
        if (make_) {
            if (WebPage* page = make_())
                return std::unique_ptr<WebPage>(page);
        }
        return std::make_unique<BlankWebPage>();
    }

private:
    QLibrary library_;
    bool tried_ = false;
    MakePage make_ = nullptr;
};

} // namespace

void prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void installPlugin(const QString& path)
{
    auto loader = std::make_shared<PluginLoader>(path);
    WebPage::installFactory([loader] { return loader->make(); });
}

} // namespace webengine
