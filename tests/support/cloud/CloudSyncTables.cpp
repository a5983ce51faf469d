#include "support/cloud/CloudSyncTables.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

namespace testsupport {

void CloudSyncTables::setTable(const QString& entity, const QStringList& fields, const QList<QJsonArray>& rows)
{
    Table table;
    for (const QString& field : fields)
        table.fields.append(QJsonObject{{QStringLiteral("name"), field}});
    table.rows = rows;
    std::lock_guard lock(mutex_);
    tables_.insert(entity, std::move(table));
}

void CloudSyncTables::clear()
{
    std::lock_guard lock(mutex_);
    tables_.clear();
    failures_.clear();
    asked_.clear();
    failAlways_ = false;
}

void CloudSyncTables::failNext(const QString& entity, int times)
{
    std::lock_guard lock(mutex_);
    failures_[entity] += times;
}

void CloudSyncTables::failAlways(bool on)
{
    std::lock_guard lock(mutex_);
    failAlways_ = on;
}

void CloudSyncTables::serve(StandinCloud& cloud)
{
    cloud.route(QStringLiteral("pos/v1/sync/sync"), [this](const StandinCloud::Request& r) { return answer(r); });
}

QStringList CloudSyncTables::asked() const
{
    std::lock_guard lock(mutex_);
    return asked_;
}

int CloudSyncTables::requestCount() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(asked_.size());
}

StandinCloud::Answer CloudSyncTables::answer(const StandinCloud::Request& request)
{
    QJsonValue definition = request.json().value(QStringLiteral("syncDefinition"));
    if (definition.isString())
        definition = QJsonDocument::fromJson(definition.toString().toUtf8()).object();
    const QJsonObject item =
        definition.toObject().value(QStringLiteral("syncDefinitionItems")).toArray().first().toObject();
    const QString entity = item.value(QStringLiteral("entityName")).toString();
    const qint64 start = std::max<qint64>(0, item.value(QStringLiteral("limitStart")).toInteger());
    const qint64 size = item.value(QStringLiteral("limitSize")).toInteger(5000);

    std::lock_guard lock(mutex_);
    asked_ << QStringLiteral("%1@%2").arg(entity).arg(start);
    int& failures = failures_[entity];
    if (failAlways_ || failures > 0) {
        if (failures > 0)
            --failures;
        return StandinCloud::Answer::json({{QStringLiteral("status"), QStringLiteral("fail")},
                                           {QStringLiteral("errorCode"), 5000},
                                           {QStringLiteral("message"), QStringLiteral("服务繁忙")}});
    }
    const Table table = tables_.value(entity);
    QJsonArray page;
    for (qint64 i = start; i < table.rows.size() && i - start < size; ++i)
        page.append(QJsonObject{{QStringLiteral("values"), table.rows.at(i)}});
    const QJsonObject result{{QStringLiteral("fields"), table.fields}, {QStringLiteral("rowResults"), page}};
    const QJsonObject executed{{QStringLiteral("itemId"), item.value(QStringLiteral("id")).toInteger()},
                               {QStringLiteral("result"), result}};
    return StandinCloud::Answer::json(
        {{QStringLiteral("status"), QStringLiteral("success")},
         {QStringLiteral("errorCode"), 0},
         {QStringLiteral("data"), QJsonObject{{QStringLiteral("syncDefinitionItemExecuteResults"), QJsonArray{executed}}}}});
}

} // namespace testsupport
