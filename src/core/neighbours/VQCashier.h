#pragma once

#include "core/database/VQObject.h"

#include <QString>

// A cashier (the owning subsystem adds the other fields). Copies are independent.
class VQCashier : public VQObject {
public:
    QString code;     // job number
    QString password;
};
