#pragma once

class DBConnection;

// The lines of the online orders, `netOrder_item`.
class VQProductOrderItemDao {
public:
    // Creates the table when missing, its indexes, then adds its later columns; whether the create
    // statement ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithPackageNo(DBConnection& db);
    static bool alterTableWithDiscountTypes(DBConnection& db);
    static bool alterTableWithUsedPoint(DBConnection& db);
    static bool alterTableWithPointExchangeRuleUid(DBConnection& db);
    static bool alterTableWithProductEshopSellprice(DBConnection& db);
    static bool alterTableWithAppliedCustomerPassProductUid(DBConnection& db);

    VQProductOrderItemDao() = delete;
};
