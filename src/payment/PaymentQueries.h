#pragma once

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QList>
#include <QString>

#include <memory>

// Reads of the pay-method tables: one block on the shared database queue,
// the rows as row objects.
namespace paymentqueries {

template <class T, class... A>
QList<std::shared_ptr<T>> rows(const QString& sql, const A&... args)
{
    QList<std::shared_ptr<T>> result;
    VQDatabase::inDatabase([&](DBConnection& db) { result = fetchEntity<T>(db, sql, args...); });
    return result;
}

template <class T, class... A>
std::shared_ptr<T> first(const QString& sql, const A&... args)
{
    const auto found = rows<T>(sql, args...);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace paymentqueries
