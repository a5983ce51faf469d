#pragma once

class DBConnection;

// Card payments the JD POS terminal confirmed, `jd_pos_record`.
class VQJDPOSRecordDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQJDPOSRecordDao() = delete;
};
