#include "devices/LanClientService.h"

#include "core/options/ServiceSlot.h"
#include "platform/dispatch/DispatchQueue.h"

#include <utility>

namespace lanclientservice_detail {

class Absent final : public LanClientService {
public:
    void stop() override { note_.note(); }
    void start() override { note_.note(); }

private:
    core::AbsentServiceNote note_{"The LAN client"};
};

core::ServiceSlot<LanClientService>& slot()
{
    static core::ServiceSlot<LanClientService> slot(std::make_shared<Absent>());
    return slot;
}

} // namespace lanclientservice_detail

void LanClientService::startWithSentData(const QJsonObject& data, std::function<void(const QJsonObject&)> responseBlock)
{
    if (!responseBlock)
        return;
    const QJsonObject reply{{QStringLiteral("status"), QStringLiteral("fail")},
                            {QStringLiteral("type"), data.value(QStringLiteral("type"))},
                            {QStringLiteral("message"), QStringLiteral("连接主机失败")}};
    platform::dispatchMain([reply, responseBlock = std::move(responseBlock)] { responseBlock(reply); });
}

std::shared_ptr<LanClientService> LanClientService::current()
{
    return lanclientservice_detail::slot().current();
}

void LanClientService::install(std::shared_ptr<LanClientService> service)
{
    lanclientservice_detail::slot().install(std::move(service));
}
