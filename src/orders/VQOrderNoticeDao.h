#pragma once

#include "core/database/VQObject.h"

#include <QList>

#include <memory>

class VQOrderNotice;

// Web-shop order notices (table `order_notice`).
class VQOrderNoticeDao : public VQObject {
public:
    // The notices neither delivered nor invalid, newest first; empty when
    // there are none or the table does not exist yet.
    static QList<std::shared_ptr<VQOrderNotice>> findAllNoDelivery();
};
