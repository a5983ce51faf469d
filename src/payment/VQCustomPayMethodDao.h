#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class VQCustomPayMethod;

// The pay methods the store defined itself, `custom_pay_method`. Reads run on
// the shared database queue; writes on the caller's connection.
class VQCustomPayMethodDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncCustomPayMethod");

    // Creates the table when missing, then adds its later columns; whether the create statement
    // ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithUseForRecharge(DBConnection& db);
    static bool alterTableWithOrderNum(DBConnection& db);
    static bool alterTableWithSurcharge(DBConnection& db);

    // The enabled methods, each uid once (its first row).
    static QList<std::shared_ptr<VQCustomPayMethod>> findAll();
    // The same, only those usable for member recharge.
    static QList<std::shared_ptr<VQCustomPayMethod>> findAllUseForRecharge();
    // The first method of that code, enabled or not; nullptr when none.
    static std::shared_ptr<VQCustomPayMethod> findByCode(std::int32_t code);
    // The methods in the given order, each uid kept at its first appearance.
    static QList<std::shared_ptr<VQCustomPayMethod>> distinctDatas(const QList<std::shared_ptr<VQCustomPayMethod>>& datas);
    static bool deleteAllWithDB(DBConnection& db);

    VQCustomPayMethodDao() = delete;
};
