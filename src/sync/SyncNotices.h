#pragma once

#include <QString>

// The notice the data synchronisation posts when synchronised data of one
// kind changed; "SyncTypeKey" says which (21: catalogue, 41: cashiers, 1024:
// promotions, with "IsWholeRefreshKey" for a full refresh).
inline const QString VQSyncNotification = QStringLiteral("VQSyncNotification");
inline const QString SyncTypeKey = QStringLiteral("SyncTypeKey");
inline const QString IsWholeRefreshKey = QStringLiteral("IsWholeRefreshKey");
