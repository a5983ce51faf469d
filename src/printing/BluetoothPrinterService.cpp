#include "printing/BluetoothPrinterService.h"

#include "core/options/ServiceSlot.h"

#include <utility>

namespace bluetoothprinterservice_detail {

class Absent final : public BluetoothPrinterService {
public:
    void scanBluetoothServices() override { note_.note(); }

private:
    core::AbsentServiceNote note_{"Bluetooth printing"};
};

core::ServiceSlot<BluetoothPrinterService>& slot()
{
    static core::ServiceSlot<BluetoothPrinterService> slot(std::make_shared<Absent>());
    return slot;
}

} // namespace bluetoothprinterservice_detail

std::shared_ptr<BluetoothPrinterService> BluetoothPrinterService::current()
{
    return bluetoothprinterservice_detail::slot().current();
}

void BluetoothPrinterService::install(std::shared_ptr<BluetoothPrinterService> service)
{
    bluetoothprinterservice_detail::slot().install(std::move(service));
}
