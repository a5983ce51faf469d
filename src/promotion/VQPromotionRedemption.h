#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"
#include "sale/cart/VQItem.h"
#include <QList>
#include <memory>
#include <optional>

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A redemption of the old form (table `promotion_redemption`): the amount the other goods must reach,
// the price and the redemption products as a product set text.
class VQPromotionRedemption : public VQObject {
public:
    VQPromotionRedemption() = default;
    VQPromotionRedemption(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t ruleUid = 0;
    platform::Decimal requireAmount;
    platform::Decimal redemptionAmount;
    QString redemptionProductSet;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionRedemption& other) const { return uid == other.uid; }

    // The lines of the product set, parsed on the first read and then kept
    // (engine thread only).
    const QList<std::shared_ptr<VQItem>>& redemptionItems();

private:
    std::optional<QList<std::shared_ptr<VQItem>>> redemptionItems_;
};

inline std::size_t qHash(const VQPromotionRedemption& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
