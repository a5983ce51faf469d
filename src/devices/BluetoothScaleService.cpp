#include "devices/BluetoothScaleService.h"

#include "core/options/ServiceSlot.h"

#include <utility>

namespace bluetoothscaleservice_detail {

class Absent final : public BluetoothScaleService {
public:
    void checkBlueTooth() override { note_.note(); }

private:
    core::AbsentServiceNote note_{"The Bluetooth scale"};
};

core::ServiceSlot<BluetoothScaleService>& slot()
{
    static core::ServiceSlot<BluetoothScaleService> slot(std::make_shared<Absent>());
    return slot;
}

} // namespace bluetoothscaleservice_detail

std::shared_ptr<BluetoothScaleService> BluetoothScaleService::current()
{
    return bluetoothscaleservice_detail::slot().current();
}

void BluetoothScaleService::install(std::shared_ptr<BluetoothScaleService> service)
{
    bluetoothscaleservice_detail::slot().install(std::move(service));
}
