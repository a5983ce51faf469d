#pragma once

#include "foundation/text/VQInternationalControl.h"

#include <QString>

// A text of the retail main screen in the interface language, keyed by its Chinese.
inline QString retailText(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}
