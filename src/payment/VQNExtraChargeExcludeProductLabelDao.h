#pragma once

class DBConnection;

// Product tags exempt from a pay method's surcharge, `VQNExtraChargeExcludeProductLabel`.
class VQNExtraChargeExcludeProductLabelDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNExtraChargeExcludeProductLabelDao() = delete;
};
