#pragma once

class DBConnection;

// The amounts of each JD POS pay exchange, `jd_pos_amount_record`.
class VQJDPosAmountRecordDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQJDPosAmountRecordDao() = delete;
};
