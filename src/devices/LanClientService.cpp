#include "devices/LanClientService.h"

#include "core/options/ServiceSlot.h"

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

std::shared_ptr<LanClientService> LanClientService::current()
{
    return lanclientservice_detail::slot().current();
}

void LanClientService::install(std::shared_ptr<LanClientService> service)
{
    lanclientservice_detail::slot().install(std::move(service));
}
