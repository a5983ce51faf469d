#include "api/VQUpdateAddressOpener.h"

#include <QLoggingCategory>

#include <mutex>

Q_LOGGING_CATEGORY(lcUpdateAddress, "ledrix.api.update")

namespace vqupdateaddressopener_detail {

std::mutex& mutex()
{
    static std::mutex instance;
    return instance;
}

std::shared_ptr<VQUpdateAddressOpener>& installed()
{
    static std::shared_ptr<VQUpdateAddressOpener> instance;
    return instance;
}

} // namespace vqupdateaddressopener_detail

void VQUpdateAddressOpener::install(std::shared_ptr<VQUpdateAddressOpener> opener)
{
    std::lock_guard lock(vqupdateaddressopener_detail::mutex());
    vqupdateaddressopener_detail::installed() = std::move(opener);
}

bool VQUpdateAddressOpener::isOpenableUpdateAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty() && url.userInfo().isEmpty();
}

bool VQUpdateAddressOpener::openUpdateAddressString(const QString& address)
{
    if (!isOpenableUpdateAddress(address)) {
        qCWarning(lcUpdateAddress) << "refused an update address that is not https";
        return false;
    }
    std::shared_ptr<VQUpdateAddressOpener> opener;
    {
        std::lock_guard lock(vqupdateaddressopener_detail::mutex());
        opener = vqupdateaddressopener_detail::installed();
    }
    if (!opener)
        return false;
    opener->openUpdateAddress(QUrl(address.trimmed(), QUrl::StrictMode));
    return true;
}
