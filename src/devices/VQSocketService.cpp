#include "devices/VQSocketService.h"

#include "devices/LanServerService.h"

void VQSocketService::start()
{
    LanServerService::current()->start();
}

void VQSocketService::stop()
{
    LanServerService::current()->stop();
}

void VQSocketService::invalidateVersionType()
{
    LanServerService::current()->invalidateVersionType();
}
