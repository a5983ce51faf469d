#pragma once

#include "platform/decimal/Decimal.h"

class DBConnection;

// The local product table `product` (the operations used so far).
class VQProductDao {
public:
    // Sets the stock of the product with that uid; a uid without a row
    // changes nothing. Whether the statement succeeded.
    [[nodiscard]] static bool updateCloudStock(double stock, const platform::Decimal& withProductUid, DBConnection& db);
};
