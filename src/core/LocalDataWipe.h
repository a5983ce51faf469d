#pragma once

#include <QStringList>

#include <span>

class DBConnection;

// One step of emptying the local tables: the data-access class that owns the
// tables, the tables themselves (at most two, emptied in this order), and the
// class's own operation where this build has it. A step without an operation
// deletes every row of its tables, exactly what the owner's deleteAllWithDB
// does, so the wipe stays right while the owning subsystems are still to come;
// a table that does not exist yet is skipped.
struct LocalDataWipeStep {
    const char* owner;
    const char* tables[2];
    bool (*operation)(DBConnection& db);
};

namespace localdatawipe {

// The tables the store's data download fills again (emptied by every wipe).
std::span<const LocalDataWipeStep> downloadedDataSteps();
// What the device made or kept for itself: orders, parked orders, queued
// requests, options, sync records and local records (emptied at log-off only).
std::span<const LocalDataWipeStep> logoffSteps();

// Runs the step on the caller's connection; the outcome is not reported (a
// failing step leaves the others unaffected).
void runStep(const LocalDataWipeStep& step, DBConnection& db);

// The table names of the steps, in order.
QStringList tablesOf(std::span<const LocalDataWipeStep> steps);

} // namespace localdatawipe
