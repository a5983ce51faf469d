#pragma once

#include "core/database/VQObject.h"
#include "sale/cart/VQItem.h"
#include <QList>
#include <memory>
#include <optional>

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A gift rule (table `promotion_gift`): what must be bought and what is given, as product set texts
// ("uid:quantity|...") and selection set texts, with the form derived when the row is read.
class VQPromotionGift : public VQObject {
public:
    VQPromotionGift() = default;
    VQPromotionGift(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t ruleUid = 0;
    QString requireProductSet;
    QString giftProductSet;
    std::int32_t basketProductOptionQuantity = 0;
    std::int32_t giftProductOptionQuantity = 0;
    std::int32_t limitTimes = 0;
    QString requireSelectionSet;
    QString giftSelectionSet;
    std::int64_t ruleType = 0;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionGift& other) const { return uid == other.uid; }

    // The lines of the product sets, each parsed on its first read and then
    // kept. Read them from the engine's thread only (no lock).
    const QList<std::shared_ptr<VQItem>>& requireItems();
    const QList<std::shared_ptr<VQItem>>& giftItems();
    // The required and given lines merged per product (summed quantities).
    const QList<std::shared_ptr<VQItem>>& mergedItems();
    // The lines the selection sets stand for (through the promotion data
    // cache; never from a database block or the cache's queue). When the
    // required selection names no product (a rule admitting every product)
    // and no basket quantity is set, the quantity of its first entry becomes
    // the basket quantity.
    const QList<std::shared_ptr<VQItem>>& requireSelectionItems();
    const QList<std::shared_ptr<VQItem>>& giftSelectionItems();

private:
    std::optional<QList<std::shared_ptr<VQItem>>> requireItems_;
    std::optional<QList<std::shared_ptr<VQItem>>> giftItems_;
    std::optional<QList<std::shared_ptr<VQItem>>> mergedItems_;
    std::optional<QList<std::shared_ptr<VQItem>>> requireSelectionItems_;
    std::optional<QList<std::shared_ptr<VQItem>>> giftSelectionItems_;
};

inline std::size_t qHash(const VQPromotionGift& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
