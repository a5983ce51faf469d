#pragma once

#include "platform/decimal/Decimal.h"

#include <QMap>

#include <cstdint>

// The stock count being taken: each counted product's quantity and unit, in
// memory and in table `VQModifyStock`, so that a count broken off (the app
// closed, the mode left) can be resumed. Main thread; each write is one short
// database access.
class VQNCountControl {
public:
    struct ModifyStock {
        platform::Decimal quantity;
        std::int64_t productUnitUid = 0;
    };

    // Stores or replaces the product's pending count.
    static void addToModifyStocksWithProductUid(std::int64_t productUid, const platform::Decimal& quantity,
                                                std::int64_t productUnitUid);
    // Forgets the product's pending count; nothing when there is none.
    static void removeFromModifyStocksWithProductUid(std::int64_t productUid);
    // Forgets every pending count, in memory and in the table (one transaction).
    static void removeAll();
    // The pending counts by product uid, as held in memory.
    static QMap<std::int64_t, ModifyStock> modifyStocks();
    // Reads the table back into memory (after a restart); whether it was read.
    static bool loadModifyStocks();

    VQNCountControl() = delete;
};
