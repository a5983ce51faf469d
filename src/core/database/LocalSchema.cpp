#include "core/database/LocalSchema.h"

#include <QList>
#include <QString>

#include <mutex>
#include <utility>

namespace localschema_detail {

struct Entry {
    QString owner;
    localschema::Creation create = nullptr;
};

struct Register {
    std::mutex mutex;
    QList<Entry> entries;
};

Register& creations()
{
    static Register instance;
    return instance;
}

QList<Entry> snapshot()
{
    Register& r = creations();
    std::lock_guard lock(r.mutex);
    return r.entries;
}

} // namespace localschema_detail

namespace localschema {

void registerCreation(const char* owner, Creation create)
{
    if (!create)
        return;
    localschema_detail::Register& r = localschema_detail::creations();
    std::lock_guard lock(r.mutex);
    r.entries.append({QString::fromLatin1(owner), create});
}

void createTables(DBConnection& db)
{
    for (const localschema_detail::Entry& entry : localschema_detail::snapshot())
        entry.create(db);
}

QStringList owners()
{
    QStringList names;
    for (const localschema_detail::Entry& entry : localschema_detail::snapshot())
        names << entry.owner;
    return names;
}

} // namespace localschema
