#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>

#include <cstdint>
#include <memory>
#include <mutex>

class VQCustomerPassProduct;
class VQOrder;
class VQPassProduct;

// The sale member's pass products (count cards) as pricing uses them: the
// cards usable now, the card definitions by uid, and the cloud's answers on
// each card's usage (a period limit, the uses left under it, whether it may
// be used now). Set by whoever loads the member; process-wide.
class VQPassProductManager {
public:
    static VQPassProductManager& sharedInstance();

    // One line of a paid document paid from a pass product: a use of the
    // card, negative for a refund. Recorded until the usage slips and the
    // usage upload are built.
    struct SaleUse {
        std::int64_t orderUid = 0;
        std::int64_t itemUid = 0;
        std::int64_t productUid = 0;
        double quantity = 0;
        QJsonObject cost; // the line's pass-product cost
    };
    static void processPassForSale(const std::shared_ptr<VQOrder>& order, bool isPrint,
                                   const QList<std::shared_ptr<VQCustomerPassProduct>>& customerPassProducts);
    static QList<SaleUse> saleUses();
    static void clearSaleUses();

    static QList<std::shared_ptr<VQCustomerPassProduct>> availableCustomerPassProductList();
    static void setAvailableCustomerPassProductList(const QList<std::shared_ptr<VQCustomerPassProduct>>& cards);
    static QMap<std::int64_t, std::shared_ptr<VQPassProduct>> getBuyPassProductMap();
    static void setBuyPassProductMap(const QMap<std::int64_t, std::shared_ptr<VQPassProduct>>& map);

    // The cloud's usage check of one card. A card never checked has no limit and may not be used.
    struct Usage {
        bool limitOn = false;
        int limitAvailableTimes = 0;
        bool canUse = false;
    };
    void setCustomerPassproductUsage(std::int64_t customerPassProductUid, const Usage& usage);
    bool hasCustomerPassproductLimitOn(std::int64_t customerPassProductUid) const;
    int getCustomerPassproductLimitAvailableTimes(std::int64_t customerPassProductUid) const;
    bool hasCustomerPassproductCanUse(std::int64_t customerPassProductUid) const;
    // Forgets the cards, definitions and answers (member changed or sale ended).
    void clear();

    VQPassProductManager(const VQPassProductManager&) = delete;
    VQPassProductManager& operator=(const VQPassProductManager&) = delete;

private:
    VQPassProductManager() = default;
    Usage usageOf(std::int64_t customerPassProductUid) const;

    mutable std::mutex mutex_;
    QList<std::shared_ptr<VQCustomerPassProduct>> cards_;
    QMap<std::int64_t, std::shared_ptr<VQPassProduct>> definitions_;
    QHash<std::int64_t, Usage> usage_;
};
