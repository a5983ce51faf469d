#include "devices/VQSocketClient.h"

#include "devices/LanClientService.h"

void VQSocketClient::stop()
{
    LanClientService::current()->stop();
}

void VQSocketClient::start()
{
    LanClientService::current()->start();
}

void VQSocketClient::invalidateVersionType()
{
    LanClientService::current()->invalidateVersionType();
}
