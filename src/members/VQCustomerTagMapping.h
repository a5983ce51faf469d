#pragma once

#include "core/database/VQObject.h"

#include <QDateTime>

#include <cstdint>

// One member-to-tag link as the cloud sends it; never stored.
class VQCustomerTagMapping : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t customerUid MEMBER customerUid)
    Q_PROPERTY(std::int64_t customerTagUid MEMBER customerTagUid)
    Q_PROPERTY(QDateTime createdDateTime MEMBER createdDateTime)
public:
    std::int64_t customerUid = 0;
    std::int64_t customerTagUid = 0;
    QDateTime createdDateTime;
};
