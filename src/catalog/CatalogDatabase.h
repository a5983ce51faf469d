#pragma once

#include "core/database/VQDatabase.h"

#include <functional>
#include <initializer_list>

class DBConnection;

namespace catalogschema {

// Runs the column additions of one table in order, each registered under the
// cloud entity whose table must then be downloaded again in full. An addition
// fails once its column is there (every later start): that is expected.
void addColumns(DBConnection& db, const char* syncTableName, std::initializer_list<const char*> statements);

} // namespace catalogschema

namespace catalogdb {

// Runs the block with a connection: the one in hand when the caller already
// runs inside a database block, else in one block of the database queue. A
// read of several statements then costs one trip through the queue.
template <class Block> void read(const Block& block)
{
    if (DBConnection* db = VQDatabase::currentQueueConnection())
        block(*db);
    else
        VQDatabase::inDatabase([&](DBConnection& db) { block(db); });
}

// Runs `onMain` on the main queue once the caller's database work is done:
// at once for a connection outside a transaction, and for the database
// queue's own transaction only after the queue has finished the block (its
// commit or rollback), so a screen that reloads on the notice never reads
// the rows that were being deleted. A transaction on a thread's own
// connection cannot be waited for: there the block is queued at once.
void onMainWhenSettled(DBConnection& db, std::function<void()> onMain);

// Posts `VQSyncNotification` with "SyncTypeKey" 21 (categories changed) as
// onMainWhenSettled says.
void postCategoriesChangedWhenSettled(DBConnection& db);

} // namespace catalogdb
