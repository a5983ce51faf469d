#pragma once

#include "catalog/VQProductTagMapping.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `producttagmapping`, filled by the data synchronisation.
class VQProductTagMappingDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQProductTagMapping>> findAll();
    // The products of a tag; the text form is bound as it is.
    static QList<std::shared_ptr<VQProductTagMapping>> findByProductTagUidStr(const QString& productTagUid);
    static QList<std::shared_ptr<VQProductTagMapping>> findByProductTagUid(std::int64_t productTagUid);
    // The tags of a product, in table order.
    static QList<std::shared_ptr<VQProductTagMapping>> findByProductUid(std::int64_t productUid);
    // The tag uids of each of the products, in table order, read in one
    // database block (a cart asks this on every repricing); a product
    // without tags has no entry.
    static QHash<std::int64_t, QList<std::int64_t>> tagUidsByProductUids(const QList<std::int64_t>& productUids);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
