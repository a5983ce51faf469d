#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class DBResultSet;

// An online order as the device keeps it in `product_order`; only the fields
// the refunds ask about are read here.
class VQProductOrder : public VQObject {
public:
    QString orderNo;          // `order_no`: unique, the order's identity
    std::int32_t payType = 0; // `pay_type`: 2 paid online, otherwise cash on delivery

    static std::shared_ptr<VQProductOrder> initWithResultSet(DBResultSet& rs, DBConnection& db);
};
