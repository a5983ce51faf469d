#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"
#include "promotion/VQPromotionSecondDiscounts.h"
#include <QList>
#include <memory>
#include <optional>

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A discount group of a second-product rule (table `promotion_group`): the percentage of its selling
// price the second item costs.
class VQPromotionGroup : public VQObject {
public:
    VQPromotionGroup() = default;
    VQPromotionGroup(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t ruleUid = 0;
    platform::Decimal secondProductDiscount;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionGroup& other) const { return uid == other.uid; }

    // Every product row of the group's rule, loaded on the first read (its own
    // database block: never from inside one) and then kept. Engine thread only.
    const QList<std::shared_ptr<VQPromotionSecondDiscounts>>& promotions();
    // The first of those rows naming the product, or nullptr.
    std::shared_ptr<VQPromotionSecondDiscounts> promotionWithProductUid(std::int64_t productUid);

private:
    std::optional<QList<std::shared_ptr<VQPromotionSecondDiscounts>>> promotions_;
};

inline std::size_t qHash(const VQPromotionGroup& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
