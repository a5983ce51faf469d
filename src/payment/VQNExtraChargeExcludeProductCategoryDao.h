#pragma once

#include <QList>
#include <QString>

class DBConnection;

// One excluded product category of one pay method; both as decimal text.
struct VQNExtraChargeExcludeProductCategory {
    QString paymentCode;
    QString productCategoryUid;
};

// Product categories exempt from a pay method's surcharge, `VQNExtraChargeExcludeProductCategory`.
class VQNExtraChargeExcludeProductCategoryDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    // Every row; none when the table is missing or the read failed.
    static QList<VQNExtraChargeExcludeProductCategory> findAll();
    // Inserts the row's pay method code and uid (`_ID` stays empty).
    static bool saveData(const VQNExtraChargeExcludeProductCategory& data, DBConnection& db);
    // Removes every row of the row's pay method, not only this one.
    static bool deleteData(const VQNExtraChargeExcludeProductCategory& data, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);

    VQNExtraChargeExcludeProductCategoryDao() = delete;
};
