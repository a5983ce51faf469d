#pragma once

#include "sync/VQSyncDefinitionItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// A sync definition: the document in which the device asks the cloud for rows
// and the cloud describes changes.
class VQSyncDefinition {
public:
    QString version = QStringLiteral("SyncDefinitionVersion1");
    QList<VQSyncDefinitionItem> syncDefinitionItemList;

    QJsonObject toJsonData();
};
