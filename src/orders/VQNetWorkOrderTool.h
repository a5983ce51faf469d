#pragma once

#include "orders/VQProductOrder.h"
#include "orders/VQThirdProductOrder.h"

#include "platform/decimal/Decimal.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <memory>

class VQOrder;

// Turns the order objects of the poll answers into order records.
class VQNetWorkOrderTool {
public:
    // The own poll's order objects, in the same order (elements that are not
    // objects are skipped).
    static QList<std::shared_ptr<VQProductOrder>> transProductOrderWithDictArray(const QJsonArray& dictArray);
    // The partner poll's envelope entries: each "json" text parsed and mapped,
    // `isPayComplete` from "ticketCompleted"; an entry whose "json" is no
    // JSON object is skipped.
    static QList<std::shared_ptr<VQThirdProductOrder>> transThirdProductOrderWithDictArray(const QJsonArray& dictArray);

    // The list platform number of an order source: 1 "ELEME_WAIMAI",
    // 2 "MEITUAN_WAIMAI", 3 "ELEBE_WAIMAI", 4 "ZQV_WAIMAI", 0 any other (the
    // store's own web shop, or a sale made at the counter).
    static int getNetworkOrderPlatformWithOrderSource(const QString& orderSource);
    static bool isSelfSupportNetOrderWithOrderSource(const QString& orderSource);
    // A platform order's amount is the sum of its lines' amounts; any other
    // order's is its net amount.
    static platform::Decimal orderTotalAmount(const VQOrder& order);
    // Puts that amount into each platform order of the list (net amount,
    // amount received, first payment); other orders stay as they are.
    static void processTotalAmountWithOrders(const QList<std::shared_ptr<VQOrder>>& orders);

    VQNetWorkOrderTool() = delete;
};
