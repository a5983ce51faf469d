#pragma once

#include "printing/bluetooth/VQCommandConfiguration.h"

// For printers that take the command text itself.
class VQASCIICommandConfiguration final : public VQCommandConfiguration {
public:
    QString getRealCommand(const QString& command) const override { return command; }
};
