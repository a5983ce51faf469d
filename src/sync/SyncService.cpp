#include "sync/SyncService.h"

#include "core/options/ServiceSlot.h"

#include <utility>

namespace syncservice_detail {

class Absent final : public SyncService {
public:
    void prepare() override { note_.note(); }

private:
    core::AbsentServiceNote note_{"Data synchronisation"};
};

core::ServiceSlot<SyncService>& slot()
{
    static core::ServiceSlot<SyncService> slot(std::make_shared<Absent>());
    return slot;
}

} // namespace syncservice_detail

std::shared_ptr<SyncService> SyncService::current()
{
    return syncservice_detail::slot().current();
}

void SyncService::install(std::shared_ptr<SyncService> service)
{
    syncservice_detail::slot().install(std::move(service));
}
