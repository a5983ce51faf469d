#include "core/database/VQOptionDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"

#include <QHash>

#include <memory>
#include <mutex>
#include <optional>

namespace vqoptiondao_detail {

struct Cache {
    std::mutex mutex;
    std::optional<QHash<QString, QString>> values; // absent until first needed
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

// The table's values; nothing when it could not be read. A table not
// created yet reads as empty: the options are known to be none.
std::optional<QHash<QString, QString>> readTable(DBConnection& db)
{
    QHash<QString, QString> values;
    std::unique_ptr<DBResultSet> rs;
    {
        DBConnection::ExpectedFailures expected(db); // the table may not be created yet
        rs = db.executeQuery(QStringLiteral("select * from `option`"));
    }
    if (!rs)
        return DBConnection::isStorageError(db.lastErrorCode()) ? std::nullopt : std::make_optional(values);
    while (rs->next()) {
        const QString value = rs->stringForColumn(QStringLiteral("value"));
        if (!value.isNull())
            values.insert(rs->stringForColumn(QStringLiteral("key")), value);
    }
    if (rs->failed())
        return std::nullopt;
    return values;
}

bool isLoaded()
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    return c.values.has_value();
}

// Whether the cache holds the table's values afterwards.
bool loadIfNeeded(DBConnection& db)
{
    if (isLoaded())
        return true;
    std::optional<QHash<QString, QString>> values = readTable(db);
    if (!values)
        return false;
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    if (!c.values)
        c.values = std::move(*values);
    return true;
}

} // namespace vqoptiondao_detail

using namespace vqoptiondao_detail;

bool VQOptionDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `option`(    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,    `key` TEXT,    `value` TEXT    )"));
}

void VQOptionDao::reloadCacheWithDB(DBConnection& db)
{
    std::optional<QHash<QString, QString>> values = readTable(db);
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.values = std::move(values);
}

bool VQOptionDao::loadCache()
{
    if (isLoaded())
        return true;
    bool loaded = false;
    if (DBConnection* db = VQDatabase::currentQueueConnection())
        loaded = loadIfNeeded(*db);
    else
        VQDatabase::inDatabase([&](DBConnection& db) { loaded = loadIfNeeded(db); });
    return loaded;
}

QString VQOptionDao::optionValueForKey(const QString& key)
{
    Cache& c = cache();
    {
        std::lock_guard lock(c.mutex);
        if (c.values)
            return c.values->value(key);
    }
    if (!loadCache())
        return QString();
    std::lock_guard lock(c.mutex);
    return c.values ? c.values->value(key) : QString();
}

bool VQOptionDao::setOptionValue(const QString& value, const QString& key)
{
    bool written = false;
    VQDatabase::inDatabase([&](DBConnection& db) { written = setOptionValue(value, key, db); });
    return written;
}

bool VQOptionDao::setOptionValue(const QString& value, const QString& key, DBConnection& db)
{
    const bool loaded = loadIfNeeded(db);
    // A count that cannot be read is not 0: inserting then would leave two rows for the key.
    const std::optional<std::int64_t> count =
        db.intForQuery(QStringLiteral("select count(1) from `option` where `key`=?"), key);
    if (!count)
        return false;
    const bool written = *count >= 1
        ? db.executeUpdate(QStringLiteral("update `option` set `value`=? where `key`=?"), value, key)
        : db.executeUpdate(QStringLiteral("insert into `option`(`key`,`value`) values(?,?)"), key, value);
    if (!written)
        return false;
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    // A cache that could not be loaded stays cold: one key is not the table.
    if (!loaded || !c.values)
        return true;
    if (value.isNull())
        c.values->remove(key);
    else
        c.values->insert(key, value);
    return true;
}

bool VQOptionDao::statusForKey(const QString& key, bool defaultYes)
{
    const QString value = optionValueForKey(key);
    if (value.isNull() && defaultYes)
        return true;
    return value == QLatin1String("1");
}

bool VQOptionDao::removeAllOptionWithDB(DBConnection& db)
{
    {
        Cache& c = cache();
        std::lock_guard lock(c.mutex);
        c.values.reset();
    }
    return db.executeUpdate(QStringLiteral("delete from `option`"));
}

bool VQOptionDao::isDisplaySecondProductType()
{
    return optionValueForKey(QStringLiteral("vq_display_second_product_type")) == QLatin1String("1");
}

bool VQOptionDao::isCookHousePrint()
{
    return optionValueForKey(QStringLiteral("vq_cook_house_print")) == QLatin1String("1");
}

void VQOptionDao::resetForTesting()
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.values.reset();
}

// Registered at start: the table creation that data synchronisation runs and
// the wipe step that empties the table.
namespace vqoptiondao_registration {
const localschema::CreationRegistration tables("VQOptionDao", &VQOptionDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQOptionDao, {"option"},
                                               &VQOptionDao::removeAllOptionWithDB);
} // namespace vqoptiondao_registration
