#pragma once

#include <QString>

class DBConnection;

// Card payments the JD POS terminal confirmed, `jd_pos_record`.
class VQJDPOSRecordDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    // Removes the records of one paid order (by its uid text) once the order
    // is saved. Whether the statement ran.
    [[nodiscard]] static bool deleteByResetUid(const QString& resetUid, DBConnection& db);

    VQJDPOSRecordDao() = delete;
};
