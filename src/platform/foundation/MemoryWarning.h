#pragma once

#include <QString>

namespace platform {

// Posted on the notification centre when the system runs low on memory:
// holders of caches that can be rebuilt drop them.
inline const QString UIApplicationDidReceiveMemoryWarningNotification =
    QStringLiteral("UIApplicationDidReceiveMemoryWarningNotification");

} // namespace platform
