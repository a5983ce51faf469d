#include "devices/LanServerService.h"

#include "core/options/ServiceSlot.h"

#include <utility>

namespace lanserverservice_detail {

class Absent final : public LanServerService {
public:
    void start() override { note_.note(); }
    void stop() override { note_.note(); }

private:
    core::AbsentServiceNote note_{"The LAN server"};
};

core::ServiceSlot<LanServerService>& slot()
{
    static core::ServiceSlot<LanServerService> slot(std::make_shared<Absent>());
    return slot;
}

} // namespace lanserverservice_detail

std::shared_ptr<LanServerService> LanServerService::current()
{
    return lanserverservice_detail::slot().current();
}

void LanServerService::install(std::shared_ptr<LanServerService> service)
{
    lanserverservice_detail::slot().install(std::move(service));
}
