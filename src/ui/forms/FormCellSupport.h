#pragma once

#include "platform/uikit/EdgeInsets.h"

#include <QColor>

namespace formcells {

// Form rows draw their separator in this grey, 20 points in from the left,
// whatever colour the caller passes.
inline QColor separatorColor()
{
    return QColor(0xCC, 0xCC, 0xCC);
}
inline platform::ui::EdgeInsets separatorInsets()
{
    return platform::ui::EdgeInsets{0, 20, 0, 0};
}

} // namespace formcells
