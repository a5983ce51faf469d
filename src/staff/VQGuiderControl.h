#pragma once

#include <QList>

#include <cstdint>
#include <memory>

class VQItem;

// The order's guider written into its lines' guider lists.
class VQGuiderControl {
public:
    using Items = QList<std::shared_ptr<VQItem>>;
    // Takes the uid out of every line's guider list.
    static void removeOrderGuiderFromItemGuidersWithOrderGuiderUid(std::int64_t orderGuiderUid, const Items& orderItems);
    // Adds the uid to every line's guider list that does not hold it yet.
    static void addOrderGuiderForItemGuidersWithOrderGuiderUid(std::int64_t orderGuiderUid, const Items& orderItems);

    VQGuiderControl() = delete;
};
