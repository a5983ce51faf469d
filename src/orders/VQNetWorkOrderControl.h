#pragma once

#include <QJsonArray>

// The online-order side the data sync reaches: pushed orders go to the
// installed online-order service.
class VQNetWorkOrderControl {
public:
    // Hands a pushed batch of order objects on; an empty list is not handed on.
    static void processSyncNetworkOrder(const QJsonArray& orders);

    VQNetWorkOrderControl() = delete;
};
