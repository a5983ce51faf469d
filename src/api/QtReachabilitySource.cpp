#include "api/QtReachabilitySource.h"

#include "platform/dispatch/ThreadChecks.h"

#include <QMetaObject>
#include <QNetworkInformation>

namespace qtreachabilitysource_detail {

std::int64_t statusOf(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Site:
        return 2;
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
        return 0;
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return -1;
}

} // namespace qtreachabilitysource_detail

QtReachabilitySource::QtReachabilitySource() = default;

void QtReachabilitySource::start(Report report)
{
    platform::assertMainThread();
    report_ = std::move(report);
    if (!connected_) {
        connected_ = true;
        if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
            QNetworkInformation* info = QNetworkInformation::instance();
            connect(info, &QNetworkInformation::reachabilityChanged, this,
                    [this](QNetworkInformation::Reachability reachability) {
                        status_ = qtreachabilitysource_detail::statusOf(reachability);
                        if (report_)
                            report_(status_);
                    });
            status_ = qtreachabilitysource_detail::statusOf(info->reachability());
        }
        if (status_ < 0)
            status_ = 2;
    }
    // Soon after the start, from the event loop, as the monitor reports.
    QMetaObject::invokeMethod(this, [this] { deliver(); }, Qt::QueuedConnection);
}

std::int64_t QtReachabilitySource::currentStatus() const
{
    return status_;
}

void QtReachabilitySource::deliver()
{
    if (report_)
        report_(status_);
}
