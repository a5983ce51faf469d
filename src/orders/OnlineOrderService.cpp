#include "orders/OnlineOrderService.h"

#include "core/options/ServiceSlot.h"

#include <utility>

namespace onlineorderservice_detail {

class Absent final : public OnlineOrderService {
public:
    void cancelPolling() override { note_.note(); }
    void followPollingSettings() override { note_.note(); }
    void resetOrderNumber() override { note_.note(); }
    void processSyncNetworkOrder(const QJsonArray&) override { note_.note(); }

private:
    core::AbsentServiceNote note_{"The online-order polling"};
};

core::ServiceSlot<OnlineOrderService>& slot()
{
    static core::ServiceSlot<OnlineOrderService> slot(std::make_shared<Absent>());
    return slot;
}

} // namespace onlineorderservice_detail

std::shared_ptr<OnlineOrderService> OnlineOrderService::current()
{
    return onlineorderservice_detail::slot().current();
}

void OnlineOrderService::install(std::shared_ptr<OnlineOrderService> service)
{
    onlineorderservice_detail::slot().install(std::move(service));
}
