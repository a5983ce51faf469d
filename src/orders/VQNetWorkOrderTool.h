#pragma once

#include "orders/VQProductOrder.h"
#include "orders/VQThirdProductOrder.h"

#include <QJsonArray>
#include <QList>

#include <memory>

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

    VQNetWorkOrderTool() = delete;
};
