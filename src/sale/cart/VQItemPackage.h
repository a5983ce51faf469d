#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class DBConnection;
class DBResultSet;

// The combo a sale line was picked in: the combo's rule and group, the pick
// (`groupBatchUId`, shared by the lines of that pick), its name, the number of
// combos taken and their price. A line keeps it as JSON text; NaN prices mean
// "not known" and are written as 0.
class VQItemPackage : public VQObject {
public:
    VQItemPackage() = default;
    VQItemPackage(DBResultSet& rs, DBConnection& db);

    std::int64_t groupPromotionRuleUid = 0;
    std::int64_t promotionComboGroupUId = 0;
    std::int64_t groupBatchUId = 0;
    QString name;            // null: no name
    double qty = 0;          // number of combos
    platform::Decimal price; // all combos taken
    platform::Decimal sellPrice; // one combo

    // Keys "Id", "PromotionComboGroupUId", "Uid", "Name" (null without a
    // name), "Price", "SellPrice", "Qty".
    QJsonObject toJsonData() const;
    QJsonObject toJsonObject() const override { return toJsonData(); }
    // Compact JSON text of the same keys; the three numbers with 17
    // significant digits ("%.17g"), so 19.9 is written 19.899999999999999 and
    // reads back as 19.9.
    QString toJsonString() const;
    // A package from a JSON object, or, when there is none (the text did not
    // parse), a package with uids 0, no name, qty 0 and NaN prices. A missing
    // "Price" or "SellPrice" gives NaN.
    static std::shared_ptr<VQItemPackage> fromJsonData(const std::optional<QJsonObject>& json);
    // The package of a line's `package` text: none for a null text; otherwise
    // whatever the text parses to (an object, or nothing).
    static std::shared_ptr<VQItemPackage> comboPackageTransformFromJson(const QString& text);

    std::shared_ptr<VQItemPackage> copy() const { return std::make_shared<VQItemPackage>(*this); }
    bool operator==(const VQItemPackage& other) const
    {
        return groupPromotionRuleUid == other.groupPromotionRuleUid
            && promotionComboGroupUId == other.promotionComboGroupUId && groupBatchUId == other.groupBatchUId
            && name == other.name && qty == other.qty && price == other.price && sellPrice == other.sellPrice;
    }
};
