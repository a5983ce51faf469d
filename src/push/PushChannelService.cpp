#include "push/PushChannelService.h"

#include "core/options/ServiceSlot.h"

#include <utility>

namespace pushchannelservice_detail {

class Absent final : public PushChannelService {
public:
    void serve() override { note_.note(); }
    void stop() override { note_.note(); }

private:
    core::AbsentServiceNote note_{"The push channel"};
};

core::ServiceSlot<PushChannelService>& slot()
{
    static core::ServiceSlot<PushChannelService> slot(std::make_shared<Absent>());
    return slot;
}

} // namespace pushchannelservice_detail

std::shared_ptr<PushChannelService> PushChannelService::current()
{
    return pushchannelservice_detail::slot().current();
}

void PushChannelService::install(std::shared_ptr<PushChannelService> service)
{
    pushchannelservice_detail::slot().install(std::move(service));
}
