#pragma once

class DBConnection;

// The products a restricted guider may serve, `guiderproductselectionruleitem`, filled by the data synchronisation.
class VQGuiderProductSelectionRuleItemDao {
public:
    // Creates the table when missing; whether the create statement ran.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQGuiderProductSelectionRuleItemDao() = delete;
};
