#pragma once

#include "members/VQRechargeData.h"

#include <QList>

#include <memory>

class DBConnection;

// The local table `VQRechargeData`.
class VQRechargeDataDao {
public:
    static bool createTableWithDB(DBConnection& db);
    // Inserts the record; its password is never written.
    static bool saveData(const VQRechargeData& data, DBConnection& db);
    static QList<std::shared_ptr<VQRechargeData>> findAllWithDB(DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);

    VQRechargeDataDao() = delete;
};
