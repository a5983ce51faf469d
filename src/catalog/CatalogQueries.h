#pragma once

// The catalogue finders' two shapes: every row of a query, or its first row,
// each read in a database block of its own (call them outside one). A failed
// read gives what an empty one gives.

#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QList>
#include <QString>

#include <memory>

namespace catalogqueries {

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

} // namespace catalogqueries
