#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One cloud kitchen printer, a row of `user_printer`: uid, name and print type
// come from the cloud entity "SyncUserPrinter", the address is typed on the
// till. Print type 0 prints one slip per product, any other one per order.
class VQUserPrinter : public VQObject {
public:
    VQUserPrinter() = default;
    VQUserPrinter(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    QString name;
    std::int32_t printType = 0; // NULL reads as 0
    QString ipString;           // empty or null until typed in
};
