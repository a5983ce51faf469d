#pragma once

#include "core/database/VQObject.h"

#include <QList>

#include <cstdint>

#include <memory>

class DBConnection;
class VQOrderNotice;

// Web-shop order notices (table `order_notice`).
class VQOrderNoticeDao : public VQObject {
public:
    // The notices neither delivered nor invalid, newest first; empty when
    // there are none or the table does not exist yet.
    static QList<std::shared_ptr<VQOrderNotice>> findAllNoDelivery();
    // Marks the notices of that web-shop order as sold (`is_sale` 1), inside
    // the caller's database block; whether the update ran.
    static bool updateSaleWithOrderID(std::int64_t orderID, DBConnection& db);
};
