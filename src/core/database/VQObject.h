#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

class DBConnection;
class DBResultSet;

// Base of every row and model class.
//
// Row classes are built from a result row: a class that reads columns offers
// the constructor
//     VQFoo(DBResultSet& rs, DBConnection& db);
// reading its columns by name from `rs`; it may read dependent rows through
// `db` (same thread, same database block). A class may instead offer
//     static std::shared_ptr<VQFoo> initWithResultSet(DBResultSet&, DBConnection&);
// answering nullptr for a row it cannot use (the row is then left out).
// A class with neither gets one default-made object per row (see fetchEntity
// in VQDatabaseHelpers.h).
class VQObject {
public:
    VQObject() = default;
    VQObject(const VQObject&) = default;
    VQObject(VQObject&&) = default;
    VQObject& operator=(const VQObject&) = default;
    VQObject& operator=(VQObject&&) = default;
    virtual ~VQObject();

    // The object's JSON form: one member per property, under the property's
    // name or the class's own JSON key. Records override it (or get it from
    // their field table); the base has no properties.
    virtual QJsonObject toJsonObject() const;

    // Text form of the object: its compact JSON text.
    QString description() const;

    // Whether a value taken from cloud data is usable: false for an absent
    // value, the JSON null and the text "null" (exact); true otherwise,
    // including the empty text and the number 0.
    static bool verifyObject(const QVariant& value);
    static bool verifyObject(const QJsonValue& value);
};
