#pragma once

#include <QList>
#include <QString>

class DBConnection;

// One excluded product label of one pay method; both as decimal text.
struct VQNExtraChargeExcludeProductLabel {
    QString paymentCode;
    QString productLabelUid;
};

// Product tags exempt from a pay method's surcharge, `VQNExtraChargeExcludeProductLabel`.
class VQNExtraChargeExcludeProductLabelDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    // Every row; none when the table is missing or the read failed.
    static QList<VQNExtraChargeExcludeProductLabel> findAll();
    // Inserts the row's pay method code and uid (`_ID` stays empty).
    static bool saveData(const VQNExtraChargeExcludeProductLabel& data, DBConnection& db);
    // Removes every row of the row's pay method, not only this one.
    static bool deleteData(const VQNExtraChargeExcludeProductLabel& data, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);

    VQNExtraChargeExcludeProductLabelDao() = delete;
};
