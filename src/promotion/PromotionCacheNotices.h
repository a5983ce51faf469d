#pragma once

#include <QString>

// Posted by data synchronisation after it changed the rows of one cloud
// entity, with the entity's name under CloudTableNameDBCacheKey.
inline const QString RefreshDBCacheNotification = QStringLiteral("RefreshDBCacheNotification");
inline const QString CloudTableNameDBCacheKey = QStringLiteral("CloudTableNameDBCacheKey");
