#include "ui/web/UrlOpener.h"

#include "platform/dispatch/ThreadChecks.h"
#include "ui/web/WebPage.h"

#include <QDesktopServices>

namespace urlopener_detail {

class DesktopUrlOpener final : public UrlOpener {
public:
    void openURL(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

std::shared_ptr<UrlOpener>& installed()
{
    static std::shared_ptr<UrlOpener> opener;
    return opener;
}

} // namespace urlopener_detail

bool UrlOpener::open(const QString& address)
{
    platform::assertMainThread();
    if (!WebPage::isLoadableAddress(address))
        return false;
    auto& opener = urlopener_detail::installed();
    if (!opener)
        opener = std::make_shared<urlopener_detail::DesktopUrlOpener>();
    opener->openURL(QUrl(address, QUrl::StrictMode));
    return true;
}

void UrlOpener::install(std::shared_ptr<UrlOpener> opener)
{
    platform::assertMainThread();
    urlopener_detail::installed() = std::move(opener);
}
