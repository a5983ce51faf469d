#include "ui/web/WebPage.h"

#include "platform/dispatch/ThreadChecks.h"
#include "ui/web/BlankWebPage.h"

namespace webpage_detail {

WebPage::Factory& factory()
{
    static WebPage::Factory installed;
    return installed;
}

} // namespace webpage_detail

bool WebPage::isLoadableAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool WebPage::load(const QString& address)
{
    if (!isLoadableAddress(address))
        return false;
    loadURL(QUrl(address, QUrl::StrictMode));
    return true;
}

std::unique_ptr<WebPage> WebPage::make()
{
    platform::assertMainThread();
    if (const auto& make = webpage_detail::factory())
        return make();
    return std::make_unique<BlankWebPage>();
}

void WebPage::installFactory(Factory factory)
{
    platform::assertMainThread();
    webpage_detail::factory() = std::move(factory);
}
