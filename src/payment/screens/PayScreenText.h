#pragma once

#include "foundation/text/VQInternationalControl.h"

#include <QString>

// The pay screen's texts through the localisation routine.
namespace payscreen {

inline QString tr(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

} // namespace payscreen
