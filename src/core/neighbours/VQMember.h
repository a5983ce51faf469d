#pragma once

#include "core/VQObject.h"

#include <QString>

#include <cstdint>

// A member (the owning subsystem adds the other fields). Copies are independent.
class VQMember : public VQObject {
public:
    std::int64_t uid = 0;
    QString name;
};
