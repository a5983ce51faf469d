#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class DBResultSet;

// A row of `type_option`: the store's display position of a category and
// whether this device hides it. The web-shop fields are stored, never acted on.
class VQTypeOption : public VQObject {
public:
    using List = QList<std::shared_ptr<VQTypeOption>>;

    VQTypeOption() = default;
    VQTypeOption(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t categoryUid = 0;
    platform::Decimal discount; // zero when NULL or no number
    bool hideFromEShop = false;
    std::int32_t categoryOrder = 0;
    QString eShopDisplayName;
    bool hideFromClient = false; // hidden on this device
};
