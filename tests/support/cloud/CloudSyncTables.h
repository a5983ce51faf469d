#pragma once

#include "support/cloud/StandinCloud.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <mutex>

namespace testsupport {

// Cloud tables that a stand-in pages through "pos/v1/sync/sync" as the cloud
// does: one "select" item per request, rows from its "limitStart", at most its
// "limitSize". A table it does not hold answers no rows. Failures are given by
// entity and count: the next requests for that entity get a failed answer.
// Safe to use from the test while the stand-in's thread answers.
class CloudSyncTables {
public:
    // `rows`: one array of values per row, in field order.
    void setTable(const QString& entity, const QStringList& fields, const QList<QJsonArray>& rows);
    void clear();
    // The next `times` requests for the entity fail (error 5000).
    void failNext(const QString& entity, int times);
    // Every request fails from now on.
    void failAlways(bool on);

    // Answers the stand-in's "pos/v1/sync/sync" from these tables.
    void serve(StandinCloud& cloud);

    // What was asked so far: "entity@limitStart", in order.
    QStringList asked() const;
    int requestCount() const;

private:
    StandinCloud::Answer answer(const StandinCloud::Request& request);

    struct Table {
        QJsonArray fields;
        QList<QJsonArray> rows;
    };
    mutable std::mutex mutex_;
    QHash<QString, Table> tables_;
    QHash<QString, int> failures_;
    bool failAlways_ = false;
    QStringList asked_;
};

} // namespace testsupport
