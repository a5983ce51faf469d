#include "sync/VQSyncDefinition.h"

#include <QJsonArray>

QJsonObject VQSyncDefinition::toJsonData()
{
    QJsonArray items;
    for (VQSyncDefinitionItem& item : syncDefinitionItemList)
        items.append(item.toJsonData());
    return {{QStringLiteral("version"), version}, {QStringLiteral("syncDefinitionItems"), items}};
}
