#pragma once

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;
class DBResultSet;

// A row of `product_option`: the store's display position of a product and
// whether the web shop hides it.
class VQProductOption {
public:
    using List = QList<std::shared_ptr<VQProductOption>>;

    VQProductOption() = default;
    VQProductOption(DBResultSet& rs, DBConnection& db);

    std::int64_t productUid = 0;
    std::int32_t hideFromEShop = 0; // non-zero: hidden from the web shop
    std::int32_t productOrder = 0;
};
