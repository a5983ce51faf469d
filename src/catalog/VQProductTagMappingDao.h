#pragma once

#include "catalog/VQProductTagMapping.h"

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
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
