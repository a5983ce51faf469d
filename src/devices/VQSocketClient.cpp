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

void VQSocketClient::startWithSentData(const QJsonObject& data, std::function<void(const QJsonObject&)> responseBlock)
{
    LanClientService::current()->startWithSentData(data, std::move(responseBlock));
}

void VQSocketClient::invalidateVersionType()
{
    LanClientService::current()->invalidateVersionType();
}
