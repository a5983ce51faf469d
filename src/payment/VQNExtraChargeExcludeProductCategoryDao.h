#pragma once

class DBConnection;

// Product categories exempt from a pay method's surcharge, `VQNExtraChargeExcludeProductCategory`.
class VQNExtraChargeExcludeProductCategoryDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNExtraChargeExcludeProductCategoryDao() = delete;
};
