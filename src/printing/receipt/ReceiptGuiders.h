#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The guiders (sales and service staff) receipts name.
namespace receiptguiders {

struct Guider {
    QString name;
    QString jobNumber;
};

std::optional<Guider> find(std::int64_t uid);
// The guider may guide sales of the product.
bool canGuide(std::int64_t productUid, std::int64_t guiderUid);

} // namespace receiptguiders
