#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>

#include <memory>

class DBConnection;
class VQOrderNotice;

// Web-shop order notices (table `order_notice`).
class VQOrderNoticeDao : public VQObject {
public:
    // The table, then its three later columns (no download is marked; the
    // results of the additions do not count).
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithCommentWithDB(DBConnection& db);
    static bool alterTableWithIsInvalidWithDB(DBConnection& db);
    static bool alterTableWithReservationTimeWithDB(DBConnection& db);
    // Inserts one cloud notice (never updates: a stored id fails on the key).
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    // The notices neither delivered nor invalid, newest first; empty when
    // there are none or the table does not exist yet.
    static QList<std::shared_ptr<VQOrderNotice>> findAllNoDelivery();
    // The first notice whose web-shop order number is that text, or nullptr.
    static std::shared_ptr<VQOrderNotice> findByOrderNO(const QString& orderNO);
    // Marks the notices of that web-shop order as sold (`is_sale` 1), inside
    // the caller's database block; whether the update ran.
    static bool updateSaleWithOrderID(std::int64_t orderID, DBConnection& db);
};
