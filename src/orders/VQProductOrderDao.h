#pragma once

#include "orders/VQProductOrder.h"

#include <QString>

#include <memory>

// The online orders kept on the device (`product_order`).
class VQProductOrderDao {
public:
    // The order with that number, or nullptr (also when the table is not
    // there yet). Opens its own database block.
    static std::shared_ptr<VQProductOrder> findProductOrderByOrderNo(const QString& orderNo);
};
