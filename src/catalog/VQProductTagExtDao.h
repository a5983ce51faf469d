#pragma once

#include "catalog/VQProductTagExt.h"
#include "platform/decimal/Decimal.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `producttagext` (the tax of tags), filled by the data
// synchronisation.
class VQProductTagExtDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQProductTagExt>> findAll();
    static std::shared_ptr<VQProductTagExt> findByProductTagUid(std::int64_t productTagUid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    // A product's tax rate: the highest tax percentage among its tags that
    // have a tax row, divided by 100 (6 gives 0.06); the default rate when none has.
    static platform::Decimal taxRateWithProductUid(std::int64_t productUid, const platform::Decimal& defaultRate);
};
