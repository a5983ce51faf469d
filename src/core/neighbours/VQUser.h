#pragma once

#include "core/database/VQObject.h"

#include <QString>

// The store-account record (the owning subsystem adds the other fields).
class VQUser : public VQObject {
public:
    QString account;
    QString password;
};
