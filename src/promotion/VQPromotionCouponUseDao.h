#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class DBConnection;

// One coupon use that never reached the cloud (no connection, refused), kept
// until it is sent again. `id` orders the uses as they were made.
struct VQPromotionCouponUse {
    std::int64_t id = 0;
    QString code;
    std::int64_t ticketUid = 0;
    std::optional<std::int64_t> customerUid;
};

// The device's own table `VQPromotionCouponUse` of coupon uses waiting to be
// reported. Uids are stored as decimal text.
class VQPromotionCouponUseDao {
public:
    static inline const QString tableName = QStringLiteral("VQPromotionCouponUse");

    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // Creates the table when missing; false when the row was not written.
    [[nodiscard]] static bool save(const VQPromotionCouponUse& use);
    // Every waiting use, oldest first; nothing when the read failed.
    static std::optional<QList<VQPromotionCouponUse>> findAll();
    [[nodiscard]] static bool deleteById(std::int64_t id);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQPromotionCouponUseDao() = delete;
};
