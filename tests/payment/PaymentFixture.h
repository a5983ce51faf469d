#pragma once

#include "sync/SyncFixture.h"

#include "core/database/VQDatabase.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

// A fresh encrypted database with the whole local schema, and the pay-method
// tables filled by plain inserts, as the sync stores cloud rows.
class PaymentTest : public SyncTest {
protected:
    // code, showInClient, surcharge (null: NULL), orderNum (null: NULL)
    static void fixed(int code, int showInClient = 1, const QVariant& surcharge = QVariant(),
                      const QVariant& orderNum = QVariant(), int useForRecharge = 1)
    {
        exec(QStringLiteral("insert into `userfixedpaymethod` (`uid`, `code`, `name`, `showInClient`, `useForRecharge`,"
                            " `surcharge`, `orderNum`, `enable`) values (?, ?, ?, ?, ?, ?, ?, 1)"),
             {QString::number(1000 + code), code, QStringLiteral("m%1").arg(code), showInClient, useForRecharge,
              surcharge, orderNum});
    }
    static void custom(const QString& uid, int code, const QString& name, int enable = 1,
                       const QVariant& orderNum = QVariant(), const QVariant& surcharge = QStringLiteral("0"))
    {
        exec(QStringLiteral("insert into `custom_pay_method` (`uid`, `code`, `name`, `enable`, `datetime`,"
                            " `useForRecharge`, `orderNum`, `surcharge`) values (?, ?, ?, ?, NULL, 1, ?, ?)"),
             {uid, code, name, enable, orderNum, surcharge});
    }
    static void paySwitch(const QString& payMethod, int code, int enable = 1, const QVariant& showName = QVariant())
    {
        exec(QStringLiteral("insert into `pay_method_switch` (`payMethod`, `payMethodCode`, `enable`, `showName`)"
                            " values (?, ?, ?, ?)"),
             {payMethod.isNull() ? QVariant() : QVariant(payMethod), code, enable, showName});
    }
};
