#pragma once

#include <QString>

#include <cstdint>

// Where the push channel connects.
class VQNotificationDataGetter {
public:
    virtual ~VQNotificationDataGetter() = default;
    virtual void getRequestWebSocketHost(QString* host, std::uint16_t* port) = 0;
};
