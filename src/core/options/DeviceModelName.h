#pragma once

#include <QString>

// The model name of the hardware, sent with every cloud request.
class DeviceModelName {
public:
    // The machine identifier of this hardware (uname) looked up in the model
    // table; an identifier not in the table is answered unchanged.
    static QString getDeviceName();
    // The lookup alone.
    static QString nameForMachine(const QString& machine);
};
