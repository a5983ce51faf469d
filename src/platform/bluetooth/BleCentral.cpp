#include "platform/bluetooth/BleCentral.h"

#include "platform/bluetooth/QtBleCentral.h"

#include <mutex>
#include <utility>

namespace platform::ble {

namespace {

std::mutex factoryMutex;
std::function<std::shared_ptr<Central>()>& factory()
{
    static std::function<std::shared_ptr<Central>()> installed;
    return installed;
}

} // namespace

bool isShortUuid(const QBluetoothUuid& uuid, std::uint16_t shortUuid)
{
    bool ok = false;
    const quint16 value = uuid.toUInt16(&ok);
    return ok && value == shortUuid;
}

Device::~Device() = default;
Central::~Central() = default;

std::shared_ptr<Central> Central::make()
{
    std::function<std::shared_ptr<Central>()> made;
    {
        std::lock_guard lock(factoryMutex);
        made = factory();
    }
    if (made)
        return made();
    return std::make_shared<QtBleCentral>();
}

void Central::installFactory(std::function<std::shared_ptr<Central>()> installed)
{
    std::lock_guard lock(factoryMutex);
    factory() = std::move(installed);
}

} // namespace platform::ble
