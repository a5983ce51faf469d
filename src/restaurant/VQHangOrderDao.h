#pragma once

#include "platform/decimal/Decimal.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class DBConnection;
class VQHangOrder;

// The parked orders kept on the host: `hang_order` and their lines in `hang_item`. Their later
// columns are plain additions (the cloud does not fill these tables).
class VQHangOrderDao {
public:
    // Creates the table when missing, then adds its later columns, then the lines table; whether
    // the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithGuiderUid(DBConnection& db);
    static bool alterTableWithReminderCount(DBConnection& db);
    static bool alterTableWithRemarks(DBConnection& db);
    static bool alterTableWithPaymentInfo(DBConnection& db);
    static bool alterTableWithPayFlag(DBConnection& db);
    static bool alterTableWithShowName(DBConnection& db);
    static bool alterTableWithAppointmentTicketUId(DBConnection& db);
    static bool createHangItemTableWithDB(DBConnection& db);
    static bool alterHangItemWithGuiderUids(DBConnection& db);
    static bool alterHangItemWithComboGroupUid(DBConnection& db);
    static bool alterHangItemWithServingFlag(DBConnection& db);
    static bool alterHangItemWithDiscountTypes(DBConnection& db);
    static bool alterHangItemWithCustomerPassProductCost(DBConnection& db);
    static bool alterHangItemWithPromotionuid(DBConnection& db);
    static bool alterHangItemWithGroupBatchUid(DBConnection& db);
    static bool alterHangItemWithPackage(DBConnection& db);
    static bool alterHangItemWithIsNoCodeProduct(DBConnection& db);

    // Stores a recomputed net amount on the parked order with that mark
    // number; whether the statement ran.
    using Groups = QMap<QString, QList<std::shared_ptr<VQHangOrder>>>;
    // The parked orders (uid, mark and table-card numbers, amount) by their
    // mark number, respectively by their table-card number.
    static Groups findAllGroupByMarkNO();
    static Groups findAllGroupByTabletNO();
    // Deletes the parked orders of these uids and their lines; whether every statement ran.
    [[nodiscard]] static bool deleteByUids(const QStringList& uids, DBConnection& db);
    [[nodiscard]] static bool updateNetAmountWithMarkNO(const QString& markNO, const platform::Decimal& netAmount,
                                                        DBConnection& db);

    VQHangOrderDao() = delete;
};
