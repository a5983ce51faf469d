#pragma once

#include "core/database/VQObject.h"

#include <QString>

// One row of a key/value list. colorHexStr is carried for the row's owner;
// no view applies it.
class VQNKeyValue : public VQObject {
public:
    QString key;
    QString value;
    QString colorHexStr;
};
