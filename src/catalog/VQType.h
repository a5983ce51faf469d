#pragma once

#include "core/models/VQNCellModel.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class DBResultSet;

// A product category of the local table `type`: first level with parent
// uid 0, or second level under its parent. Equal by uid.
class VQType : public VQNCellModel {
public:
    VQType() = default;
    // The current row of a query over `type`; NULL or missing columns give 0,
    // off or no value.
    VQType(DBResultSet& rs, DBConnection& db);

    // A copy of the category; the copy starts unselected.
    std::shared_ptr<VQType> copyWithZone() const;

    QJsonObject toJsonObject() const override;

    bool operator==(const VQType& other) const { return uid == other.uid; }

    std::int64_t uid = 0;
    std::int64_t parentUid = 0;
    QString name;
    bool enabled = false;
    std::int32_t categoryOrder = 0; // the row's `order`; the lists put the store's display order here
    bool hide = false;              // no column of `type` fills it
    std::int64_t categoryType = 0;  // 0 ordinary goods; other kinds in the service editions
};
