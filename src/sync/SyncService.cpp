#include "sync/SyncService.h"

#include "core/options/ServiceSlot.h"
#include "platform/dispatch/DispatchQueue.h"

#include <utility>

namespace syncservice_detail {

class Absent final : public SyncService {
public:
    void prepare() override { note_.note(); }
    void syncInitRequest(ProgressBlock progress, SuccessBlock success, FailureBlock failure) override
    {
        note_.note();
        SyncService::syncInitRequest(std::move(progress), std::move(success), std::move(failure));
    }

private:
    core::AbsentServiceNote note_{"Data synchronisation"};
};

core::ServiceSlot<SyncService>& slot()
{
    static core::ServiceSlot<SyncService> slot(std::make_shared<Absent>());
    return slot;
}

} // namespace syncservice_detail

void SyncService::syncInitRequest(ProgressBlock progress, SuccessBlock success, FailureBlock)
{
    platform::dispatchMain([progress = std::move(progress), success = std::move(success)] {
        if (progress) {
            progress(0.1);
            progress(0.99);
        }
        if (success)
            success();
    });
}

std::shared_ptr<SyncService> SyncService::current()
{
    return syncservice_detail::slot().current();
}

void SyncService::install(std::shared_ptr<SyncService> service)
{
    syncservice_detail::slot().install(std::move(service));
}
